/*
 * Moves the object from StartPosition to EndPosition with one tween at a time. RunTween kills the
 * earlier tween, puts the object at its start and builds a new one, which later calls find by its
 * id, as no handle is stored. Awake looks up the rect transform that, with IsLocal, decides which
 * position is moved; OnDisable kills the tween.
 */
#include "game/ui/widgets/VelmoraTweenPosition.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/ui/widgets/TweenSettings.h"

engine::TweenName VelmoraTweenPosition::GetTweenId() const {
    return widget_tween::Id(GetInstanceID(), "VelmoraTweenPosition");
}

void VelmoraTweenPosition::FindRectTransform() {
    if (!rectTrans_) rectTrans_ = engine::Handle<engine::RectTransform>(GetComponent<engine::RectTransform>());
}

void VelmoraTweenPosition::Awake() {
    FindRectTransform();
}

void VelmoraTweenPosition::OnEnable() {
    if (IsAlwaysPlay) RunTween();
}

// If OnEnable has already begun a tween, RunTween kills it and begins again, so the two events
// never leave two running.
void VelmoraTweenPosition::Start() {
    if (IsAlwaysPlay) RunTween();
}

void VelmoraTweenPosition::OnDisable() {
    KillTween();
}

bool VelmoraTweenPosition::IsTweening() const {
    return GetGameObject().ActiveSelf() && engine::Tween::IsTweening(GetTweenId());
}

void VelmoraTweenPosition::KillTween() {
    const engine::TweenName id = GetTweenId();
    if (engine::Tween::IsTweening(id)) engine::Tween::Kill(id);
}

void VelmoraTweenPosition::Snap() {
    engine::RectTransform* rect = rectTrans_.Get();
    // With a rect, local means the anchored position: StartPosition (10, 20, 5) sets (10, 20) and
    // the 5 goes unused.
    if (IsLocal && rect)
        rect->SetAnchoredPosition({StartPosition.x, StartPosition.y});
    else if (rect)
        rect->GetTransform().SetPosition(StartPosition);
    else if (IsLocal)
        GetTransform().SetLocalPosition(StartPosition);
    else
        GetTransform().SetPosition(StartPosition);
}

// Without kill, a running tween goes on from its own progress and can overwrite the start position
// set here.
void VelmoraTweenPosition::Init(bool kill) {
    if (kill) KillTween();
    Snap();
}

void VelmoraTweenPosition::RunTween(std::function<void()> callback) {
    KillTween();
    Snap();
    const float duration = widget_tween::Seconds(Duration, "Duration", Name());
    engine::RectTransform* rect = rectTrans_.Get();
    engine::TweenHandle tween;
    if (IsLocal && rect) {
        // Only x and y: the rect's z stays out of it.
        tween = engine::Tween::To(
            *rect,
            [rect] {
                const engine::Vector2 p = rect->AnchoredPosition();
                return engine::Vector3(p.x, p.y, 0);
            },
            [rect](engine::Vector3 v) { rect->SetAnchoredPosition({v.x, v.y}); },
            engine::Vector3(EndPosition.x, EndPosition.y, 0), duration);
    } else if (rect) {
        tween = engine::Tween::Move(rect->GetTransform(), EndPosition, duration);
    } else if (IsLocal) {
        tween = engine::Tween::LocalMove(GetTransform(), EndPosition, duration);
    } else {
        tween = engine::Tween::Move(GetTransform(), EndPosition, duration);
    }
    // KillTween and IsTweening look the tween up by this id; without it they would not find the
    // tween.
    tween.SetId(GetTweenId())
        .SetEase(EaseType)
        .SetLoops(Loop, LoopType)
        .SetDelay(widget_tween::Seconds(Delay, "Delay", Name()))
        .SetUpdate(IgnoreTimeScale);
    if (callback) tween.OnComplete(std::move(callback));
}
