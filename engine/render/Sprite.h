// A rectangle of a texture drawn as one picture: pixel rect, nine-slice border, pivot, pixels per unit.
#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector4.h"
#include "engine/render/Texture2D.h"

#include <memory>
#include <string>

namespace engine {

class Sprite {
public:
    // rect in texture pixels (clipped to the texture), pivot normalised within the rect, border in
    // pixels as (left, bottom, right, top). A missing texture gives nullptr and logs why.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                                          Vector4 border = Vector4::Zero());
    // The whole texture, centred pivot.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, float pixelsPerUnit = 100.0f,
                                          Vector4 border = Vector4::Zero());

    const std::shared_ptr<Texture2D>& Texture() const { return texture_; }
    Rect GetRect() const { return rect_; }
    Vector4 Border() const { return border_; }
    // Pivot in pixels from the rect's bottom-left corner, and normalised.
    Vector2 Pivot() const { return {pivot_.x * rect_.Width, pivot_.y * rect_.Height}; }
    Vector2 NormalizedPivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    // The rect in texture coordinates (0..1).
    Rect UvRect() const;
    // Local bounds in world units around the pivot.
    Bounds GetBounds() const;
    const std::string& Name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }

    Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit, Vector4 border);

private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
    Vector4 border_;
    std::string name_;
};

} // namespace engine
