// Vector3 operations that need square roots or branches.
#include "engine/core/Vector3.h"

namespace engine {

Vector3 Vector3::Normalized() const {
    const float mag = Magnitude();
    return mag > 1e-5f ? Vector3{x / mag, y / mag, z / mag} : Zero();
}

float Vector3::Distance(Vector3 a, Vector3 b) {
    return std::sqrt(SqrDistance(a, b));
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 delta = target - current;
    const float sqrDist = delta.SqrMagnitude();
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + delta / std::sqrt(sqrDist) * maxDistanceDelta;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    if (deltaTime <= 0.0f) return current;
    // The floor keeps omega finite and positive when smoothTime is zero or negative.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // target is overwritten below, while the overshoot test needs the caller's goal.
    const Vector3 originalTarget = target;
    // The speed limit applies to the whole vector, not per axis.
    const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    // When change was shortened, this working target lies nearer to current than the real one,
    // which limits the speed.
    target = current - change;
    // Must read the old currentVelocity, before the next line replaces it.
    const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector3 output = target + (change + temp) * decay;
    // Never overshoot the real target.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        // The step went past the goal: land on it and drop the velocity, or the next call would
        // carry on beyond it.
        output = originalTarget;
        currentVelocity = Zero();
    }
    return output;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    const float denom = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

// The length of axis does not matter, only its side; the size is the full angle between the
// vectors, not one measured around axis.
float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    const float sqr = onNormal.SqrMagnitude();
    if (sqr < 1e-15f) return Zero();
    // Dividing by the squared length lets onNormal have any length: (3, 4, 0) on (2, 0, 0) scales
    // it by 6 / 4, giving (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqr);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    return v - Project(v, planeNormal);
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    const float sqr = v.SqrMagnitude();
    if (sqr <= maxLength * maxLength) return v;
    return v / std::sqrt(sqr) * maxLength;
}

} // namespace engine
