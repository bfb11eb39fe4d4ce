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

    // The fields by their names in a floor file, for the layout reader and writer.
    template <class Visit, class Self> static void Fields(Visit& v, Self& d) {
        v("EnemyIdx", d.EnemyIdx);
        v("IsPartrolEnemy", d.IsPartrolEnemy);
        v("EnemyStartEuler", d.EnemyStartEuler);
        v("EnemyPatrolStartPos", d.EnemyPatrolStartPos);
        v("IsTurnClockwiseOnStart", d.IsTurnClockwiseOnStart);
        v("EnemyPatrolDestPos", d.EnemyPatrolDestPos);
        v("IsTurnClockwiseOnDest", d.IsTurnClockwiseOnDest);
        v("EnemyShieldLevel", d.EnemyShieldLevel);
    }

    bool operator==(const EnemyData&) const = default;
};
