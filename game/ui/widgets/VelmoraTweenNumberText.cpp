/*
 * Puts a component face on core_, which keeps the number and runs the count; the methods here pass
 * their arguments straight on. The enable and late-update events have core_ refresh the label, and
 * destruction calls its Drop.
 */
#include "game/ui/widgets/VelmoraTweenNumberText.h"

#include "game/core/CommonUtil.h"

// The getter reads TxtValue each time it is called, so a label assigned after construction is
// still found.
VelmoraTweenNumberText::VelmoraTweenNumberText()
    : core_(*this, "VelmoraTweenNumberText", [](int v) { return CommonUtil::FormatKM(v); },
            [this] { return TxtValue.Get(); }) {}

void VelmoraTweenNumberText::TweenValueChange(int startVal, int targetVal, float duration, float delay,
                                              std::function<void()> delayStartCallback,
                                              std::function<void()> endCallback, bool playSfx) {
    core_.Count(startVal, targetVal, duration, delay, std::move(delayStartCallback), std::move(endCallback),
                playSfx);
}

void VelmoraTweenNumberText::SetValueText(int value) {
    core_.SetValue(value);
}

void VelmoraTweenNumberText::SetValueText(const std::string& text) {
    core_.SetText(text);
}

void VelmoraTweenNumberText::OnEnable() {
    // Whatever happened while hidden, the label shows the value now.
    core_.Refresh();
}

void VelmoraTweenNumberText::OnDestroy() {
    core_.Drop();
}

void VelmoraTweenNumberText::LateUpdate() {
    core_.Refresh();
}
