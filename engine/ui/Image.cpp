/*
 * Builds the mesh of a sprite image in one of four ways: a plain quad, nine slices, repeated tiles
 * or a partial fill. Setters store a value and mark the mesh dirty; OnPopulateMesh later picks the
 * generator from the type. The generators share helpers that turn the sprite's rect and border
 * into texture coordinates, and PixelsPerUnit converts sprite pixels into canvas units for
 * borders, tiles and preferred sizes. Raycast can also read the texture, so that transparent parts
 * let pointers through.
 */
#include "engine/ui/Image.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int MaxTiles = 16250; // 65000 vertices, what one UI mesh may hold

void AddQuad(VertexHelper& vh, Vector2 posMin, Vector2 posMax, Vector2 uvMin, Vector2 uvMax, Color32 c) {
    // Indices are relative to the vertices already present, so quads can be appended to a mesh in
    // any number.
    const int start = vh.CurrentVertCount();
    vh.AddVert({posMin.x, posMin.y, 0}, c, {uvMin.x, uvMin.y});
    vh.AddVert({posMin.x, posMax.y, 0}, c, {uvMin.x, uvMax.y});
    vh.AddVert({posMax.x, posMax.y, 0}, c, {uvMax.x, uvMax.y});
    vh.AddVert({posMax.x, posMin.y, 0}, c, {uvMax.x, uvMin.y});
    vh.AddTriangle(start, start + 1, start + 2);
    vh.AddTriangle(start + 2, start + 3, start);
}

// Outer and inner (border-inset) texture rectangles of a sprite, as min/max corners.
struct SpriteUv {
    Vector2 outerMin{0, 0}, outerMax{1, 1}, innerMin{0, 0}, innerMax{1, 1};
};

SpriteUv UvOf(const Sprite* s) {
    SpriteUv uv;
    // Without a sprite or texture the defaults cover the full 0 to 1 range, which lets the
    // generators run with no sprite.
    if (!s || !s->Texture()) return uv;
    const Rect r = s->UvRect();
    const Vector4 b = s->Border();
    const float tw = static_cast<float>(s->Texture()->Width());
    const float th = static_cast<float>(s->Texture()->Height());
    uv.outerMin = r.Min();
    uv.outerMax = r.Max();
    // Border holds left, bottom, right and top in x, y, z and w, in pixels, hence the division by
    // the texture's size and not the sprite's.
    uv.innerMin = {r.XMin() + b.x / tw, r.YMin() + b.y / th};
    uv.innerMax = {r.XMax() - b.z / tw, r.YMax() - b.w / th};
    return uv;
}

// Borders shrunk in proportion when the rect is too small to hold both.
Vector4 FitBorders(Vector4 border, Vector2 size) {
    const float h = border.x + border.z, v = border.y + border.w;
    if (h > size.x && h > 0) {
        // Borders of 30 and 10 in a width of 20 get k = 0.5 and become 15 and 5, so they meet
        // without crossing. A negative size counts as zero.
        const float k = std::max(0.0f, size.x) / h;
        border.x *= k;
        border.z *= k;
    }
    if (v > size.y && v > 0) {
        const float k = std::max(0.0f, size.y) / v;
        border.y *= k;
        border.w *= k;
    }
    return border;
}

// The part of the unit square swept from centre c, starting at angle a0 (degrees, counter-clockwise from
// +x) through sweep degrees (negative turns clockwise): c, then the boundary points in sweep order.
std::vector<Vector2> SectorOfUnitSquare(Vector2 c, float a0, float sweep) {
    // Casts a ray from c at the given angle and returns where it leaves the unit square. The
    // nearer of the two edge crossings wins, and an axis the ray hardly moves along is left out to
    // avoid dividing by almost zero. The clamps remove rounding that would put the point just
    // outside.
    const auto boundary = [&](float degrees) {
        const Vector2 d(std::cos(degrees * Mathf::Deg2Rad), std::sin(degrees * Mathf::Deg2Rad));
        float t = Mathf::Infinity;
        if (std::abs(d.x) > 1e-6f) t = std::min(t, ((d.x > 0 ? 1.0f : 0.0f) - c.x) / d.x);
        if (std::abs(d.y) > 1e-6f) t = std::min(t, ((d.y > 0 ? 1.0f : 0.0f) - c.y) / d.y);
        Vector2 p = c + d * std::max(0.0f, t);
        return Vector2(std::clamp(p.x, 0.0f, 1.0f), std::clamp(p.y, 0.0f, 1.0f));
    };
    const float span = std::abs(sweep);
    const float dir = sweep < 0 ? -1.0f : 1.0f;
    struct Corner {
        float along;
        Vector2 p;
    };
    std::vector<Corner> corners;
    for (Vector2 k : {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)}) {
        const Vector2 d = k - c;
        // A centre that lies on a corner has no direction to it, and it is in the fan already as
        // c.
        if (d.SqrMagnitude() < 1e-10f) continue;
        const float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        // Degrees from the start, counted in the direction of the sweep. Starting at 270 and
        // turning clockwise, corner (0, 0) seen from the middle lies at -135, which gives 405 and
        // wraps to 45.
        float along = Mathf::Repeat((angle - a0) * dir, 360.0f);
        // Corners at either end of the sweep are skipped, because the boundary points added below
        // already cover them.
        if (along > 1e-3f && along < span - 1e-3f) corners.push_back({along, k});
    }
    std::sort(corners.begin(), corners.end(),
              [](const Corner& a, const Corner& b) { return a.along < b.along; });
    // A quarter turn clockwise from the bottom middle gives (0.5, 0.5), (0.5, 0), (0, 0) and (0,
    // 0.5). Leaving out the corner would cut the square off diagonally.
    std::vector<Vector2> out{c, boundary(a0)};
    for (const Corner& k : corners)
        out.push_back(k.p);
    out.push_back(boundary(a0 + sweep));
    return out;
}

} // namespace

void Image::SetSprite(std::shared_ptr<Sprite> s) {
    if (s == sprite_) return;
    sprite_ = std::move(s);
    SetAllDirty();
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> s) {
    if (s == overrideSprite_) return;
    overrideSprite_ = std::move(s);
    SetAllDirty();
}

void Image::SetType(Type t) {
    if (t == type_) return;
    type_ = t;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod m) {
    if (m == fillMethod_) return;
    fillMethod_ = m;
    // An origin number means a different side or corner for each method, so it goes back to 0. Set
    // the method first and the origin after it.
    fillOrigin_ = 0;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
    if (origin == fillOrigin_) return;
    fillOrigin_ = origin;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    // Clamped before the comparison, so asking for 1.5 when the image is already full causes no
    // rebuild.
    amount = Mathf::Clamp01(amount);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool on) {
    if (on == fillClockwise_) return;
    fillClockwise_ = on;
    SetVerticesDirty();
}

void Image::SetFillCenter(bool on) {
    if (on == fillCenter_) return;
    fillCenter_ = on;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool on) {
    if (on == preserveAspect_) return;
    preserveAspect_ = on;
    SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float m) {
    // The lower limit keeps the multiplier positive, as PixelsPerUnit is used as a divisor.
    pixelsPerUnitMultiplier_ = std::max(0.01f, m);
    SetVerticesDirty();
}

float Image::PixelsPerUnit() const {
    const Sprite* s = OverrideSprite().get();
    const float spritePpu = s ? s->PixelsPerUnit() : 100.0f;
    const Canvas* c = GetCanvas();
    const float reference = c && c->ReferencePixelsPerUnit > 0 ? c->ReferencePixelsPerUnit : 100.0f;
    // A sprite with 200 pixels per unit on a canvas with a reference of 100 gives 2, so 64 sprite
    // pixels take up 32 canvas units.
    return spritePpu * pixelsPerUnitMultiplier_ / reference;
}

bool Image::HasBorder() const {
    const Sprite* s = OverrideSprite().get();
    return s && s->Border().SqrMagnitude() > 0;
}

float Image::PreferredWidth() const {
    const Sprite* s = OverrideSprite().get();
    return s ? s->GetRect().Width / PixelsPerUnit() : 0.0f;
}

float Image::PreferredHeight() const {
    const Sprite* s = OverrideSprite().get();
    return s ? s->GetRect().Height / PixelsPerUnit() : 0.0f;
}

void Image::SetNativeSize() {
    RectTransform* rt = GetRectTransform();
    if (!rt || !OverrideSprite()) return;
    // The anchors are brought together first so that the size delta set next is the full size and
    // not an addition to a stretched one.
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta({PreferredWidth(), PreferredHeight()});
}

std::shared_ptr<Texture2D> Image::MainTexture() const {
    const Sprite* s = OverrideSprite().get();
    return s ? s->Texture() : nullptr;
}

Rect Image::DrawingRect(bool keepAspect) const {
    Rect r = GetPixelAdjustedRect();
    const Sprite* s = OverrideSprite().get();
    if (!keepAspect || !s || s->GetRect().Height <= 0 || r.Height <= 0) return r;
    const float spriteRatio = s->GetRect().Width / s->GetRect().Height;
    const float rectRatio = r.Width / r.Height;
    const Vector2 pivot = GetRectTransform() ? GetRectTransform()->Pivot() : Vector2(0.5f, 0.5f);
    // The rect shrinks along one axis only, and the pivot decides where the freed space goes. A
    // 2:1 sprite in a 100 by 100 rect gets height 50, and pivot 0.5 moves it up by 25.
    if (spriteRatio > rectRatio) {
        const float h = r.Width / spriteRatio;
        r.y += (r.Height - h) * pivot.y;
        r.Height = h;
    } else {
        const float w = r.Height * spriteRatio;
        r.x += (r.Width - w) * pivot.x;
        r.Width = w;
    }
    return r;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    if (!OverrideSprite()) {
        // Without a sprite the base quad serves every type except Filled, which must still show
        // its fill amount. That quad is then cleared and the switch builds the partial shape.
        Graphic::OnPopulateMesh(vh);
        if (type_ != Type::Filled) return;
        vh.Clear();
    }
    switch (type_) {
    case Type::Simple:
        GenerateSimple(vh);
        break;
    case Type::Sliced:
        if (HasBorder())
            GenerateSliced(vh);
        else
            GenerateSimple(vh);
        break;
    case Type::Tiled:
        GenerateTiled(vh);
        break;
    case Type::Filled:
        GenerateFilled(vh);
        break;
    }
}

void Image::GenerateSimple(VertexHelper& vh) const {
    const Rect r = DrawingRect(preserveAspect_);
    const SpriteUv uv = UvOf(OverrideSprite().get());
    AddQuad(vh, r.Min(), r.Max(), uv.outerMin, uv.outerMax, GetColor().ToBytes());
}

void Image::GenerateSliced(VertexHelper& vh) const {
    const Rect r = GetPixelAdjustedRect();
    const SpriteUv uv = UvOf(OverrideSprite().get());
    // Borders are converted from pixels to canvas units before fitting, so they are compared with
    // the rect in the same units.
    const Vector4 border = FitBorders(OverrideSprite()->Border() / PixelsPerUnit(), r.Size());
    // Four cuts per axis make three columns and three rows. Corners keep their size, edges stretch
    // along one axis and the centre along both, because positions and texture cuts are paired by
    // index.
    const float xs[4] = {r.XMin(), r.XMin() + border.x, r.XMax() - border.z, r.XMax()};
    const float ys[4] = {r.YMin(), r.YMin() + border.y, r.YMax() - border.w, r.YMax()};
    const float us[4] = {uv.outerMin.x, uv.innerMin.x, uv.innerMax.x, uv.outerMax.x};
    const float vs[4] = {uv.outerMin.y, uv.innerMin.y, uv.innerMax.y, uv.outerMax.y};
    const Color32 c = GetColor().ToBytes();
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            if (!fillCenter_ && x == 1 && y == 1) continue;
            // Columns or rows of no size are dropped, as happens with a missing border or when
            // shrunken borders fill the rect.
            if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
            AddQuad(vh, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]}, c);
        }
}

void Image::GenerateTiled(VertexHelper& vh) const {
    const Sprite* s = OverrideSprite().get();
    const Rect r = GetPixelAdjustedRect();
    const SpriteUv uv = UvOf(s);
    const Color32 c = GetColor().ToBytes();
    if (!s) {
        AddQuad(vh, r.Min(), r.Max(), uv.outerMin, uv.outerMax, c);
        return;
    }
    const float ppu = PixelsPerUnit();
    const Vector4 border = HasBorder() ? FitBorders(s->Border() / ppu, r.Size()) : Vector4::Zero();
    // One tile is the sprite without its borders, in canvas units.
    const Vector2 tile((s->GetRect().Width - s->Border().x - s->Border().z) / ppu,
                       (s->GetRect().Height - s->Border().y - s->Border().w) / ppu);
    const Vector2 innerMin(r.XMin() + border.x, r.YMin() + border.y);
    const Vector2 innerMax(r.XMax() - border.z, r.YMax() - border.w);
    if (HasBorder()) {
        // Corners and edges as in a sliced image; only the centre repeats.
        const float xs[4] = {r.XMin(), innerMin.x, innerMax.x, r.XMax()};
        const float ys[4] = {r.YMin(), innerMin.y, innerMax.y, r.YMax()};
        const float us[4] = {uv.outerMin.x, uv.innerMin.x, uv.innerMax.x, uv.outerMax.x};
        const float vs[4] = {uv.outerMin.y, uv.innerMin.y, uv.innerMax.y, uv.outerMax.y};
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y) {
                if (x == 1 && y == 1) continue;
                if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
                AddQuad(vh, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]},
                        c);
            }
        if (!fillCenter_) return;
    }
    const Vector2 area = innerMax - innerMin;
    if (area.x <= 0 || area.y <= 0) return;
    // Borders that take up the whole sprite leave nothing to repeat, and a step of zero would keep
    // the loops below from advancing.
    if (tile.x <= 0 || tile.y <= 0) {
        AddQuad(vh, innerMin, innerMax, uv.innerMin, uv.innerMax, c);
        return;
    }
    // Kept as doubles so that tiny tiles in a huge area cannot overflow the product before it is
    // compared with the limit.
    const double countX = std::ceil(area.x / tile.x), countY = std::ceil(area.y / tile.y);
    if (countX * countY > MaxTiles) {
        Log::Warning("Tiled image \"{}\" would need {} tiles; drawn stretched", Name(), countX * countY);
        AddQuad(vh, innerMin, innerMax, uv.innerMin, uv.innerMax, c);
        return;
    }
    const Vector2 uvSize = uv.innerMax - uv.innerMin;
    // The small margin stops rounding in the repeated additions from producing a sliver of a tile
    // at the far edge.
    for (float y = innerMin.y; y < innerMax.y - 1e-4f; y += tile.y) {
        const float y1 = std::min(y + tile.y, innerMax.y);
        for (float x = innerMin.x; x < innerMax.x - 1e-4f; x += tile.x) {
            const float x1 = std::min(x + tile.x, innerMax.x);
            // The last tile is cropped, not squeezed: if only 30 of 100 units remain, just the
            // first 30 percent of the inner texture range is used.
            const Vector2 uvMax(uv.innerMin.x + uvSize.x * (x1 - x) / tile.x,
                                uv.innerMin.y + uvSize.y * (y1 - y) / tile.y);
            AddQuad(vh, {x, y}, {x1, y1}, uv.innerMin, uvMax, c);
        }
    }
}

void Image::GenerateFilled(VertexHelper& vh) const {
    if (fillAmount_ < 0.001f) return;
    const Rect r = DrawingRect(preserveAspect_);
    const SpriteUv uv = UvOf(OverrideSprite().get());
    const Color32 c = GetColor().ToBytes();
    // The fill is worked out in a unit square, then mapped to both the rect and the texture, so
    // the picture stays in place while the fill amount changes. Angles are therefore those of the
    // square, not of a stretched rect.
    const auto toPos = [&](Vector2 n) { return r.Min() + Vector2::Scale(n, r.Size()); };
    const auto toUv = [&](Vector2 n) { return uv.outerMin + Vector2::Scale(n, uv.outerMax - uv.outerMin); };
    const float f = fillAmount_;

    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        Vector2 lo(0, 0), hi(1, 1);
        const int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
        // Origin 1 fills from the right or top: with f = 0.25 the lower bound becomes 0.75. Other
        // values fill from the left or bottom.
        if (fillOrigin_ == 1)
            lo[axis] = 1 - f;
        else
            hi[axis] = f;
        AddQuad(vh, toPos(lo), toPos(hi), toUv(lo), toUv(hi), c);
        return;
    }

    Vector2 centre(0.5f, 0.5f);
    float low = 0, range = 360;
    const int o = std::clamp(fillOrigin_, 0, 3);
    if (fillMethod_ == FillMethod::Radial90) {
        // Origins run bottom left, top left, top right, bottom right. Each low angle begins the
        // quarter turn that faces into the square, so the centres and the angles must stay in
        // step.
        static const Vector2 centres[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static const float lows[4] = {0, 270, 180, 90};
        centre = centres[o];
        low = lows[o];
        range = 90;
    } else if (fillMethod_ == FillMethod::Radial180) {
        // Centres are the middles of the bottom, left, top and right sides, each with the half
        // turn that faces inwards.
        static const Vector2 centres[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static const float lows[4] = {0, -90, 180, 90};
        centre = centres[o];
        low = lows[o];
        range = 180;
    } else {
        // A full turn stays centred in the middle and starts at the bottom, right, top or left.
        static const float starts[4] = {270, 0, 90, 180};
        low = starts[o];
    }
    if (f >= 1.0f) {
        AddQuad(vh, r.Min(), r.Max(), uv.outerMin, uv.outerMax, c);
        return;
    }
    float start, sweep;
    if (fillMethod_ == FillMethod::Radial360) {
        start = low;
        sweep = (fillClockwise_ ? -360.0f : 360.0f) * f;
    } else {
        // Clockwise fills begin at the far end of the range and turn back. A quarter turn with low
        // 0 and f = 0.5 sweeps from 90 down to 45, or from 0 up to 45 the other way.
        start = fillClockwise_ ? low + range : low;
        sweep = (fillClockwise_ ? -range : range) * f;
    }
    const std::vector<Vector2> fan = SectorOfUnitSquare(centre, start, sweep);
    const int first = vh.CurrentVertCount();
    for (Vector2 n : fan) {
        const Vector2 p = toPos(n), t = toUv(n);
        vh.AddVert({p.x, p.y, 0}, c, t);
    }
    // Triangles fan out from the first point, which is the centre, so four points give two
    // triangles.
    for (int i = 1; i + 1 < static_cast<int>(fan.size()); ++i)
        vh.AddTriangle(first, first + i, first + i + 1);
}

bool Image::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!Graphic::Raycast(screenPoint, eventCamera)) return false;
    const Sprite* s = OverrideSprite().get();
    // Without a positive threshold or a texture to read, hitting the rect is enough.
    if (AlphaHitTestMinimumThreshold <= 0 || !s || !s->Texture()) return true;
    const RectTransform* rt = GetRectTransform();
    Vector2 local;
    if (!rt ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, screenPoint, eventCamera, local))
        return false;
    const Rect r = DrawingRect(preserveAspect_);
    if (r.Width <= 0 || r.Height <= 0) return false;
    // The point becomes a fraction of the drawn rect, then a texture coordinate in the sprite's
    // outer range. With r.x at -50 and a width of 100, local x 0 gives 0.5.
    const Vector2 n((local.x - r.x) / r.Width, (local.y - r.y) / r.Height);
    const SpriteUv uv = UvOf(s);
    const Vector2 t = uv.outerMin + Vector2::Scale(n, uv.outerMax - uv.outerMin);
    // The texture's own alpha is compared; the image's colour, tint and group alpha play no part.
    return s->Texture()->GetPixelBilinear(t.x, t.y).a >= AlphaHitTestMinimumThreshold;
}

} // namespace engine
