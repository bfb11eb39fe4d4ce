// A patrolling enemy. Minimal for now (its placement); the enemies' own work completes it.
#pragma once

#include "engine/scene/Handle.h"
#include "game/enemies/BaseEnemyUnit.h"
#include "game/stage/ShieldLevelType.h"

struct EnemyData;

class EnemyUnit : public BaseEnemyUnit {
public:
    // The enemy kind, set on the template; the pool's key.
    int EnemyIndex = 0;
    bool IsPatrolEnemy = true;
    bool IsTurnClockwiseOnStart = false;
    bool IsTurnClockwiseOnDest = false;
    ShieldLevelType ShieldLevel = ShieldLevelType::None;
    // Marks the far end of the patrol.
    engine::Handle<engine::GameObject> TransPatrolDest;

    // Stands at the patrol start facing the record's rotation, with its patrol and shield set.
    void Init(const EnemyData* data);
};
