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
    Vector3 point;
    // Points from the other collider towards this one.
    Vector3 normal;
    // Negative when the shapes overlap.
    float separation = 0.0f;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

struct Collision {
    // The other collider; valid during the call (also for a collider being destroyed).
    Collider* collider = nullptr;
    // Velocity of this side relative to the other.
    Vector3 relativeVelocity;
    // Empty for an exit.
    std::vector<ContactPoint> contacts;

    GameObject& gameObject() const;
    Transform& transform() const;
    Rigidbody* rigidbody() const;
};

} // namespace engine
