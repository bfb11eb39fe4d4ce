// The boss's hit points as a gauge beside the boss's icon; each hit eases the gauge to the new share.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "game/ui/hud/SceneFieldCheck.h"
#include "game/ui/widgets/SlicedFilledImage.h"

class BossHpFrame : public engine::Component {
public:
    engine::Handle<engine::Image> ImgIcon;
    engine::Handle<SlicedFilledImage> HpGauge;

    // At the start door: a full gauge and the boss's icon on a boss floor; the frame hidden on others.
    void Init();
    // After each hit, once the boss's hit points have dropped: eases the gauge to the remaining share
    // over 1 s, from wherever a running ease has got to.
    void OnBossDamaged();

private:
    // The gauge's one tween goes by the frame's instance id.
    int GetTweenId() const { return GetInstanceID(); }
    float GetGaugeFill() const;
    void SetGaugeFill(float fill);

    SceneFieldCheck fields_;
};
