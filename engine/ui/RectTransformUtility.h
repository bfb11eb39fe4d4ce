// Conversions between screen points and rect transforms. The camera is the canvas's event camera:
// nullptr for an overlay canvas, whose world units are screen pixels.
#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

struct RectTransformUtility {
    // The point of rect's plane under the screen point, in rect's local space; false when the view ray
    // runs parallel to the plane or the plane lies behind it.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* cam, Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* cam, Vector3& worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Camera* cam);
    static Vector2 WorldToScreenPoint(const Camera* cam, Vector3 worldPoint);
};

} // namespace engine
