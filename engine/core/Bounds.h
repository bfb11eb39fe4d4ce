// Axis-aligned box given by centre and half-size (extents).
#pragma once

#include "engine/core/Vector3.h"

namespace engine {

struct Bounds {
    Vector3 Center;
    Vector3 Extents;

    constexpr Bounds() = default;
    // `size` is the full size; extents are half of it.
    constexpr Bounds(Vector3 center_, Vector3 size) : Center(center_), Extents(size * 0.5f) {}

    constexpr Vector3 Size() const { return Extents * 2.0f; }
    constexpr Vector3 Min() const { return Center - Extents; }
    constexpr Vector3 Max() const { return Center + Extents; }
    void SetMinMax(Vector3 min, Vector3 max);

    // Grows to include the point.
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    // Grows the size by amount on each axis (extents by half of it).
    void Expand(float amount);
    void Expand(Vector3 amount);

    // Inclusive of the faces.
    bool Contains(Vector3 point) const;
    // True when the boxes overlap or touch.
    bool Intersects(const Bounds& other) const;
    // The point of the box nearest to point (point itself when inside).
    Vector3 ClosestPoint(Vector3 point) const;
    // Squared distance from point to the box, 0 inside.
    float SqrDistance(Vector3 point) const;
};

constexpr bool operator==(const Bounds& a, const Bounds& b) {
    return a.Center == b.Center && a.Extents == b.Extents;
}
constexpr bool operator!=(const Bounds& a, const Bounds& b) {
    return !(a == b);
}

} // namespace engine
