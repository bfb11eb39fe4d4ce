// Designer table TableStage: the stages: gold and diamonds for a clear, the sub-stage codes, the rank shown.
#pragma once

#include "game/data/TableRowDefinition.h"

#define TARNWICK_TABLE_STAGE_COLUMNS(X)                                                                      \
    X(int, STAGE_INDEX)                                                                                      \
    X(int, REWARD)                                                                                           \
    X(std::string, SUB_STAGES)                                                                               \
    X(std::string, TOP_RANK_NOTI_VALUE)                                                                      \
    X(int, REWARD_DIAMOND)

namespace Tarnwick {

TARNWICK_TABLE(TableStage, STAGE_INDEX, TARNWICK_TABLE_STAGE_COLUMNS)

} // namespace Tarnwick
