/*
 * Keeps a target value and a shown value apart: SetValue puts the instant bar on the target and
 * starts a tween that changes only the shown value, which Update writes to the other bar and the
 * caption. Init sets both values and the maximum they are divided by. The tween carries the
 * instance id, by which it is killed before a new one starts.
 */
#include "game/ui/widgets/VelmoraSlider.h"

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "game/core/CommonUtil.h"
#include "game/ui/widgets/TweenSettings.h"

#include <cmath>
#include <fmt/format.h>

namespace {

// Nearest whole number with halves to even; NaN and infinities keep their own text.
std::string Whole(float value) {
    // NaN and infinities have no integer value, so they must not reach the cast below.
    if (!std::isfinite(value)) return CommonUtil::FormatThousands(static_cast<double>(value));
    return CommonUtil::FormatThousands(static_cast<int64_t>(std::nearbyint(static_cast<double>(value))));
}

} // namespace

void VelmoraSlider::Awake() {
    if (SlicedFilledImage* bar = ImgFillInstant.Get()) bar->SetFillAmount(1);
    if (SlicedFilledImage* bar = ImgFillTween.Get()) bar->SetFillAmount(1);
    if (engine::Text* t = TxtProgress.Get()) t->SetText("");
    if (engine::Text* t = TxtTmProgress.Get()) t->SetText("");
}

void VelmoraSlider::KillTween() {
    engine::Tween::Kill(GetInstanceID());
}

void VelmoraSlider::Init(float curr, float max, float duration, std::string format) {
    // The maximum is a divisor here and in every later update. Refusing happens before any field
    // changes, so a running tween carries on.
    if (max == 0) {
        engine::Log::Error("max value can't be zero!!");
        return;
    }
    if (!std::isfinite(curr) || !std::isfinite(max)) {
        engine::Log::Error("Slider {} refuses {} out of {}", Name(), curr, max);
        return;
    }
    // Must precede the writes below, or the old tween would go on changing shownValue_.
    KillTween();
    shownValue_ = curr_ = curr;
    duration_ = duration;
    txtFormat_ = std::move(format);
    max_ = max;
    if (SlicedFilledImage* bar = ImgFillInstant.Get()) bar->SetFillAmount(curr / max);
    if (SlicedFilledImage* bar = ImgFillTween.Get()) bar->SetFillAmount(curr / max);
    WriteCaption(curr_);
}

void VelmoraSlider::SetValue(float value, float duration) {
    if (!std::isfinite(value)) {
        engine::Log::Error("Slider {} refuses the value {}", Name(), value);
        return;
    }
    curr_ = value;
    if (SlicedFilledImage* bar = ImgFillInstant.Get()) bar->SetFillAmount(curr_ / max_);
    KillTween();
    engine::Tween::To(
        *this, [this] { return shownValue_; }, [this](float v) { shownValue_ = v; }, curr_,
        widget_tween::Seconds(duration, "Slider duration", Name()))
        .SetId(GetInstanceID())
        .OnComplete([this] { shownValue_ = curr_; });
}

// Until Init runs, value and maximum are both 1, so the bar shows full.
void VelmoraSlider::Update() {
    WriteCaption(shownValue_);
    if (SlicedFilledImage* bar = ImgFillTween.Get()) bar->SetFillAmount(shownValue_ / max_);
}

void VelmoraSlider::WriteCaption(float value) {
    engine::Text* plain = TxtProgress.Get();
    engine::Text* mesh = TxtTmProgress.Get();
    if (!plain && !mesh) return;
    std::string caption;
    // An unusable format throws on each write; the caption then falls back to current/maximum.
    try {
        caption = fmt::format(fmt::runtime(txtFormat_), Whole(value), Whole(max_));
    } catch (const fmt::format_error& e) {
        engine::Log::Error("Caption format \"{}\" of {} is not usable ({})", txtFormat_, Name(), e.what());
        caption = Whole(value) + "/" + Whole(max_);
    }
    if (plain) plain->SetText(caption);
    if (mesh) mesh->SetText(caption);
}
