/*
 * Scales the object from StartScale to EndScale under an id made from the instance id and a fixed
 * name. RunTween, called by others or by the enable and start events when IsAlwaysPlay is set,
 * replaces the earlier tween; OnDisable kills it and leaves StartScale to the next RunTween or
 * Init.
 */
#include "game/ui/widgets/VelmoraTweenScale.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/ui/widgets/TweenSettings.h"

engine::TweenName VelmoraTweenScale::GetTweenId() const {
    return widget_tween::Id(GetInstanceID(), "VelmoraTweenScale");
}

void VelmoraTweenScale::OnEnable() {
    if (IsAlwaysPlay) RunTween();
}

void VelmoraTweenScale::Start() {
    if (IsAlwaysPlay) RunTween();
}

void VelmoraTweenScale::OnDisable() {
    KillTween();
}

bool VelmoraTweenScale::IsTweening() const {
    return engine::Tween::IsTweening(GetTweenId());
}

void VelmoraTweenScale::KillTween() {
    const engine::TweenName id = GetTweenId();
    if (engine::Tween::IsTweening(id)) engine::Tween::Kill(id);
}

void VelmoraTweenScale::Init(bool kill) {
    if (kill) KillTween();
    GetTransform().SetLocalScale(StartScale);
}

void VelmoraTweenScale::RunTween(std::function<void()> callback) {
    KillTween();
    // Scale is given only the end value, so the start must be in place before the tween is made.
    GetTransform().SetLocalScale(StartScale);
    engine::TweenHandle tween =
        engine::Tween::Scale(GetTransform(), EndScale, widget_tween::Seconds(Duration, "Duration", Name()));
    tween.SetId(GetTweenId());
    widget_tween::ApplyEase(tween, UseAnimationCurve, Curve, EaseType);
    tween.SetLoops(Loop, LoopType)
        .SetDelay(widget_tween::Seconds(Delay, "Delay", Name()))
        .SetUpdate(IgnoreTimeScale);
    if (callback) tween.OnComplete(std::move(callback));
}
