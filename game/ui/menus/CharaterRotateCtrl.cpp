/*
 * Spins a target endlessly with a looping tween until a press, then turns it by hand. OnSetTarget
 * starts the spin, OnPointerDown kills it and records the touch, and OnDrag measures each move
 * from that recorded position. Only another OnSetTarget starts the spin again.
 */
#include "game/ui/menus/CharaterRotateCtrl.h"

#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"

#include <cmath>

void CharaterRotateCtrl::OnSetTarget(engine::Transform* target) {
    rotateTarget_ = target;
    if (!target) return;
    engine::Tween::KillAll(*target);
    const float yaw = target->EulerAngles().y;
    engine::Tween::LocalRotate(*target, {0.0f, yaw + 360.0f, 0.0f}, SpinSeconds, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
}

void CharaterRotateCtrl::OnPointerDown(engine::PointerEventData& e) {
    if (engine::Transform* target = rotateTarget_.Get()) engine::Tween::KillAll(*target);
    lastPointerPosition_ = e.Position;
}

void CharaterRotateCtrl::OnDrag(engine::PointerEventData& e) {
    engine::Transform* target = rotateTarget_.Get();
    if (!target) return;
    // Dragging from x 300 to 280 gives dx -20, which at a Sensivility of 0.5 adds 10 degrees of
    // yaw.
    const float dx = e.Position.x - lastPointerPosition_.x;
    if (dx == 0.0f) return;
    engine::Vector3 angles = target->LocalEulerAngles();
    // Moving left (the old x is greater) turns the yaw up.
    angles.y += dx < 0.0f ? Sensivility * std::fabs(dx) : -Sensivility * std::fabs(dx);
    target->SetLocalEulerAngles(angles);
    lastPointerPosition_ = e.Position;
}
