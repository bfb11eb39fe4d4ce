/*
 * Moves an upright capsule by sweeping it through the physics world. Move makes one or two TryMove
 * attempts on a local copy of the capsule centre, then writes the transform once and syncs the
 * collider. TryMove goes up, sideways and down through MoveAlong, which stops short of what Sweep
 * hits. Flags and grounded state come from the last attempt.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Engine.h"

#include <btBulletCollisionCommon.h>

#include <cmath>

namespace engine {

void CharacterController::SetRadius(float r) {
    radius_ = Mathf::Abs(r);
    ShapeChanged();
}

void CharacterController::SetHeight(float h) {
    height_ = Mathf::Abs(h);
    ShapeChanged();
}

// Must agree with the upright centre in MakeGeometry, since Move sweeps from position plus this
// offset and takes it off again at the end.
Vector3 CharacterController::ScaledCenterOffset() const {
    return Vector3::Scale(Center(), GetTransform().LossyScale());
}

ShapeGeometry CharacterController::ComputeGeometry() const {
    return CapsuleCollider::MakeGeometry(GetTransform(), Center(), radius_, height_, 1, true);
}

bool CharacterController::Sweep(Vector3 from, Vector3 delta, float& fraction, Vector3& normal) const {
    const ShapeGeometry& g = Geometry();
    // Bullet's capsule height is the segment without its caps, hence the distance from P0 to P1.
    const btCapsuleShape shape(g.Radius, Vector3::Distance(g.P0, g.P1));
    PhysicsWorld::SweepResult r;
    if (!World()->Sweep(shape, from, from + delta, Vector3::Up(), this, Physics::AllLayers, r)) return false;
    fraction = r.Fraction;
    normal = r.Normal;
    return true;
}

bool CharacterController::MoveAlong(Vector3& pos, Vector3 delta, Vector3& normal) const {
    float fraction = 1.0f;
    if (!Sweep(pos, delta, fraction, normal)) {
        pos += delta;
        return false;
    }
    const float length = delta.Magnitude();
    // Stops a skin short of the hit: a delta of length 1 hit at 0.5 with skin 0.01 travels 0.49.
    // The clamp keeps a mover already within the skin from backing off. Delta must not be zero,
    // which TryMove's tests ensure.
    const float travel = Mathf::Max(0.0f, fraction * length - skinWidth_);
    pos += delta * (travel / length);
    return true;
}

uint32_t CharacterController::Move(Vector3 motion) {
    if (!std::isfinite(motion.x) || !std::isfinite(motion.y) || !std::isfinite(motion.z)) {
        Log::Error("A move of \"{}\" by ({}, {}, {}) was ignored", Name(), motion.x, motion.y, motion.z);
        return flags_;
    }
    flags_ = CollidedNone;
    grounded_ = false;
    if (!IsInWorld()) return flags_;
    World()->SyncForQuery();
    const Vector3 offset = ScaledCenterOffset();
    const Vector3 start = GetTransform().Position() + offset;
    const bool sideways = Vector3(motion.x, 0.0f, motion.z).SqrMagnitude() > 1e-12f;
    Vector3 pos = start;
    // A step attempt that ends on something too steep to stand on is undone and the plain move made.
    if (!(sideways && stepOffset_ > 0.0f && TryMove(motion, stepOffset_, pos))) {
        pos = start;
        TryMove(motion, 0.0f, pos);
    }

    GetTransform().SetPosition(pos - offset);
    SyncNow();
    const float dt = Engine::Instance().DeltaTime();
    velocity_ = dt > 0 ? (pos - start) / dt : Vector3::Zero();
    return flags_;
}

bool CharacterController::TryMove(Vector3 motion, float step, Vector3& pos) {
    flags_ = CollidedNone;
    grounded_ = false;
    Vector3 normal;
    const Vector3 horizontal(motion.x, 0.0f, motion.z);
    const float rise = motion.y > 0 ? motion.y : 0.0f;
    const float fall = motion.y < 0 ? -motion.y : 0.0f;

    // Up by the rise and the step height, so that the sideways pass clears steps.
    float raised = 0.0f;
    if (rise + step > 0.0f) {
        const float before = pos.y;
        // A ceiling counts only when it cuts into the asked rise, not when it merely shortens the
        // step lift.
        if (MoveAlong(pos, Vector3(0.0f, rise + step, 0.0f), normal) && pos.y - before < rise)
            flags_ |= CollidedAbove;
        // Only the step's share is kept, to be given back on the way down: rise 0.1 and step 0.3
        // in free space leave 0.3.
        raised = Mathf::Max(0.0f, pos.y - before - rise);
    }

    // Sideways, sliding along what is hit.
    Vector3 remaining = horizontal;
    for (int i = 0; i < 4 && remaining.SqrMagnitude() > 1e-12f; ++i) {
        const Vector3 before = pos;
        if (!MoveAlong(pos, remaining, normal)) break;
        flags_ |= CollidedSides;
        const Vector3 left = remaining - (pos - before);
        // Flattened so that sliding adds no height; a purely vertical normal leaves no wall to
        // slide along and ends the pass.
        const Vector3 wall = Vector3(normal.x, 0.0f, normal.z).Normalized();
        if (wall == Vector3::Zero()) break;
        remaining = left - wall * Vector3::Dot(left, wall);
        if (Vector3::Dot(remaining, horizontal) <= 0.0f) break;
    }

    // Down by the fall and the step height again, landing on what is below.
    const float groundCos = std::cos(slopeLimit_ * Mathf::Deg2Rad) - 1e-4f;
    if (fall + raised > 0.0f && MoveAlong(pos, Vector3(0.0f, -(fall + raised), 0.0f), normal)) {
        flags_ |= CollidedBelow;
        grounded_ = normal.y >= groundCos;
        if (!grounded_ && step > 0.0f) return false;
    }
    if (!grounded_) {
        float fraction = 1.0f;
        // Landing leaves a skin-wide gap, so floor is looked for two skins down (0.02 at skin
        // 0.01) without moving pos; this also finds ground after a move with no downward part.
        if (Sweep(pos, Vector3(0.0f, -2.0f * skinWidth_, 0.0f), fraction, normal) && normal.y >= groundCos) {
            grounded_ = true;
            flags_ |= CollidedBelow;
        }
    }
    return true;
}

void CharacterController::SetPosition(Vector3 position) {
    GetTransform().SetPosition(position);
    SyncNow();
}

} // namespace engine
