// Placement of an enemy: it patrols between its start and destination, turning clockwise or not at each
// end, or stands and looks around.
#pragma once

#include "engine/core/Vector3.h"
#include "game/stage/ShieldLevelType.h"

class EnemyUnit;

struct EnemyData {
    int EnemyIdx = 1;
    bool IsPartrolEnemy = true;
    engine::Vector3 EnemyStartEuler = engine::Vector3::Zero();
    engine::Vector3 EnemyPatrolStartPos = engine::Vector3::Zero();
    bool IsTurnClockwiseOnStart = false;
    engine::Vector3 EnemyPatrolDestPos = engine::Vector3::Zero();
    bool IsTurnClockwiseOnDest = false;
    ShieldLevelType EnemyShieldLevel = ShieldLevelType::None;

    EnemyData() = default;
    // The record of an enemy placed in the map editor.
    explicit EnemyData(const EnemyUnit& unit);

    bool operator==(const EnemyData&) const = default;
};
