// Axis-aligned 2D rectangle given by its corner (x, y) and size; y grows upwards like the world.
#pragma once

#include "engine/core/Vector2.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), Width(width_), Height(height_) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : x(position.x), y(position.y), Width(size.x), Height(size.y) {}

    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    // Edges; a negative width or height is read as extending the other way.
    constexpr float XMin() const { return Mathf::Min(x, x + Width); }
    constexpr float XMax() const { return Mathf::Max(x, x + Width); }
    constexpr float YMin() const { return Mathf::Min(y, y + Height); }
    constexpr float YMax() const { return Mathf::Max(y, y + Height); }
    constexpr Vector2 Min() const { return {XMin(), YMin()}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }

    constexpr Vector2 Center() const { return {x + Width * 0.5f, y + Height * 0.5f}; }
    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {Width, Height}; }

    // Half-open: the minimum edges are inside, the maximum edges are not, so tiled rects never share a
    // point.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= XMin() && p.x < XMax() && p.y >= YMin() && p.y < YMax();
    }
    // True when the interiors overlap; rects that only touch do not.
    constexpr bool Overlaps(Rect o) const {
        return o.XMax() > XMin() && o.XMin() < XMax() && o.YMax() > YMin() && o.YMin() < YMax();
    }

    // Point at normalised coordinates (0..1, clamped) inside rect.
    static constexpr Vector2 NormalizedToPoint(Rect rect, Vector2 normalized) {
        return {Mathf::Lerp(rect.x, rect.x + rect.Width, normalized.x),
                Mathf::Lerp(rect.y, rect.y + rect.Height, normalized.y)};
    }
    // Normalised coordinates (clamped to 0..1) of point within rect.
    static constexpr Vector2 PointToNormalized(Rect rect, Vector2 point) {
        return {Mathf::InverseLerp(rect.x, rect.x + rect.Width, point.x),
                Mathf::InverseLerp(rect.y, rect.y + rect.Height, point.y)};
    }
};

constexpr bool operator==(Rect a, Rect b) {
    return a.x == b.x && a.y == b.y && a.Width == b.Width && a.Height == b.Height;
}
constexpr bool operator!=(Rect a, Rect b) {
    return !(a == b);
}

} // namespace engine
