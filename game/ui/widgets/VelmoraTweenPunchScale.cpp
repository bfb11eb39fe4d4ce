/*
 * Punches the object's scale, with KillTween as the common way back to StartScale: RunTween calls
 * it before each new punch and OnDisable when the object is hidden.
 */
#include "game/ui/widgets/VelmoraTweenPunchScale.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/ui/widgets/TweenSettings.h"

engine::TweenName VelmoraTweenPunchScale::GetTweenId() const {
    return widget_tween::Id(GetInstanceID(), "VelmoraTweenPunchScale");
}

void VelmoraTweenPunchScale::OnDisable() {
    KillTween();
}

void VelmoraTweenPunchScale::KillTween() {
    const engine::TweenName id = GetTweenId();
    if (engine::Tween::IsTweening(id)) engine::Tween::Kill(id);
    // Outside the if, so the scale is also restored when no punch is running. RunTween relies on
    // this and sets no start scale of its own.
    GetTransform().SetLocalScale(StartScale);
}

void VelmoraTweenPunchScale::Init(bool kill) {
    if (kill) KillTween();
    // Needed for kill false, where KillTween has not reset the scale.
    GetTransform().SetLocalScale(StartScale);
}

void VelmoraTweenPunchScale::RunTween(std::function<void()> callback) {
    KillTween();
    engine::TweenHandle tween = engine::Tween::PunchScale(
        GetTransform(), Punch, widget_tween::Seconds(Duration, "Duration", Name()), Vibrato, Elasticity);
    tween.SetId(GetTweenId());
    widget_tween::ApplyEase(tween, UseAnimationCurve, Curve, EaseType);
    tween.SetLoops(Loop, LoopType).SetDelay(widget_tween::Seconds(Delay, "Delay", Name()));
    if (callback) tween.OnComplete(std::move(callback));
}
