// Shared steps of the tween components and counting texts: their tween ids and the settings they read
// from scene data.
#pragma once

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenName.h"

#include <string>
#include <string_view>

namespace widget_tween {

// "<instance id>_<class name>": a component's own tween, never another's.
engine::TweenName Id(int instanceId, std::string_view className);

// A duration or delay from scene data or a caller: negative, NaN or infinite reads as 0 (logged), so a
// faulty value completes at once instead of running backwards or writing NaN.
float Seconds(float value, std::string_view what, std::string_view owner);

// The custom curve when asked for, else the ease type.
void ApplyEase(const engine::TweenHandle& tween, bool useCurve, const engine::AnimationCurve& curve,
               engine::Ease ease);

} // namespace widget_tween
