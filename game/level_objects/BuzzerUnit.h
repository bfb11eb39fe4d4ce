// An alarm buzzer on a wall: its alarm effect plays while the floor's alarm runs.
#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Handle.h"
#include "game/core/BaseBehaviour.h"

struct BuzzerData;

class BuzzerUnit : public BaseBehaviour {
public:
    engine::Handle<engine::ParticleSystem> FxAlarm;

    // Placed from the record with its alarm stopped.
    void Init(const BuzzerData* data);
    void OnRelease();

private:
    void StopAlarm();
};
