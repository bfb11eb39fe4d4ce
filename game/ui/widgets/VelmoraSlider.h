// A value out of a maximum as two bars and a "current/maximum" caption: the instant bar jumps to a new
// value, the tweened bar and the caption follow it, so a change shows as a trailing band.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/SlicedFilledImage.h"

#include <string>

class VelmoraSlider : public engine::Component {
public:
    // Any may be unset; the steps that use one skip it then.
    engine::Handle<SlicedFilledImage> ImgFillInstant;
    engine::Handle<SlicedFilledImage> ImgFillTween;
    engine::Handle<engine::Text> TxtProgress;
    engine::Handle<engine::Text> TxtTmProgress;

    // Shows curr out of max at once on both bars and the caption; a max of 0, or a value that is not
    // finite, is refused (logged).
    void Init(float curr, float max, float duration, std::string format);
    // The instant bar takes value now; the tweened bar and the caption move to it over duration, from
    // what they show at this moment. A value that is not finite is refused (logged).
    void SetValue(float value, float duration);

    float Max() const { return max_; }
    float Curr() const { return curr_; }
    float Duration() const { return duration_; }
    const std::string& TxtFormat() const { return txtFormat_; }
    float shownValue() const { return shownValue_; }

    void Awake() override;
    void Update() override;

private:
    void WriteCaption(float value);
    void KillTween();

    float max_ = 1.0f;
    float curr_ = 1.0f;
    float duration_ = 0.4f;
    std::string txtFormat_ = "{0}/{1}";
    float shownValue_ = 1.0f;
};
