// Designer table TableSupply: the supply stops: buff types always offered and never offered.
#pragma once

#include "game/data/TableRowDefinition.h"

#define TARNWICK_TABLE_SUPPLY_COLUMNS(X)                                                                     \
    X(int, SUPPLY_INDEX)                                                                                     \
    X(std::string, FIX_BUFF_TYPE)                                                                            \
    X(std::string, EXC_BUFF_TYPE)

namespace Tarnwick {

TARNWICK_TABLE(TableSupply, SUPPLY_INDEX, TARNWICK_TABLE_SUPPLY_COLUMNS)

} // namespace Tarnwick
