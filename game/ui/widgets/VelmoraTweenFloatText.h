// A text label showing a fractional number, cut to whole units with K/M/B, inside a format; it counts
// like the number text.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/CountingTextCore.h"

#include <functional>
#include <string>

class VelmoraTweenFloatText : public engine::Component {
public:
    engine::Handle<engine::Text> TxtValue;

    VelmoraTweenFloatText();

    void TweenValueChange(float startVal, float targetVal, float duration, float delay,
                          std::function<void()> delayStartCallback, std::function<void()> endCallback,
                          bool playSfx);
    void SetValueText(float value);
    void SetValueText(const std::string& text);
    float GetValue() const { return core_.Value(); }
    // "{0}" takes the abbreviated value; used from the next text written.
    void InitStrFormat(std::string format) { StrFormat = std::move(format); }

    void OnEnable() override;
    void OnDestroy() override;
    // After the tweens of the frame, so the label shows this frame's value.
    void LateUpdate() override;

private:
    engine::TweenName GetTweenId() const { return core_.TweenId(); }
    std::string Format(float value) const;

    std::string StrFormat = "{0}";
    CountingTextCore<float> core_;
};
