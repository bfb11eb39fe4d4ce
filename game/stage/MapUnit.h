// The floor: its units, the agent and the boss. Minimal for now (the current agent and boss, and the
// object the pools hang the floor's units under); the stage runtime's own work completes it.
#pragma once

#include "engine/scene/Handle.h"
#include "game/core/MonoSingleton.h"
#include "game/player/PlayerUnit.h"

#include <vector>

class BossUnit;
class EnemyUnit;

class MapUnit : public MonoSingleton<MapUnit> {
public:
    // The agent of the current floor or supply room, or none.
    engine::Handle<PlayerUnit> CurrPlayer;
    // The boss of a boss floor, or none.
    engine::Handle<BossUnit> CurrBoss;
    // The floor's enemies.
    std::vector<engine::Handle<EnemyUnit>> CurrEnemyUnitList;
};
