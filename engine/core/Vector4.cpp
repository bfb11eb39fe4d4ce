// Vector4 operations that need square roots or branches.
#include "engine/core/Vector4.h"

namespace engine {

Vector4 Vector4::Normalized() const {
    const float mag = Magnitude();
    // w is scaled with the rest, so this is not the divide by w that turns a homogeneous point
    // into a 3D one.
    return mag > 1e-5f ? *this / mag : Zero();
}

float Vector4::Distance(Vector4 a, Vector4 b) {
    return std::sqrt(SqrDistance(a, b));
}

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    const Vector4 delta = target - current;
    const float sqrDist = delta.SqrMagnitude();
    // A negative step fails the range test, so it moves away from target unless the distance is
    // zero.
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + delta / std::sqrt(sqrDist) * maxDistanceDelta;
}

Vector4 Vector4::Project(Vector4 v, Vector4 onNormal) {
    const float sqr = onNormal.SqrMagnitude();
    if (sqr < 1e-15f) return Zero();
    return onNormal * (Dot(v, onNormal) / sqr);
}

} // namespace engine
