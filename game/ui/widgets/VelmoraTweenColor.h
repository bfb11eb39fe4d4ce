// Animates the colour of the image and the text label on its object from StartColor to EndColor.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenName.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

class VelmoraTweenColor : public engine::Component {
public:
    engine::Color StartColor = engine::Color::White();
    engine::Color EndColor = engine::Color::White();
    bool IgnoreTimeScale = false;
    bool IsAlwaysPlay = false;
    float Delay = 0.0f;
    float Duration = 1.0f;
    int Loop = -1;
    engine::LoopType LoopType = engine::LoopType::Yoyo;
    engine::Ease EaseType = engine::Ease::Linear;

    // Snaps to StartColor and tweens to EndColor; callback runs once when a finite run ends. An image
    // and a text on the object move together under one tween.
    void RunTween(std::function<void()> callback = {});
    // Stops the tween where it stands; no callback runs.
    void KillTween();
    // Snaps to StartColor, killing the tween first when kill is set.
    void Init(bool kill);

    engine::Image* Img() const { return img_.Get(); }
    engine::Text* Txt() const { return txt_.Get(); }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    engine::TweenName GetTweenId() const;
    engine::Color Current() const;
    void Write(engine::Color c);

    engine::Handle<engine::Image> img_;
    engine::Handle<engine::Text> txt_;
};
