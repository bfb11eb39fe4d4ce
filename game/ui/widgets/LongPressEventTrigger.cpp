#include "game/ui/widgets/LongPressEventTrigger.h"

#include "engine/scene/Time.h"

void LongPressEventTrigger::OnPointerDown(engine::PointerEventData& /*e*/) {
    pressStartTime = engine::Time::GetTime();
    isPointerDown = true;
    longPressFired = false;
}

void LongPressEventTrigger::OnPointerUp(engine::PointerEventData& /*e*/) {
    isPointerDown = false;
}

void LongPressEventTrigger::OnPointerExit(engine::PointerEventData& /*e*/) {
    isPointerDown = false;
}

void LongPressEventTrigger::Update() {
    if (!isPointerDown || longPressFired) return;
    // Strictly longer: a hold of exactly the threshold waits for a later frame.
    if (engine::Time::GetTime() - pressStartTime > durationThreshold) {
        longPressFired = true;
        onLongPress.Invoke();
    }
}
