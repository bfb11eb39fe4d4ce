// Punches its object's scale along Punch and back to StartScale; killed or hidden, the scale returns
// to StartScale.
#pragma once

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenName.h"

#include <functional>
#include <string>

class VelmoraTweenPunchScale : public engine::Component {
public:
    engine::Vector3 StartScale = engine::Vector3::One();
    engine::Vector3 Punch = engine::Vector3::Zero();
    float Delay = 0.0f;
    float Duration = 1.0f;
    int Loop = 1;
    engine::LoopType LoopType = engine::LoopType::Incremental;
    bool UseAnimationCurve = false;
    engine::Ease EaseType = engine::Ease::Linear;
    engine::AnimationCurve Curve;
    int Vibrato = 10;
    float Elasticity = 1.0f;

    void RunTween(std::function<void()> callback = {});
    // Kills the punch and puts the scale back to StartScale, whether a punch ran or not.
    void KillTween();
    void Init(bool kill);

    void OnDisable() override;

private:
    engine::TweenName GetTweenId() const;
};
