#include "engine/ui/Selectable.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UISystem.h"

namespace engine {

void Selectable::Awake() {
    if (targetGraphic.IsEmpty())
        if (Graphic* g = GetComponent<Graphic>()) targetGraphic = Handle<Graphic>(g);
}

void Selectable::OnEnable() {
    UISystem::Instance().AddSelectable(*this);
    RefreshState(true);
}

void Selectable::OnDisable() {
    pointerDown_ = pointerInside_ = false;
    if (Engine::HasCurrent()) UISystem::Instance().RemoveSelectable(*this);
    // A disabled control shows its normal colour, as it does when it comes back.
    if (Graphic* g = targetGraphic.Get(); g && transition == Transition::ColorTint)
        g->CrossFadeColor(colors.normalColor * colors.colorMultiplier, 0, true, true);
    applied_ = false;
}

void Selectable::SetInteractable(bool on) {
    if (on == interactable_) return;
    interactable_ = on;
    RefreshState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::GroupsAllowInteraction(gameObject());
}

void Selectable::RefreshState(bool instant) {
    SelectionState next = SelectionState::Normal;
    if (!IsInteractable())
        next = SelectionState::Disabled;
    else if (pointerDown_)
        next = SelectionState::Pressed;
    else if (pointerInside_)
        next = SelectionState::Highlighted;
    if (next == state_ && applied_) return;
    state_ = next;
    applied_ = true;
    if (transition != Transition::ColorTint) return;
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    Color c = colors.normalColor;
    switch (state_) {
    case SelectionState::Highlighted:
        c = colors.highlightedColor;
        break;
    case SelectionState::Pressed:
        c = colors.pressedColor;
        break;
    case SelectionState::Selected:
        c = colors.selectedColor;
        break;
    case SelectionState::Disabled:
        c = colors.disabledColor;
        break;
    case SelectionState::Normal:
        break;
    }
    g->CrossFadeColor(c * colors.colorMultiplier, instant ? 0.0f : colors.fadeDuration, true, true);
}

void Selectable::OnPointerDown(PointerEventData&) {
    pointerDown_ = true;
    RefreshState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    RefreshState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    RefreshState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    RefreshState();
}

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    onClick.Invoke();
}

} // namespace engine
