// Axis-aligned box queries.
#include "engine/core/Bounds.h"

namespace engine {

void Bounds::SetMinMax(Vector3 min, Vector3 max) {
    // Corners (0, 0, 0) and (2, 4, 6) give extents and centre (1, 2, 3). Min must not exceed max
    // on any axis, or that extent turns negative.
    Extents = (max - min) * 0.5f;
    Center = min + Extents;
}

void Bounds::Encapsulate(Vector3 point) {
    // Even a zero-size box counts as a point, so growing one keeps its old centre inside.
    SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
}

void Bounds::Expand(float amount) {
    Expand(Vector3{amount, amount, amount});
}

void Bounds::Expand(Vector3 amount) {
    // A negative amount shrinks the box, with no stop at zero size.
    Extents += amount * 0.5f;
}

bool Bounds::Contains(Vector3 point) const {
    const Vector3 lo = Min();
    const Vector3 hi = Max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 lo = Min(), hi = Max();
    const Vector3 olo = other.Min(), ohi = other.Max();
    // A gap on a single axis is enough to keep the boxes apart.
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    const Vector3 lo = Min(), hi = Max();
    return {Mathf::Clamp(point.x, lo.x, hi.x), Mathf::Clamp(point.y, lo.y, hi.y),
            Mathf::Clamp(point.z, lo.z, hi.z)};
}

float Bounds::SqrDistance(Vector3 point) const {
    // An inside point is its own closest point, which gives 0.
    return Vector3::SqrDistance(point, ClosestPoint(point));
}

} // namespace engine
