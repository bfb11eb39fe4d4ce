// Fires onLongPress once when a pointer has held it down for longer than durationThreshold seconds of
// game time; lifting or leaving before then cancels it, and the next press re-arms it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIEvent.h"

class LongPressEventTrigger : public engine::Component,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler,
                              public engine::IPointerExitHandler {
public:
    float durationThreshold = 1.0f;
    engine::UIEvent<> onLongPress;
    bool isPointerDown = false;
    bool longPressFired = false;
    float pressStartTime = 0.0f;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;

    void Update() override;
};
