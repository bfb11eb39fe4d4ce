// 3D vector. Left-handed axes: x right, y up, z forward.
#pragma once

#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"

namespace engine {

// A plain value, zero by default. The static operations work on copies; only SmoothDamp writes
// back, through its currentVelocity reference.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    // z may be left out for a vector in the x-y plane. Conversion from Vector2 is explicit, so a
    // 2D value never turns into a 3D one unnoticed.
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // z = 0.
    constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}

    // 0 is x, 1 is y and every other value is z; there is no range check.
    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Needs no root, so it suits constant expressions and comparisons against a squared limit.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    // Unit vector in the same direction; a vector shorter than 1e-5 gives zero.
    Vector3 Normalized() const;
    void Normalize() { *this = Normalized(); }

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Cross(Right, Up) == Forward.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        // The order of the arguments sets the sign: Cross(Up, Right) has z = 0 * 0 - 1 * 1 = -1,
        // so it is Back. Parallel vectors give zero.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b);
    static constexpr float SqrDistance(Vector3 a, Vector3 b) {
        return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z);
    }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // t = 0 gives a; t = 1 can differ from b in the last bits through rounding, and t outside 0..1
    // extrapolates.
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // A step at least as long as the remaining distance returns target exactly; a negative step
    // moves away from it.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    // Critically damped spring per component; currentVelocity carries state between calls.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);
    // Unsigned angle in degrees, 0 when either vector is zero.
    static float Angle(Vector3 from, Vector3 to);
    // Angle in degrees, positive when the turn from `from` to `to` is clockwise looking down `axis`
    // (SignedAngle(Forward, Right, Up) == +90, matching a positive yaw).
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    // operator* takes only a float on one side here, unlike Vector2, so component-wise products go
    // through this.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Projection onto the line along normal; zero for a zero normal.
    static Vector3 Project(Vector3 v, Vector3 onNormal);
    // What remains of v once its part along planeNormal is removed. The normal needs no unit
    // length, and a zero normal returns v unchanged.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
    // Removes the part along normal twice, so normal must have unit length: (1, -1, 0) off Up has
    // f = 2 and gives (1, 1, 0).
    static constexpr Vector3 Reflect(Vector3 direction, Vector3 normal) {
        const float f = -2.0f * Dot(normal, direction);
        return {f * normal.x + direction.x, f * normal.y + direction.y, f * normal.z + direction.z};
    }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // Each axis may differ by up to eps, so the distance may reach about 1.73 * eps; operator==
    // limits the distance itself.
    static bool Approximately(Vector3 a, Vector3 b, float eps = 1e-5f) {
        return Mathf::Abs(a.x - b.x) <= eps && Mathf::Abs(a.y - b.y) <= eps && Mathf::Abs(a.z - b.z) <= eps;
    }
};

constexpr Vector3 operator+(Vector3 a, Vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3 operator-(Vector3 a, Vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3 operator-(Vector3 a) {
    return {-a.x, -a.y, -a.z};
}
constexpr Vector3 operator*(Vector3 a, float s) {
    return {a.x * s, a.y * s, a.z * s};
}
constexpr Vector3 operator*(float s, Vector3 a) {
    return {a.x * s, a.y * s, a.z * s};
}
constexpr Vector3 operator/(Vector3 a, float s) {
    return {a.x / s, a.y / s, a.z / s};
}
constexpr Vector3& operator+=(Vector3& a, Vector3 b) {
    return a = a + b;
}
constexpr Vector3& operator-=(Vector3& a, Vector3 b) {
    return a = a - b;
}
constexpr Vector3& operator*=(Vector3& a, float s) {
    return a = a * s;
}
constexpr Vector3& operator/=(Vector3& a, float s) {
    return a = a / s;
}
// Approximate: equal when closer than 1e-5.
constexpr bool operator==(Vector3 a, Vector3 b) {
    // Works on squared distance, so no root is needed. A vector holding NaN is not equal even to
    // itself.
    return Vector3::SqrDistance(a, b) < 1e-10f;
}
constexpr bool operator!=(Vector3 a, Vector3 b) {
    // Defined through operator==, so both share one tolerance and stay opposites.
    return !(a == b);
}

} // namespace engine
