// A screen text showing an integer with the K/M abbreviation, counting from one value to another.
// Minimal for now: no coin sound yet; the widgets' own work completes it.
#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>

class VelmoraTweenNumberText : public engine::Component {
public:
    // Kills the running count and shows the value at once.
    void SetValueText(int value);
    // Shows start, waits delay, runs onDelayEnd, counts to target over duration, then runs onEnd and shows
    // target. When start equals target only onEnd runs, at once.
    void TweenValueChange(int start, int target, float duration, float delay,
                          std::function<void()> onDelayEnd, std::function<void()> onEnd, bool coinSound);

    int ShownValue() const { return shownValue_; }
    const std::string& ShownText() const { return shownText_; }

private:
    engine::Routine CountRoutine(int start, int target, float duration, float delay,
                                 std::function<void()> onDelayEnd, std::function<void()> onEnd);
    void Show(int value);

    int shownValue_ = 0;
    std::string shownText_ = "0";
    engine::RoutineHandle count_;
};
