// A control that runs its onClick listeners when pressed and released over it while interactable.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> OnClick;
    void OnPointerClick(PointerEventData& e) override;
};

} // namespace engine
