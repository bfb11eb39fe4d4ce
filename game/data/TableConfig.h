// Designer table TableConfig: the one tuning row (key 1).
#pragma once

#include "game/data/TableRowDefinition.h"

// Adding a tuning value takes one more X entry, with a backslash on every line but the last;
// member, JSON field, copy and read all follow from it. Names are matched as spelled, so
// SUPPLY_ADS_REWRDS has to read the same in the data, and a respelling here must go together with
// one there. REVIVE_UNBEATABLE_TIME is a whole number while BUZZER_ALERT_DURATION may hold a
// fraction.
#define TARNWICK_TABLE_CONFIG_COLUMNS(X)                                                                     \
    X(int, CONFIG_INDEX)                                                                                     \
    X(float, TURRET_ATK)                                                                                     \
    X(float, TURRET_TICK)                                                                                    \
    X(float, ELECTRAP_ATK)                                                                                   \
    X(float, ELECTRAP_TICK)                                                                                  \
    X(float, LASERTRAP_ATK)                                                                                  \
    X(float, LASERTRAP_TICK)                                                                                 \
    X(std::string, SUPPLY_ADS_REWRDS)                                                                        \
    X(float, PLAYER_BASE_MOVE_SPEED)                                                                         \
    X(float, LOOK_AROUND_SPEED)                                                                              \
    X(float, BOSS_LOOK_AROUND_SPEED)                                                                         \
    X(float, BUZZER_ALERT_DURATION)                                                                          \
    X(float, KILL_ALERT_COOL)                                                                                \
    X(float, REVIVE_HP_RATIO)                                                                                \
    X(int, MOVE_SKILL_MAX_LV)                                                                                \
    X(int, REVIVE_UNBEATABLE_TIME)                                                                           \
    X(int, REVIVE_PRICE)                                                                                     \
    X(float, REVIVE_PRICE_MULTIPLY)                                                                          \
    X(float, ENEMY_KNOCK_BACK_DISTANCE)                                                                      \
    X(int, REVIVE_MAX_PRICE)

namespace Tarnwick {

// The single row still goes through the keyed machinery, and CONFIG_INDEX is an ordinary column
// there. A default-built TableConfig has CONFIG_INDEX 0, so GetKey returns 0 rather than 1 until
// ApplyJson fills it or FromRow builds a loaded one.
TARNWICK_TABLE(TableConfig, CONFIG_INDEX, TARNWICK_TABLE_CONFIG_COLUMNS)

} // namespace Tarnwick
