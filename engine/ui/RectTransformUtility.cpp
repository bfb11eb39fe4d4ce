/*
 * Converts between screen pixels and a rectangle's plane by casting a ray through the screen point
 * and intersecting it with that plane. The world-point conversion finds the hit, the local-point
 * one moves it into the rect's space, and the containment test compares it with the rectangle
 * there. A miss passes up the chain as false, with the output argument left unwritten.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* cam, Vector3& worldPoint) {
    Ray ray;
    if (cam) {
        ray = cam->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
    } else {
        // The ray starts at z = -1000 and runs straight along z, so an unrotated canvas at z = 0
        // is hit at t = 1000 with x and y unchanged.
        ray = Ray({screenPoint.x, screenPoint.y, -1000.0f}, Vector3::Forward());
    }
    const Vector3 normal = rect.GetTransform().Rotation() * Vector3::Back();
    const Vector3 origin = rect.GetTransform().Position();
    const float denom = Vector3::Dot(ray.Direction, normal);
    // Close to zero the ray is parallel to the plane, and the division below would give a huge or
    // infinite t.
    if (std::abs(denom) < 1e-6f) return false;
    const float t = Vector3::Dot(origin - ray.Origin, normal) / denom;
    // A plane behind the camera is not under the screen point.
    if (t < 0) return false;
    worldPoint = ray.GetPoint(t);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* cam, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, cam, world)) return false;
    const Vector3 local = rect.GetTransform().InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* cam) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, cam, local) && rect.GetRect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, Vector3 worldPoint) {
    if (!cam) return {worldPoint.x, worldPoint.y};
    const Vector3 s = cam->WorldToScreenPoint(worldPoint);
    return {s.x, s.y};
}

} // namespace engine
