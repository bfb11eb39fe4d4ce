// Designer table TableShop: the goods of the shop screen, keyed by slot: product, price and ad counter keys.
#pragma once

#include "game/data/TableRowDefinition.h"

// PRICE_VALUE is a float, unlike the whole-number prices of the buff and weapon tables.
// AD_LAST_DAY_KEY and AD_REMAIN_COUNT_KEY hold the text of the keys, not the day or the count
// themselves.
#define TARNWICK_TABLE_SHOP_COLUMNS(X)                                                                       \
    X(int, SHOP_INDEX)                                                                                       \
    X(std::string, ITEM_DESC)                                                                                \
    X(int, PRODUCT_TYPE)                                                                                     \
    X(int, PRODUCT_VALUE)                                                                                    \
    X(int, PRICE_TYPE)                                                                                       \
    X(float, PRICE_VALUE)                                                                                    \
    X(std::string, PRODUCT_ID)                                                                               \
    X(std::string, AD_LAST_DAY_KEY)                                                                          \
    X(std::string, AD_REMAIN_COUNT_KEY)

namespace Tarnwick {

// Rows are keyed by SHOP_INDEX; PRODUCT_ID is plain text that plays no part in GetKey, so nothing
// in the row class requires it to be filled or unique.
TARNWICK_TABLE(TableShop, SHOP_INDEX, TARNWICK_TABLE_SHOP_COLUMNS)

} // namespace Tarnwick
