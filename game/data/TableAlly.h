// Designer table TableAlly: the playable characters: price, hit points, defence, shop order and skill.
#pragma once

#include "game/data/TableRowDefinition.h"

// Lists the columns of an ally row once, as type and name pairs, and hands each pair to the macro
// passed as X. A column is added or retyped here, and each line but the last needs its closing
// backslash. GameSave treats a PRICE_TYPE of 0 as a free ally, owned without a purchase.
#define TARNWICK_TABLE_ALLY_COLUMNS(X)                                                                       \
    X(int, ALLY_INDEX)                                                                                       \
    X(std::string, NICKNAME)                                                                                 \
    X(int, PRICE_TYPE)                                                                                       \
    X(int, PRICE)                                                                                            \
    X(float, HP)                                                                                             \
    X(float, DEF)                                                                                            \
    X(float, UI_HP)                                                                                          \
    X(float, UI_DEF)                                                                                         \
    X(int, SHOP_ORDER)                                                                                       \
    X(int, SKILL_TYPE)                                                                                       \
    X(float, SKILL_VALUE)                                                                                    \
    X(float, SKILL_PLAY_TIME)                                                                                \
    X(std::string, SKILL_TITLE)                                                                              \
    X(std::string, SKILL_DESC)

namespace Tarnwick {

// The expansion has to provide the FromRow function that the loader in GameTables calls for each
// row. Lookups there reach only keys from 1 to the row count, so ally numbers should run without
// gaps.
TARNWICK_TABLE(TableAlly, ALLY_INDEX, TARNWICK_TABLE_ALLY_COLUMNS)

} // namespace Tarnwick
