/*
 * Stateless helpers called while a tween is being set up, covering its id, timing and easing.
 */
#include "game/ui/widgets/TweenSettings.h"

#include "engine/core/Log.h"

#include <cmath>
#include <fmt/format.h>

namespace widget_tween {

engine::TweenName Id(int instanceId, std::string_view className) {
    return engine::TweenName("{}_{}", instanceId, className);
}

float Seconds(float value, std::string_view what, std::string_view owner) {
    // isfinite rejects NaN and both infinities, leaving the sign as the only other test: -0.5
    // comes back as 0.
    if (std::isfinite(value) && value >= 0) return value;
    engine::Log::Warning("{} of {} is {}; 0 is used", what, owner, value);
    return 0.0f;
}

void ApplyEase(const engine::TweenHandle& tween, bool useCurve, const engine::AnimationCurve& curve,
               engine::Ease ease) {
    if (useCurve)
        tween.SetEase(curve);
    else
        tween.SetEase(ease);
}

} // namespace widget_tween
