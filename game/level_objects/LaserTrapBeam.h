// One beam of a laser trap, on an emitter: drawn along the emitter's forward axis to the first obstacle
// or the agent; a damaging beam hurts the agent it reaches at once and then every tick.
#pragma once

#include "engine/render/LineRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Transform;
}

class LaserTrapBeam : public engine::Component {
public:
    // Set on the template.
    bool IsDamageBeam = false;
    // Moved to where the beam ends; may be unset.
    engine::Handle<engine::Transform> TransFxHit;
    // The drawn beam, two points in world space; without it the beam does nothing.
    engine::Handle<engine::LineRenderer> LineRender;

    // Seconds to the next hit while the agent stays in the beam.
    float DamageTimer() const { return damageTimer_; }

    void OnEnable() override;
    void Update() override;

private:
    float damageTimer_ = 0.0f;
};
