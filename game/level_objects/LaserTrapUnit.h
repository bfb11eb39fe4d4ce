// A laser trap: a beam that sweeps back and forth between two points at height 1.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/BaseBehaviour.h"

struct LaserTrapData;

class LaserTrapUnit : public BaseBehaviour {
public:
    // The moving beam.
    engine::Handle<engine::GameObject> GoLaser;
    // The positional sounds at the beam's two ends; either may be unset.
    engine::Handle<engine::AudioSource> SrcLaserFrom;
    engine::Handle<engine::AudioSource> SrcLaserTo;

    void Init(const LaserTrapData* data);
    void OnRelease();

private:
    void StartSounds();
    engine::TweenHandle sweep_;
};
