/*
 * Keeps a body's settings and pushes them onto a Bullet body that belongs to the collider, which
 * is looked up afresh through Body() on each use. Settings Bullet can change in place go through
 * Apply(), while mass and the kinematic switch go through the world's Rebuild. Without a Bullet
 * body, velocities wait in the pending fields until Apply() finds one, whereas forces and torques
 * are dropped. Kinematic bodies ignore velocities, forces, WakeUp and Sleep.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

#include <btBulletDynamicsCommon.h>

namespace engine {
namespace {

btVector3 Bt(Vector3 v) {
    return {v.x, v.y, v.z};
}
Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

} // namespace

Collider* Rigidbody::GetCollider() const {
    return collider_.Get();
}

btRigidBody* Rigidbody::Body() const {
    Collider* c = GetCollider();
    // upcast gives null when the Bullet object is not a rigid body, so callers need only the one
    // null check for no collider, out of the world or no body.
    return c && c->inWorld_ ? btRigidBody::upcast(c->object_.get()) : nullptr;
}

void Rigidbody::Awake() {
    Collider* c = GetGameObject().GetComponent<Collider>();
    if (!c) return;
    collider_ = c;
    c->rigidbody_ = this;
    // The collider may have entered the world before this link existed, so its Bullet object has
    // to be made again with the rigid body in view.
    if (c->inWorld_) c->world_->Rebuild(*c);
}

void Rigidbody::OnDestroy() {
    Collider* c = GetCollider();
    if (!c) return;
    // Both links are cut before the rebuild, so that it sees a collider without a rigid body.
    c->rigidbody_.Reset();
    collider_.Reset();
    if (c->inWorld_) c->world_->Rebuild(*c);
}

void Rigidbody::Apply() {
    btRigidBody* b = Body();
    if (!b) return;
    Collider* c = GetCollider();
    const Vector3 g = useGravity_ && !isKinematic_ ? c->world_->Gravity() : Vector3::Zero();
    // Without this flag Bullet overwrites the body's own gravity with the world's when the body is
    // added or the world's gravity changes, which would undo useGravity_ being off.
    b->setFlags(b->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b->setGravity(Bt(g));
    // Only the values handed to Bullet are limited to 0..1: a drag of 3 acts as 1, yet Drag()
    // still returns 3.
    b->setDamping(drag_ < 0   ? 0
                  : drag_ > 1 ? 1
                              : drag_,
                  angularDrag_ < 0   ? 0
                  : angularDrag_ > 1 ? 1
                                     : angularDrag_);
    const uint32_t k = constraints_;
    // A set bit gives a factor of 0 on its axis, so FreezePositionY alone yields (1, 0, 1).
    b->setLinearFactor(
        btVector3(k & FreezePositionX ? 0 : 1, k & FreezePositionY ? 0 : 1, k & FreezePositionZ ? 0 : 1));
    b->setAngularFactor(
        btVector3(k & FreezeRotationX ? 0 : 1, k & FreezeRotationY ? 0 : 1, k & FreezeRotationZ ? 0 : 1));
    // Bullet's factors only filter forces; a frozen axis also loses the speed it already has.
    b->setLinearVelocity(b->getLinearVelocity() * b->getLinearFactor());
    b->setAngularVelocity(b->getAngularVelocity() * b->getAngularFactor());
    // Velocities set while the collider was out of the world take effect when it comes back.
    if (!isKinematic_) {
        // Zero stands for nothing pending, so an Apply() after a mere change of drag leaves the
        // current motion alone.
        if (pendingVelocity_ != Vector3::Zero()) b->setLinearVelocity(Bt(pendingVelocity_));
        if (pendingAngularVelocity_ != Vector3::Zero()) b->setAngularVelocity(Bt(pendingAngularVelocity_));
    }
    // Cleared so that a later Apply() does not set the same velocity a second time.
    pendingVelocity_ = pendingAngularVelocity_ = Vector3::Zero();
}

void Rigidbody::SetMass(float m) {
    // Bullet treats a mass of zero as a static body, so zero and negative values become 0.0001.
    mass_ = m > 1e-4f ? m : 1e-4f;
    if (Collider* c = GetCollider(); c && c->inWorld_) c->world_->Rebuild(*c);
}

void Rigidbody::SetUseGravity(bool on) {
    useGravity_ = on;
    Apply();
    // Bullet does not move a sleeping body, so it would hang in place until something else woke
    // it.
    if (btRigidBody* b = Body(); b && on) b->activate(true);
}

void Rigidbody::SetIsKinematic(bool on) {
    if (isKinematic_ == on) return;
    isKinematic_ = on;
    // A velocity stored earlier must not reappear when the body later turns dynamic again.
    if (on) pendingVelocity_ = pendingAngularVelocity_ = Vector3::Zero();
    if (Collider* c = GetCollider(); c && c->inWorld_) c->world_->Rebuild(*c);
    // Body() is asked only after the rebuild, as an earlier pointer could refer to the replaced
    // object.
    if (btRigidBody* b = Body(); b && !on) b->activate(true);
}

void Rigidbody::SetDrag(float d) {
    drag_ = d;
    Apply();
}

void Rigidbody::SetAngularDrag(float d) {
    angularDrag_ = d;
    Apply();
}

void Rigidbody::SetConstraints(uint32_t c) {
    constraints_ = c;
    Apply();
}

Vector3 Rigidbody::Velocity() const {
    btRigidBody* b = Body();
    return b ? FromBt(b->getLinearVelocity()) : pendingVelocity_;
}

void Rigidbody::SetVelocity(Vector3 v) {
    if (isKinematic_) return;
    if (btRigidBody* b = Body()) {
        // Frozen axes stay at rest: (3, 4, 0) with FreezePositionY becomes (3, 0, 0).
        b->setLinearVelocity(Bt(v) * b->getLinearFactor());
        b->activate(true);
    } else {
        pendingVelocity_ = v;
    }
}

Vector3 Rigidbody::AngularVelocity() const {
    btRigidBody* b = Body();
    return b ? FromBt(b->getAngularVelocity()) : pendingAngularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
    if (isKinematic_) return;
    if (btRigidBody* b = Body()) {
        b->setAngularVelocity(Bt(w) * b->getAngularFactor());
        b->activate(true);
    } else {
        pendingAngularVelocity_ = w;
    }
}

Vector3 Rigidbody::WorldCenterOfMass() const {
    if (btRigidBody* b = Body()) return FromBt(b->getCenterOfMassPosition());
    Collider* c = GetCollider();
    // With no Bullet body the centre of the collider's bounds stands in, and with no collider the
    // transform's position.
    return c ? c->GetBounds().Center : GetTransform().Position();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    btRigidBody* b = Body();
    if (!b || isKinematic_) return;
    b->activate(true);
    switch (mode) {
    case ForceMode::Force:
        b->applyCentralForce(Bt(force));
        break;
    case ForceMode::Acceleration:
        // Bullet divides the force by the mass, so multiplying first cancels it: 2 on a mass of 5
        // is a force of 10 and again an acceleration of 2.
        b->applyCentralForce(Bt(force * mass_));
        break;
    case ForceMode::Impulse:
        b->applyCentralImpulse(Bt(force));
        break;
    case ForceMode::VelocityChange:
        b->setLinearVelocity(b->getLinearVelocity() + Bt(force));
        break;
    }
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    btRigidBody* b = Body();
    if (!b || isKinematic_) return;
    b->activate(true);
    switch (mode) {
    case ForceMode::Force:
        b->applyTorque(Bt(torque));
        break;
    case ForceMode::Acceleration:
        // The inverse of the world inverse inertia is the inertia itself, which turns an angular
        // acceleration into the torque that causes it.
        b->applyTorque(b->getInvInertiaTensorWorld().inverse() * Bt(torque));
        break;
    case ForceMode::Impulse:
        b->applyTorqueImpulse(Bt(torque));
        break;
    case ForceMode::VelocityChange:
        b->setAngularVelocity(b->getAngularVelocity() + Bt(torque));
        break;
    }
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    btRigidBody* b = Body();
    if (!b || isKinematic_) return;
    b->activate(true);
    // Bullet wants the lever arm from the centre of mass in world axes, not a world position; a
    // force off the centre also spins the body.
    const btVector3 rel = Bt(position) - b->getCenterOfMassPosition();
    switch (mode) {
    case ForceMode::Force:
        b->applyForce(Bt(force), rel);
        break;
    case ForceMode::Acceleration:
        b->applyForce(Bt(force * mass_), rel);
        break;
    case ForceMode::Impulse:
        b->applyImpulse(Bt(force), rel);
        break;
    case ForceMode::VelocityChange:
        // An impulse of mass times the change gives the centre exactly that change in speed, while
        // the spin follows from the lever arm and the inertia.
        b->applyImpulse(Bt(force * mass_), rel);
        break;
    }
}

bool Rigidbody::IsSleeping() const {
    btRigidBody* b = Body();
    // A body that Bullet merely considers ready for sleep still counts as awake.
    return b && !isKinematic_ && b->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
    if (btRigidBody* b = Body(); b && !isKinematic_) b->activate(true);
}

void Rigidbody::Sleep() {
    btRigidBody* b = Body();
    if (!b || isKinematic_) return;
    // Speeds are cleared first, so that a later wake-up starts from rest instead of resuming the
    // old motion.
    b->setLinearVelocity(btVector3(0, 0, 0));
    b->setAngularVelocity(btVector3(0, 0, 0));
    b->setActivationState(ISLAND_SLEEPING);
}

} // namespace engine
