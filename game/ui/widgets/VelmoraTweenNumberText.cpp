#include "game/ui/widgets/VelmoraTweenNumberText.h"

#include "engine/scene/Time.h"
#include "game/core/CommonUtil.h"

#include <cmath>

void VelmoraTweenNumberText::Show(int value) {
    shownValue_ = value;
    shownText_ = CommonUtil::FormatKM(value);
}

void VelmoraTweenNumberText::SetValueText(int value) {
    StopRoutine(count_);
    Show(value);
}

void VelmoraTweenNumberText::TweenValueChange(int start, int target, float duration, float delay,
                                              std::function<void()> onDelayEnd, std::function<void()> onEnd,
                                              bool /*coinSound*/) {
    StopRoutine(count_);
    if (start == target) {
        if (onEnd) onEnd();
        return;
    }
    Show(start);
    count_ =
        StartRoutine(CountRoutine(start, target, duration, delay, std::move(onDelayEnd), std::move(onEnd)));
}

engine::Routine VelmoraTweenNumberText::CountRoutine(int start, int target, float duration, float delay,
                                                     std::function<void()> onDelayEnd,
                                                     std::function<void()> onEnd) {
    if (delay > 0) co_await engine::WaitSeconds{delay};
    if (onDelayEnd) onDelayEnd();
    float elapsed = 0;
    while (elapsed < duration) {
        co_await engine::WaitFrame{};
        elapsed += engine::Time::DeltaTime();
        const double t = std::min(1.0, static_cast<double>(elapsed) / duration);
        Show(static_cast<int>(std::lround(start + (static_cast<double>(target) - start) * t)));
    }
    Show(target);
    if (onEnd) onEnd();
}
