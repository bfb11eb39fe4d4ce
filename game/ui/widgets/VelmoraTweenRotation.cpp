/*
 * Turns the object from StartAngle to EndAngle in local or world space, chosen by IsLocal.
 * RunTween replaces the running tween, sets the start rotation and starts again from the fields as
 * they are then, so a caller such as VelmoraTweenRoulette fills them in first.
 */
#include "game/ui/widgets/VelmoraTweenRotation.h"

#include "engine/core/Quaternion.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/ui/widgets/TweenSettings.h"

engine::TweenName VelmoraTweenRotation::GetTweenId() const {
    return widget_tween::Id(GetInstanceID(), "VelmoraTweenRotation");
}

void VelmoraTweenRotation::OnEnable() {
    if (IsAlwaysPlay) RunTween();
}

void VelmoraTweenRotation::Start() {
    if (IsAlwaysPlay) RunTween();
}

void VelmoraTweenRotation::OnDisable() {
    KillTween();
}

bool VelmoraTweenRotation::IsTweening() const {
    return engine::Tween::IsTweening(GetTweenId());
}

// Sets no rotation, unlike RunTween and Init; VelmoraTweenRoulette kills the swing this way and
// then reads the angle.
void VelmoraTweenRotation::KillTween() {
    const engine::TweenName id = GetTweenId();
    if (engine::Tween::IsTweening(id)) engine::Tween::Kill(id);
}

void VelmoraTweenRotation::Snap() {
    const engine::Quaternion start = engine::Quaternion::Euler(StartAngle);
    if (IsLocal)
        GetTransform().SetLocalRotation(start);
    else
        GetTransform().SetRotation(start);
}

void VelmoraTweenRotation::Init(bool kill) {
    if (kill) KillTween();
    Snap();
}

void VelmoraTweenRotation::RunTween(std::function<void()> callback) {
    KillTween();
    Snap();
    const float duration = widget_tween::Seconds(Duration, "Duration", Name());
    // Uses the same IsLocal choice as Snap, so start and end angles are measured in one space.
    engine::TweenHandle tween = IsLocal ? engine::Tween::LocalRotate(GetTransform(), EndAngle, duration, RotMode)
                                        : engine::Tween::Rotate(GetTransform(), EndAngle, duration, RotMode);
    tween.SetLoops(Loop, LoopType)
        .SetId(GetTweenId())
        .SetEase(EaseType)
        .SetDelay(widget_tween::Seconds(Delay, "Delay", Name()))
        .SetUpdate(IgnoreTimeScale);
    if (callback) tween.OnComplete(std::move(callback));
}
