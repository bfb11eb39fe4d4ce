// Unit quaternion rotations. Euler angles are degrees applied z, then x, then y (R = Ry * Rx * Rz);
// +yaw turns forward towards +x (clockwise seen from above), +pitch looks down.
#pragma once

#include "engine/core/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // Rotation of `degrees` about axis (normalised here); a zero axis gives Identity.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Rotation whose forward is `forward` and whose up is as close to `up` as possible. A zero forward
    // gives Identity; callers that must keep their current rotation use TryLookRotation instead. When
    // forward is parallel to up, the shortest turn from Forward is used.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    // As LookRotation, but returns false and leaves `out` untouched for a zero forward.
    static bool TryLookRotation(Vector3 forward, Quaternion& out, Vector3 up = Vector3::Up());
    // Shortest rotation taking direction `from` onto direction `to`.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    // Euler angles in degrees, each in [0, 360), such that Euler(EulerAngles()) is this rotation.
    Vector3 EulerAngles() const;
    // Unit length; a (near) zero quaternion gives Identity.
    Quaternion Normalized() const;
    void Normalize() { *this = Normalized(); }

    static Quaternion Inverse(Quaternion q);
    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Angle in degrees of the rotation taking a to b, in [0, 180].
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalised linear interpolation along the shorter arc; t clamped.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    // Turns from towards to by at most maxDegreesDelta, never past `to`.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
};

// a * b applies b first, then a.
constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
// Rotates v by q.
constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
}
constexpr Quaternion& operator*=(Quaternion& a, Quaternion b) {
    return a = a * b;
}
// Approximate: same rotation (q and -q are equal).
constexpr bool operator==(Quaternion a, Quaternion b) {
    return Mathf::Abs(Quaternion::Dot(a, b)) > 0.999999f;
}
constexpr bool operator!=(Quaternion a, Quaternion b) {
    return !(a == b);
}

} // namespace engine
