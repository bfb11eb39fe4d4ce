// Designer table TableWeapon: the weapons, keyed by WeaponType: offer, price, reach and attack delay.
#pragma once

#include "game/data/TableRowDefinition.h"

// Moving a column within the list reorders the members and the JSON field tuple, but loading from
// the data file still works because each value is fetched by its name.
#define TARNWICK_TABLE_WEAPON_COLUMNS(X)                                                                     \
    X(int, WEAPON_INDEX)                                                                                     \
    X(std::string, WEAPON_NAME)                                                                              \
    X(std::string, WEAPON_DESC)                                                                              \
    X(int, PRICE_TYPE)                                                                                       \
    X(int, WEAPON_PRICE)                                                                                     \
    X(float, ATK_DIST)                                                                                       \
    X(float, ATK_DELAY)                                                                                      \
    X(int, GRADE)

namespace Tarnwick {

// The second argument has to be one of the listed columns: GetKey returns it as a bare member
// name, so a misspelt key stops the build.
TARNWICK_TABLE(TableWeapon, WEAPON_INDEX, TARNWICK_TABLE_WEAPON_COLUMNS)

} // namespace Tarnwick
