/*
 * Turns a pointer's screen position into a stick value and moves the knob to match. Start centres
 * the ring's pivot and the knob's anchors, which the drag arithmetic relies on. A press is handled
 * as a drag, so the stick reacts before the finger moves. Each drag recomputes input_ from the
 * pointer position alone, Direction reads it with optional snapping, and release zeroes it.
 */
#include "engine/ui/Joystick.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

namespace engine {

void Joystick::SetHandleRange(float v) {
    handleRange_ = std::abs(v);
}

void Joystick::SetDeadZone(float v) {
    deadZone_ = std::abs(v);
}

Canvas* Joystick::GetCanvas() const {
    return GetComponentInParent<Canvas>();
}

const Camera* Joystick::EventCamera() const {
    const Canvas* c = GetCanvas();
    return c ? c->EventCamera() : nullptr;
}

void Joystick::Start() {
    SetHandleRange(handleRange_);
    SetDeadZone(deadZone_);
    if (!GetCanvas()) Log::Error("Joystick on \"{}\" is not under a canvas", Name());
    const Vector2 centre(0.5f, 0.5f);
    if (RectTransform* bg = Background.Get()) bg->SetPivot(centre);
    // Anchoring the knob at the ring's centre makes anchored position zero its rest point, so the
    // drag and release handlers can write plain offsets from the centre.
    if (RectTransform* h = Knob.Get()) {
        h->SetAnchors(centre, centre);
        h->SetPivot(centre);
        h->SetAnchoredPosition(Vector2::Zero());
    }
}

void Joystick::OnPointerDown(PointerEventData& e) {
    OnDrag(e);
}

void Joystick::OnDrag(PointerEventData& e) {
    RectTransform* bg = Background.Get();
    if (!bg) return;
    const Camera* cam = EventCamera();
    // The transform's position is the ring's pivot, which is its middle only because Start put it
    // there.
    const Vector2 centre = RectTransformUtility::WorldToScreenPoint(cam, bg->GetTransform().Position());
    const Vector2 radius = bg->GetRect().Size() * 0.5f;
    // Screen pixels per ring unit: the ring's world scale (canvas scale included) as seen on screen.
    const Vector2 edge =
        RectTransformUtility::WorldToScreenPoint(cam, bg->GetTransform().TransformPoint({1, 0, 0}));
    const float k = (edge - centre).Magnitude();
    const Vector2 pixelsPerUnit(k, k);
    if (radius.x <= 0 || radius.y <= 0 || pixelsPerUnit.x <= 0) {
        input_ = Vector2::Zero();
        return;
    }
    // With a radius of 100 units at 2 pixels per unit, a finger 100 pixels right of the centre
    // gives x = 0.5.
    input_ = (e.Position - centre) / Vector2::Scale(radius, pixelsPerUnit);
    // The blocked axis goes before the magnitude is taken: in Horizontal mode an offset of (1, 3)
    // keeps x = 1, where clamping first would leave about 0.32.
    FormatInput();
    HandleInput(input_.Magnitude(), input_.Normalized(), radius, cam);
    // Uses input_ as HandleInput left it. The handle range scales only the knob's travel, not the
    // value reported.
    if (RectTransform* h = Knob.Get()) h->SetAnchoredPosition(Vector2::Scale(input_, radius) * handleRange_);
}

// A magnitude equal to the dead zone still counts as inside it. Values beyond it are not rescaled,
// so with a dead zone of 0.2 the output starts just above 0.2 rather than at 0.
void Joystick::HandleInput(float magnitude, Vector2 normalised, Vector2 /*radius*/, const Camera* /*cam*/) {
    if (magnitude > deadZone_) {
        if (magnitude > 1) input_ = normalised;
    } else {
        input_ = Vector2::Zero();
    }
}

void Joystick::FormatInput() {
    if (AxisMode == AxisOptions::Horizontal)
        input_ = {input_.x, 0.0f};
    else if (AxisMode == AxisOptions::Vertical)
        input_ = {0.0f, input_.y};
}

float Joystick::SnapFloat(float value, AxisOptions snapAxis) const {
    if (value == 0) return value;
    if (AxisMode == AxisOptions::Both) {
        // Measured from straight up, so an axis snaps to 0 when the stick points within 22.5
        // degrees of the other axis. An input of (0.3, 0.9) lies about 18 degrees from up and
        // snaps to (0, 1).
        const float angle = Vector2::Angle(input_, Vector2::Up());
        if (snapAxis == AxisOptions::Horizontal) {
            if (angle < 22.5f || angle > 157.5f) return 0;
            return value > 0 ? 1.0f : -1.0f;
        }
        if (angle > 67.5f && angle < 112.5f) return 0;
        return value > 0 ? 1.0f : -1.0f;
    }
    return value > 0 ? 1.0f : (value < 0 ? -1.0f : 0.0f);
}

Vector2 Joystick::Direction() const {
    const Vector2 v(SnapX ? SnapFloat(input_.x, AxisOptions::Horizontal) : input_.x,
                    SnapY ? SnapFloat(input_.y, AxisOptions::Vertical) : input_.y);
    return Vector2::ClampMagnitude(v, 1.0f);
}

void Joystick::OnPointerUp(PointerEventData&) {
    input_ = Vector2::Zero();
    if (RectTransform* h = Knob.Get()) h->SetAnchoredPosition(Vector2::Zero());
}

Vector2 Joystick::ScreenPointToAnchoredPosition(Vector2 screenPosition) const {
    const RectTransform* base = GetComponent<RectTransform>();
    const RectTransform* bg = Background.Get();
    Vector2 local;
    if (!base || !bg ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(*base, screenPosition, EventCamera(),
                                                                  local))
        return Vector2::Zero();
    // The background's anchor point within this rect, in this rect's local space.
    const Rect area = base->GetRect();
    // Takes the background's anchors as coinciding, since only the maximum is read. In a 400 by
    // 300 rect with a centred pivot and anchors at (0, 0), the local point (0, 0) becomes (200,
    // 150).
    const Vector2 anchor = area.Position() + Vector2::Scale(area.Size(), bg->AnchorMax());
    return local - anchor;
}

} // namespace engine
