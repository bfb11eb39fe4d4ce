/*
 * Makes sprites from a part of a texture and converts that part's pixels to texture coordinates
 * and to local units. Both Create overloads end in the same checks, which correct bad rects,
 * scales and borders with the stored values always taken after correction; only a missing texture
 * yields no sprite.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Log.h"

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
               Vector4 border)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit),
      border_(border) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
    if (!texture) {
        Log::Error("Sprite::Create: no texture");
        return nullptr;
    }
    const float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
    // Clamping both edges means a rect wholly outside the texture shrinks to zero size at its
    // edge.
    const float x0 = Mathf::Clamp(rect.XMin(), 0.0f, w), x1 = Mathf::Clamp(rect.XMax(), 0.0f, w);
    const float y0 = Mathf::Clamp(rect.YMin(), 0.0f, h), y1 = Mathf::Clamp(rect.YMax(), 0.0f, h);
    const Rect clipped = Rect::MinMaxRect(x0, y0, x1, y1);
    if (clipped != rect) Log::Warning("Sprite::Create: rect clipped to the texture '{}'", texture->Name());
    // Written as a negated test so that NaN is caught as well as zero and negative values.
    if (!(pixelsPerUnit > 0.0f)) {
        Log::Warning("Sprite::Create: pixels per unit {} is not positive, using 100", pixelsPerUnit);
        pixelsPerUnit = 100.0f;
    }
    // Borders are kept inside the rect so the nine-slice centre never has a negative size.
    border = Vector4::Max(border, Vector4::Zero());
    border.x = Mathf::Min(border.x, clipped.Width);
    // The left border is served first and the right gets what remains: at width 10, borders 8 and
    // 5 become 8 and 2. Bottom and top work the same way.
    border.z = Mathf::Min(border.z, clipped.Width - border.x);
    border.y = Mathf::Min(border.y, clipped.Height);
    border.w = Mathf::Min(border.w, clipped.Height - border.y);
    auto sprite = std::make_shared<Sprite>(std::move(texture), clipped, pivot, pixelsPerUnit, border);
    // The texture parameter was moved from above, so the name is read through the sprite.
    sprite->name_ = sprite->texture_->Name();
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, float pixelsPerUnit,
                                       Vector4 border) {
    // Forwards the null so that the error is reported in one place; the size can't be read without
    // a texture.
    if (!texture) return Create(nullptr, Rect{}, {0.5f, 0.5f}, pixelsPerUnit, border);
    const Rect whole(0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    return Create(std::move(texture), whole, {0.5f, 0.5f}, pixelsPerUnit, border);
}

Rect Sprite::UvRect() const {
    const float w = static_cast<float>(texture_->Width()), h = static_cast<float>(texture_->Height());
    return {rect_.x / w, rect_.y / h, rect_.Width / w, rect_.Height / h};
}

Bounds Sprite::GetBounds() const {
    const Vector2 size = rect_.Size() / pixelsPerUnit_;
    // The pivot is a fraction of the rect and sits at the local origin. A 100 by 200 pixel rect at
    // 100 pixels per unit with pivot (0.5, 0) has size (1, 2) and centre (0, 1).
    const Vector2 centre = (Vector2{0.5f, 0.5f} - pivot_) * size;
    return Bounds(Vector3(centre.x, centre.y, 0.0f), Vector3(size.x, size.y, 0.0f));
}

} // namespace engine
