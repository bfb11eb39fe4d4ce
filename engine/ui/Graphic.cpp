/*
 * Holds the state every drawn element shares: its colour, a cached mesh and a fading tint. Setters
 * only mark the mesh dirty, and GetMesh rebuilds it on demand through the virtual OnPopulateMesh.
 * The tint stays out of the mesh and reaches the drawer through DrawMultiplier, so a fade causes
 * no rebuild.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
size_t liveGraphics = 0;
}

Graphic::Graphic() {
    ++liveGraphics;
}

Graphic::~Graphic() {
    --liveGraphics;
}

size_t Graphic::LiveCount() {
    return liveGraphics;
}

void Graphic::SetColor(Color c) {
    if (c == color_) return;
    color_ = c;
    SetVerticesDirty();
}

RectTransform* Graphic::GetRectTransform() const {
    return GetComponent<RectTransform>();
}

Canvas* Graphic::GetCanvas() const {
    // The walk starts at the object itself, and disabled canvases are passed over in favour of one
    // further up.
    for (const GameObject* o = &GetGameObject(); o; o = o->Parent())
        for (const auto& c : o->Components())
            if (auto* canvas = dynamic_cast<Canvas*>(c.get());
                canvas && canvas->IsAlive() && canvas->Enabled())
                return canvas;
    return nullptr;
}

const UIMesh& Graphic::GetMesh() {
    const RectTransform* rt = GetRectTransform();
    const uint64_t version = rt ? rt->Version() : 0;
    // Resizing does not set the dirty flag; the rect transform's version number reveals it. The
    // version is stored after a rebuild so that the next call can return the cached mesh.
    if (verticesDirty_ || version != meshRectVersion_) {
        scratch_.Clear();
        OnPopulateMesh(scratch_);
        scratch_.FillMesh(mesh_);
        verticesDirty_ = false;
        meshRectVersion_ = version;
    }
    return mesh_;
}

Rect Graphic::GetPixelAdjustedRect() const {
    const RectTransform* rt = GetRectTransform();
    return rt ? rt->GetRect() : Rect();
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    const Rect r = GetPixelAdjustedRect();
    const Color32 c = color_.ToBytes();
    vh.AddVert({r.XMin(), r.YMin(), 0}, c, {0, 0});
    vh.AddVert({r.XMin(), r.YMax(), 0}, c, {0, 1});
    vh.AddVert({r.XMax(), r.YMax(), 0}, c, {1, 1});
    vh.AddVert({r.XMax(), r.YMin(), 0}, c, {1, 0});
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

// The caller has already tested the rect, so only the canvas groups are asked.
bool Graphic::Raycast(Vector2 /*screenPoint*/, const Camera* /*eventCamera*/) const {
    return CanvasGroup::GroupsBlockRaycasts(GetGameObject());
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    // Without useAlpha the present alpha becomes the target's, so it stays constant through the
    // fade.
    if (!useAlpha) target.a = tint_.a;
    if (duration <= 0) {
        // Both ends are set along with the tint, and a zero duration marks that no fade is
        // running.
        tint_ = tintFrom_ = tintTo_ = target;
        tintDuration_ = tintElapsed_ = 0;
        return;
    }
    if (target == tintTo_ && tintDuration_ > 0) return; // already heading there
    // Starting from the tint as it stands keeps an interrupted fade from jumping.
    tintFrom_ = tint_;
    tintTo_ = target;
    tintDuration_ = duration;
    tintElapsed_ = 0;
    tintUnscaled_ = ignoreTimeScale;
    UISystem::Instance().TrackTint(*this);
}

void Graphic::AdvanceTint(float unscaledDt, float scaledDt) {
    if (tintDuration_ <= 0) return;
    tintElapsed_ += tintUnscaled_ ? unscaledDt : scaledDt;
    // Fading from 1 to 0 over 0.2 seconds, 0.05 elapsed gives t = 0.25 and a value of 0.75.
    const float t = tintElapsed_ / tintDuration_;
    if (t >= 1) {
        tint_ = tintTo_;
        tintDuration_ = 0;
    } else {
        tint_ = Color::Lerp(tintFrom_, tintTo_, t);
    }
}

Color Graphic::DrawMultiplier() const {
    Color m = tint_;
    m.a *= CanvasGroup::GroupAlpha(GetGameObject());
    return m;
}

} // namespace engine
