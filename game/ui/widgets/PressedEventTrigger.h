// Fires onPressed every frame while a pointer holds it down, and onPressedUp when that pointer lifts on it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIEvent.h"

class PressedEventTrigger : public engine::Component,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler,
                            public engine::IPointerExitHandler {
public:
    engine::UIEvent<> onPressed;
    engine::UIEvent<> onPressedUp;
    bool isPressed = false;

    void Init();

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    // Leaving it releases the press silently: no onPressedUp.
    void OnPointerExit(engine::PointerEventData& e) override;

    void Update() override;
};
