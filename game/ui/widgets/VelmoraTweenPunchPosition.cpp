/*
 * Punches the object's position along Punch, starting from StartPosition. RunTween clears the
 * earlier punch, snaps to the start and then sets id, ease, loops and delay on the new tween;
 * OnDisable kills it by that id.
 */
#include "game/ui/widgets/VelmoraTweenPunchPosition.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/ui/widgets/TweenSettings.h"

engine::TweenName VelmoraTweenPunchPosition::GetTweenId() const {
    return widget_tween::Id(GetInstanceID(), "VelmoraTweenPunchPosition");
}

void VelmoraTweenPunchPosition::OnDisable() {
    KillTween();
}

// Writes no position itself; Init and RunTween call Snap for that.
void VelmoraTweenPunchPosition::KillTween() {
    const engine::TweenName id = GetTweenId();
    if (engine::Tween::IsTweening(id)) engine::Tween::Kill(id);
}

void VelmoraTweenPunchPosition::Snap() {
    if (IsLocal)
        GetTransform().SetLocalPosition(StartPosition);
    else
        GetTransform().SetPosition(StartPosition);
}

void VelmoraTweenPunchPosition::Init(bool kill) {
    if (kill) KillTween();
    Snap();
}

void VelmoraTweenPunchPosition::RunTween(std::function<void()> callback) {
    KillTween();
    // PunchPosition is given no start position, so the object has to stand at StartPosition before
    // the call.
    Snap();
    engine::TweenHandle tween = engine::Tween::PunchPosition(
        GetTransform(), Punch, widget_tween::Seconds(Duration, "Duration", Name()), Vibrato, Elasticity, false);
    tween.SetId(GetTweenId());
    widget_tween::ApplyEase(tween, UseAnimationCurve, Curve, EaseType);
    tween.SetLoops(Loop, LoopType).SetDelay(widget_tween::Seconds(Delay, "Delay", Name()));
    if (callback) tween.OnComplete(std::move(callback));
}
