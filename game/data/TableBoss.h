// Designer table TableBoss: the bosses, keyed by BossIndex: reward, sight, speed and attack.
#pragma once

#include "game/data/TableRowDefinition.h"

// Each entry gives a type and a name that also serves as the column's text name: X(float,
// ATK_INTERVAL) becomes a float member filled from the column "ATK_INTERVAL". Renaming an entry
// therefore changes the data lookup and the JSON field along with the member.
#define TARNWICK_TABLE_BOSS_COLUMNS(X)                                                                       \
    X(int, BOSS_INDEX)                                                                                       \
    X(int, BOSS_TYPE)                                                                                        \
    X(int, KILL_REWARD)                                                                                      \
    X(float, INP_PATROL_ANGLE)                                                                               \
    X(float, VISION_ANGLE)                                                                                   \
    X(float, VISION_LENGTH)                                                                                  \
    X(float, SPEED)                                                                                          \
    X(float, ATK)                                                                                            \
    X(float, ATK_INTERVAL)                                                                                   \
    X(float, BULLET_SPEED)

namespace Tarnwick {

// Declares TableBossJson, TableBoss, TableBossAsset and TableBossManager. GetKey returns an int,
// so the column named as key has to be an int too.
TARNWICK_TABLE(TableBoss, BOSS_INDEX, TARNWICK_TABLE_BOSS_COLUMNS)

} // namespace Tarnwick
