/*
 * Stores the points of a line and derives its width, colour, world positions and bounds from them.
 * WorldPosition reads through GetPosition, so the index check there covers it too.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    positions_.resize(static_cast<size_t>(count < 0 ? 0 : count), Vector3::Zero());
}

void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index < 0 || index >= PositionCount()) {
        Log::Error("LineRenderer '{}': position {} outside {} points", Name(), index, PositionCount());
        return;
    }
    positions_[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) {
        Log::Error("LineRenderer '{}': position {} outside {} points", Name(), index, PositionCount());
        return Vector3::Zero();
    }
    return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPositions(std::span<const Vector3> points) {
    positions_.assign(points.begin(), points.end());
}

float LineRenderer::WidthAt(float t) const {
    return Mathf::Lerp(startWidth_, endWidth_, t) * widthMultiplier_;
}

Color LineRenderer::ColorAt(float t) const {
    return Color::Lerp(startColor_, endColor_, t);
}

Vector3 LineRenderer::WorldPosition(int index) const {
    const Vector3 p = GetPosition(index);
    return useWorldSpace_ ? p : GetTransform().TransformPoint(p);
}

Bounds LineRenderer::GetBounds() const {
    // Without points WorldPosition(0) would log an error and give a made-up origin, so the base
    // class answers instead.
    if (positions_.empty()) return Renderer::GetBounds();
    Bounds b(WorldPosition(0), Vector3::Zero());
    for (int i = 1; i < PositionCount(); ++i)
        b.Encapsulate(WorldPosition(i));
    // The larger end width covers the whole line, as widths in between are interpolated. Widths 1
    // and 3 with multiplier 0.5 pass 1.5. The transform's scale does not enter, even for local
    // points.
    b.Expand(Mathf::Max(startWidth_, endWidth_) * widthMultiplier_);
    return b;
}

} // namespace engine
