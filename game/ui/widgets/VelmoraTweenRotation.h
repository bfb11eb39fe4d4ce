// Turns its object from the euler angles StartAngle to EndAngle by a rotate mode.
#pragma once

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenName.h"

#include <functional>
#include <string>

// Each component runs at most one rotation; starting another replaces it.
class VelmoraTweenRotation : public engine::Component {
public:
    // Euler angles: (0, 180, -45) is a half turn about y with -45 degrees about z.
    engine::Vector3 StartAngle = engine::Vector3::Zero();
    engine::Vector3 EndAngle = engine::Vector3::Zero();
    engine::RotateMode RotMode = engine::RotateMode::Fast;
    bool IgnoreTimeScale = false;
    // Makes both OnEnable and Start call RunTween, without a callback.
    bool IsAlwaysPlay = false;
    bool IsLocal = true;
    float Delay = 0.0f;
    float Duration = 1.0f;
    int Loop = -1;
    engine::LoopType LoopType = engine::LoopType::Incremental;
    engine::Ease EaseType = engine::Ease::Linear;

    void RunTween(std::function<void()> callback = {});
    void KillTween();
    // Sets the rotation to StartAngle without starting a tween; kill first ends a running one.
    void Init(bool kill);
    bool IsTweening() const;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    engine::TweenName GetTweenId() const;
    void Snap();
};
