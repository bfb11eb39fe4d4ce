/*
 * Ties a collider to the physics world. Enabling adds it and disabling removes it; in between,
 * changes reach the world through Sync or Rebuild, while outside it the setters only store values.
 * Queries read the cached geometry while in the world; bounds and closest point compute a fresh
 * shape otherwise.
 */
#include "engine/physics/Collider.h"

#include "engine/scene/Transform.h"

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"

#include <btBulletCollisionCommon.h>

namespace engine {

void BulletDeleter::operator()(btCollisionObject* o) const {
    delete o;
}

void BulletDeleter::operator()(btCollisionShape* s) const {
    delete s;
}

Collider::~Collider() {
    // Normally taken out by OnDisable; this covers a collider freed without its handlers.
    if (inWorld_ && world_) world_->Remove(*this);
}

void Collider::OnEnable() {
    PhysicsWorld::Instance().Add(*this);
}

void Collider::OnDisable() {
    if (world_) world_->Remove(*this);
}

void Collider::SetCenter(Vector3 c) {
    center_ = c;
    ShapeChanged();
}

void Collider::SetIsTrigger(bool trigger) {
    // Setting the same value again costs no rebuild.
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    if (inWorld_) world_->Rebuild(*this);
}

void Collider::SetExcludeLayers(uint32_t mask) {
    if (excludeLayers_ == mask) return;
    excludeLayers_ = mask;
    if (inWorld_) world_->Rebuild(*this);
}

void Collider::ShapeChanged() {
    // Passes true because size or centre can change while the transform stays the same; SyncNow
    // passes false.
    if (inWorld_) world_->Sync(*this, true);
}

void Collider::SyncNow() {
    if (inWorld_) world_->Sync(*this, false);
}

Bounds Collider::GetBounds() const {
    return (inWorld_ ? geometry_ : ComputeGeometry()).WorldBounds();
}

Vector3 Collider::ClosestPoint(Vector3 point) const {
    // Brings the cached shape up to the current transform first, which GetBounds does not do.
    if (inWorld_) world_->Sync(const_cast<Collider&>(*this), false);
    return (inWorld_ ? geometry_ : ComputeGeometry()).ClosestPoint(point);
}

bool Collider::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance) const {
    const Vector3 dir = direction.Normalized();
    if (dir == Vector3::Zero() || !inWorld_) return false;
    world_->Sync(const_cast<Collider&>(*this), false);
    float t = 0;
    Vector3 n;
    // The hit is written only on success; dir has unit length, so t is a distance in world units.
    if (!geometry_.Raycast(origin, dir, maxDistance, t, n)) return false;
    hit.Distance = t;
    hit.Point = origin + dir * t;
    hit.Normal = n;
    hit.Collider = const_cast<Collider*>(this);
    return true;
}

Rigidbody* Collider::AttachedRigidbody() const {
    return rigidbody_.Get();
}

ShapeGeometry Collider::PlacedGeometry() const {
    const Transform& t = GetTransform();
    const Quaternion r = t.Rotation();
    ShapeGeometry g;
    g.Kind = kind_;
    // The centre goes through the full transform, the axes through rotation only; sizes are left
    // for the caller to fill, as BoxCollider does with Half.
    g.Center = t.TransformPoint(Center());
    g.Axis[0] = r * Vector3::Right();
    g.Axis[1] = r * Vector3::Up();
    g.Axis[2] = r * Vector3::Forward();
    return g;
}

} // namespace engine
