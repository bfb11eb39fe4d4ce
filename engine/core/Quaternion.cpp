// Quaternion construction, conversion and interpolation.
#include "engine/core/Quaternion.h"

namespace engine {

namespace {

// Rotation matrix (rows) from orthonormal columns, the Shepperd way: pick the largest diagonal term
// so the division stays well conditioned.
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    // The first digit is the row and the second the column, so each basis vector fills one column.
    const float m00 = right.x, m10 = right.y, m20 = right.z;
    const float m01 = up.x, m11 = up.y, m21 = up.z;
    const float m02 = forward.x, m12 = forward.y, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        // For a unit quaternion trace + 1 is 4w², so s is 4w. The differences of mirrored entries
        // are 4wx, 4wy and 4wz, and dividing by s leaves x, y and z. The identity has trace 3, s =
        // 4 and w = 1.
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        // Here s is 4x instead, and the next two branches do the same for y and z. A half turn
        // about x has diagonal 1, -1, -1, giving s = 4, x = 1 and w = 0, where dividing by 4w
        // would fail.
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

float WrapDegrees(float degrees) {
    // fmod keeps the sign of its input, so -30 stays -30 here and becomes 330 on the next line.
    float v = std::fmod(degrees, 360.0f);
    if (v < 0.0f) v += 360.0f;
    // -tiny + 360 rounds to 360 in float.
    if (v >= 360.0f) v -= 360.0f;
    return v;
}

} // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    const float hx = xDegrees * Mathf::Deg2Rad * 0.5f;
    const float hy = yDegrees * Mathf::Deg2Rad * 0.5f;
    const float hz = zDegrees * Mathf::Deg2Rad * 0.5f;
    const Quaternion qx{std::sin(hx), 0.0f, 0.0f, std::cos(hx)};
    const Quaternion qy{0.0f, std::sin(hy), 0.0f, std::cos(hy)};
    const Quaternion qz{0.0f, 0.0f, std::sin(hz), std::cos(hz)};
    // The rightmost factor acts first. EulerAngles reads its angles from this same order, so the
    // two must change together.
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 n = axis.Normalized();
    if (n.SqrMagnitude() == 0.0f) return Identity();
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

bool Quaternion::TryLookRotation(Vector3 forward, Quaternion& out, Vector3 up) {
    const Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f) return false;
    // This operand order gives +x for up = +y and forward = +z; swapping it would mirror the
    // basis.
    Vector3 right = Vector3::Cross(up, f);
    // The cross product vanishes when up is parallel to forward, and also when up is zero, leaving
    // no usable right axis.
    if (right.SqrMagnitude() < 1e-12f) {
        out = FromToRotation(Vector3::Forward(), f);
        return true;
    }
    right.Normalize();
    // The up vector is rebuilt from the other two because the caller's need not be perpendicular
    // to forward. Both inputs are unit and at right angles, so it needs no normalising.
    out = FromBasis(right, Vector3::Cross(f, right), f);
    return true;
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    // Preset because TryLookRotation does not write q when it fails.
    Quaternion q = Identity();
    TryLookRotation(forward, q, up);
    return q;
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a.SqrMagnitude() == 0.0f || b.SqrMagnitude() == 0.0f) return Identity();
    const float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-6f) return Identity();
    // Must be handled before the general formula, where both the cross product and 1 + d shrink to
    // zero for opposite directions.
    if (d <= -1.0f + 1e-6f) {
        // Opposite: any axis perpendicular to `a` does; prefer one in the horizontal plane.
        Vector3 axis = Vector3::Cross(Vector3::Up(), a);
        // When `a` itself points straight up or down the first cross product is zero, so the right
        // axis takes over.
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Right(), a);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin and w is 1 + cos, whose ratio is the tangent of half the
    // angle, so normalising gives the half-angle form without trigonometry. At 90 degrees both are
    // 1 and become 0.7071.
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.Normalized();
}

Vector3 Quaternion::EulerAngles() const {
    const Quaternion q = Normalized();
    // Entries of the rotation matrix R = Ry * Rx * Rz that the angles are read from.
    const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    const float m20 = 2.0f * (q.x * q.z - q.w * q.y);
    const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    // cos(pitch) from the row rather than asin(-m12): stays accurate near +-90 degrees.
    const float cosX = std::sqrt(m10 * m10 + m11 * m11);
    float ex, ey, ez;
    if (cosX < 1e-6f) {
        // Looking straight up or down: yaw and roll share an axis, so put it all in yaw.
        ex = m12 < 0.0f ? Mathf::PI * 0.5f : -Mathf::PI * 0.5f;
        // With roll fixed at zero the first matrix column is (cos yaw, 0, -sin yaw), so these two
        // entries still give the heading when m02 and m22 have vanished.
        ey = std::atan2(-m20, m00);
        ez = 0.0f;
    } else {
        ex = std::atan2(-m12, cosX);
        // Both entries carry the factor cos(pitch), which is positive here and cancels inside
        // atan2; roll is read from m10 and m11 the same way.
        ey = std::atan2(m02, m22);
        if (cosX > 1e-2f) {
            ez = std::atan2(m10, m11);
        } else {
            // Near the pole yaw and roll are ill-conditioned apart; take roll from what yaw and pitch
            // leave over so their sum stays exact.
            const Quaternion qy{0.0f, std::sin(ey * 0.5f), 0.0f, std::cos(ey * 0.5f)};
            const Quaternion qx{std::sin(ex * 0.5f), 0.0f, 0.0f, std::cos(ex * 0.5f)};
            // q is qy * qx * qz, so undoing the first two leaves the roll alone, with the sine and
            // cosine of half its angle in z and w.
            const Quaternion rest = Inverse(qy * qx) * q;
            ez = 2.0f * std::atan2(rest.z, rest.w);
        }
    }
    return {WrapDegrees(ex * Mathf::Rad2Deg), WrapDegrees(ey * Mathf::Rad2Deg),
            WrapDegrees(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::Normalized() const {
    const float mag = std::sqrt(Dot(*this, *this));
    if (mag < 1e-6f) return Identity();
    return {x / mag, y / mag, z / mag, w / mag};
}

Quaternion Quaternion::Inverse(Quaternion q) {
    const float sqr = Dot(q, q);
    if (sqr < 1e-12f) return Identity();
    // Dividing the conjugate by the squared length makes this a true inverse for quaternions that
    // are not unit length too.
    return {-q.x / sqr, -q.y / sqr, -q.z / sqr, q.w / sqr};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // atan2 of the relative rotation's parts keeps small angles exact, where acos(dot) would lose them.
    const Quaternion r = Inverse(a.Normalized()) * b.Normalized();
    const float s = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
    // Taking the absolute value of w treats q and -q as the same rotation: w = -1 gives 0 degrees,
    // not 360, and the result stops at 180.
    return 2.0f * std::atan2(s, Mathf::Abs(r.w)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float d = Dot(a, b);
    // q and -q are the same rotation, so negating b picks the shorter way: 60 degrees one way
    // rather than 300 the other.
    if (d < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Close to parallel, sinTheta nears zero and the weights below would lose precision. The limit
    // corresponds to rotations about 3.6 degrees apart, where a straight blend is nearly
    // identical.
    if (d > 0.9995f) {
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t}
            .Normalized();
    }
    const float theta = std::acos(Mathf::Clamp(d, -1.0f, 1.0f));
    const float sinTheta = std::sin(theta);
    // The weights are 1 and 0 at t = 0, and 0 and 1 at t = 1; t outside that range continues along
    // the same arc.
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return Quaternion{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w}
        .Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    // Carrying the sign in b's weight takes the shorter arc as SlerpUnclamped does, but the
    // turning speed is not constant along the way.
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float u = 1.0f - t;
    const float v = t * sign;
    return Quaternion{u * a.x + v * b.x, u * a.y + v * b.y, u * a.z + v * b.z, u * a.w + v * b.w}
        .Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Avoids dividing by a zero angle below.
    if (angle == 0.0f) return to;
    // Turns the step into a fraction of the arc: 30 degrees out of 90 gives t = 1/3. A negative
    // step gives a negative t and turns away from `to`.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

} // namespace engine
