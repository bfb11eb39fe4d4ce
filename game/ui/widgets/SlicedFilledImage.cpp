/*
 * Turns a sprite, a fill amount and a direction into a mesh of at most nine quads, and tests
 * pointer hits against the sprite's alpha. The sprite and fill setters store a changed value and
 * mark the graphic dirty; OnPopulateMesh later builds the quads in the rect's own space and shears
 * the finished vertices. Mesh building and hit testing both size the borders through FitBorders,
 * so the two must keep passing it the same scale and rect. Whatever depends on the sprite asks
 * drawnSprite, which lets an override take effect without touching the sprite beneath it.
 */
#include "game/ui/widgets/SlicedFilledImage.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <array>
#include <cmath>

namespace {

// A fill of 0.0005 leaves the mesh empty, while exactly 0.001 still draws a sliver.
constexpr float EmptyFill = 0.001f;
constexpr float DegToRad = 0.017453292f;

} // namespace

SlicedFilledImage::SlicedFilledImage() = default;

void SlicedFilledImage::SetSprite(std::shared_ptr<engine::Sprite> value) {
    if (value == m_Sprite) return;
    m_Sprite = std::move(value);
    SpriteChanged();
}

// Passing null removes the override, and the plain sprite is drawn again.
void SlicedFilledImage::SetOverrideSprite(std::shared_ptr<engine::Sprite> value) {
    if (value == m_OverrideSprite) return;
    m_OverrideSprite = std::move(value);
    SpriteChanged();
}

// Marks everything dirty rather than the vertices alone, since another sprite can bring another
// texture and other preferred sizes. The warning concerns the sprite that will be drawn: while an
// override is set, a new base sprite without a texture is not reported.
void SlicedFilledImage::SpriteChanged() {
    SetAllDirty();
    const engine::Sprite* s = drawnSprite().get();
    if (s && !s->Texture()) engine::Log::Warning("Sprite of {} has no texture; nothing is drawn", Name());
}

void SlicedFilledImage::SetFillAmount(float value) {
    // Caught before the comparison below: NaN equals nothing, itself included, so a stored NaN
    // would mark the mesh dirty on every call.
    if (std::isnan(value)) {
        engine::Log::Warning("Fill amount of {} is NaN; 0 is used", Name());
        value = 0.0f;
    }
    // Clamping comes before comparing, so 1.2 given to a full bar becomes 1 and rebuilds nothing.
    value = engine::Mathf::Clamp01(value);
    if (value == m_FillAmount) return;
    m_FillAmount = value;
    SetVerticesDirty();
}

void SlicedFilledImage::SetFillDirection(FillDirection value) {
    if (value == m_FillDirection) return;
    m_FillDirection = value;
    SetVerticesDirty();
}

void SlicedFilledImage::SetFillCenter(bool value) {
    if (value == m_FillCenter) return;
    m_FillCenter = value;
    SetVerticesDirty();
}

// The floor keeps the multiplier above zero, because pixelsPerUnit is a divisor for the borders
// and the preferred sizes. NaN takes the floor too.
void SlicedFilledImage::SetPixelsPerUnitMultiplier(float value) {
    m_PixelsPerUnitMultiplier = std::isnan(value) ? 0.01f : std::max(0.01f, value);
}

// With a sprite at 200, a multiplier of 1 and a canvas reference of 100 this gives 2, so a border
// of 20 sprite pixels takes 10 canvas units. Doubling the multiplier halves the drawn border.
float SlicedFilledImage::pixelsPerUnit() const {
    const engine::Sprite* s = drawnSprite().get();
    const float spritePpu = s ? s->PixelsPerUnit() : 100.0f;
    const engine::Canvas* c = GetCanvas();
    const float reference = c ? c->ReferencePixelsPerUnit : 100.0f;
    return spritePpu * m_PixelsPerUnitMultiplier / reference;
}

// One non-zero side is enough. The answer chooses between the single quad and the nine-slice grid
// when the mesh is built.
bool SlicedFilledImage::hasBorder() const {
    const engine::Sprite* s = drawnSprite().get();
    return s && s->Border().SqrMagnitude() > 0;
}

// The width at which the left and right borders just meet at their full size: borders of 12 and 8
// pixels at 2 pixels per unit give 10.
float SlicedFilledImage::PreferredWidth() const {
    const engine::Sprite* s = drawnSprite().get();
    if (!s) return 0.0f;
    const engine::Vector4 b = s->Border();
    return (b.x + b.z) / pixelsPerUnit();
}

float SlicedFilledImage::PreferredHeight() const {
    const engine::Sprite* s = drawnSprite().get();
    if (!s) return 0.0f;
    const engine::Vector4 b = s->Border();
    return (b.y + b.w) / pixelsPerUnit();
}

std::shared_ptr<engine::Texture2D> SlicedFilledImage::MainTexture() const {
    const engine::Sprite* s = drawnSprite().get();
    return s ? s->Texture() : nullptr;
}

// Without a sprite the base graphic draws alone, with neither fill nor shear. The shear comes last
// because it moves finished vertices, so the cut edge of a partly filled bar leans along with the
// rest. The counter rises on every call, even when nothing ends up drawn.
void SlicedFilledImage::OnPopulateMesh(engine::VertexHelper& vh) {
    ++meshBuilds_;
    const engine::Sprite* s = drawnSprite().get();
    if (!s) {
        engine::Graphic::OnPopulateMesh(vh);
        return;
    }
    // The nine-slice build dereferences the texture and divides by its size, so it must not be
    // reached without one.
    if (!s->Texture()) return;
    BuildSlicedFilledMesh(vh);
    Shear(vh);
}

// Needs a drawn sprite with a texture; the caller checks both. The fill amount describes the whole
// bar, so each grid cell must first work out which share of it falls inside its own bounds.
void SlicedFilledImage::BuildSlicedFilledMesh(engine::VertexHelper& vh) const {
    vh.Clear();
    if (m_FillAmount < EmptyFill) return;
    const engine::Sprite& s = *drawnSprite();
    const engine::Rect rect = GetPixelAdjustedRect();
    const engine::Rect outer = s.UvRect();
    // Sprites made in code are never trimmed, so they carry no padding.
    engine::Vector4 padding = engine::Vector4::Zero();

    // A borderless sprite is one quad that takes the fill amount directly. The rounded sprite size
    // serves only as a divisor here, and a sprite that rounds to 0 on either axis draws nothing.
    if (!hasBorder()) {
        const float w = std::round(s.GetRect().Width), h = std::round(s.GetRect().Height);
        if (w <= 0 || h <= 0) return;
        AddFilledQuad(vh, rect.x + rect.Width * padding.x / w, rect.y + rect.Height * padding.y / h,
                      rect.x + rect.Width * (w - padding.z) / w, rect.y + rect.Height * (h - padding.w) / h,
                      outer.XMin(), outer.YMin(), outer.XMax(), outer.YMax(), m_FillAmount);
        return;
    }

    const float tw = static_cast<float>(s.Texture()->Width()), th = static_cast<float>(s.Texture()->Height());
    const engine::Vector4 sb = s.Border();
    // Inset from the outer rectangle (not divided afresh), so that texel edges land where the engine's own
    // sliced images put them and the drawer samples the same rows.
    const engine::Rect inner = engine::Rect::MinMaxRect(outer.XMin() + sb.x / tw, outer.YMin() + sb.y / th,
                                                        outer.XMax() - sb.z / tw, outer.YMax() - sb.w / th);
    const float ppu = pixelsPerUnit();
    const engine::Vector4 border = FitBorders(sb / ppu, rect);
    padding = padding / ppu;

    // Grid lines, from low to high: the x values are column edges and the y values row edges. A
    // rect 100 wide with fitted borders 10 and 20 has columns at 0, 10, 80 and 100, before the
    // rect's origin is added. The texture coordinates in u pair with these by index.
    std::array<engine::Vector2, 4> p{engine::Vector2(padding.x, padding.y), engine::Vector2(border.x, border.y),
                                     engine::Vector2(rect.Width - border.z, rect.Height - border.w),
                                     engine::Vector2(rect.Width - padding.z, rect.Height - padding.w)};
    for (engine::Vector2& v : p) {
        v.x += rect.x;
        v.y += rect.y;
    }
    const std::array<engine::Vector2, 4> u{engine::Vector2(outer.XMin(), outer.YMin()),
                                           engine::Vector2(inner.XMin(), inner.YMin()),
                                           engine::Vector2(inner.XMax(), inner.YMax()),
                                           engine::Vector2(outer.XMax(), outer.YMax())};

    const bool alongX = m_FillDirection == FillDirection::Right || m_FillDirection == FillDirection::Left;
    const float start = alongX ? p[0].x : p[0].y;
    const float total = alongX ? p[3].x - p[0].x : p[3].y - p[0].y;
    // Scales positions along the fill axis to 0..1; a rect with no extent uses 1 instead of
    // dividing by zero.
    const float inv = total > 0 ? 1.0f / total : 1.0f;

    for (size_t c = 0; c < 3; ++c)
        for (size_t r = 0; r < 3; ++r) {
            if (!m_FillCenter && c == 1 && r == 1) continue;
            // The part of the 0..1 fill that this cell spans, measured from the edge where filling
            // begins. For Right with columns at 0, 10, 80 and 100 the spans are 0 to 0.1, 0.1 to
            // 0.8 and 0.8 to 1. A fill of 0.45 then draws the first column whole, the middle one
            // at (0.45 - 0.1) / 0.7 = 0.5, and skips the last. Left and Down mirror the spans,
            // hence the swapped edges.
            float sStart = 0, sEnd = 0;
            switch (m_FillDirection) {
            case FillDirection::Right:
                sStart = (p[c].x - start) * inv;
                sEnd = (p[c + 1].x - start) * inv;
                break;
            case FillDirection::Left:
                sStart = 1 - (p[c + 1].x - start) * inv;
                sEnd = 1 - (p[c].x - start) * inv;
                break;
            case FillDirection::Up:
                sStart = (p[r].y - start) * inv;
                sEnd = (p[r + 1].y - start) * inv;
                break;
            case FillDirection::Down:
                sStart = 1 - (p[r + 1].y - start) * inv;
                sEnd = 1 - (p[r].y - start) * inv;
                break;
            }
            if (sStart >= m_FillAmount) continue;
            // A cell of no length along the fill is whole once reached.
            const float local = sEnd > sStart ? (m_FillAmount - sStart) / (sEnd - sStart) : 1.0f;
            AddFilledQuad(vh, p[c].x, p[r].y, p[c + 1].x, p[r + 1].y, u[c].x, u[r].y, u[c + 1].x, u[r + 1].y,
                          local);
        }
}

// Moves the edge the fill is heading for and its texture coordinate by the same share, so the
// picture is cropped and not squeezed. For Right, a quad from 10 to 80 with fill 0.5 ends at 45,
// halfway through its texture span. A fill of 1 or more, as for cells already passed, leaves the
// quad whole.
void SlicedFilledImage::AddFilledQuad(engine::VertexHelper& vh, float xL, float yB, float xR, float yT, float uL,
                                      float vB, float uR, float vT, float fill) const {
    if (m_FillAmount < EmptyFill) return;
    if (fill < 1) {
        switch (m_FillDirection) {
        case FillDirection::Right:
            xR = xL + (xR - xL) * fill;
            uR = uL + (uR - uL) * fill;
            break;
        case FillDirection::Left:
            xL = xR - (xR - xL) * fill;
            uL = uR - (uR - uL) * fill;
            break;
        case FillDirection::Up:
            yT = yB + (yT - yB) * fill;
            vT = vB + (vT - vB) * fill;
            break;
        case FillDirection::Down:
            yB = yT - (yT - yB) * fill;
            vB = vT - (vT - vB) * fill;
            break;
        }
    }
    const engine::Color32 c = GetColor().ToBytes();
    // Indices count from the vertices already present, so quads accumulate in one mesh. Both
    // triangles run clockwise and share the diagonal from bottom left to top right; reordering the
    // vertices means reordering the indices.
    const int n = vh.CurrentVertCount();
    vh.AddVert({xL, yB, 0}, c, {uL, vB});
    vh.AddVert({xL, yT, 0}, c, {uL, vT});
    vh.AddVert({xR, yT, 0}, c, {uR, vT});
    vh.AddVert({xR, yB, 0}, c, {uR, vB});
    vh.AddTriangle(n, n + 1, n + 2);
    vh.AddTriangle(n + 2, n + 3, n);
}

engine::Vector4 SlicedFilledImage::FitBorders(engine::Vector4 border, const engine::Rect& adjusted) const {
    const engine::RectTransform* rt = GetRectTransform();
    const engine::Rect full = rt ? rt->GetRect() : adjusted;
    // x: left (x) and right (z); y: bottom (y) and top (w).
    const auto fit = [](float& low, float& high, float fullSize, float size) {
        // Borders follow any change of size that pixel adjustment made to the rect, in the same
        // ratio.
        if (fullSize != 0) {
            low *= size / fullSize;
            high *= size / fullSize;
        }
        const float sum = low + high;
        // When two opposite borders need more room than there is, both shrink by one factor until
        // they meet: 30 and 50 in a size of 40 become 15 and 25, leaving the middle empty.
        if (sum != 0 && size < sum) {
            low *= size / sum;
            high *= size / sum;
        }
    };
    fit(border.x, border.z, full.Width, adjusted.Width);
    fit(border.y, border.w, full.Height, adjusted.Height);
    return border;
}

// Each offset runs from minus half to plus half across the rect, so the middle stays put. With
// shearY at 45 degrees and a height of 20, the bottom edge moves 10 left and the top edge 10
// right.
void SlicedFilledImage::Shear(engine::VertexHelper& vh) const {
    const engine::RectTransform* rt = GetRectTransform();
    if (!rt) return;
    const engine::Rect r = rt->GetRect();
    if (r.Height <= 0 || r.Width <= 0) return;
    const float a = std::tan(shearY * DegToRad), b = std::tan(shearX * DegToRad);
    engine::UIVertex v;
    for (int i = 0; i < vh.CurrentVertCount(); ++i) {
        vh.PopulateUIVertex(v, i);
        // Both offsets are taken from the position before either move; reading the shifted x for
        // the vertical one would mix the two shears.
        const float x = v.Position.x, y = v.Position.y;
        v.Position.x = x + engine::Mathf::Lerp(-r.Height * a * 0.5f, r.Height * a * 0.5f,
                                               engine::Mathf::Clamp01((y - r.YMin()) / r.Height));
        v.Position.y = y + engine::Mathf::Lerp(-r.Width * b * 0.5f, r.Width * b * 0.5f,
                                               engine::Mathf::Clamp01((x - r.XMin()) / r.Width));
        vh.SetUIVertex(v, i);
    }
}

// The cheap answers come first: the base test, then a threshold that accepts everything or one
// above 1 that no alpha can reach. Only then is the point traced back to a texel.
bool SlicedFilledImage::Raycast(engine::Vector2 screenPoint, const engine::Camera* eventCamera) const {
    if (!engine::Graphic::Raycast(screenPoint, eventCamera)) return false;
    if (alphaHitTestMinimumThreshold <= 0) return true;
    if (alphaHitTestMinimumThreshold > 1) return false;
    const engine::Sprite* s = drawnSprite().get();
    if (!s) return true;

    const engine::RectTransform* rt = GetRectTransform();
    engine::Vector2 local;
    if (!rt || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, screenPoint, eventCamera,
                                                                                 local))
        return false;
    const engine::Rect rect = GetPixelAdjustedRect();
    // The local point is measured from the pivot; this shifts it to the lower left corner. With a
    // pivot of 0.5 and a width of 100, -20 becomes 30.
    local.x += rt->Pivot().x * rect.Width;
    local.y += rt->Pivot().y * rect.Height;

    // Through the nine-slice back to sprite pixels, per axis.
    const engine::Rect spriteRect = s->GetRect();
    const engine::Vector4 border = s->Border();
    const engine::Vector4 fitted = FitBorders(border / pixelsPerUnit(), rect);
    // Border zones keep their distance from their own end, and only the middle is rescaled. For
    // size 100, sprite size 50 and borders of 10 and 20 in both, 90 maps to 40, while 45 lies
    // halfway through the middle and maps to 20.
    const auto map = [](float v, float fittedLow, float fittedHigh, float size, float spriteSize, float low,
                        float high) {
        if (v <= fittedLow) return v;
        if (size - v <= fittedHigh) return v - (size - spriteSize);
        const float t = engine::Mathf::InverseLerp(fittedLow, size - fittedHigh, v);
        return engine::Mathf::Lerp(low, spriteSize - high, t);
    };
    local.x = map(local.x, fitted.x, fitted.z, rect.Width, spriteRect.Width, border.x, border.z);
    local.y = map(local.y, fitted.y, fitted.w, rect.Height, spriteRect.Height, border.y, border.w);

    const engine::Texture2D* texture = s->Texture().get();
    // With nothing to sample, the whole rect takes the pointer, and the error is logged for each
    // point that gets this far.
    if (!texture || spriteRect.Width <= 0 || spriteRect.Height <= 0) {
        engine::Log::Error("Using alphaHitTestMinimumThreshold greater than 0 on Image whose sprite texture "
                           "cannot be read. {} has no texture. Also make sure to disable sprite packing for "
                           "this sprite.",
                           Name());
        return true;
    }
    // Sprite pixels become texture coordinates: for a sprite 32 wide starting at 64 in a texture
    // 128 wide, its pixel 16 gives 80 / 128 = 0.625.
    const float u = engine::Mathf::Lerp(spriteRect.XMin(), spriteRect.XMax(), local.x / spriteRect.Width) /
                    static_cast<float>(texture->Width());
    const float v = engine::Mathf::Lerp(spriteRect.YMin(), spriteRect.YMax(), local.y / spriteRect.Height) /
                    static_cast<float>(texture->Height());
    switch (m_FillDirection) {
    case FillDirection::Right:
        if (u > m_FillAmount) return false;
        break;
    case FillDirection::Left:
        if (1 - u > m_FillAmount) return false;
        break;
    case FillDirection::Up:
        if (v > m_FillAmount) return false;
        break;
    case FillDirection::Down:
        if (1 - v > m_FillAmount) return false;
        break;
    }
    // An alpha equal to the threshold still counts as a hit.
    return texture->GetPixelBilinear(u, v).a >= alphaHitTestMinimumThreshold;
}
