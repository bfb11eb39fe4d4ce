// A polyline drawn with a width and colour that run from its start to its end.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/Renderer.h"

#include <span>
#include <vector>

namespace engine {

class LineRenderer : public Renderer {
public:
    int PositionCount() const { return static_cast<int>(positions_.size()); }
    // New points start at the origin; negative counts become 0.
    void SetPositionCount(int count);
    // Out-of-range indices are ignored (set) or give the origin (get), and log why.
    void SetPosition(int index, Vector3 p);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::span<const Vector3> points);
    const std::vector<Vector3>& Positions() const { return positions_; }

    float StartWidth() const { return startWidth_; }
    void SetStartWidth(float w) { startWidth_ = w; }
    float EndWidth() const { return endWidth_; }
    void SetEndWidth(float w) { endWidth_ = w; }
    float WidthMultiplier() const { return widthMultiplier_; }
    void SetWidthMultiplier(float m) { widthMultiplier_ = m; }
    Color StartColor() const { return startColor_; }
    void SetStartColor(Color c) { startColor_ = c; }
    Color EndColor() const { return endColor_; }
    void SetEndColor(Color c) { endColor_ = c; }
    bool UseWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool w) { useWorldSpace_ = w; }
    bool Loop() const { return loop_; }
    void SetLoop(bool l) { loop_ = l; }

    // Width and colour at t in [0, 1] along the line.
    float WidthAt(float t) const;
    Color ColorAt(float t) const;
    // Point i in world space (through the transform unless useWorldSpace).
    Vector3 WorldPosition(int index) const;
    Bounds GetBounds() const override;

private:
    std::vector<Vector3> positions_;
    float startWidth_ = 1.0f;
    float endWidth_ = 1.0f;
    float widthMultiplier_ = 1.0f;
    Color startColor_ = Color::White();
    Color endColor_ = Color::White();
    bool useWorldSpace_ = true;
    bool loop_ = false;
};

} // namespace engine
