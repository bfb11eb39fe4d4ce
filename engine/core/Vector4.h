// 4D vector: homogeneous points and matrix columns.
#pragma once

#include "engine/core/Mathf.h"
#include "engine/core/Vector3.h"

namespace engine {

// Apart from XYZ, the operations treat w as a fourth plain coordinate: lengths, products and
// comparisons all count it.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    // w must be given: in homogeneous coordinates 1 marks a point, which translation moves, and 0
    // a direction, which it leaves alone.
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vector4(Vector3 v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}

    // Drops w.
    constexpr Vector3 XYZ() const { return {x, y, z}; }

    // 0, 1 and 2 are x, y and z; every other value is w, with no range check.
    constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // (2, 2, 2, 2) gives 16, so its Magnitude is 4. A point with w = 1 is never shorter than 1.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    // Unit vector in the same direction; a vector shorter than 1e-5 gives zero.
    Vector4 Normalized() const;
    void Normalize() { *this = Normalized(); }

    static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b);
    static constexpr float SqrDistance(Vector4 a, Vector4 b) {
        return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z) +
               (a.w - b.w) * (a.w - b.w);
    }
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // w is blended too: halfway between a point with w = 1 and a direction with w = 0 it is 0.5.
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    // The step is measured in four dimensions, so a gap in w uses up part of it.
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    // onNormal needs no unit length; one close to zero gives zero.
    static Vector4 Project(Vector4 v, Vector4 onNormal);
    // Taken per component, so the result may be neither a nor b: (1, 5, 0, 0) and (3, 2, 0, 0)
    // give (1, 2, 0, 0).
    static constexpr Vector4 Min(Vector4 a, Vector4 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(Vector4 a, Vector4 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
    // Limits each component separately; with all four off by eps, the distance is 2 * eps.
    static bool Approximately(Vector4 a, Vector4 b, float eps = 1e-5f) {
        return Mathf::Abs(a.x - b.x) <= eps && Mathf::Abs(a.y - b.y) <= eps && Mathf::Abs(a.z - b.z) <= eps &&
               Mathf::Abs(a.w - b.w) <= eps;
    }
};

constexpr Vector4 operator+(Vector4 a, Vector4 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(Vector4 a, Vector4 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator-(Vector4 a) {
    return {-a.x, -a.y, -a.z, -a.w};
}
constexpr Vector4 operator*(Vector4 a, float s) {
    return {a.x * s, a.y * s, a.z * s, a.w * s};
}
constexpr Vector4 operator*(float s, Vector4 a) {
    return {a.x * s, a.y * s, a.z * s, a.w * s};
}
constexpr Vector4 operator/(Vector4 a, float s) {
    return {a.x / s, a.y / s, a.z / s, a.w / s};
}
constexpr Vector4& operator+=(Vector4& a, Vector4 b) {
    return a = a + b;
}
constexpr Vector4& operator-=(Vector4& a, Vector4 b) {
    return a = a - b;
}
constexpr Vector4& operator*=(Vector4& a, float s) {
    return a = a * s;
}
constexpr Vector4& operator/=(Vector4& a, float s) {
    return a = a / s;
}
// Approximate: equal when closer than 1e-5.
constexpr bool operator==(Vector4 a, Vector4 b) {
    // 1e-10 is 1e-5 squared, which avoids the root. Vectors with equal x, y and z still differ
    // when their w values do.
    return Vector4::SqrDistance(a, b) < 1e-10f;
}
constexpr bool operator!=(Vector4 a, Vector4 b) {
    return !(a == b);
}

} // namespace engine
