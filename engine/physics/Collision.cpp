/*
 * Resolves the object, transform and body behind a collision or a ray hit through its collider.
 * The Collision getters dereference Collider, so it must be set first; the RaycastHit ones give
 * null when no collider was hit.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"

namespace engine {

GameObject& Collision::GetGameObject() const {
    return Collider->GetGameObject();
}

Transform& Collision::GetTransform() const {
    return Collider->GetTransform();
}

Rigidbody* Collision::GetRigidbody() const {
    return Collider->AttachedRigidbody();
}

GameObject* RaycastHit::GetGameObject() const {
    return Collider ? &Collider->GetGameObject() : nullptr;
}

Transform* RaycastHit::GetTransform() const {
    return Collider ? &Collider->GetTransform() : nullptr;
}

Rigidbody* RaycastHit::GetRigidbody() const {
    return Collider ? Collider->AttachedRigidbody() : nullptr;
}

} // namespace engine
