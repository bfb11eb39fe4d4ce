// A pooled projectile. Minimal for now (its kind and give-back); the bullets' own work completes it.
#pragma once

#include "game/core/BaseBehaviour.h"
#include "game/stage/BulletType.h"

class BulletUnit : public BaseBehaviour {
public:
    // The kind, set on the template; the pool's key.
    ::BulletType BulletType = ::BulletType::None;

    void OnRelease();
};
