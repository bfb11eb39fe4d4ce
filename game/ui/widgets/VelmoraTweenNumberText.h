// A text label showing a whole number with the K/M abbreviation, which can count from one value to
// another after a wait, with the coin loop playing while it counts.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/CountingTextCore.h"

#include <functional>
#include <string>

class VelmoraTweenNumberText : public engine::Component {
public:
    // Where the number is shown; may be unset (the count, callbacks and sound still run).
    engine::Handle<engine::Text> TxtValue;

    VelmoraTweenNumberText();

    // Shows startVal, waits delay (then delayStartCallback and, with playSfx, the coin loop), counts to
    // targetVal over duration, then shows targetVal and runs endCallback. Equal values run both
    // callbacks at once. A count that is still running is replaced; the callbacks it has not run yet
    // run then, so each callback runs exactly once.
    void TweenValueChange(int startVal, int targetVal, float duration, float delay,
                          std::function<void()> delayStartCallback, std::function<void()> endCallback,
                          bool playSfx);
    // Ends a running count and shows the value, or a text as it stands (the value is kept).
    void SetValueText(int value);
    void SetValueText(const std::string& text);
    int GetValue() const { return core_.Value(); }
    int ShownValue() const { return core_.Value(); }

    void OnEnable() override;
    void OnDestroy() override;
    // After the tweens of the frame, so the label shows this frame's value.
    void LateUpdate() override;

private:
    engine::TweenName GetTweenId() const { return core_.TweenId(); }

    CountingTextCore<int> core_;
};
