/*
 * Joins a text label to a counting core that holds the value: the public methods forward to the
 * core, which calls back here for the formatted string and the label. Enabling and each LateUpdate
 * ask it to refresh.
 */
#include "game/ui/widgets/VelmoraTweenFloatText.h"

#include "engine/core/Log.h"
#include "game/core/CommonUtil.h"

#include <fmt/format.h>

// The label is looked up on every call, so one assigned after construction is still found.
VelmoraTweenFloatText::VelmoraTweenFloatText()
    : core_(*this, "VelmoraTweenFloatText", [this](float v) { return Format(v); },
            [this] { return TxtValue.Get(); }) {}

// The number goes in as a string, so a numeric specifier such as "{0:.1f}" throws and the number
// is shown alone.
std::string VelmoraTweenFloatText::Format(float value) const {
    const std::string number = CommonUtil::FormatKMB(value);
    try {
        return fmt::format(fmt::runtime(StrFormat), number);
    } catch (const fmt::format_error& e) {
        engine::Log::Error("Format \"{}\" of {} is not usable ({}); the number is shown alone", StrFormat,
                           Name(), e.what());
        return number;
    }
}

void VelmoraTweenFloatText::TweenValueChange(float startVal, float targetVal, float duration, float delay,
                                             std::function<void()> delayStartCallback,
                                             std::function<void()> endCallback, bool playSfx) {
    core_.Count(startVal, targetVal, duration, delay, std::move(delayStartCallback), std::move(endCallback),
                playSfx);
}

void VelmoraTweenFloatText::SetValueText(float value) {
    core_.SetValue(value);
}

void VelmoraTweenFloatText::SetValueText(const std::string& text) {
    core_.SetText(text);
}

void VelmoraTweenFloatText::OnEnable() {
    core_.Refresh();
}

void VelmoraTweenFloatText::OnDestroy() {
    core_.Drop();
}

void VelmoraTweenFloatText::LateUpdate() {
    core_.Refresh();
}
