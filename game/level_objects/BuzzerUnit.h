// An alarm buzzer on a wall: its alarm effect plays while the floor's alarm runs.
#pragma once

#include "engine/core/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Handle.h"
#include "game/core/BaseBehaviour.h"

struct BuzzerData;

class BuzzerUnit : public BaseBehaviour {
public:
    // May be unset; the buzzer is then silent.
    engine::Handle<engine::ParticleSystem> FxBuzzerAlarm;

    // Always stops the alarm first, so no buzzer carries a running alarm onto another floor; without a
    // record that is all it does.
    void Init(const BuzzerData* data);
    // Plays the alarm; one already running goes on without a restart.
    void OnAlertBuzzer();
    void OnStopBuzzer();
    void OnRelease();

    // The ground point one unit towards world -x of the buzzer.
    engine::Vector3 GetBuzzerPartrolPosition() const;
};
