#include "engine/ui/Canvas.h"

#include "engine/core/Mathf.h"
#include "engine/scene/Engine.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

Canvas* ParentCanvas(const Canvas& c) {
    for (const GameObject* o = c.gameObject().Parent(); o; o = o->Parent())
        for (const auto& comp : o->Components())
            if (auto* canvas = dynamic_cast<Canvas*>(comp.get());
                canvas && canvas->IsAlive() && canvas->enabled() && o->activeInHierarchy())
                return canvas;
    return nullptr;
}

} // namespace

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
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

RectTransform& Canvas::rectTransform() {
    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) rt = gameObject().AddComponent<RectTransform>();
    return *rt;
}

bool Canvas::isRootCanvas() const {
    return ParentCanvas(*this) == nullptr;
}

Canvas* Canvas::rootCanvas() {
    Canvas* c = this;
    while (Canvas* p = ParentCanvas(*c))
        c = p;
    return c;
}

int Canvas::EffectiveSortingOrder() {
    if (overrideSorting) return sortingOrder;
    Canvas* p = ParentCanvas(*this);
    return p ? p->EffectiveSortingOrder() : sortingOrder;
}

Camera* Canvas::EventCamera() const {
    const Canvas* root = this;
    while (const Canvas* p = ParentCanvas(*root))
        root = p;
    if (root->renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    if (Camera* cam = root->worldCamera.Get()) return cam;
    return root->renderMode == RenderMode::WorldSpace ? Camera::main() : nullptr;
}

void Canvas::UpdatePlacement() {
    if (!isRootCanvas()) return;
    const ApplicationInfo& app = Engine::Current().application();
    const Vector2 screen(static_cast<float>(app.ScreenWidth), static_cast<float>(app.ScreenHeight));
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled()) {
        scaleFactor = scaler->ComputeScaleFactor(screen);
        referencePixelsPerUnit = scaler->referencePixelsPerUnit;
    }
    if (scaleFactor <= 0) scaleFactor = 1.0f;
    if (renderMode == RenderMode::WorldSpace) return;

    RectTransform& rt = rectTransform();
    Camera* cam = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr;
    rt.SetAnchors(Vector2::Zero(), Vector2::Zero());
    rt.SetPivot({0.5f, 0.5f});
    if (!cam) {
        // Overlay: one canvas world unit per screen pixel, origin at the lower-left corner.
        transform().SetLocalRotation(Quaternion::Identity());
        transform().SetLocalScale({scaleFactor, scaleFactor, scaleFactor});
        rt.SetSizeDelta(screen / scaleFactor);
        rt.SetAnchoredPosition3D({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
        return;
    }
    const Rect pixels = cam->pixelRect();
    const float height = pixels.height > 0 ? pixels.height : screen.y;
    const float width = pixels.width > 0 ? pixels.width : screen.x;
    const float viewHeight =
        cam->orthographic() ? 2.0f * cam->orthographicSize()
                            : 2.0f * planeDistance * Mathf::Tan(cam->fieldOfView() * 0.5f * Mathf::Deg2Rad);
    const float unitsPerPixel = viewHeight / height;
    const Vector3 centre =
        cam->ScreenToWorldPoint({pixels.x + width * 0.5f, pixels.y + height * 0.5f, planeDistance});
    transform().SetRotation(cam->transform().rotation());
    const float s = unitsPerPixel * scaleFactor;
    transform().SetLocalScale({s, s, s});
    rt.SetSizeDelta(Vector2(width, height) / scaleFactor);
    transform().SetPosition(centre);
    rt.Reapply();
}

void Canvas::ForceUpdateCanvases() {
    UISystem::Instance().Refresh();
}

} // namespace engine
