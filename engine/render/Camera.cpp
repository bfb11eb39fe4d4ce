/*
 * Converts points between world, viewport and screen space, and tests which boxes a camera can
 * see. World points pass through camera space, where z is the depth along the view direction, then
 * to the viewport, where 0 to 1 spans the view, and then to pixels through PixelRect. HalfExtents
 * gives the size of the view at a depth and serves both directions as well as the visibility test.
 * Cameras join the list in RenderSettings when enabled and leave it when disabled.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderSettings.h"
#include "engine/scene/Engine.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float MinDepth = 1e-6f;

// Keeps the sign while moving the depth away from 0, so the viewport division stays finite. Points
// behind the camera keep a negative depth and come out mirrored; callers can tell them by the z of
// the result.
float SafeDepth(float z) {
    if (std::fabs(z) >= MinDepth) return z;
    return z < 0.0f ? -MinDepth : MinDepth;
}
} // namespace

Camera* Camera::Main() {
    return RenderSettings::Instance().FindCamera(
        [](const Camera& c) { return c.IsActiveAndEnabled() && c.CompareTag("MainCamera"); });
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> out;
    for (Camera* c : RenderSettings::Instance().Cameras())
        if (c->IsActiveAndEnabled()) out.push_back(c);
    return out;
}

int Camera::AllCamerasCount() {
    return static_cast<int>(AllCameras().size());
}

std::vector<Camera*> Camera::CamerasInDrawOrder() {
    auto cams = AllCameras();
    // A stable sort, so cameras of equal depth keep their order in RenderSettings.
    std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->Depth() < b->Depth(); });
    return cams;
}

void Camera::OnEnable() {
    RenderSettings::Instance().AddCamera(*this);
}

void Camera::OnDisable() {
    RenderSettings::Instance().RemoveCamera(*this);
}

void Camera::SetFieldOfView(float degrees) {
    // The upper limit stays below 180 degrees, where the tangent of the half angle has no finite
    // value.
    fieldOfView_ = std::isfinite(degrees) ? Mathf::Clamp(degrees, 1e-5f, 179.0f) : 60.0f;
}

bool Camera::ShowsLayer(int layer) const {
    // The range test comes first because shifting by a negative or too large count is undefined. A
    // mask of 5 shows layers 0 and 2.
    return layer >= 0 && layer < 32 && ((cullingMask_ >> layer) & 1u) != 0;
}

Rect Camera::PixelRect() const {
    const auto& app = Engine::Instance().GetApplication();
    const float w = static_cast<float>(app.ScreenWidth), h = static_cast<float>(app.ScreenHeight);
    return {rect_.x * w, rect_.y * h, rect_.Width * w, rect_.Height * h};
}

void Camera::SetPixelRect(Rect pixels) {
    const auto& app = Engine::Instance().GetApplication();
    // A screen size of 0 counts as 1 to avoid dividing by zero.
    const float w = static_cast<float>(std::max(app.ScreenWidth, 1));
    const float h = static_cast<float>(std::max(app.ScreenHeight, 1));
    rect_ = {pixels.x / w, pixels.y / h, pixels.Width / w, pixels.Height / h};
}

int Camera::PixelWidth() const {
    return static_cast<int>(std::lround(PixelRect().Width));
}

int Camera::PixelHeight() const {
    return static_cast<int>(std::lround(PixelRect().Height));
}

float Camera::Aspect() const {
    if (aspect_) return *aspect_;
    const Rect r = PixelRect();
    return r.Height > 0.0f && r.Width > 0.0f ? r.Width / r.Height : 1.0f;
}

Matrix4x4 Camera::CameraToWorldMatrix() const {
    // Uses unit scale, so scaling the object does not change what the camera sees.
    return Matrix4x4::TRS(GetTransform().Position(), GetTransform().Rotation(), Vector3::One());
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    return CameraToWorldMatrix().Inverse();
}

Matrix4x4 Camera::ProjectionMatrix() const {
    if (orthographic_) {
        const float h = orthographicSize_, w = orthographicSize_ * Aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, near_, far_);
    }
    return Matrix4x4::Perspective(fieldOfView_, Aspect(), near_, far_);
}

// Half the width and height of the view at that distance. With a 90 degree field of view and an
// aspect of 2, distance 10 gives 20 by 10. An orthographic view ignores the distance.
Vector2 Camera::HalfExtents(float distance) const {
    if (orthographic_) return {orthographicSize_ * Aspect(), orthographicSize_};
    const float halfH = distance * std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    return {halfH * Aspect(), halfH};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 v = WorldToCameraMatrix().MultiplyPoint3x4(world);
    const Vector2 half = HalfExtents(orthographic_ ? 1.0f : SafeDepth(v.z));
    if (half.x == 0.0f || half.y == 0.0f) return {0.5f, 0.5f, v.z};
    // Maps -half to 0 and +half to 1: with a half width of 10, x = 5 gives 0.75.
    return {0.5f + 0.5f * v.x / half.x, 0.5f + 0.5f * v.y / half.y, v.z};
}

// Here z is the depth in front of the camera, not a 0 to 1 value. In perspective a z of 0 gives
// the camera's own position for every x and y.
Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector2 half = HalfExtents(viewport.z);
    const Vector3 local((viewport.x * 2.0f - 1.0f) * half.x, (viewport.y * 2.0f - 1.0f) * half.y, viewport.z);
    return CameraToWorldMatrix().MultiplyPoint3x4(local);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect r = PixelRect();
    return {r.x + viewport.x * r.Width, r.y + viewport.y * r.Height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect r = PixelRect();
    const float w = r.Width != 0.0f ? r.Width : 1.0f, h = r.Height != 0.0f ? r.Height : 1.0f;
    return {(screen.x - r.x) / w, (screen.y - r.y) / h, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    const Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, near_});
    if (orthographic_) return Ray(onNear, GetTransform().Forward());
    // A second point one unit deeper gives the direction, which differs for each viewport point in
    // perspective. In an orthographic view all rays are parallel to the forward axis.
    const Vector3 far = ViewportToWorldPoint({viewport.x, viewport.y, near_ + 1.0f});
    return Ray(onNear, far - onNear);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

// Answers false only when all eight corners lie outside the same side. A box beyond a corner of
// the view can have its corners split between two sides and still count as in view.
bool Camera::IsInView(const Bounds& b) const {
    const Matrix4x4 toCamera = WorldToCameraMatrix();
    // Count, for each of the six sides, the corners outside it.
    int outside[6] = {};
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the corner: 5 takes the maximum x, minimum y and maximum z.
        const Vector3 corner(i & 1 ? b.Max().x : b.Min().x, i & 2 ? b.Max().y : b.Min().y,
                             i & 4 ? b.Max().z : b.Min().z);
        const Vector3 v = toCamera.MultiplyPoint3x4(corner);
        // Behind the camera a negative depth would give negative extents and turn the side tests
        // round, so the depth stops at 0.
        const Vector2 half = HalfExtents(orthographic_ ? 1.0f : std::max(v.z, 0.0f));
        outside[0] += v.x < -half.x;
        outside[1] += v.x > half.x;
        outside[2] += v.y < -half.y;
        outside[3] += v.y > half.y;
        outside[4] += v.z < near_;
        outside[5] += v.z > far_;
    }
    return std::none_of(std::begin(outside), std::end(outside), [](int n) { return n == 8; });
}

} // namespace engine
