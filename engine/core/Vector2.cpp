// Vector2 operations that need square roots or branches.
#include "engine/core/Vector2.h"

#include "engine/core/Vector3.h"

namespace engine {

Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

Vector2 Vector2::Normalized() const {
    const float mag = Magnitude();
    return mag > 1e-5f ? Vector2{x / mag, y / mag} : Zero();
}

float Vector2::Distance(Vector2 a, Vector2 b) {
    return std::sqrt(SqrDistance(a, b));
}

// Goes maxDistanceDelta along the line to target: from (0, 0) to (3, 4) with 2 gives (1.2, 1.6). A
// negative step moves away from target.
Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 delta = target - current;
    const float sqrDist = delta.SqrMagnitude();
    // A zero distance must return here, or the division below would give NaN.
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + delta / std::sqrt(sqrDist) * maxDistanceDelta;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    const float denom = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the quotient slightly past 1, where acos returns NaN.
    return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // The sign is that of the 3D cross product's z: (1, 0) to (0, 1) gives 1, so +90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    const float sqr = v.SqrMagnitude();
    if (sqr <= maxLength * maxLength) return v;
    return v / std::sqrt(sqr) * maxLength;
}

} // namespace engine
