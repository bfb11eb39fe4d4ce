// Rigid body: drives the collider on the same object (the first one) with Bullet's dynamics, or, when
// kinematic, lets the transform drive it. Without a collider it has no effect.
#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

#include <cstdint>

class btRigidBody;

namespace engine {

class Collider;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

enum RigidbodyConstraints : uint32_t {
    ConstraintsNone = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

class Rigidbody : public Component {
public:
    float Mass() const { return mass_; }
    void SetMass(float m);
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool on);
    bool IsKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool on);
    float Drag() const { return drag_; }
    void SetDrag(float d);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float d);
    uint32_t Constraints() const { return constraints_; }
    void SetConstraints(uint32_t c);

    Vector3 Velocity() const;
    void SetVelocity(Vector3 v);
    // Radians per second.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 w);
    Vector3 WorldCenterOfMass() const;

    // Forces apply over the next fixed step; impulses and velocity changes at once.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    void Awake() override;
    void OnDestroy() override;

    // The Bullet body while the collider is in the world.
    btRigidBody* Body() const;

private:
    friend class PhysicsWorld;
    friend class Collider;
    Collider* GetCollider() const;
    // Copies the settings onto the Bullet body (after creation or a change).
    void Apply();

    float mass_ = 1.0f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    uint32_t constraints_ = ConstraintsNone;
    Vector3 pendingVelocity_, pendingAngularVelocity_;
    Handle<Collider> collider_;
};

} // namespace engine
