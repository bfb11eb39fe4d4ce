// The character mover: an upright capsule moved by Move(), which slides along walls, climbs steps up
// to stepOffset and reports whether it ended on ground. It is a kinematic collider for everything else.
#pragma once

#include "engine/physics/Collider.h"

#include <cstdint>

namespace engine {

enum CollisionFlags : uint32_t { CollidedNone = 0, CollidedSides = 1, CollidedAbove = 2, CollidedBelow = 4 };

class CharacterController : public Collider {
public:
    CharacterController() : Collider(ShapeKind::Capsule) {}

    float Radius() const { return radius_; }
    void SetRadius(float r);
    float Height() const { return height_; }
    void SetHeight(float h);
    float StepOffset() const { return stepOffset_; }
    void SetStepOffset(float s) { stepOffset_ = s < 0 ? 0 : s; }
    // Steepest ground, in degrees, that counts as floor rather than wall.
    float SlopeLimit() const { return slopeLimit_; }
    void SetSlopeLimit(float degrees) { slopeLimit_ = degrees; }
    float SkinWidth() const { return skinWidth_; }
    void SetSkinWidth(float s) { skinWidth_ = s < 0.0001f ? 0.0001f : s; }

    // Moves by motion, stopping at solid colliders and sliding along them; triggers are passed. A
    // non-finite motion is ignored (and logged), leaving the mover and its flags as they were.
    uint32_t Move(Vector3 motion);
    // Ended the last move standing on something.
    bool IsGrounded() const { return grounded_; }
    uint32_t GetCollisionFlags() const { return flags_; }
    // Actual displacement of the last move divided by the frame time.
    Vector3 Velocity() const { return velocity_; }
    // Places the object at once, without sweeping (a teleport).
    void SetPosition(Vector3 position);

protected:
    ShapeGeometry ComputeGeometry() const override;
    bool AlwaysKinematic() const override { return true; }

private:
    // Sweeps the capsule centred at from by delta; returns the fraction of delta free and the normal.
    bool Sweep(Vector3 from, Vector3 delta, float& fraction, Vector3& normal) const;
    // Moves pos by delta up to the first hit, keeping the skin; returns true on a hit.
    bool MoveAlong(Vector3& pos, Vector3 delta, Vector3& normal) const;
    // One attempt of Move with the given step height; false when a step ended on steep ground.
    bool TryMove(Vector3 motion, float step, Vector3& pos);
    Vector3 ScaledCenterOffset() const;

    float radius_ = 0.5f;
    float height_ = 2.0f;
    float stepOffset_ = 0.3f;
    float slopeLimit_ = 45.0f;
    float skinWidth_ = 0.01f;
    bool grounded_ = false;
    uint32_t flags_ = CollidedNone;
    Vector3 velocity_;
};

} // namespace engine
