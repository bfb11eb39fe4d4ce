/*
 * Takes a fragment from rest through flight to sinking and back. The phase is not stored: gravity
 * off means at rest, gravity on with the collider enabled means flying, and gravity on with it
 * disabled means sinking. OnAddForce starts the flight, Update moves it on to sinking, and
 * InitOrigin resets everything.
 */
#include "game/level_objects/BrokenParts.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

using engine::Vector3;

void BrokenParts::CleanupFields() {
    CleanFields(PartRigidbody, PartCollider);
    BaseBehaviour::CleanupFields();
}

void BrokenParts::Awake() {
    // The rest pose must be recorded before the first push, because InitOrigin restores exactly
    // these local values.
    OriginLocalPos = GetTransform().LocalPosition();
    OriginLocalEuler = GetTransform().LocalEulerAngles();
    if (!PartRigidbody) PartRigidbody = GetComponent<engine::Rigidbody>();
    if (!PartCollider) PartCollider = GetComponent<engine::Collider>();
}

bool BrokenParts::IsFalling() const {
    const engine::Rigidbody* body = PartRigidbody.Get();
    return body && body->UseGravity();
}

void BrokenParts::OnAddForce(Vector3 point) {
    engine::Rigidbody* body = PartRigidbody.Get();
    if (!body) return;
    body->SetUseGravity(true);
    // Released before the force is applied, since a kinematic body does not respond to forces.
    body->SetIsKinematic(false);
    sinkSpeed_ = 0.0f;
    // Only the direction counts, not the distance: from a point at the origin, a fragment at (3,
    // 0, 4) gets direction (0.6, 0, 0.8) and force (120, 0, 160).
    const Vector3 direction = (GetTransform().Position() - point).Normalized();
    body->AddForceAtPosition(direction * PushForce, point);
}

void BrokenParts::InitOrigin() {
    if (engine::Rigidbody* body = PartRigidbody.Get()) {
        body->SetUseGravity(false);
        body->SetIsKinematic(true);
        body->SetAngularVelocity(Vector3::Zero());
        body->SetVelocity(Vector3::Zero());
    }
    if (engine::Collider* collider = PartCollider.Get()) collider->SetEnabled(true);
    sinkSpeed_ = 0.0f;
    GetTransform().SetLocalPosition(OriginLocalPos);
    GetTransform().SetLocalEulerAngles(OriginLocalEuler);
    GetGameObject().SetActive(true);
}

void BrokenParts::Update() {
    engine::Rigidbody* body = PartRigidbody.Get();
    if (!body || !body->UseGravity()) return;
    engine::Collider* collider = PartCollider.Get();
    if (!collider || collider->Enabled()) {
        // Sleep marks the end of the flight; sinking starts with the next Update, which finds the
        // collider off.
        if (body->IsSleeping() && collider) collider->SetEnabled(false);
        return;
    }
    // Out of the physics world the fragment falls by itself, straight down through the ground.
    const float dt = engine::Time::DeltaTime();
    // Gravity's y is negative, so the minus makes the speed grow downwards: with -10 and a 0.02 s
    // frame, the first step adds 0.2 and lowers the fragment by 0.004.
    sinkSpeed_ += -engine::Physics::Gravity().y * dt;
    GetTransform().SetPosition(GetTransform().Position() + Vector3(0, -sinkSpeed_ * dt, 0));
    if (GetTransform().Position().y < HideBelowHeight) GetGameObject().SetActive(false);
}
