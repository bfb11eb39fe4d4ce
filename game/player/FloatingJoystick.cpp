/*
 * Shows and hides the stick's ring around the base joystick's own touch handling. A press places
 * the ring, shows it and then passes the event on; a lift hides it first, and disabling the
 * component is turned into a lift.
 */
#include "game/player/FloatingJoystick.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

void FloatingJoystick::SetActiveJoyStick(bool on) {
    if (engine::RectTransform* ring = Background.Get()) ring->GetGameObject().SetActive(on);
}

bool FloatingJoystick::IsActiveJoyStick() const {
    const engine::RectTransform* ring = Background.Get();
    // Hidden parents count too, so a ring switched on inside a hidden screen reports false.
    return ring && ring->GetGameObject().ActiveInHierarchy();
}

engine::Vector3 FloatingJoystick::GetJoyStickWorldPosition() const {
    const engine::RectTransform* ring = Background.Get();
    return ring ? ring->GetTransform().Position() : engine::Vector3::Zero();
}

void FloatingJoystick::Start() {
    Joystick::Start();
    SetActiveJoyStick(false);
}

void FloatingJoystick::OnPointerDown(engine::PointerEventData& e) {
    // Placed while still hidden, so the ring does not appear for a moment at the last touch.
    if (engine::RectTransform* ring = Background.Get())
        ring->SetAnchoredPosition(ScreenPointToAnchoredPosition(e.Position));
    SetActiveJoyStick(true);
    Joystick::OnPointerDown(e);
}

void FloatingJoystick::OnPointerUp(engine::PointerEventData& e) {
    SetActiveJoyStick(false);
    Joystick::OnPointerUp(e);
}

void FloatingJoystick::OnDisable() {
    engine::PointerEventData lifted;
    OnPointerUp(lifted);
}
