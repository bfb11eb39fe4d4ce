// Designer table TableBuff: the goods of a supply stop: offer, price, kind and value.
#pragma once

#include "game/data/TableRowDefinition.h"

// BUFF_NAME and BUFF_DESC are read as text, the price as a whole number and the two value bounds
// as floats. The bounds are separate columns, copied as stored with no ordering applied between
// them.
#define TARNWICK_TABLE_BUFF_COLUMNS(X)                                                                       \
    X(int, BUFF_INDEX)                                                                                       \
    X(std::string, BUFF_NAME)                                                                                \
    X(std::string, BUFF_DESC)                                                                                \
    X(int, PRICE_TYPE)                                                                                       \
    X(int, BUFF_PRICE)                                                                                       \
    X(int, BUFF_TYPE)                                                                                        \
    X(float, BUFF_VALUE_MIN)                                                                                 \
    X(float, BUFF_VALUE_MAX)                                                                                 \
    X(int, GRADE)

namespace Tarnwick {

// The key is BUFF_INDEX, not BUFF_TYPE, so several rows can share one type, with different prices
// or grades, and still have distinct keys.
TARNWICK_TABLE(TableBuff, BUFF_INDEX, TARNWICK_TABLE_BUFF_COLUMNS)

} // namespace Tarnwick
