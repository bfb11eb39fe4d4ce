/*
 * Decides how canvases nest and keeps a root canvas fitted to its screen or camera. Nesting is not
 * stored: root, sorting and event camera queries each climb the object tree again, so their
 * answers follow enabling and reparenting at once. Enabling and disabling add the canvas to the UI
 * system and remove it. Placement acts on root canvases alone, settling the scale factor first
 * because the later size and scale are computed from it.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Mathf.h"
#include "engine/scene/Engine.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

// Starts at the parent object, so a canvas never finds itself. Disabled canvases and those on
// inactive objects are passed over, which makes a canvas beneath only such ones count as root.
Canvas* ParentCanvas(const Canvas& c) {
    for (const GameObject* o = c.GetGameObject().Parent(); o; o = o->Parent())
        for (const auto& comp : o->Components())
            if (auto* canvas = dynamic_cast<Canvas*>(comp.get());
                canvas && canvas->IsAlive() && canvas->Enabled() && o->ActiveInHierarchy())
                return canvas;
    return nullptr;
}

// Exact: a write of the same placement would mark the whole interface below dirty every frame.
bool Same(Vector3 a, Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
bool Same(Quaternion a, Quaternion b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

} // namespace

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) GetGameObject().AddComponent<RectTransform>();
    // Made here, outside any system's frame hook.
    UISystem::Instance();
    EventSystem::Instance();
}

void Canvas::OnEnable() {
    UISystem::Instance().AddCanvas(*this);
}

void Canvas::OnDisable() {
    UISystem::Instance().RemoveCanvas(*this);
}

// Adds the component when it is missing, so the reference is valid even before Awake has run.
RectTransform& Canvas::GetRectTransform() {
    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) rt = GetGameObject().AddComponent<RectTransform>();
    return *rt;
}

bool Canvas::IsRootCanvas() const {
    return ParentCanvas(*this) == nullptr;
}

Canvas* Canvas::RootCanvas() {
    Canvas* c = this;
    while (Canvas* p = ParentCanvas(*c))
        c = p;
    return c;
}

// Climbs until a canvas overrides or is root. With a root of order 5, a nested canvas of order 9
// yields 5 without OverrideSorting and 9 with it.
int Canvas::EffectiveSortingOrder() {
    if (OverrideSorting) return SortingOrder;
    Canvas* p = ParentCanvas(*this);
    return p ? p->EffectiveSortingOrder() : SortingOrder;
}

Camera* Canvas::EventCamera() const {
    const Canvas* root = this;
    while (const Canvas* p = ParentCanvas(*root))
        root = p;
    if (root->RenderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    if (Camera* cam = root->WorldCamera.Get()) return cam;
    return root->RenderMode == RenderMode::WorldSpace ? Camera::Main() : nullptr;
}

void Canvas::UpdatePlacement() {
    if (!IsRootCanvas()) return;
    const ApplicationInfo& app = Engine::Instance().GetApplication();
    const Vector2 screen(static_cast<float>(app.ScreenWidth), static_cast<float>(app.ScreenHeight));
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->Enabled()) {
        ScaleFactor = scaler->ComputeScaleFactor(screen);
        ReferencePixelsPerUnit = scaler->ReferencePixelsPerUnit;
    }
    // The sizes below are divided by this factor, so zero or less becomes 1.
    if (ScaleFactor <= 0) ScaleFactor = 1.0f;
    if (RenderMode == RenderMode::WorldSpace) return;

    RectTransform& rt = GetRectTransform();
    Camera* cam = RenderMode == RenderMode::ScreenSpaceCamera ? WorldCamera.Get() : nullptr;
    rt.SetAnchors(Vector2::Zero(), Vector2::Zero());
    rt.SetPivot({0.5f, 0.5f});
    if (!cam) {
        // Overlay: one canvas world unit per screen pixel, origin at the lower-left corner.
        Transform& t = GetTransform();
        if (!Same(t.LocalRotation(), Quaternion::Identity())) t.SetLocalRotation(Quaternion::Identity());
        // Scale and size cancel out: a 1920x1080 screen at factor 2 gives a 960x540 canvas scaled
        // by 2, centred at (960, 540).
        const Vector3 scale(ScaleFactor, ScaleFactor, ScaleFactor);
        if (!Same(t.LocalScale(), scale)) t.SetLocalScale(scale);
        rt.SetSizeDelta(screen / ScaleFactor);
        rt.SetAnchoredPosition3D({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
        return;
    }
    const Rect pixels = cam->PixelRect();
    // An empty camera rectangle falls back to the screen size, which keeps the division by height
    // below from dividing by zero.
    const float height = pixels.Height > 0 ? pixels.Height : screen.y;
    const float width = pixels.Width > 0 ? pixels.Width : screen.x;
    const float viewHeight =
        cam->Orthographic() ? 2.0f * cam->OrthographicSize()
                            : 2.0f * PlaneDistance * Mathf::Tan(cam->FieldOfView() * 0.5f * Mathf::Deg2Rad);
    const float unitsPerPixel = viewHeight / height;
    const Vector3 centre =
        cam->ScreenToWorldPoint({pixels.x + width * 0.5f, pixels.y + height * 0.5f, PlaneDistance});
    Transform& t = GetTransform();
    const Quaternion rotation = cam->GetTransform().Rotation();
    if (!Same(t.Rotation(), rotation.Normalized())) t.SetRotation(rotation);
    // An orthographic size of 5 over 1000 pixels gives 0.01 units per pixel; at factor 2 the scale
    // is 0.02 and the canvas 500 units high, filling the 10-unit view.
    const float s = unitsPerPixel * ScaleFactor;
    if (!Same(t.LocalScale(), Vector3(s, s, s))) t.SetLocalScale({s, s, s});
    rt.SetSizeDelta(Vector2(width, height) / ScaleFactor);
    if (!Same(t.Position(), centre)) t.SetPosition(centre);
    rt.Reapply();
}

void Canvas::ForceUpdateCanvases() {
    UISystem::Instance().Refresh();
}

} // namespace engine
