// Axis-aligned 2D rectangle given by its corner (x, y) and size; y grows upwards like the world.
#pragma once

#include "engine/core/Vector2.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    // Edges; a negative width or height is read as extending the other way.
    constexpr float xMin() const { return Mathf::Min(x, x + width); }
    constexpr float xMax() const { return Mathf::Max(x, x + width); }
    constexpr float yMin() const { return Mathf::Min(y, y + height); }
    constexpr float yMax() const { return Mathf::Max(y, y + height); }
    constexpr float XMin() const { return xMin(); }
    constexpr float XMax() const { return xMax(); }
    constexpr float YMin() const { return yMin(); }
    constexpr float YMax() const { return yMax(); }
    constexpr Vector2 Min() const { return {xMin(), yMin()}; }
    constexpr Vector2 Max() const { return {xMax(), yMax()}; }

    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }

    // Half-open: the minimum edges are inside, the maximum edges are not, so tiled rects never share a
    // point.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
    }
    // True when the interiors overlap; rects that only touch do not.
    constexpr bool Overlaps(Rect o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }

    // Point at normalised coordinates (0..1, clamped) inside rect.
    static constexpr Vector2 NormalizedToPoint(Rect rect, Vector2 normalized) {
        return {Mathf::Lerp(rect.x, rect.x + rect.width, normalized.x),
                Mathf::Lerp(rect.y, rect.y + rect.height, normalized.y)};
    }
    // Normalised coordinates (clamped to 0..1) of point within rect.
    static constexpr Vector2 PointToNormalized(Rect rect, Vector2 point) {
        return {Mathf::InverseLerp(rect.x, rect.x + rect.width, point.x),
                Mathf::InverseLerp(rect.y, rect.y + rect.height, point.y)};
    }
};

constexpr bool operator==(Rect a, Rect b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
constexpr bool operator!=(Rect a, Rect b) {
    return !(a == b);
}

} // namespace engine
