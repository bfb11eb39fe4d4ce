// A fragment of a glass pane or a breakable prop. It is held at its rest pose (kinematic, no gravity)
// until pushed away from a point of impact; it then flies and settles under the physics engine, and
// once asleep its collider goes off and it sinks through the ground, to be hidden below -3.
#pragma once

#include "engine/core/Vector3.h"
#include "engine/scene/Handle.h"
#include "game/core/BaseBehaviour.h"

namespace engine {
class Collider;
class Rigidbody;
} // namespace engine

class BrokenParts : public BaseBehaviour {
public:
    static constexpr float PushForce = 200.0f;
    static constexpr float HideBelowHeight = -3.0f;

    // Found on the fragment's own object when the fragment is created, unless set before.
    engine::Handle<engine::Rigidbody> PartRigidbody;
    engine::Handle<engine::Collider> PartCollider;

    // Falling from here on, thrown by PushForce along the line from the point to the fragment, at the
    // point; a fragment exactly at the point only falls. Nothing without a rigid body.
    void OnAddForce(engine::Vector3 point);
    // Back at rest: held, still, collider on, at the recorded pose, shown.
    void InitOrigin();
    void OnRelease() { InitOrigin(); }

    // Pushed and not yet put back.
    bool IsFalling() const;
    engine::Vector3 GetOriginLocalPos() const { return OriginLocalPos; }
    engine::Vector3 GetOriginLocalEuler() const { return OriginLocalEuler; }

    void Awake() override;
    void Update() override;

protected:
    void CleanupFields() override;

private:
    engine::Vector3 OriginLocalPos = engine::Vector3::Zero();
    engine::Vector3 OriginLocalEuler = engine::Vector3::Zero();
    // The sinking speed once the collider is off and the physics engine no longer moves the fragment.
    float sinkSpeed_ = 0.0f;
};
