/*
 * Walks the UI draw list in order and turns each visible graphic into SDL geometry. Draw builds a
 * Mapping from the graphic's transform and its canvas's event camera, then sends texts to DrawText
 * and everything else to DrawMesh. Both work in local units with y up and leave it to the Mapping
 * to reach frame pixels with y down. The vertex and index buffers are members reused from mesh to
 * mesh, so their contents hold only until the next DrawMesh.
 */
#include "engine/platform/CanvasDrawer.h"

#include "engine/platform/SoftwareTriangleFiller.h"
#include "engine/platform/TextRenderer.h"
#include "engine/platform/TextureCache.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Multiplies each byte channel by its tint, rounds and clamps: 200 at 0.5 gives 100, while 255 at
// 1.5 stays 255 instead of wrapping in the cast.
SDL_Color Modulate(Color32 c, Color m) {
    auto ch = [](uint8_t v, float f) {
        return static_cast<uint8_t>(std::clamp(std::lround(static_cast<float>(v) * f), 0L, 255L));
    };
    return SDL_Color{ch(c.r, m.r), ch(c.g, m.g), ch(c.b, m.b), ch(c.a, m.a)};
}

} // namespace

bool CanvasDrawer::Mapping::Map(Vector3 local, SDL_FPoint& out) const {
    const Vector3 w = LocalToWorld.MultiplyPoint3x4(local);
    // An overlay only needs its y turned over: in a frame 720 high, world y 700 lands on row 20.
    if (!ThroughCamera) {
        out = {w.x, ScreenHeight - w.y};
        return true;
    }
    float depth = 0;
    return View.Project(w, out, depth);
}

void CanvasDrawer::Draw(SDL_Renderer* renderer, TextureCache& textures, TextRenderer& text,
                        const std::vector<UISystem::DrawEntry>& list, int screenHeight,
                        SoftwareTriangleFiller* filler) {
    drawn_ = 0;
    for (const UISystem::DrawEntry& e : list) {
        Graphic* g = e.Graphic;
        // Entries skipped here or for zero alpha are not counted. Those that pass count even if
        // they end up adding no geometry.
        if (!g || !g->IsActiveAndEnabled()) continue;
        const Color multiplier = g->DrawMultiplier();
        if (multiplier.a <= 0.0f) continue;
        Mapping map;
        map.LocalToWorld = g->GetTransform().LocalToWorldMatrix();
        map.ScreenHeight = static_cast<float>(screenHeight);
        const Canvas* canvas = g->GetCanvas();
        if (const Camera* cam = canvas ? canvas->EventCamera() : nullptr) {
            map.ThroughCamera = true;
            map.View = ViewProjection::Of(*cam, screenHeight);
        }
        if (auto* t = dynamic_cast<Text*>(g))
            DrawText(renderer, text, *t, map, multiplier);
        else
            DrawMesh(renderer, textures, *g, map, multiplier, filler);
        ++drawn_;
    }
}

void CanvasDrawer::DrawMesh(SDL_Renderer* renderer, TextureCache& textures, Graphic& g, const Mapping& map,
                            Color multiplier, SoftwareTriangleFiller* filler) {
    const UIMesh& mesh = g.GetMesh();
    if (mesh.Vertices.empty() || mesh.Indices.empty()) return;
    // With a filler, textured meshes go through it too, so the texture is fetched together with
    // its pixels; SDL needs the handle alone.
    const SoftwareTriangleFiller::Texture source =
        filler ? textures.GetWithPixels(g.MainTexture())
               : SoftwareTriangleFiller::Texture{textures.Get(g.MainTexture())};
    SDL_Texture* tex = source.Handle;
    verts_.resize(mesh.Vertices.size());
    bool seen = false;
    for (size_t i = 0; i < mesh.Vertices.size(); ++i) {
        const UIVertex& v = mesh.Vertices[i];
        // One vertex that cannot be projected drops the whole mesh; nothing is clipped here.
        if (!map.Map(v.Position, verts_[i].position)) return;
        verts_[i].color = Modulate(v.Color, multiplier);
        seen = seen || verts_[i].color.a > 0;
        // Texture rows start at the bottom.
        verts_[i].tex_coord = {v.Uv0.x, 1.0f - v.Uv0.y};
    }
    // Wholly transparent (a touch area): blending it changes no pixel.
    if (!seen) return;
    indices_.clear();
    const int n = static_cast<int>(verts_.size());
    for (size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
        const int a = mesh.Indices[i], b = mesh.Indices[i + 1], c = mesh.Indices[i + 2];
        // A triangle with an index outside the vertex array is left out, since drawing it would
        // read past verts_. The loop bound likewise ignores one or two indices left over at the
        // end.
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        indices_.insert(indices_.end(), {a, b, c});
    }
    if (filler)
        filler->Fill(verts_.data(), n, indices_.data(), static_cast<int>(indices_.size()),
                     tex ? &source : nullptr);
    else
        SDL_RenderGeometry(renderer, tex, verts_.data(), n, indices_.data(),
                           static_cast<int>(indices_.size()));
}

void CanvasDrawer::DrawText(SDL_Renderer* renderer, TextRenderer& text, Text& t, const Mapping& map,
                            Color multiplier) {
    if (t.GetText().empty() || t.FontSize() <= 0) return;
    // Pixels per local unit, from how long the local x axis comes out on screen.
    SDL_FPoint o, x1;
    if (!map.Map(Vector3::Zero(), o) || !map.Map(Vector3::Right(), x1)) return;
    // This scale ties the two unit systems together: glyphs are laid out and rendered in pixels,
    // and their sizes are divided by it to return to local units.
    const float scale = std::hypot(x1.x - o.x, x1.y - o.y);
    // Text is rendered at its final size instead of being stretched: font size 20 at scale 1.5
    // asks for 30 pixel glyphs.
    const int pixelSize = static_cast<int>(std::lround(static_cast<float>(t.FontSize()) * scale));
    if (pixelSize < 1 || scale <= 0) return;
    const TextStyle& style = t.Style();
    const std::string content = t.RichText ? TextRenderer::StripRichText(t.GetText()) : t.GetText();
    const Rect rect = t.GetPixelAdjustedRect();
    const bool wrap = t.HorizontalOverflow == Text::HorizontalWrapMode::Wrap;
    std::vector<std::string> lines =
        text.Layout(content, pixelSize, style.Bold, wrap ? rect.Width * scale : 0.0f);
    const float lineH = static_cast<float>(text.LineHeight(pixelSize, style.Bold, style.LineSpacing)) / scale;
    if (t.VerticalOverflow == Text::VerticalWrapMode::Truncate && lineH > 0) {
        // Lines that do not fit are dropped, but the first always shows.
        const size_t fit = static_cast<size_t>(std::max(1.0f, std::floor((rect.Height + 0.01f) / lineH)));
        if (lines.size() > fit) lines.resize(fit);
    }
    // The alignment counts row by row from the upper left, three to a row. Value 5 gives column 2
    // and row 1, so fx is 1 (right) and fy is 0.5 (middle).
    const int a = static_cast<int>(t.Alignment());
    const float fx = static_cast<float>(a % 3) * 0.5f;
    const float fy = 1.0f - static_cast<float>(a / 3) * 0.5f;
    const float blockH = lineH * static_cast<float>(lines.size());
    // Top edge of the block, with y up. For a rect from 0 to 100 and a block of 40, fy 1 gives
    // 100, 0.5 gives 70 and 0 gives 40, which rests the block on the bottom.
    const float top = rect.y + (rect.Height - blockH) * fy + blockH;
    const Color c = t.GetColor() * multiplier;
    const SDL_Color colour = Modulate(Color32{255, 255, 255, 255}, c);
    for (size_t i = 0; i < lines.size(); ++i) {
        const TextRenderer::Line& line = text.Render(lines[i], pixelSize, style.Bold);
        if (!line.Texture) continue;
        const float w = static_cast<float>(line.Width) / scale, h = static_cast<float>(line.Height) / scale;
        const float x = rect.x + (rect.Width - w) * fx;
        // Each line moves down one line height, and its texture is centred in that slot when the
        // two heights differ.
        const float lineTop = top - lineH * static_cast<float>(i) - (lineH - h) * 0.5f;
        SDL_Vertex v[4];
        const Vector3 corners[4] = {
            {x, lineTop, 0}, {x + w, lineTop, 0}, {x + w, lineTop - h, 0}, {x, lineTop - h, 0}};
        const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        bool ok = true;
        for (int k = 0; k < 4; ++k) {
            ok = ok && map.Map(corners[k], v[k].position);
            v[k].color = colour;
            v[k].tex_coord = uv[k];
        }
        if (!ok) continue;
        // Upright, unscaled lines land on whole pixels so glyphs stay sharp.
        if (std::abs(v[0].position.y - v[1].position.y) < 0.01f &&
            std::abs(v[0].position.x - v[3].position.x) < 0.01f) {
            // The offset comes from the first corner and moves all four alike, so the quad keeps
            // its size.
            const float dx = std::round(v[0].position.x) - v[0].position.x;
            const float dy = std::round(v[0].position.y) - v[0].position.y;
            for (auto& p : v) {
                p.position.x += dx;
                p.position.y += dy;
            }
        }
        static const int quad[6] = {0, 1, 2, 2, 3, 0};
        SDL_RenderGeometry(renderer, line.Texture, v, 4, quad, 6);
    }
}

} // namespace engine
