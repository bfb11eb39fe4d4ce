// Designer table TableDebuff: the debuffs, keyed by DebuffType: duration, tick and value.
#pragma once

#include "game/data/TableRowDefinition.h"

#define TARNWICK_TABLE_DEBUFF_COLUMNS(X)                                                                     \
    X(int, DEBUFF_INDEX)                                                                                     \
    X(float, DEBUFF_DURATION)                                                                                \
    X(float, DEBUFF_TICK)                                                                                    \
    X(float, DEBUFF_VALUE)

namespace Tarnwick {

TARNWICK_TABLE(TableDebuff, DEBUFF_INDEX, TARNWICK_TABLE_DEBUFF_COLUMNS)

} // namespace Tarnwick
