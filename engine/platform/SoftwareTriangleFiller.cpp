#include "engine/platform/SoftwareTriangleFiller.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace engine {
namespace {

// Beyond this a corner's conversion to a whole pixel is undefined; such triangles are left to SDL.
constexpr float MaxCoordinate = 1 << 28;

bool SameColor(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b, bool textured) {
    return a.position.x == b.position.x && a.position.y == b.position.y &&
           (!textured || (a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y)) &&
           SameColor(a.color, b.color);
}

// n / d for 0 <= n, 0 < d, exactly, without a division per pixel.
struct Divider {
    int64_t D;
    double Inverse;
    explicit Divider(int64_t d) : D(d), Inverse(1.0 / static_cast<double>(d)) {}
    int64_t operator()(int64_t n) const {
        int64_t q = static_cast<int64_t>(static_cast<double>(n) * Inverse);
        while (q * D > n)
            --q;
        while ((q + 1) * D <= n)
            ++q;
        return q;
    }
};

int64_t FloorDiv(int64_t n, int64_t d) {
    const int64_t q = n / d;
    return (n % d != 0 && ((n < 0) != (d < 0))) ? q - 1 : q;
}

// floor((a w0 + b w1 + c w2) / d) along a row, from the edges' values w at its first pixel (where the sum
// is at least 0) and their step from pixel to pixel: one division at the row's start, additions after.
struct RowQuotient {
    int64_t Q = 0, R = 0, StepQ = 0, StepR = 0, D = 1;
    RowQuotient() = default;
    RowQuotient(const Divider& divide, const int64_t (&w)[3], const int64_t (&step)[3], int64_t a, int64_t b,
                int64_t c)
        : D(divide.D) {
        const int64_t n = w[0] * a + w[1] * b + w[2] * c, by = step[0] * a + step[1] * b + step[2] * c;
        Q = divide(n);
        R = n - Q * D;
        StepQ = FloorDiv(by, D);
        StepR = by - StepQ * D;
    }
    void Next() {
        Q += StepQ;
        R += StepR;
        if (R >= D) {
            R -= D;
            ++Q;
        }
    }
};

// The red, green, blue and alpha of a shaded triangle with corners coloured c0, c1 and c2, along a row.
void ShadeAlong(const Divider& divide, const int64_t (&w)[3], const int64_t (&step)[3], SDL_Color c0,
                SDL_Color c1, SDL_Color c2, RowQuotient (&rgba)[4]) {
    rgba[0] = RowQuotient(divide, w, step, c0.r, c1.r, c2.r);
    rgba[1] = RowQuotient(divide, w, step, c0.g, c1.g, c2.g);
    rgba[2] = RowQuotient(divide, w, step, c0.b, c1.b, c2.b);
    rgba[3] = RowQuotient(divide, w, step, c0.a, c1.a, c2.a);
}

} // namespace

int64_t SoftwareTriangleFiller::Corner::Cross(const Corner& a, const Corner& b, int64_t px, int64_t py) {
    return (b.X - a.X) * (py - a.Y) - (b.Y - a.Y) * (px - a.X);
}

bool SoftwareTriangleFiller::Corner::OwnsEdge(const Corner& a, const Corner& b, bool clockwise) {
    if (clockwise) return (a.Y == b.Y && a.X < b.X) || b.Y < a.Y;
    return (a.Y == b.Y && b.X < a.X) || a.Y < b.Y;
}

void SoftwareTriangleFiller::EdgeRow::Start(int64_t rise) {
    Rise = rise;
    if (Step == 0) return;
    // Step > 0: the first pixel inside is ceil((Least - Base) / Step); Step < 0: the last one is
    // floor((Base - Least) / -Step). Both numerators move by a fixed amount from row to row.
    const int64_t n = Step > 0 ? Least - Base + Step - 1 : Base - Least;
    const int64_t delta = Step > 0 ? -rise : rise;
    Divisor = std::abs(Step);
    Bound = FloorDiv(n, Divisor);
    Remainder = n - Bound * Divisor;
    BoundStep = FloorDiv(delta, Divisor);
    RemainderStep = delta - BoundStep * Divisor;
}

void SoftwareTriangleFiller::EdgeRow::Narrow(int64_t& lo, int64_t& hi) const {
    if (Step > 0)
        lo = std::max(lo, Bound);
    else if (Step < 0)
        hi = std::min(hi, Bound);
    else if (Base < Least)
        hi = lo - 1;
}

void SoftwareTriangleFiller::EdgeRow::NextRow() {
    Base += Rise;
    if (Step == 0) return;
    Bound += BoundStep;
    Remainder += RemainderStep;
    if (Remainder >= Divisor) {
        Remainder -= Divisor;
        ++Bound;
    }
}

SoftwareTriangleFiller::SoftwareTriangleFiller(SDL_Renderer* renderer, SDL_Surface* frame)
    : renderer_(renderer), frame_(frame), usable_(frame_ && frame_->format->BytesPerPixel == 4 &&
                                                  !frame_->format->palette && !SDL_MUSTLOCK(frame_)) {}

bool SoftwareTriangleFiller::MakeRun() {
    // Made at the first frame drawn, not at start-up.
    if (run_ || !usable_) return run_ != nullptr;
    run_ = SDL_CreateRGBSurfaceWithFormat(0, frame_->w, frame_->h, 32, frame_->format->format);
    if (!run_) {
        usable_ = false;
        Log::Warning("Triangles are left to SDL: no surface for blending ({})", SDL_GetError());
        return false;
    }
    std::memset(run_->pixels, 0, static_cast<size_t>(run_->pitch) * static_cast<size_t>(run_->h));
    SDL_SetSurfaceBlendMode(run_, SDL_BLENDMODE_BLEND);
    return true;
}

SoftwareTriangleFiller::~SoftwareTriangleFiller() {
    if (run_) SDL_FreeSurface(run_);
}

void SoftwareTriangleFiller::Fill(const SDL_Vertex* v, int vertexCount, const int* indices, int indexCount,
                                  const Texture* texture) {
    SDL_Texture* handle = texture ? texture->Handle : nullptr;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(renderer_, &mode);
    const int count = indices ? indexCount : vertexCount;
    if (!MakeRun() || (mode != SDL_BLENDMODE_NONE && mode != SDL_BLENDMODE_BLEND) || count < 3 ||
        count % 3 != 0 || (texture && !Takes(*texture, v, vertexCount))) {
        SDL_RenderGeometry(renderer_, handle, v, vertexCount, indices, indexCount);
        return;
    }
    blend_ = mode == SDL_BLENDMODE_BLEND;
    texture_ = texture;
    // Whatever SDL still holds is drawn first.
    SDL_RenderFlush(renderer_);
    clip_ = SDL_Rect{0, 0, frame_->w, frame_->h};
    if (SDL_RenderIsClipEnabled(renderer_)) {
        SDL_Rect r;
        SDL_RenderGetClipRect(renderer_, &r);
        SDL_IntersectRect(&r, &clip_, &clip_);
    }

    // Triangles are taken as SDL takes them: each with the one before, to see whether the two make a
    // rectangle. Without indices, a corner equal to one of the previous triangle's counts as shared.
    int prev[3] = {-1, -1, -1};
    int prevTriangle = -1;
    // Triangles first, first + 1, ... as SDL draws them, with the blend mode it would be drawing in.
    const auto handToSdl = [&](int first, int triangles) {
        FlushRun();
        SDL_SetRenderDrawBlendMode(renderer_, blend_ ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        if (indices)
            SDL_RenderGeometry(renderer_, handle, v, vertexCount, indices + 3 * first, 3 * triangles);
        else
            SDL_RenderGeometry(renderer_, handle, v + 3 * first, 3 * triangles, nullptr, 0);
        SDL_SetRenderDrawBlendMode(renderer_, mode);
    };
    const auto drawAlone = [&](int triangle, const int(&k)[3]) {
        const SDL_Vertex& a = v[k[0]];
        const SDL_Vertex& b = v[k[1]];
        const SDL_Vertex& c = v[k[2]];
        bool ours = true;
        for (const SDL_Vertex* p : {&a, &b, &c})
            ours = ours && std::abs(p->position.x) < MaxCoordinate && std::abs(p->position.y) < MaxCoordinate;
        if (ours) {
            if (texture)
                BlitTriangle(a, b, c);
            else
                FillTriangle(a, b, c);
            return;
        }
        handToSdl(triangle, 1);
    };
    for (int t = 0; t < count / 3; ++t) {
        int k[3];
        for (int j = 0; j < 3; ++j) {
            const int i = 3 * t + j;
            k[j] = indices ? indices[i] : i;
            if (!indices && prevTriangle >= 0)
                for (const int p : prev)
                    if (SameVertex(v[p], v[i], texture != nullptr)) {
                        k[j] = p;
                        break;
                    }
        }
        if (prevTriangle < 0) {
            std::copy(k, k + 3, prev);
            prevTriangle = t;
            continue;
        }
        bool fills = false;
        if (IsRectanglePair(v, prev, k, fills)) {
            handToSdl(prevTriangle, 2);
            // SDL fills an untextured rectangle blended and leaves its blend mode so until the end of the
            // call (textured triangles take the texture's).
            blend_ = blend_ || (fills && !texture);
            prevTriangle = -1;
            continue;
        }
        drawAlone(prevTriangle, prev);
        std::copy(k, k + 3, prev);
        prevTriangle = t;
    }
    if (prevTriangle >= 0) drawAlone(prevTriangle, prev);
    FlushRun();
    texture_ = nullptr;
}

bool SoftwareTriangleFiller::Takes(const Texture& texture, const SDL_Vertex* v, int vertexCount) const {
    Uint32 format = 0;
    int w = 0, h = 0;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    if (!texture.Pixels || SDL_QueryTexture(texture.Handle, &format, nullptr, &w, &h) != 0 ||
        SDL_GetTextureBlendMode(texture.Handle, &mode) != 0)
        return false;
    const SDL_PixelFormat* f = frame_->format;
    if (format != f->format || w != texture.Width || h != texture.Height || mode != SDL_BLENDMODE_BLEND ||
        f->Rloss || f->Gloss || f->Bloss || f->Aloss || !f->Amask)
        return false;
    // SDL refuses the whole call when a coordinate lies outside the texture.
    for (int i = 0; i < vertexCount; ++i) {
        const SDL_FPoint uv = v[i].tex_coord;
        if (!(uv.x >= 0.0f && uv.y >= 0.0f && uv.x <= 1.0f && uv.y <= 1.0f)) return false;
    }
    return true;
}

bool SoftwareTriangleFiller::IsRectanglePair(const SDL_Vertex* v, const int (&first)[3],
                                             const int (&second)[3], bool& fills) const {
    int shared = 0;
    for (const int p : first)
        shared += p == second[0] || p == second[1] || p == second[2];
    if (shared != 2) return false;
    const auto x = [&](int i) { return v[i].position.x; };
    const auto y = [&](int i) { return v[i].position.y; };
    const int k0 = second[0], k1 = second[1], k2 = second[2];
    // The corners SDL names the top left (a) and the bottom right (b) of the second triangle, then
    // the third corner of each triangle.
    int a, b;
    if (x(k0) <= x(k1) && y(k0) <= y(k1))
        a = (x(k0) <= x(k2) && y(k0) <= y(k2)) ? k0 : k2;
    else
        a = (x(k1) <= x(k2) && y(k1) <= y(k2)) ? k1 : k2;
    if (x(k0) >= x(k1) && y(k0) >= y(k1))
        b = (x(k0) >= x(k2) && y(k0) >= y(k2)) ? k0 : k2;
    else
        b = (x(k1) >= x(k2) && y(k1) >= y(k2)) ? k1 : k2;
    const auto third = [&](const int(&k)[3]) {
        for (const int i : k)
            if (i != a && i != b) return i;
        return k[2];
    };
    const int c = (k0 != a && k0 != b) ? k0 : (k1 != a && k1 != b) ? k1 : k2;
    const int c2 = third(first);
    const auto rightAngle = [&](int corner) {
        return (x(a) == x(corner) && y(b) == y(corner)) || (y(a) == y(corner) && x(b) == x(corner));
    };
    if (!rightAngle(c) || !rightAngle(c2)) return false;
    if (!SameColor(v[a].color, v[b].color) || !SameColor(v[a].color, v[c].color) ||
        !SameColor(v[a].color, v[c2].color))
        return false;
    // A rectangle without width or height is dropped.
    fills = x(b) - x(a) != 0.0f && y(b) - y(a) != 0.0f;
    return true;
}

bool SoftwareTriangleFiller::Prepare(const SDL_Vertex& va, const SDL_Vertex& vb, const SDL_Vertex& vc,
                                     Prepared& t) const {
    const auto corner = [](const SDL_Vertex& p) {
        return Corner{2 * static_cast<int64_t>(static_cast<int>(p.position.x)),
                      2 * static_cast<int64_t>(static_cast<int>(p.position.y)), p.color};
    };
    t.D[0] = corner(va);
    t.D[1] = corner(vb);
    t.D[2] = corner(vc);
    const Corner &d0 = t.D[0], &d1 = t.D[1], &d2 = t.D[2];
    t.Area = Corner::Cross(d0, d1, d2.X, d2.Y);
    if (t.Area == 0) return false;
    t.Uniform = SameColor(d0.C, d1.C) && SameColor(d1.C, d2.C);

    SDL_Rect& box = t.Box;
    box.x = static_cast<int>(std::min({d0.X, d1.X, d2.X}) / 2);
    box.y = static_cast<int>(std::min({d0.Y, d1.Y, d2.Y}) / 2);
    box.w = static_cast<int>(std::max({d0.X, d1.X, d2.X}) / 2) - box.x;
    box.h = static_cast<int>(std::max({d0.Y, d1.Y, d2.Y}) / 2) - box.y;
    if (!SDL_IntersectRect(&box, &clip_, &box)) return false;

    const bool clockwise = t.Area > 0;
    t.Area = std::abs(t.Area);
    const int64_t s = clockwise ? 1 : -1;
    // Edge e is the one facing corner e; its value at a pixel centre is that corner's weight times the
    // area.
    const Corner* from[3] = {&d1, &d2, &d0};
    const Corner* to[3] = {&d2, &d0, &d1};
    const int64_t firstY = 2 * static_cast<int64_t>(box.y) + 1;
    for (int e = 0; e < 3; ++e) {
        const Corner& a = *from[e];
        const Corner& b = *to[e];
        const int64_t ex = b.X - a.X, ey = b.Y - a.Y;
        EdgeRow& edge = t.Edge[e];
        edge.Base = s * (ex * (firstY - a.Y) - ey * (1 - a.X));
        edge.Step = -2 * s * ey;
        edge.Least = Corner::OwnsEdge(a, b, clockwise) ? 0 : 1;
        edge.Start(2 * s * ex);
    }
    return true;
}

template <typename Row> void SoftwareTriangleFiller::Prepared::ForEachRow(Row&& row) {
    for (int py = Box.y; py < Box.y + Box.h; ++py) {
        int64_t lo = Box.x, hi = Box.x + Box.w - 1;
        for (const EdgeRow& e : Edge)
            e.Narrow(lo, hi);
        if (lo <= hi)
            row(RowSpan{py,
                        static_cast<int>(lo),
                        static_cast<int>(hi),
                        {Edge[0].Base + Edge[0].Step * lo, Edge[1].Base + Edge[1].Step * lo,
                         Edge[2].Base + Edge[2].Step * lo}});
        for (EdgeRow& e : Edge)
            e.NextRow();
    }
}

void SoftwareTriangleFiller::FillTriangle(const SDL_Vertex& va, const SDL_Vertex& vb, const SDL_Vertex& vc) {
    Prepared t;
    if (!Prepare(va, vb, vc, t)) return;
    const Corner &d0 = t.D[0], &d1 = t.D[1], &d2 = t.D[2];
    if (blend_ && t.Uniform && d0.C.a == 0) return; // blends to nothing

    const SDL_PixelFormat* f = frame_->format;
    const auto map = [f](uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
        return (r >> f->Rloss) << f->Rshift | (g >> f->Gloss) << f->Gshift | (b >> f->Bloss) << f->Bshift |
               (((a >> f->Aloss) << f->Ashift) & f->Amask);
    };
    const uint32_t flat = map(d0.C.r, d0.C.g, d0.C.b, d0.C.a);
    SDL_Surface* target = blend_ ? run_ : frame_;
    const Divider divide(t.Area);
    const int64_t step[3] = {t.Edge[0].Step, t.Edge[1].Step, t.Edge[2].Step};
    const auto write = [&](const RowSpan& span) {
        auto* pixels = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) +
                                                   static_cast<size_t>(span.Y) * target->pitch);
        if (t.Uniform) {
            std::fill(pixels + span.Lo, pixels + span.Hi + 1, flat);
            return;
        }
        RowQuotient shade[4];
        ShadeAlong(divide, span.W, step, d0.C, d1.C, d2.C, shade);
        for (int x = span.Lo; x <= span.Hi; ++x) {
            pixels[x] = map(static_cast<uint32_t>(shade[0].Q), static_cast<uint32_t>(shade[1].Q),
                            static_cast<uint32_t>(shade[2].Q), static_cast<uint32_t>(shade[3].Q));
            for (RowQuotient& q : shade)
                q.Next();
        }
    };

    // Blended rows are found first: a triangle that would cover pixels of the pending run is drawn after
    // that run has been blended, as SDL blends each triangle on its own.
    spans_.clear();
    bool overlaps = false;
    t.ForEachRow([&](const RowSpan& span) {
        if (blend_ && !overlaps && runRect_.w > 0) {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(run_->pixels) +
                                                                static_cast<size_t>(span.Y) * run_->pitch);
            overlaps = std::any_of(row + span.Lo, row + span.Hi + 1, [](uint32_t p) { return p != 0; });
        }
        spans_.push_back(span);
    });
    if (spans_.empty()) return;
    if (overlaps) FlushRun();
    for (const RowSpan& span : spans_)
        write(span);
    if (!blend_) return;
    const SDL_Rect drawn{t.Box.x, spans_.front().Y, t.Box.w, spans_.back().Y - spans_.front().Y + 1};
    if (runRect_.w > 0)
        SDL_UnionRect(&runRect_, &drawn, &runRect_);
    else
        runRect_ = drawn;
}

void SoftwareTriangleFiller::BlitTriangle(const SDL_Vertex& va, const SDL_Vertex& vb, const SDL_Vertex& vc) {
    Prepared t;
    if (!Prepare(va, vb, vc, t)) return;
    const Corner &d0 = t.D[0], &d1 = t.D[1], &d2 = t.D[2];
    const Texture& tex = *texture_;
    // Texels as SDL takes them: truncated, and those on the far edge of the corners' span moved one in.
    int64_t sx[3], sy[3];
    const SDL_Vertex* corners[3] = {&va, &vb, &vc};
    for (int k = 0; k < 3; ++k) {
        sx[k] = static_cast<int>(corners[k]->tex_coord.x * static_cast<float>(tex.Width));
        sy[k] = static_cast<int>(corners[k]->tex_coord.y * static_cast<float>(tex.Height));
    }
    for (int64_t* axis : {sx, sy}) {
        const int64_t lo = std::min({axis[0], axis[1], axis[2]}), hi = std::max({axis[0], axis[1], axis[2]});
        if (hi > lo)
            for (int k = 0; k < 3; ++k)
                if (axis[k] == hi) --axis[k];
    }
    // Any channel of any corner below full modulates the texel's colour or alpha.
    bool tintColor = false, tintAlpha = false;
    for (const Corner* d : {&d0, &d1, &d2}) {
        tintColor = tintColor || d->C.r != 255 || d->C.g != 255 || d->C.b != 255;
        tintAlpha = tintAlpha || d->C.a != 255;
    }

    const SDL_PixelFormat* f = frame_->format;
    // Kept apart from the format: a pixel written could otherwise be its mask, for all the compiler knows.
    const uint32_t rMask = f->Rmask, gMask = f->Gmask, bMask = f->Bmask, aMask = f->Amask;
    const int rShift = f->Rshift, gShift = f->Gshift, bShift = f->Bshift, aShift = f->Ashift;
    const bool wholePixel = (rMask | gMask | bMask | aMask) == 0xffffffffu;
    const Divider divide(t.Area);
    const int64_t step[3] = {t.Edge[0].Step, t.Edge[1].Step, t.Edge[2].Step};
    const int64_t width = tex.Width;
    t.ForEachRow([&](const RowSpan& span) {
        auto* pixels = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(frame_->pixels) +
                                                   static_cast<size_t>(span.Y) * frame_->pitch);
        RowQuotient u(divide, span.W, step, sx[0], sx[1], sx[2]),
            v(divide, span.W, step, sy[0], sy[1], sy[2]);
        // A shaded tint is followed too; a uniform one is the first corner's colour.
        RowQuotient tint[4];
        if (!t.Uniform) ShadeAlong(divide, span.W, step, d0.C, d1.C, d2.C, tint);
        for (int x = span.Lo; x <= span.Hi; ++x) {
            const uint32_t texel = tex.Pixels[v.Q * width + u.Q];
            u.Next();
            v.Next();
            uint32_t sr = (texel & rMask) >> rShift, sg = (texel & gMask) >> gShift,
                     sb = (texel & bMask) >> bShift, sa = (texel & aMask) >> aShift;
            SDL_Color shade = d0.C;
            if (!t.Uniform) {
                shade = {static_cast<uint8_t>(tint[0].Q), static_cast<uint8_t>(tint[1].Q),
                         static_cast<uint8_t>(tint[2].Q), static_cast<uint8_t>(tint[3].Q)};
                for (RowQuotient& q : tint)
                    q.Next();
            }
            if (tintColor) {
                sr = sr * shade.r / 255;
                sg = sg * shade.g / 255;
                sb = sb * shade.b / 255;
            }
            if (tintAlpha) sa = sa * shade.a / 255;
            // Nothing of it shows: the blend gives the pixel as it was.
            if (sa == 0 && wholePixel) continue;
            if (sa < 255) {
                sr = sr * sa / 255;
                sg = sg * sa / 255;
                sb = sb * sa / 255;
            }
            const uint32_t dst = pixels[x];
            const uint32_t dr = (dst & rMask) >> rShift, dg = (dst & gMask) >> gShift,
                           db = (dst & bMask) >> bShift, da = (dst & aMask) >> aShift;
            const uint32_t keep = 255 - sa;
            pixels[x] = (sr + keep * dr / 255) << rShift | (sg + keep * dg / 255) << gShift |
                        (sb + keep * db / 255) << bShift | (sa + keep * da / 255) << aShift;
        }
    });
}

void SoftwareTriangleFiller::FlushRun() {
    if (runRect_.w <= 0 || runRect_.h <= 0) return;
    SDL_Rect src = runRect_, dst = runRect_;
    // The renderer sets the frame's clip rect again before each of its own draws.
    SDL_SetClipRect(frame_, nullptr);
    SDL_BlitSurface(run_, &src, frame_, &dst);
    for (int y = runRect_.y; y < runRect_.y + runRect_.h; ++y)
        std::memset(static_cast<uint8_t*>(run_->pixels) + static_cast<size_t>(y) * run_->pitch +
                        static_cast<size_t>(runRect_.x) * 4,
                    0, static_cast<size_t>(runRect_.w) * 4);
    runRect_ = SDL_Rect{0, 0, 0, 0};
}

} // namespace engine
