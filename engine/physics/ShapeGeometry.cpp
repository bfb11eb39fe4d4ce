/*
 * Answers bounds, closest point, sphere overlap and ray queries for one box, sphere or capsule in
 * world space, choosing the formula by Kind. The overlap test rests on ClosestPoint, and the
 * capsule reduces to its segment P0 to P1 thickened by Radius, with its ends treated as spheres in
 * the ray test. The formulas need box axes that are perpendicular and of unit length, and ray
 * directions of unit length. A ray that starts inside a shape does not hit it.
 */
#include "engine/physics/ShapeGeometry.h"

#include <cmath>
#include <utility>

namespace engine {
namespace {

// Ray against a sphere, entry only; false when the origin is inside or the sphere is behind.
bool RaySphere(Vector3 o, Vector3 d, Vector3 c, float r, float& t) {
    const Vector3 oc = o - c;
    // With d of unit length, the hit solves t*t + 2*b*t + cc = 0. From (-5, 0, 0) along +x at a
    // unit sphere on the origin, b = -5, cc = 24 and h = 1, so t = 5 - 1 = 4.
    const float b = Vector3::Dot(oc, d);
    const float cc = Vector3::Dot(oc, oc) - r * r;
    if (cc <= 0.0f) return false;
    // Outside the sphere and heading away from its centre, both roots would lie behind the origin.
    if (b > 0.0f) return false;
    const float h = b * b - cc;
    if (h < 0.0f) return false;
    t = -b - std::sqrt(h);
    return t >= 0.0f;
}

} // namespace

Vector3 ClosestPointOnSegment(Vector3 a, Vector3 b, Vector3 p) {
    const Vector3 ab = b - a;
    const float len2 = Vector3::Dot(ab, ab);
    // A segment shrunk to a point would divide by zero below; either end will do as the answer.
    if (len2 <= 1e-12f) return a;
    const float t = Mathf::Clamp01(Vector3::Dot(p - a, ab) / len2);
    return a + ab * t;
}

Bounds ShapeGeometry::WorldBounds() const {
    Bounds b;
    b.Center = Center;
    switch (Kind) {
    case ShapeKind::Box:
        // Each world axis sums the reach of all three box axes. A cube with Half of 1 turned 45
        // degrees about z reaches 0.707 + 0.707, about 1.414, in x and y.
        for (int i = 0; i < 3; ++i)
            b.Extents[i] = Mathf::Abs(Axis[0][i]) * Half.x + Mathf::Abs(Axis[1][i]) * Half.y +
                           Mathf::Abs(Axis[2][i]) * Half.z;
        break;
    case ShapeKind::Sphere:
        b.Extents = Vector3(Radius, Radius, Radius);
        break;
    case ShapeKind::Capsule: {
        // Half the segment plus the radius on each side; this fits only while Center is the
        // midpoint of P0 and P1.
        const Vector3 h = (P1 - P0) * 0.5f;
        b.Extents = Vector3(Mathf::Abs(h.x) + Radius, Mathf::Abs(h.y) + Radius, Mathf::Abs(h.z) + Radius);
        break;
    }
    }
    return b;
}

Vector3 ShapeGeometry::ClosestPoint(Vector3 point) const {
    switch (Kind) {
    case ShapeKind::Box: {
        const Vector3 d = point - Center;
        Vector3 out = Center;
        for (int i = 0; i < 3; ++i) {
            const float e = Half[i];
            // Clamping in the box's own axes leaves an inner point where it is and pulls an outer
            // one to the surface: an offset of 3 against a half size of 1 becomes 1.
            out += Axis[i] * Mathf::Clamp(Vector3::Dot(d, Axis[i]), -e, e);
        }
        return out;
    }
    case ShapeKind::Sphere: {
        const Vector3 d = point - Center;
        const float len2 = d.SqrMagnitude();
        // Inner points are their own answer, which also keeps a point at the very centre away from
        // the division below.
        if (len2 <= Radius * Radius) return point;
        return Center + d * (Radius / std::sqrt(len2));
    }
    case ShapeKind::Capsule: {
        const Vector3 c = ClosestPointOnSegment(P0, P1, point);
        const Vector3 d = point - c;
        const float len2 = d.SqrMagnitude();
        if (len2 <= Radius * Radius) return point;
        return c + d * (Radius / std::sqrt(len2));
    }
    }
    return point;
}

bool ShapeGeometry::OverlapsSphere(Vector3 center, float radius) const {
    // A centre inside the shape has distance zero and so overlaps; mere touching counts too.
    return Vector3::SqrDistance(ClosestPoint(center), center) <= radius * radius;
}

bool ShapeGeometry::Raycast(Vector3 o, Vector3 d, float maxDistance, float& distance, Vector3& normal) const {
    float t = 0.0f;
    switch (Kind) {
    case ShapeKind::Box: {
        const Vector3 rel = o - Center;
        // The ray is inside the box between the last entry into a pair of faces and the first exit
        // from one, so the largest entry and the smallest exit are kept.
        float tEnter = Mathf::NegativeInfinity, tExit = Mathf::Infinity;
        int axis = -1;
        float sign = 0.0f;
        for (int i = 0; i < 3; ++i) {
            const float lo = Vector3::Dot(rel, Axis[i]);
            const float ld = Vector3::Dot(d, Axis[i]);
            const float e = Half[i];
            // Parallel to this pair of faces, the ray either misses for good or is not limited by
            // them.
            if (Mathf::Abs(ld) < 1e-12f) {
                if (lo < -e || lo > e) return false;
                continue;
            }
            const float inv = 1.0f / ld;
            // With lo = -5, ld = 1 and e = 1 the ray enters at 4 and leaves at 6; when ld is
            // negative the two come out reversed and are swapped.
            float t0 = (-e - lo) * inv, t1 = (e - lo) * inv;
            // Entering through the -e face means the outward normal is -axis.
            float s = -1.0f;
            if (t0 > t1) {
                std::swap(t0, t1);
                s = 1.0f;
            }
            if (t0 > tEnter) {
                tEnter = t0;
                axis = i;
                sign = s;
            }
            if (t1 < tExit) tExit = t1;
        }
        // A negative entry means the origin is inside or the box is behind, and an entry past the
        // exit means the spans never meet.
        if (axis < 0 || tEnter < 0.0f || tEnter > tExit || tEnter > maxDistance) return false;
        distance = tEnter;
        normal = Axis[axis] * sign;
        return true;
    }
    case ShapeKind::Sphere:
        if (!RaySphere(o, d, Center, Radius, t) || t > maxDistance) return false;
        distance = t;
        normal = (o + d * t - Center) / Radius;
        return true;
    case ShapeKind::Capsule: {
        const Vector3 ba = P1 - P0;
        const Vector3 oa = o - P0;
        if (Vector3::SqrDistance(ClosestPointOnSegment(P0, P1, o), o) <= Radius * Radius) return false;
        float best = Mathf::Infinity;
        Vector3 bestNormal;
        const float baba = Vector3::Dot(ba, ba);
        if (baba > 1e-12f) {
            const float bard = Vector3::Dot(ba, d);
            const float baoa = Vector3::Dot(ba, oa);
            // This is baba times the squared sine of the angle between ray and axis. Near zero the
            // two are parallel and only the end spheres can be entered.
            const float a = baba - bard * bard;
            if (a > 1e-9f * baba) {
                const float b = baba * Vector3::Dot(d, oa) - baoa * bard;
                const float c = baba * Vector3::Dot(oa, oa) - baoa * baoa - Radius * Radius * baba;
                const float h = b * b - a * c;
                if (h < 0.0f) return false; // misses the infinite cylinder, so the caps too
                const float tc = (-b - std::sqrt(h)) / a;
                // Position along the axis scaled by baba, so 0 is P0 and baba is P1. For P0 at the
                // origin, P1 = (0, 2, 0), Radius 0.5 and a ray from (-3, 1, 0) along +x, tc = (12
                // - 2) / 4 = 2.5 and y = 2 of 4, halfway up the side.
                const float y = baoa + tc * bard;
                if (tc >= 0.0f && y > 0.0f && y < baba) {
                    best = tc;
                    const Vector3 p = o + d * tc;
                    bestNormal = (p - (P0 + ba * (y / baba))) / Radius;
                }
            }
        }
        // Whole spheres can be tested because their hidden halves lie within the capsule, so the
        // nearest entry is still on its surface.
        for (const Vector3& c : {P0, P1}) {
            if (RaySphere(o, d, c, Radius, t) && t < best) {
                best = t;
                bestNormal = (o + d * t - c) / Radius;
            }
        }
        if (best > maxDistance) return false;
        distance = best;
        normal = bestNormal;
        return true;
    }
    }
    return false;
}

} // namespace engine
