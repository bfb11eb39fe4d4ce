// An enemy's hits and death: the shield levels and their visuals, the knock-back or death fly-back of a
// hit, the turn and walk to where a survived hit came from, the gold drop, and the corpse's cloak.
#pragma once

#include "engine/core/Vector3.h"

namespace engine {
class Collider;
} // namespace engine

class EnemyUnit;

class EnemyDamage {
public:
    explicit EnemyDamage(EnemyUnit& unit) : unit_(unit) {}

    // A hit from a world position: through a shield level into the hit reaction, or the death.
    void OnDamage(engine::Vector3 hitOrigin);
    // The end of the hit reaction: the turn to the hit's origin, then the walk there.
    void OnTakeHitEnd();
    void WalkToHitPoint();
    // The visuals of the shield levels left.
    void ShowShieldVisuals();
    // Half the kill reward in coins, scattered from the unit.
    void DropGold();
    // A knocked or dead unit that touches a pane breaks it.
    void OnBodyTouch(const engine::Collider& other);

private:
    void OnDeathFlyEnd();

    EnemyUnit& unit_;
};
