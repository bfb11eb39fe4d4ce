// The root of a user-interface tree: where it is drawn (over the screen, in front of a camera, or in
// the world), its scale factor and its sort order among canvases.
#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
public:
    engine::RenderMode RenderMode = RenderMode::ScreenSpaceOverlay;
    // The camera of a ScreenSpaceCamera canvas (without one it draws as an overlay), or the event
    // camera of a world-space canvas.
    Handle<Camera> WorldCamera;
    // Distance in front of the camera of a ScreenSpaceCamera canvas.
    float PlaneDistance = 100.0f;
    int SortingOrder = 0;
    // A nested canvas sorts on its own order only when this is set; otherwise it draws with its parent.
    bool OverrideSorting = false;
    // Screen pixels per canvas unit; the canvas scaler sets it.
    float ScaleFactor = 1.0f;
    // Sprite pixels that make one canvas unit at scale 1.
    float ReferencePixelsPerUnit = 100.0f;

    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    // The order used among canvases: its own when root or overriding, else its parent canvas's.
    int EffectiveSortingOrder();
    // The camera screen points are converted with: none for overlays (screen pixels are canvas world
    // units), the world camera otherwise.
    Camera* EventCamera() const;
    RectTransform& GetRectTransform();

    // Places a root canvas over the screen or in front of its camera, and lays out its tree.
    void UpdatePlacement();
    // Brings every canvas's layout up to date now (normally done at the start of each frame and
    // before drawing).
    static void ForceUpdateCanvases();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
