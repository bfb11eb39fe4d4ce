// 2D vector for screen, touch and floor-plane math.
#pragma once

#include "engine/core/Mathf.h"

namespace engine {

// A declaration is enough for the reference parameter below. Including Vector3.h here would be
// circular, because it includes this header, so the constructor body is in Vector2.cpp.
struct Vector3;

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    // Drops z.
    explicit Vector2(const Vector3& v);

    // Index 0 is x and every other value is y; there is no range check.
    constexpr float& operator[](int i) { return i == 0 ? x : y; }
    constexpr float operator[](int i) const { return i == 0 ? x : y; }

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    // Unit vector in the same direction; a vector shorter than 1e-5 gives zero.
    Vector2 Normalized() const;
    // Works in place; a vector below the length limit of Normalized becomes zero instead of
    // keeping its value.
    void Normalize() { *this = Normalized(); }

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    static constexpr float SqrDistance(Vector2 a, Vector2 b) {
        return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
    }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // t outside 0..1 extrapolates: from 2 to 6 with t = 1.5 gives 8.
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Returns target itself once it is within the step, so repeated calls with a positive step
    // settle on it without overshoot.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    // Unsigned angle in degrees, 0 when either vector is zero.
    static float Angle(Vector2 from, Vector2 to);
    // Angle in degrees, positive when turning counter-clockwise from `from` to `to`.
    static float SignedAngle(Vector2 from, Vector2 to);
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Rotated 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    // normal must have unit length but may point to either side. Direction (1, -1) on normal (0,
    // 1): Dot is -1, f is 2, the result is (1, 1).
    static constexpr Vector2 Reflect(Vector2 direction, Vector2 normal) {
        const float f = -2.0f * Dot(normal, direction);
        return {f * normal.x + direction.x, f * normal.y + direction.y};
    }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
    static constexpr Vector2 Min(Vector2 a, Vector2 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    // Tests each axis alone, while operator== tests the distance: a gap of 0.8e-5 on both axes
    // passes here by default, but its length of about 1.13e-5 fails there.
    static bool Approximately(Vector2 a, Vector2 b, float eps = 1e-5f) {
        return Mathf::Abs(a.x - b.x) <= eps && Mathf::Abs(a.y - b.y) <= eps;
    }
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(Vector2 a, Vector2 b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator-(Vector2 a) {
    return {-a.x, -a.y};
}
constexpr Vector2 operator*(Vector2 a, float s) {
    return {a.x * s, a.y * s};
}
constexpr Vector2 operator*(float s, Vector2 a) {
    return {a.x * s, a.y * s};
}
// Component-wise.
constexpr Vector2 operator*(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
// Has no zero check: MoveTowards and ClampMagnitude make sure of a non-zero length before they
// divide.
constexpr Vector2 operator/(Vector2 a, float s) {
    return {a.x / s, a.y / s};
}
constexpr Vector2 operator/(Vector2 a, Vector2 b) {
    return {a.x / b.x, a.y / b.y};
}
// b is a copy, so a += a is well defined.
constexpr Vector2& operator+=(Vector2& a, Vector2 b) {
    return a = a + b;
}
constexpr Vector2& operator-=(Vector2& a, Vector2 b) {
    return a = a - b;
}
constexpr Vector2& operator*=(Vector2& a, float s) {
    return a = a * s;
}
constexpr Vector2& operator/=(Vector2& a, float s) {
    return a = a / s;
}
// Approximate: equal when closer than 1e-5.
constexpr bool operator==(Vector2 a, Vector2 b) {
    // Compares squares to avoid the root, 1e-10 being 1e-5 squared. Not transitive: two vectors
    // may each equal a third and yet differ from one another.
    return Vector2::SqrDistance(a, b) < 1e-10f;
}
constexpr bool operator!=(Vector2 a, Vector2 b) {
    return !(a == b);
}

} // namespace engine
