/*
 * Turns a local radius, height and axis into a world capsule. The setters store a value and then
 * call ShapeChanged, while MakeGeometry does the arithmetic for this collider and for the
 * character mover.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"

namespace engine {

void CapsuleCollider::SetRadius(float r) {
    radius_ = Mathf::Abs(r);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
    height_ = Mathf::Abs(h);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    if (axis < 0 || axis > 2) {
        Log::Error("Capsule direction {} is not an axis (0, 1 or 2)", axis);
        return;
    }
    direction_ = axis;
    ShapeChanged();
}

ShapeGeometry CapsuleCollider::MakeGeometry(const Transform& t, Vector3 center, float radius, float height,
                                            int direction, bool upright) {
    const Vector3 s = t.LossyScale();
    const Vector3 abs(Mathf::Abs(s.x), Mathf::Abs(s.y), Mathf::Abs(s.z));
    ShapeGeometry g;
    g.Kind = ShapeKind::Capsule;
    g.Direction = direction;
    // An upright capsule ignores the object's rotation: its centre is only scaled and moved.
    if (upright) {
        g.Center = t.Position() + Vector3::Scale(center, s);
    } else {
        const Quaternion r = t.Rotation();
        g.Center = t.TransformPoint(center);
        g.Axis[0] = r * Vector3::Right();
        g.Axis[1] = r * Vector3::Up();
        g.Axis[2] = r * Vector3::Forward();
    }
    const float along = abs[direction];
    // The larger cross scale wins: scale (1, 2, 3) with direction 1 gives along 2 and across 3.
    const float across = Mathf::Max(abs[(direction + 1) % 3], abs[(direction + 2) % 3]);
    g.Radius = radius * across;
    // Height counts both caps, so height 2 with radius 0.5 at scale 1 leaves 0.5 each way; a
    // height below the diameter gives a sphere.
    const float halfSegment = Mathf::Max(0.0f, height * along * 0.5f - g.Radius);
    g.P0 = g.Center - g.Axis[direction] * halfSegment;
    g.P1 = g.Center + g.Axis[direction] * halfSegment;
    return g;
}

ShapeGeometry CapsuleCollider::ComputeGeometry() const {
    return MakeGeometry(GetTransform(), Center(), radius_, height_, direction_, false);
}

} // namespace engine
