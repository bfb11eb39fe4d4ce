// Base of controls that react to the pointer: interactable flag (combined with canvas groups) and a
// colour-tint transition of a target graphic through normal, highlighted, pressed and disabled.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

struct ColorBlock {
    Color NormalColor = Color::White();
    Color HighlightedColor = Color(0.96f, 0.96f, 0.96f, 1.0f);
    Color PressedColor = Color(0.78f, 0.78f, 0.78f, 1.0f);
    Color SelectedColor = Color(0.96f, 0.96f, 0.96f, 1.0f);
    Color DisabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);
    float ColorMultiplier = 1.0f;
    float FadeDuration = 0.1f;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Interactable, active and enabled, and allowed by the canvas groups above.
    bool IsInteractable() const;

    Transition TransitionMode = Transition::ColorTint;
    ColorBlock Colors;
    // The graphic the tint applies to; the graphic on the same object when not set.
    Handle<Graphic> TargetGraphic;
    SelectionState CurrentSelectionState() const { return state_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Re-evaluates the state (interactable, groups) and applies the transition when it changed.
    void RefreshState(bool instant = false);

private:
    bool interactable_ = true;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    SelectionState state_ = SelectionState::Normal;
    bool applied_ = false;
};

} // namespace engine
