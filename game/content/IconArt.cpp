/*
 * Paints small square icons pixel by pixel and picks evenly spaced hues for telling them apart.
 * Icon walks a texture, drops the pixels outside a rounded badge, and asks OnMark for the rest
 * whether the point belongs to the white pictogram. OnMark is pure geometry in unit coordinates,
 * so it knows nothing of pixels or colours. The layers are settled per pixel in the order badge,
 * mark, slash, and the later one wins.
 */
#include "game/content/IconArt.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

#include <cmath>
#include <functional>

namespace IconArt {
namespace {

// Side of the texture in pixels. The shapes are laid out in 0..1, so this alters the sharpness and
// not the layout.
constexpr int Size = 64;

// Whether a point of the unit square (0..1, y up) lies on the mark.
bool OnMark(Mark mark, float x, float y, int count) {
    const auto box = [&](float x0, float y0, float x1, float y1) {
        return x >= x0 && x <= x1 && y >= y0 && y <= y1;
    };
    const auto disc = [&](float cx, float cy, float r) {
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
    };
    switch (mark) {
    case Mark::Note:
        return disc(0.4f, 0.3f, 0.12f) || box(0.48f, 0.3f, 0.54f, 0.78f) || box(0.48f, 0.7f, 0.7f, 0.78f);
    case Mark::Speaker:
        // The cone's half height is x - 0.3, so it opens from 0.1 where it meets the box at x =
        // 0.4 to 0.3 at x = 0.6.
        return box(0.25f, 0.4f, 0.4f, 0.6f) || (x >= 0.4f && x <= 0.6f && std::fabs(y - 0.5f) <= (x - 0.3f));
    case Mark::Vibrate:
        return box(0.38f, 0.25f, 0.62f, 0.75f) || box(0.24f, 0.38f, 0.3f, 0.62f) ||
               box(0.7f, 0.38f, 0.76f, 0.62f);
    case Mark::Blade:
        return std::fabs((x - 0.5f) - (y - 0.5f)) < 0.06f && box(0.2f, 0.2f, 0.8f, 0.8f);
    case Mark::Pistol:
        return box(0.25f, 0.55f, 0.75f, 0.68f) || box(0.3f, 0.3f, 0.42f, 0.6f);
    case Mark::Rifle:
        return box(0.15f, 0.5f, 0.85f, 0.6f) || box(0.25f, 0.35f, 0.35f, 0.55f) ||
               box(0.55f, 0.4f, 0.62f, 0.55f);
    case Mark::Rocket:
        return box(0.15f, 0.45f, 0.75f, 0.6f) || disc(0.78f, 0.525f, 0.1f);
    case Mark::Seeker:
        return box(0.15f, 0.45f, 0.65f, 0.6f) || (disc(0.76f, 0.525f, 0.14f) && !disc(0.76f, 0.525f, 0.08f));
    // A base band with count spikes spread evenly over its width, at least one so the division
    // holds. With count 2 the centres are 0.375 and 0.625. Each spike narrows from a half width of
    // 0.09 at y = 0.45 to 0.01 at y = 0.75.
    case Mark::Crown: {
        if (box(0.25f, 0.3f, 0.75f, 0.45f)) return true;
        const int spikes = std::max(count, 1);
        for (int i = 0; i < spikes; ++i) {
            const float cx = 0.25f + 0.5f * (static_cast<float>(i) + 0.5f) / static_cast<float>(spikes);
            if (y >= 0.45f && y <= 0.75f && std::fabs(x - cx) <= 0.08f * (0.75f - y) / 0.3f + 0.01f)
                return true;
        }
        return false;
    }
    // The outline's radius swings with the angle between 0.16 in the notches and 0.30 at the tips,
    // once per point. Counts below 3 draw three points.
    case Mark::Star: {
        const float dx = x - 0.5f, dy = y - 0.5f;
        const float r = std::sqrt(dx * dx + dy * dy), a = std::atan2(dy, dx);
        const int points = std::max(count, 3);
        return r <= 0.16f + 0.14f * (0.5f + 0.5f * std::cos(a * static_cast<float>(points)));
    }
    case Mark::Coin:
        return disc(0.5f, 0.5f, 0.3f) && !disc(0.5f, 0.5f, 0.22f);
    case Mark::Diamond:
        return std::fabs(x - 0.5f) + std::fabs(y - 0.5f) * 0.8f <= 0.3f;
    case Mark::Play:
        return x >= 0.35f && x <= 0.72f && std::fabs(y - 0.5f) <= (0.72f - x) * 0.7f;
    case Mark::ArrowUp:
        return y >= 0.3f && y <= 0.7f && std::fabs(x - 0.5f) <= (0.7f - y) * 0.75f;
    case Mark::ArrowDown:
        return y >= 0.3f && y <= 0.7f && std::fabs(x - 0.5f) <= (y - 0.3f) * 0.75f;
    case Mark::Pip:
        return disc(0.5f, 0.5f, 0.3f);
    }
    return false;
}

} // namespace

std::shared_ptr<engine::Sprite> Icon(engine::Color badge, Mark mark, bool off, int count) {
    auto texture = engine::Texture2D::Create(Size, Size);
    const engine::Color shown =
        off ? engine::Color(badge.r * 0.45f, badge.g * 0.45f, badge.b * 0.45f) : badge;
    for (int py = 0; py < Size; ++py)
        for (int px = 0; px < Size; ++px) {
            // Sampled at the pixel's centre, which keeps the drawing symmetric about 0.5.
            const float x = (static_cast<float>(px) + 0.5f) / Size,
                        y = (static_cast<float>(py) + 0.5f) / Size;
            // Distance beyond an inner square of half width 0.34; the 0.14 radius rounds the
            // corners and puts the straight edges at 0.48 from the centre.
            const float dx = std::max(std::fabs(x - 0.5f) - 0.34f, 0.0f),
                        dy = std::max(std::fabs(y - 0.5f) - 0.34f, 0.0f);
            if (dx * dx + dy * dy > 0.14f * 0.14f) continue; // outside the rounded badge
            engine::Color c = shown;
            if (OnMark(mark, x, y, count)) c = engine::Color::White();
            // Tested after the mark so that the slash covers it; it runs from the upper left to
            // the lower right.
            if (off && std::fabs((x - 0.5f) + (y - 0.5f)) < 0.05f && std::fabs(x - 0.5f) < 0.35f)
                c = engine::Color(0.95f, 0.2f, 0.2f);
            texture->SetPixel(px, py, c);
        }
    texture->Apply();
    return engine::Sprite::Create(texture);
}

engine::Color WheelColor(int index, int of) {
    // The hue as a position 0..6 on the wheel. An index equal to of wraps to the first colour, and
    // of below 1 counts as 1. For index 1 of 4, h is 1.5 and f is 0.5, so case 1 gives (0.6075,
    // 0.9, 0.315).
    const float h = std::fmod(static_cast<float>(index) / static_cast<float>(std::max(of, 1)), 1.0f) * 6.0f;
    const float f = h - std::floor(h);
    const float v = 0.9f, s = 0.65f;
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (static_cast<int>(h) % 6) {
    case 0:
        return {v, t, p};
    case 1:
        return {q, v, p};
    case 2:
        return {p, v, t};
    case 3:
        return {p, q, v};
    case 4:
        return {t, p, v};
    default:
        return {v, p, q};
    }
}

} // namespace IconArt
