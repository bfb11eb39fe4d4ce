#include "engine/ui/SpriteShapes.h"

#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {
namespace {

// Fills a white texture whose alpha is the pixel's coverage by a shape given as a signed distance in
// Pixels (negative inside) at the pixel centre.
std::shared_ptr<Texture2D> Rasterise(int w, int h, const std::function<float(float, float)>& distance) {
    auto tex = Texture2D::Create(w, h);
    for (int y = 0; y < tex->Height(); ++y)
        for (int x = 0; x < tex->Width(); ++x) {
            const float d = distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const float coverage = Mathf::Clamp01(0.5f - d);
            tex->SetPixel32(x, y, {255, 255, 255, static_cast<uint8_t>(std::lround(coverage * 255.0f))});
        }
    tex->Apply();
    return tex;
}

} // namespace

std::shared_ptr<Sprite> SpriteShapes::Square(int size) {
    size = std::max(1, size);
    auto tex = Texture2D::Create(size, size, {255, 255, 255, 255});
    tex->SetName("Square");
    auto s = Sprite::Create(tex);
    if (s) s->SetName("Square");
    return s;
}

std::shared_ptr<Sprite> SpriteShapes::RoundedRect(int width, int height, int radius) {
    width = std::max(1, width);
    height = std::max(1, height);
    radius = std::clamp(radius, 0, std::min(width, height) / 2);
    const float r = static_cast<float>(radius);
    const float hw = static_cast<float>(width) * 0.5f, hh = static_cast<float>(height) * 0.5f;
    auto tex = Rasterise(width, height, [&](float x, float y) {
        // Distance to a rectangle shrunk by r, minus r.
        const float qx = std::abs(x - hw) - (hw - r), qy = std::abs(y - hh) - (hh - r);
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        return outside + std::min(std::max(qx, qy), 0.0f) - r;
    });
    tex->SetName("RoundedRect");
    const float b = static_cast<float>(radius);
    auto s = Sprite::Create(tex, Rect(0, 0, static_cast<float>(width), static_cast<float>(height)),
                            {0.5f, 0.5f}, 100.0f, Vector4(b, b, b, b));
    if (s) s->SetName("RoundedRect");
    return s;
}

std::shared_ptr<Sprite> SpriteShapes::Circle(int diameter) {
    diameter = std::max(1, diameter);
    const float c = static_cast<float>(diameter) * 0.5f;
    auto tex = Rasterise(diameter, diameter, [&](float x, float y) { return std::hypot(x - c, y - c) - c; });
    tex->SetName("Circle");
    auto s = Sprite::Create(tex);
    if (s) s->SetName("Circle");
    return s;
}

std::shared_ptr<Sprite> SpriteShapes::Ring(int diameter, int thickness) {
    diameter = std::max(1, diameter);
    const float c = static_cast<float>(diameter) * 0.5f;
    const float half = std::clamp(static_cast<float>(thickness), 1.0f, c) * 0.5f;
    const float mid = c - half;
    auto tex = Rasterise(diameter, diameter,
                         [&](float x, float y) { return std::abs(std::hypot(x - c, y - c) - mid) - half; });
    tex->SetName("Ring");
    auto s = Sprite::Create(tex);
    if (s) s->SetName("Ring");
    return s;
}

} // namespace engine
