// The filler must leave exactly the pixels SDL's software renderer leaves for the same calls: each kind
// of batch the drawers send, untextured or textured, is drawn both ways over the same noisy picture and
// compared pixel for pixel.
#include "engine/platform/SoftwareTriangleFiller.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace engine {
namespace {

// The canvas size in pixels. Several makers place corners outside it, so triangles are also cut by
// the picture's edges.
constexpr int W = 160, H = 120;

// The texture's sides differ and neither is a power of two, so swapped sides or a masked
// coordinate would pick other texels.
constexpr int TexW = 37, TexH = 23;

// The arguments of one geometry call. Without indices, each three vertices in a row form a
// triangle; with them, each three indices do.
struct Batch {
    std::vector<SDL_Vertex> Vertices;
    std::vector<int> Indices; // empty: none
    bool Textured = false;
};

// Owns a surface and the software renderer that draws into it. Members are initialised in the
// order declared, so Surface must stay above Renderer, and the destructor goes the other way.
// Destroying the renderer also frees the textures made on it, which is why nobody frees the result
// of MakeTexture.
struct Canvas {
    SDL_Surface* Surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* Renderer = SDL_CreateSoftwareRenderer(Surface);
    ~Canvas() {
        SDL_DestroyRenderer(Renderer);
        SDL_FreeSurface(Surface);
    }
    // A texture of noise, alpha included, on this canvas's renderer.
    SDL_Texture* MakeTexture(const std::vector<uint32_t>& texels) const {
        SDL_Texture* t =
            SDL_CreateTexture(Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, TexW, TexH);
        SDL_UpdateTexture(t, nullptr, texels.data(), TexW * 4);
        // SDL takes the blend mode of textured geometry from the texture, not from the renderer's
        // draw blend mode.
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return t;
    }
    // Copies row by row, because a surface's pitch may be larger than W * 4. With the padding
    // dropped, a byte's index leads straight back to its pixel.
    std::vector<uint8_t> Pixels() const {
        std::vector<uint8_t> out(static_cast<size_t>(W) * H * 4);
        for (int y = 0; y < H; ++y)
            std::memcpy(&out[static_cast<size_t>(y) * W * 4],
                        static_cast<const uint8_t*>(Surface->pixels) +
                            static_cast<size_t>(y) * Surface->pitch,
                        static_cast<size_t>(W) * 4);
        return out;
    }
};

// The remainder of alphaKind by 3 picks the alpha: 0 solid, 1 clear, 2 random. Passing a running
// counter therefore mixes all three. The random alpha is drawn whichever is picked, so each call
// takes the same number of bytes from the generator.
SDL_Color RandomColor(std::mt19937& rng, int alphaKind) {
    std::uniform_int_distribution<int> byte(0, 255);
    const auto b = [&] { return static_cast<uint8_t>(byte(rng)); };
    const uint8_t alphas[] = {255, 0, b()};
    return SDL_Color{b(), b(), b(), alphas[alphaKind % 3]};
}

SDL_Vertex Vertex(float x, float y, SDL_Color c, SDL_FPoint uv = {0, 0}) {
    return SDL_Vertex{{x, y}, c, uv};
}

// The kinds of batch, each from a seed.
using Maker = std::function<Batch(std::mt19937&)>;

// Forty triangles with corners up to 40 pixels outside the canvas. Shaded ones get a colour per
// corner, and t + k gives the three corners of a triangle one solid, one clear and one random
// alpha: for t = 4 the kinds are 1, 2, 0.
Batch Scattered(std::mt19937& rng, bool shaded) {
    std::uniform_real_distribution<float> x(-40, W + 40), y(-40, H + 40);
    Batch b;
    for (int t = 0; t < 40; ++t) {
        const SDL_Color c = RandomColor(rng, t);
        for (int k = 0; k < 3; ++k)
            b.Vertices.push_back(Vertex(x(rng), y(rng), shaded ? RandomColor(rng, t + k) : c));
    }
    return b;
}

// A vision cone: a fan of thin triangles in one colour that meet but do not overlap.
Batch Fan(std::mt19937& rng) {
    std::uniform_real_distribution<float> u(0, 1);
    const float cx = W * u(rng), cy = H * u(rng), r = 30 + 150 * u(rng), start = 6.3f * u(rng);
    // Kind 2 gives a random alpha. When blending, a pixel on a shared edge that was filled twice
    // or left out would then show.
    const SDL_Color c = RandomColor(rng, 2);
    Batch b;
    for (int i = 0; i < 30; ++i) {
        // Thirty steps of 0.05 make a cone of 1.5 radians. Each a0 is worked out from start and
        // each a1 from its own a0, so the corners neighbours share agree only to within rounding.
        const float a0 = start + 0.05f * static_cast<float>(i), a1 = a0 + 0.05f;
        b.Vertices.push_back(Vertex(cx, cy, c));
        b.Vertices.push_back(Vertex(cx + r * std::cos(a0), cy + r * std::sin(a0), c));
        b.Vertices.push_back(Vertex(cx + r * std::cos(a1), cy + r * std::sin(a1), c));
    }
    return b;
}

// Upright rectangles as two triangles, as images and bars are drawn, with or without indices, mixed
// with triangles that only share corners with them.
Batch Rectangles(std::mt19937& rng, bool indexed) {
    // A size of 0 is allowed, so some rectangles have no width or no height and the filler must
    // treat them as SDL does.
    std::uniform_int_distribution<int> px(-10, W), py(-10, H), size(0, 60);
    std::uniform_real_distribution<float> frac(0, 1);
    Batch b;
    for (int q = 0; q < 12; ++q) {
        // Every third rectangle starts at a fractional x; the others lie on whole pixels.
        const float x0 = static_cast<float>(px(rng)) + (q % 3 == 0 ? frac(rng) : 0.0f);
        const float y0 = static_cast<float>(py(rng));
        const float x1 = x0 + static_cast<float>(size(rng)), y1 = y0 + static_cast<float>(size(rng));
        const SDL_Color c = RandomColor(rng, q);
        // For q = 1, 5 and 9 one corner gets a colour of its own, so the two triangles no longer
        // make a rectangle of one colour.
        const SDL_Color other = q % 4 == 1 ? RandomColor(rng, q) : c;
        const SDL_Vertex v[4] = {Vertex(x0, y0, c), Vertex(x1, y0, c), Vertex(x1, y1, other),
                                 Vertex(x0, y1, c)};
        // Both orders cover the same rectangle, but the first cuts it along the diagonal 0-2 and
        // the second along 1-3.
        const int order[2][6] = {{0, 1, 2, 2, 3, 0}, {0, 1, 3, 1, 2, 3}};
        const int* o = order[q % 2];
        if (indexed) {
            // Must be taken before the insert, as indices count from the start of the batch. The
            // third rectangle has base 8 and uses the first order: 8, 9, 10, 10, 11, 8.
            const int base = static_cast<int>(b.Vertices.size());
            b.Vertices.insert(b.Vertices.end(), v, v + 4);
            for (int k = 0; k < 6; ++k)
                b.Indices.push_back(base + o[k]);
        } else {
            for (int k = 0; k < 6; ++k)
                b.Vertices.push_back(v[o[k]]);
        }
    }
    return b;
}

// Scattered textured triangles, white, tinted or shaded, a coordinate now and then on the texture's edge.
Batch Textured(std::mt19937& rng, bool outOfBounds) {
    std::uniform_real_distribution<float> x(-40, W + 40), y(-40, H + 40), u(0, 1);
    std::uniform_int_distribution<int> kind(0, 3);
    Batch b;
    b.Textured = true;
    for (int t = 0; t < 30; ++t) {
        // Kind 0 is plain white, 3 has a colour per corner, and 1 and 2 are tinted with one
        // colour.
        const int k = kind(rng);
        const SDL_Color c = k == 0 ? SDL_Color{255, 255, 255, 255} : RandomColor(rng, t);
        for (int j = 0; j < 3; ++j) {
            const float edge[] = {0.0f, 1.0f, u(rng)};
            // Each triangle has one corner at u = 0, one at u = 1 and one in between, and t turns
            // which is which: for t = 1 the corners get 1, random, 0.
            const SDL_FPoint uv{edge[(t + j) % 3], u(rng)};
            b.Vertices.push_back(Vertex(x(rng), y(rng), k == 3 ? RandomColor(rng, j) : c, uv));
        }
    }
    // A single bad coordinate, on the last vertex only. The filler has to do with the whole call
    // what SDL does with it.
    if (outOfBounds) b.Vertices.back().tex_coord.x = 1.5f;
    return b;
}

// Images as the interface draws them: corners bottom left, top left, top right, bottom right and two
// triangles (0, 1, 2), (2, 3, 0), which SDL does not take for a rectangle; and, one in three, in the
// order it does.
Batch Images(std::mt19937& rng) {
    // Sizes start at 1 here, so no image is empty.
    std::uniform_int_distribution<int> px(-10, W), py(-10, H), size(1, 90);
    Batch b;
    b.Textured = true;
    for (int q = 0; q < 6; ++q) {
        const float x0 = static_cast<float>(px(rng)), y0 = static_cast<float>(py(rng));
        const float x1 = x0 + static_cast<float>(size(rng)), y1 = y0 + static_cast<float>(size(rng));
        const SDL_Color c = RandomColor(rng, q % 2 ? 2 : 0);
        const int base = static_cast<int>(b.Vertices.size());
        // True for q = 2 and 5. The indices below are the same for both corner orders, so these
        // are cut from top left to bottom right and the others from bottom left to top right.
        if (q % 3 == 2) {
            b.Vertices.insert(b.Vertices.end(), {Vertex(x0, y0, c, {0, 0}), Vertex(x1, y0, c, {1, 0}),
                                                 Vertex(x1, y1, c, {1, 1}), Vertex(x0, y1, c, {0, 1})});
        } else {
            b.Vertices.insert(b.Vertices.end(), {Vertex(x0, y1, c, {0, 1}), Vertex(x0, y0, c, {0, 0}),
                                                 Vertex(x1, y0, c, {1, 0}), Vertex(x1, y1, c, {1, 1})});
        }
        for (const int k : {0, 1, 2, 2, 3, 0})
            b.Indices.push_back(base + k);
    }
    return b;
}

// Hands the very same arrays to both sides. A seed therefore need not give the same picture with
// every compiler, only the same batch to SDL and to the filler. A null index pointer means the
// vertices are used in order.
void Draw(Canvas& sdl, SDL_Texture* sdlTexture, SoftwareTriangleFiller& filler,
          const SoftwareTriangleFiller::Texture& ours, const Batch& b) {
    const int* idx = b.Indices.empty() ? nullptr : b.Indices.data();
    const int n = static_cast<int>(b.Vertices.size()), ni = static_cast<int>(b.Indices.size());
    SDL_RenderGeometry(sdl.Renderer, b.Textured ? sdlTexture : nullptr, b.Vertices.data(), n, idx, ni);
    filler.Fill(b.Vertices.data(), n, idx, ni, b.Textured ? &ours : nullptr);
}

TEST(SoftwareTriangleFiller, LeavesTheSamePixelsAsSdlsSoftwareRenderer) {
    const struct {
        const char* Name;
        Maker Make;
    } kinds[] = {
        {"scattered", [](std::mt19937& r) { return Scattered(r, false); }},
        {"shaded", [](std::mt19937& r) { return Scattered(r, true); }},
        {"fan", Fan},
        {"rectangles", [](std::mt19937& r) { return Rectangles(r, false); }},
        {"indexed rectangles", [](std::mt19937& r) { return Rectangles(r, true); }},
        {"textured", [](std::mt19937& r) { return Textured(r, false); }},
        {"textured out of bounds", [](std::mt19937& r) { return Textured(r, true); }},
        {"images", Images},
    };
    // Eight kinds, two blend modes, clipped or not, and six seeds make 192 cases, each on fresh
    // canvases so that no difference carries over.
    for (const auto& kind : kinds)
        for (const SDL_BlendMode mode : {SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND})
            for (const bool clipped : {false, true})
                for (uint32_t seed = 1; seed <= 6; ++seed) {
                    Canvas sdl, ours;
                    std::mt19937 noise(seed);
                    for (int y = 0; y < H; ++y)
                        for (int x = 0; x < W; ++x) {
                            // One value goes to both surfaces, so they start out equal. Noise
                            // underneath matters, as a blended pixel depends on what was there
                            // before and a stray write shows up.
                            const uint32_t p = static_cast<uint32_t>(noise());
                            for (SDL_Surface* s : {sdl.Surface, ours.Surface})
                                reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) +
                                                            y * s->pitch)[x] = p;
                        }
                    std::vector<uint32_t> texels(TexW * TexH);
                    for (uint32_t& t : texels)
                        t = static_cast<uint32_t>(noise());
                    for (int i = 0; i < TexW * TexH;
                         i += 7) { // some texels clear, some solid (little-endian)
                        uint32_t& t = texels[static_cast<size_t>(i)];
                        // The step of 7 is odd, so the two cases take turns: texel 0 becomes
                        // solid, 7 clear, 14 solid. Alpha is the top byte of the word here.
                        t = i % 2 ? t & 0x00ffffffu : t | 0xff000000u;
                    }
                    SDL_Texture* sdlTexture = sdl.MakeTexture(texels);
                    // The SDL texture is made on our own renderer, since a texture works only with
                    // the renderer that created it. The struct also points into texels, which must
                    // keep its size and outlive the draws.
                    const SoftwareTriangleFiller::Texture texture{ours.MakeTexture(texels), texels.data(),
                                                                  TexW, TexH};
                    SoftwareTriangleFiller filler(ours.Renderer, ours.Surface);
                    // Spans x 13 to 132 and y 7 to 96, so all four of its edges lie inside the
                    // canvas.
                    const SDL_Rect clip{13, 7, W - 40, H - 30};
                    // Set after the filler was built and never passed to Fill, so the filler has
                    // to find the mode and the clip through its renderer.
                    for (Canvas* c : {&sdl, &ours}) {
                        SDL_SetRenderDrawBlendMode(c->Renderer, mode);
                        SDL_RenderSetClipRect(c->Renderer, clipped ? &clip : nullptr);
                    }
                    // Apart from the noise generator, so a change to how much noise is drawn
                    // leaves the batches as they were.
                    std::mt19937 rng(seed * 7919u);
                    // Several calls in a row, as a frame makes them.
                    for (int call = 0; call < 3; ++call)
                        Draw(sdl, sdlTexture, filler, texture, kind.Make(rng));
                    const std::vector<uint8_t> a = sdl.Pixels(), b = ours.Pixels();
                    size_t first = 0;
                    // Stops at the first byte that differs, or at the end if none does. Byte 650
                    // would be reported as 650 / 4 = 162, which is pixel (2, 1) on a canvas 160
                    // wide.
                    while (first < a.size() && a[first] == b[first])
                        ++first;
                    // SDL_BLENDMODE_NONE is zero, so mode serves as the condition. The name is
                    // needed because the assertion ends the whole test at the first case that
                    // fails.
                    const std::string where = std::string(kind.Name) + (mode ? " blended" : " opaque") +
                                              (clipped ? " clipped" : "") + " seed " + std::to_string(seed);
                    ASSERT_EQ(first, a.size()) << where << ": first difference at pixel (" << first / 4 % W
                                               << ", " << first / 4 / W << ")";
                }
}

} // namespace
} // namespace engine
