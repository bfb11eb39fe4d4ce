/*
 * Keeps the image as one flat array, row by row, and reads it through one index function that
 * applies the wrap mode. Writes to single pixels bypass that function and drop outside
 * coordinates. Bilinear sampling uses the same reads, so neighbours past an edge follow the wrap
 * mode.
 */
#include "engine/render/Texture2D.h"

#include "engine/core/Mathf.h"

#include <cmath>

namespace engine {

Texture2D::Texture2D(int width, int height, Color32 fill)
    : width_(width < 1 ? 1 : width), height_(height < 1 ? 1 : height),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill) {}

int Texture2D::Index(int x, int y) const {
    if (wrapMode_ == TextureWrapMode::Repeat) {
        x %= width_;
        y %= height_;
        // The remainder keeps the sign of x: at width 4, x = -1 stays -1 and becomes 3 here.
        if (x < 0) x += width_;
        if (y < 0) y += height_;
    } else {
        x = Mathf::Clamp(x, 0, width_ - 1);
        y = Mathf::Clamp(y, 0, height_ - 1);
    }
    return y * width_ + x;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    return pixels_[static_cast<size_t>(Index(x, y))];
}

void Texture2D::SetPixel32(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y * width_ + x)] = c;
}

void Texture2D::Fill(Color32 c) {
    for (auto& p : pixels_)
        p = c;
}

bool Texture2D::SetPixels32(std::vector<Color32> pixels) {
    // Index relies on the array holding exactly width_ * height_ entries.
    if (pixels.size() != pixels_.size()) return false;
    pixels_ = std::move(pixels);
    return true;
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    if (!std::isfinite(u) || !std::isfinite(v)) return GetPixel(0, 0);
    // The half texel puts centres on whole numbers: at width 4, u = 0.5 gives fx = 1.5, an even
    // blend of columns 1 and 2.
    const float fx = u * static_cast<float>(width_) - 0.5f;
    const float fy = v * static_cast<float>(height_) - 0.5f;
    const float x0f = std::floor(fx), y0f = std::floor(fy);
    const float tx = fx - x0f, ty = fy - y0f;
    const int x0 = static_cast<int>(x0f), y0 = static_cast<int>(y0f);
    const Color c00 = GetPixel(x0, y0), c10 = GetPixel(x0 + 1, y0);
    const Color c01 = GetPixel(x0, y0 + 1), c11 = GetPixel(x0 + 1, y0 + 1);
    return Color::LerpUnclamped(Color::LerpUnclamped(c00, c10, tx), Color::LerpUnclamped(c01, c11, tx), ty);
}

} // namespace engine
