// Designer table TableAllyUpdateReward: gold paid once for characters owned under an older version.
#pragma once

#include "game/data/TableRowDefinition.h"

#define TARNWICK_TABLE_ALLY_UPDATE_REWARD_COLUMNS(X)                                                         \
    X(int, ALLY_INDEX)                                                                                       \
    X(int, GOODS_TYPE)                                                                                       \
    X(int, REWARD)

namespace Tarnwick {

TARNWICK_TABLE(TableAllyUpdateReward, ALLY_INDEX, TARNWICK_TABLE_ALLY_UPDATE_REWARD_COLUMNS)

} // namespace Tarnwick
