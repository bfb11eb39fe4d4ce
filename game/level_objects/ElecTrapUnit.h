// An electric floor patch: after its start delay it cycles 3.2 s with current and 3.2 s without,
// restarting its spark effect and sound at each cycle start. The agent standing on it while the current
// flows is hurt at once and then once per tick. A negative delay never starts the cycle.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

struct ElecTrapData;

namespace engine {
class Collider;
}

class ElecTrapUnit : public engine::Component {
public:
    // Set on the template; either may be unset.
    engine::Handle<engine::AudioSource> SrcElecSpark;
    engine::Handle<engine::ParticleSystem> FxElectric;
    // Seconds of start delay left; negative once it has run out.
    float DelayStart = 0.0f;
    bool IsOnPlayer = false;

    // The current flows: the delay is over and the cycle is in its on part.
    bool IsFlowElectric() const;

    // No record: nothing. Otherwise on the ground at the record's x and z, waiting for its delay.
    void Init(const ElecTrapData* data);
    // Off the agent, spark stopped, hidden.
    void OnRelease();

    void Update() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    float cycleTimer_ = 0.0f;
    float damageTimer_ = 0.0f;
};
