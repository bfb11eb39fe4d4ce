// Scales its object from StartScale to EndScale.
#pragma once

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenName.h"

#include <functional>
#include <string>

class VelmoraTweenScale : public engine::Component {
public:
    engine::Vector3 StartScale = engine::Vector3::One();
    // Equal to StartScale by default, so a tween shows no change until one of them is set.
    engine::Vector3 EndScale = engine::Vector3::One();
    bool IgnoreTimeScale = false;
    bool IsAlwaysPlay = false;
    float Delay = 0.0f;
    float Duration = 1.0f;
    int Loop = 1;
    engine::LoopType LoopType = engine::LoopType::Incremental;
    engine::Ease EaseType = engine::Ease::Linear;
    // Goes to ApplyEase together with Curve and EaseType each time RunTween builds a tween.
    bool UseAnimationCurve = false;
    engine::AnimationCurve Curve;

    void RunTween(std::function<void()> callback = {});
    void KillTween();
    // Puts the scale at StartScale; with kill false a running tween is left going.
    void Init(bool kill);
    bool IsTweening() const;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    engine::TweenName GetTweenId() const;
};
