// Base of the security camera and the turret: a head that sweeps between two yaws and a vision target
// on the floor sized to its vision radius.
#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/BaseBehaviour.h"

struct BaseCamData;

class BaseCamUnit : public BaseBehaviour {
public:
    engine::Handle<engine::GameObject> TransHead;
    engine::Handle<engine::GameObject> TransVisionTarget;
    engine::Handle<engine::ParticleSystem> FxBlackOut;

    // Placed from the record; the head starts its sweep and the blackout is off.
    virtual void Init(const BaseCamData* data);
    virtual void OnRelease();
    // On: the blackout effect shows and the vision target hides.
    virtual void OnBlackOutControl(bool on);
    // Called by the vision circle when the uncloaked agent is found or lost, and on every physics step
    // while it stays inside.
    virtual void OnTriggerTarget(bool /*found*/) {}
    virtual void OnTriggerStayTarget() {}

protected:
    engine::TweenHandle headSweep_;
};
