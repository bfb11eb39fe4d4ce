// A view into the world: perspective or orthographic projection, the layers it shows, and the
// conversions between world, viewport (0..1 across the camera's rect) and screen pixels. Screen and
// viewport points carry in z the distance in front of the camera along its forward axis; screen y
// grows upwards from the bottom edge.
#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"
#include "engine/render/Ray.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    // First enabled camera on an active object tagged "MainCamera", in the order they were enabled.
    static Camera* Main();
    // Enabled cameras on active objects, in the order they were enabled.
    static std::vector<Camera*> AllCameras();
    static int AllCamerasCount();
    // allCameras sorted by depth (lowest first, ties keep their order): the order they draw in.
    static std::vector<Camera*> CamerasInDrawOrder();

    bool Orthographic() const { return orthographic_; }
    void SetOrthographic(bool o) { orthographic_ = o; }
    // Vertical field of view in degrees, kept within [1e-5, 179].
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    // Half the vertical size of the orthographic view, in world units.
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float s) { orthographicSize_ = s; }
    float NearClipPlane() const { return near_; }
    void SetNearClipPlane(float n) { near_ = n; }
    float FarClipPlane() const { return far_; }
    void SetFarClipPlane(float f) { far_ = f; }
    uint32_t CullingMask() const { return cullingMask_; }
    void SetCullingMask(uint32_t mask) { cullingMask_ = mask; }
    // True when the camera shows objects of that layer.
    bool ShowsLayer(int layer) const;
    Color BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color c) { backgroundColor_ = c; }
    CameraClearFlags ClearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags f) { clearFlags_ = f; }
    float Depth() const { return depth_; }
    void SetDepth(float d) { depth_ = d; }
    // A full-screen darkening of what this camera draws: 1 normal, 0 black (what a camera fade drives).
    float Brightness() const { return brightness_; }
    void SetBrightness(float b) { brightness_ = b > 1.0f ? 1.0f : (b > 0.0f ? b : 0.0f); }

    // The part of the screen it draws to, normalised (default the whole screen).
    Rect GetRect() const { return rect_; }
    void SetRect(Rect r) { rect_ = r; }
    // The same in pixels of the application's screen.
    Rect PixelRect() const;
    void SetPixelRect(Rect pixels);
    int PixelWidth() const;
    int PixelHeight() const;
    // Width over height of the pixel rect, unless set explicitly.
    float Aspect() const;
    void SetAspect(float a) { aspect_ = a; }
    void ResetAspect() { aspect_.reset(); }

    // World to camera space (camera at the origin looking down +z; the object's scale is ignored).
    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 CameraToWorldMatrix() const;
    Matrix4x4 ProjectionMatrix() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane through the screen point (z is ignored).
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;
    // False only when the box lies wholly outside one side of the view volume (between the near and
    // far planes); a box across a corner may still count as seen.
    bool IsInView(const Bounds& worldBounds) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    // Half extents of the view at distance 1 (perspective) or of the orthographic box.
    Vector2 HalfExtents(float distance) const;

    bool orthographic_ = false;
    float fieldOfView_ = 60.0f;
    float orthographicSize_ = 5.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    uint32_t cullingMask_ = 0xffffffffu;
    Color backgroundColor_ = Color(0.19f, 0.3f, 0.47f, 0.0f);
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    float depth_ = 0.0f;
    float brightness_ = 1.0f;
    Rect rect_ = Rect(0.0f, 0.0f, 1.0f, 1.0f);
    std::optional<float> aspect_;
};

} // namespace engine
