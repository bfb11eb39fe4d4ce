// An explosive barrel: shot, it explodes and hurts what stands near.
#pragma once

#include "game/core/BaseBehaviour.h"

struct BombBarrelData;

class BombBarrelUnit : public BaseBehaviour {
public:
    // The barrel kind, set on the template; the pool's key.
    int BombBarrelIndex = 0;

    void Init(const BombBarrelData* data);
    void OnRelease();
    // Shown: hidden, and a blast at its place. Always given back to its pool.
    void RunExplosion();
};
