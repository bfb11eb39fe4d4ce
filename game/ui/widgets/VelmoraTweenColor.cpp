/*
 * Drives the image and the text with one colour tween that reads through Current and writes
 * through Write, on targets that Awake looks up. With IsAlwaysPlay set, both OnEnable and Start
 * call RunTween; it kills the earlier run first, so they restart the animation instead of stacking
 * two.
 */
#include "game/ui/widgets/VelmoraTweenColor.h"

#include "engine/tween/Tween.h"
#include "game/ui/widgets/TweenSettings.h"

engine::TweenName VelmoraTweenColor::GetTweenId() const {
    return widget_tween::Id(GetInstanceID(), "VelmoraTweenColor");
}

void VelmoraTweenColor::Awake() {
    img_ = engine::Handle<engine::Image>(GetComponent<engine::Image>());
    txt_ = engine::Handle<engine::Text>(GetComponent<engine::Text>());
}

void VelmoraTweenColor::OnEnable() {
    if (IsAlwaysPlay) RunTween();
}

void VelmoraTweenColor::Start() {
    if (IsAlwaysPlay) RunTween();
}

void VelmoraTweenColor::OnDisable() {
    KillTween();
}

// The image is read first when both exist, which is enough because Write gives both the same
// colour.
engine::Color VelmoraTweenColor::Current() const {
    if (const engine::Image* img = img_.Get()) return img->GetColor();
    if (const engine::Text* txt = txt_.Get()) return txt->GetColor();
    return StartColor;
}

void VelmoraTweenColor::Write(engine::Color c) {
    if (engine::Image* img = img_.Get()) img->SetColor(c);
    if (engine::Text* txt = txt_.Get()) txt->SetColor(c);
}

void VelmoraTweenColor::KillTween() {
    const engine::TweenName id = GetTweenId();
    if (engine::Tween::IsTweening(id)) engine::Tween::Kill(id);
}

void VelmoraTweenColor::Init(bool kill) {
    if (kill) KillTween();
    Write(StartColor);
}

void VelmoraTweenColor::RunTween(std::function<void()> callback) {
    // With no target the callback is dropped without being called.
    if (!img_.Get() && !txt_.Get()) return;
    KillTween();
    // Written before the tween is created, since the tween takes its starting colour from Current.
    Write(StartColor);
    engine::TweenHandle tween = engine::Tween::To(
        *this, [this] { return Current(); }, [this](engine::Color c) { Write(c); }, EndColor,
        widget_tween::Seconds(Duration, "Duration", Name()));
    tween.SetLoops(Loop, LoopType)
        .SetEase(EaseType)
        .SetId(GetTweenId())
        .SetDelay(widget_tween::Seconds(Delay, "Delay", Name()))
        .SetUpdate(IgnoreTimeScale);
    if (callback) tween.OnComplete(std::move(callback));
}
