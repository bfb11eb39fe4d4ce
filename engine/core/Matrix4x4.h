// 4x4 matrix, column-major (m[col * 4 + row]), acting on column vectors: M * v.
#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

namespace engine {

struct Matrix4x4 {
    float m[16] = {};

    constexpr float& operator()(int row, int col) { return m[col * 4 + row]; }
    constexpr float operator()(int row, int col) const { return m[col * 4 + row]; }

    static constexpr Matrix4x4 Zero() { return {}; }
    static constexpr Matrix4x4 Identity() {
        Matrix4x4 r;
        r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
        return r;
    }
    // Translate * Rotate * Scale: scales first, then rotates, then moves.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 v);
    static Matrix4x4 Rotate(Quaternion q);
    static Matrix4x4 Scale(Vector3 v);

    // Projection for a left-handed view looking down +z: the point at `near` on the axis maps to clip
    // z = -1, at `far` to +1, and clip w = view z. Field of view is vertical, in degrees.
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float zNear, float zFar);
    // Orthographic projection for the same view convention, clip z in [-1, 1] from near to far.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // World matrix of a viewer at eye whose forward (+z) points at target. Eye == target keeps the
    // identity rotation.
    static Matrix4x4 LookAt(Vector3 eye, Vector3 target, Vector3 up);

    Vector4 GetColumn(int col) const { return {m[col * 4], m[col * 4 + 1], m[col * 4 + 2], m[col * 4 + 3]}; }
    Vector4 GetRow(int row) const { return {m[row], m[4 + row], m[8 + row], m[12 + row]}; }
    void SetColumn(int col, Vector4 v);
    void SetRow(int row, Vector4 v);
    // Translation part.
    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

    // Transforms a point, dividing by w (for projections).
    Vector3 MultiplyPoint(Vector3 p) const;
    // Transforms a point by an affine matrix (no divide).
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    // Transforms a direction: no translation.
    Vector3 MultiplyVector(Vector3 v) const;

    float Determinant() const;
    // General inverse; a singular matrix gives Zero().
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, Vector4 v);
// Exact comparison, element by element.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) {
    return !(a == b);
}

} // namespace engine
