/*
 * Draws white shapes into textures and wraps them in sprites, stored by shape and size. A maker
 * works out its key and passes Once a drawing closure, which runs when no sprite is stored under
 * that key. The curved shapes are given as signed-distance functions that Rasterise turns into
 * alpha, pixel by pixel; the square has no soft edge and is filled directly.
 */
#include "engine/ui/SpriteShapes.h"

#include "engine/core/Mathf.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>

namespace engine {
namespace {

// Fills a white texture whose alpha is the pixel's coverage by a shape given as a signed distance in
// pixels (negative inside) at the pixel centre. sameAsRowBefore(y): row y is known to equal row y - 1.
template <typename Distance, typename SameRow>
std::shared_ptr<Texture2D> Rasterise(int w, int h, const Distance& distance, const SameRow& sameAsRowBefore) {
    std::vector<Color32> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
        Color32* row = &pixels[static_cast<size_t>(y) * static_cast<size_t>(w)];
        // Row 0 has no row before it to copy, whatever the predicate says.
        if (y > 0 && sameAsRowBefore(y)) {
            std::copy(row - w, row, row);
            continue;
        }
        for (int x = 0; x < w; ++x) {
            const float d = distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // The edge is spread over one pixel: a distance of -0.5 or less gives full alpha, 0
            // gives half (stored as 128) and 0.5 or more gives none.
            const float coverage = Mathf::Clamp01(0.5f - d);
            row[x] = {255, 255, 255, static_cast<uint8_t>(std::lround(coverage * 255.0f))};
        }
    }
    auto tex = Texture2D::Create(w, h);
    tex->SetPixels32(std::move(pixels));
    tex->Apply();
    return tex;
}

// For shapes with no rows known to repeat: each row is computed.
template <typename Distance> std::shared_ptr<Texture2D> Rasterise(int w, int h, const Distance& distance) {
    return Rasterise(w, h, distance, [](int) { return false; });
}

// Each shape is drawn once per process: later asks for the same shape share its sprite.
enum class Shape { Square, RoundedRect, Circle, Ring };
// Sizes a shape does not use are passed as 0, so that equal shapes make equal keys. The map shares
// ownership of its sprites, so they outlive the graphics that asked for them.
std::shared_ptr<Sprite> Once(Shape shape, std::array<int, 3> size,
                             const std::function<std::shared_ptr<Sprite>()>& draw) {
    static std::map<std::pair<Shape, std::array<int, 3>>, std::shared_ptr<Sprite>> drawn;
    std::shared_ptr<Sprite>& s = drawn[{shape, size}];
    // A draw that gave null leaves the slot empty, so the next request tries again.
    if (!s) s = draw();
    return s;
}

} // namespace

std::shared_ptr<Sprite> SpriteShapes::Square(int size) {
    size = std::max(1, size);
    return Once(Shape::Square, {size, 0, 0}, [size] {
        auto tex = Texture2D::Create(size, size, {255, 255, 255, 255});
        tex->SetName("Square");
        auto s = Sprite::Create(tex);
        if (s) s->SetName("Square");
        return s;
    });
}

std::shared_ptr<Sprite> SpriteShapes::RoundedRect(int width, int height, int radius) {
    width = std::max(1, width);
    height = std::max(1, height);
    // Half the shorter side is the largest radius that fits: 30 on a 100 by 40 rectangle becomes
    // 20. Clamping before the key is built lets requests for 20 and 30 share one sprite.
    radius = std::clamp(radius, 0, std::min(width, height) / 2);
    return Once(Shape::RoundedRect, {width, height, radius}, [width, height, radius] {
        const float r = static_cast<float>(radius);
        const float hw = static_cast<float>(width) * 0.5f, hh = static_cast<float>(height) * 0.5f;
        // How far y lies beyond the straight part of the sides, positive in the corner bands. With
        // height 40 and radius 10, y = 5.5 gives 14.5 - 10 = 4.5.
        const auto qyOf = [&](float y) { return std::abs(y - hh) - (hh - r); };
        auto tex = Rasterise(
            width, height,
            [&](float x, float y) {
                // Distance to a rectangle shrunk by r, minus r.
                const float qx = std::abs(x - hw) - (hw - r), qy = qyOf(y);
                const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
                // With one component zero the distance is the other one, which saves the square
                // root along the straight edges.
                const float outside = ox == 0.0f ? oy : oy == 0.0f ? ox : std::hypot(ox, oy);
                // In a 40 by 40 square of radius 10, the pixel at (0.5, 20.5) has qx = 9.5 and qy
                // = -9.5, so the result is 9.5 - 10 = -0.5 and the straight edge is fully opaque.
                // The corner pixel at (0.5, 0.5) gives about 13.4 - 10 = 3.4 and is clear.
                return outside + std::min(std::max(qx, qy), 0.0f) - r;
            },
            // Between the corners (qy <= 0) a row depends on x alone: on qx where qx >= 0, and wholly
            // inside where qx < 0.
            [&](int y) {
                // Both this row's centre and the previous one's must lie between the corners. With
                // height 40 and radius 10 that holds for rows 11 to 29, which repeat row 10.
                return qyOf(static_cast<float>(y) + 0.5f) <= 0.0f &&
                       qyOf(static_cast<float>(y) - 0.5f) <= 0.0f;
            });
        tex->SetName("RoundedRect");
        const float b = static_cast<float>(radius);
        // The four borders equal the clamped radius, so the slices cut exactly where the curves
        // end.
        auto s = Sprite::Create(tex, Rect(0, 0, static_cast<float>(width), static_cast<float>(height)),
                                {0.5f, 0.5f}, 100.0f, Vector4(b, b, b, b));
        if (s) s->SetName("RoundedRect");
        return s;
    });
}

std::shared_ptr<Sprite> SpriteShapes::Circle(int diameter) {
    diameter = std::max(1, diameter);
    return Once(Shape::Circle, {diameter, 0, 0}, [diameter] {
        const float c = static_cast<float>(diameter) * 0.5f;
        // Distance from the centre minus the radius, with the circle touching the texture's sides.
        // At diameter 4 the corner pixel lies 2.12 from the centre, 0.12 outside, and still gets
        // an alpha of 97.
        auto tex =
            Rasterise(diameter, diameter, [&](float x, float y) { return std::hypot(x - c, y - c) - c; });
        tex->SetName("Circle");
        auto s = Sprite::Create(tex);
        if (s) s->SetName("Circle");
        return s;
    });
}

std::shared_ptr<Sprite> SpriteShapes::Ring(int diameter, int thickness) {
    diameter = std::max(1, diameter);
    return Once(Shape::Ring, {diameter, thickness, 0}, [diameter, thickness] {
        const float c = static_cast<float>(diameter) * 0.5f;
        const float half = std::clamp(static_cast<float>(thickness), 1.0f, c) * 0.5f;
        // The line is a band reaching half to either side of this middle radius, so its outer edge
        // meets the texture's sides. Diameter 64 and thickness 4 give a middle radius of 30 and a
        // band from 28 to 32.
        const float mid = c - half;
        auto tex = Rasterise(diameter, diameter, [&](float x, float y) {
            return std::abs(std::hypot(x - c, y - c) - mid) - half;
        });
        tex->SetName("Ring");
        auto s = Sprite::Create(tex);
        if (s) s->SetName("Ring");
        return s;
    });
}

} // namespace engine
