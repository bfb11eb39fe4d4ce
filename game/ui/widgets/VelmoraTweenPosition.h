// Moves its object from StartPosition to EndPosition: the anchored position of its rect transform
// (x and y) or the transform's position, in the parent's space or the world's.
#pragma once

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenName.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <string>

class VelmoraTweenPosition : public engine::Component {
public:
    engine::Vector3 StartPosition = engine::Vector3::Zero();
    engine::Vector3 EndPosition = engine::Vector3::Zero();
    bool IgnoreTimeScale = false;
    bool IsAlwaysPlay = false;
    bool IsLocal = true;
    float Delay = 0.0f;
    float Duration = 1.0f;
    int Loop = -1;
    engine::LoopType LoopType = engine::LoopType::Incremental;
    engine::Ease EaseType = engine::Ease::Linear;

    void RunTween(std::function<void()> callback = {});
    void KillTween();
    void Init(bool kill);
    // A live tween of this component, also during its delay; false while its own object is inactive.
    bool IsTweening() const;
    // Takes the rect transform of its own object when none is set.
    void FindRectTransform();
    engine::RectTransform* RectTrans() const { return rectTrans_.Get(); }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    engine::TweenName GetTweenId() const;
    void Snap();

    engine::Handle<engine::RectTransform> rectTrans_;
};
