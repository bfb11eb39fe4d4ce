// Designer table TableEnemy: the enemy kinds, keyed by EnemyIndex: reward, sight, pace and attack.
#pragma once

#include "game/data/TableRowDefinition.h"

// KILL_REWARD, ATK and the sight columns have the same names as in TableBoss, but the lists are
// independent: a column added or retyped here does not reach the boss rows. Walking and running
// have a speed each, where a boss has one.
#define TARNWICK_TABLE_ENEMY_COLUMNS(X)                                                                      \
    X(int, ENEMY_INDEX)                                                                                      \
    X(int, ENEMY_TYPE)                                                                                       \
    X(int, KILL_REWARD)                                                                                      \
    X(float, INP_PATROL_ANGLE)                                                                               \
    X(float, VISION_ANGLE)                                                                                   \
    X(float, VISION_LENGTH)                                                                                  \
    X(float, WALK_SPEED)                                                                                     \
    X(float, RUN_SPEED)                                                                                      \
    X(float, ATK)                                                                                            \
    X(float, ROTATE_MAX_TIME)

namespace Tarnwick {

// The row and TableEnemyJson carry the same members yet are unrelated types; ApplyJson is the step
// that copies one into the other, column by column.
TARNWICK_TABLE(TableEnemy, ENEMY_INDEX, TARNWICK_TABLE_ENEMY_COLUMNS)

} // namespace Tarnwick
