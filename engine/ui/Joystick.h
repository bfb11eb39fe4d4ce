// On-screen stick: a background ring and a handle under a touch area (this object's rect). Pointer
// down and drag move the handle towards the finger within the ring; the values are the handle's
// offset over the ring's radius, inside the unit circle (snapped ones too, so a diagonal is never
// longer than a straight push). Games derive from it (a floating stick, say).
#pragma once

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

class Joystick : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    enum class AxisOptions { Both, Horizontal, Vertical };

    // The ring (a child of this object) and the handle (a child of the ring).
    Handle<RectTransform> Background;
    Handle<RectTransform> Knob;

    float HandleRange() const { return handleRange_; }
    void SetHandleRange(float v);
    float DeadZone() const { return deadZone_; }
    void SetDeadZone(float v);
    AxisOptions AxisMode = AxisOptions::Both;
    // Round a value to -1, 0 or 1 (by the 22.5-degree sectors).
    bool SnapX = false;
    bool SnapY = false;

    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }
    Vector2 Direction() const;

    void Start() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

protected:
    // Input from the offset's magnitude and direction: zero inside the dead zone, clamped to the ring.
    virtual void HandleInput(float magnitude, Vector2 normalised, Vector2 radius, const Camera* cam);
    // A screen point as an anchored position of the background within this object's rect.
    Vector2 ScreenPointToAnchoredPosition(Vector2 screenPosition) const;
    Canvas* GetCanvas() const;
    const Camera* EventCamera() const;

    Vector2 input_;

private:
    void FormatInput();
    float SnapFloat(float value, AxisOptions snapAxis) const;

    float handleRange_ = 1.0f;
    float deadZone_ = 0.0f;
};

} // namespace engine
