#include "game/ui/widgets/PressedEventTrigger.h"

void PressedEventTrigger::Init() {
    isPressed = false;
}

void PressedEventTrigger::OnPointerDown(engine::PointerEventData& /*e*/) {
    isPressed = true;
}

void PressedEventTrigger::OnPointerUp(engine::PointerEventData& /*e*/) {
    isPressed = false;
    onPressedUp.Invoke();
}

void PressedEventTrigger::OnPointerExit(engine::PointerEventData& /*e*/) {
    isPressed = false;
}

// Once per frame, so the repeat rate follows the frame rate.
void PressedEventTrigger::Update() {
    if (isPressed) onPressed.Invoke();
}
