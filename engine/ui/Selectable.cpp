/*
 * Turns pointer events and the interactable flags into one selection state and fades the target
 * graphic to that state's colour. The pointer handlers just record a flag and call RefreshState,
 * which does the choosing and the tinting. UISystem also calls RefreshState on registered controls
 * during its own refresh, so a control is registered while enabled. Button's click handler sits
 * here too and applies the same interactable test.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UISystem.h"

namespace engine {

void Selectable::Awake() {
    if (TargetGraphic.IsEmpty())
        if (Graphic* g = GetComponent<Graphic>()) TargetGraphic = Handle<Graphic>(g);
}

void Selectable::OnEnable() {
    UISystem::Instance().AddSelectable(*this);
    // Instant, so a control that comes up disabled does not fade in from the normal colour.
    RefreshState(true);
}

void Selectable::OnDisable() {
    // Clears the pointer flags, since the matching up or exit event may not reach a disabled
    // control and it would come back looking pressed.
    pointerDown_ = pointerInside_ = false;
    // UISystem is reached through the engine, which may already be gone during teardown.
    if (Engine::HasInstance()) UISystem::Instance().RemoveSelectable(*this);
    // A disabled control shows its normal colour, as it does when it comes back.
    if (Graphic* g = TargetGraphic.Get(); g && TransitionMode == Transition::ColorTint)
        g->CrossFadeColor(Colors.NormalColor * Colors.ColorMultiplier, 0, true, true);
    // Makes the next RefreshState apply its colour even if the state is the one held before.
    applied_ = false;
}

void Selectable::SetInteractable(bool on) {
    if (on == interactable_) return;
    interactable_ = on;
    RefreshState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::GroupsAllowInteraction(GetGameObject());
}

void Selectable::RefreshState(bool instant) {
    // The order is the priority: disabled beats pressed, and pressed beats highlighted, so a held
    // control under the pointer shows as pressed.
    SelectionState next = SelectionState::Normal;
    if (!IsInteractable())
        next = SelectionState::Disabled;
    else if (pointerDown_)
        next = SelectionState::Pressed;
    else if (pointerInside_)
        next = SelectionState::Highlighted;
    // Repeated calls with the same state stop here, so a running fade is not restarted.
    if (next == state_ && applied_) return;
    state_ = next;
    applied_ = true;
    if (TransitionMode != Transition::ColorTint) return;
    Graphic* g = TargetGraphic.Get();
    if (!g) return;
    Color c = Colors.NormalColor;
    switch (state_) {
    case SelectionState::Highlighted:
        c = Colors.HighlightedColor;
        break;
    case SelectionState::Pressed:
        c = Colors.PressedColor;
        break;
    case SelectionState::Selected:
        c = Colors.SelectedColor;
        break;
    case SelectionState::Disabled:
        c = Colors.DisabledColor;
        break;
    case SelectionState::Normal:
        break;
    }
    g->CrossFadeColor(c * Colors.ColorMultiplier, instant ? 0.0f : Colors.FadeDuration, true, true);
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
    if (e.Button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    OnClick.Invoke();
}

} // namespace engine
