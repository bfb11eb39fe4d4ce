// What a collision event carries: the other collider, the contact points and the relative velocity.
#pragma once

#include "engine/core/Vector3.h"

#include <vector>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vector3 Point;
    // Points from the other collider towards this one.
    Vector3 Normal;
    // Negative when the shapes overlap.
    float Separation = 0.0f;
    Collider* ThisCollider = nullptr;
    Collider* OtherCollider = nullptr;
};

struct Collision {
    // The other collider; valid during the call (also for a collider being destroyed).
    engine::Collider* Collider = nullptr;
    // Velocity of this side relative to the other.
    Vector3 RelativeVelocity;
    // Empty for an exit.
    std::vector<ContactPoint> Contacts;

    GameObject& GetGameObject() const;
    Transform& GetTransform() const;
    Rigidbody* GetRigidbody() const;
};

} // namespace engine
