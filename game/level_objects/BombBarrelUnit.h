// An explosive barrel: it blocks sight and shots like a wall and explodes once when shot, touched by a
// bullet, caught in a blast, or hit by an enemy flying back from a hit, a corpse or the boss. The blast
// itself is the floor's; the barrel makes sure it goes off once and goes back to its pool.
#pragma once

#include "game/core/BaseBehaviour.h"

struct BombBarrelData;

namespace engine {
class Collider;
}

class BombBarrelUnit : public BaseBehaviour {
public:
    // The barrel kind, set on the template; the pool's key.
    int BombBarrelIndex = 0;

    // Placed from the record and shown. No record: nothing.
    void Init(const BombBarrelData* data);
    // A standing barrel is hidden first, then the floor's blast goes off at its position; a spent one
    // only goes back to the pool again.
    void RunExplosion();
    void OnRelease();

    void OnTriggerEnter(engine::Collider& other) override;
};
