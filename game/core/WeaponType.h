// The agent's weapons; the value is also the key of the weapon table.
#pragma once

#include "game/core/EnumNames.h"

enum class WeaponType : int { None = 0, Katana = 1, Pistol = 2, Rifle = 3, Rpg = 4, SRpg = 5 };

DEFINE_ENUM_NAMES(WeaponType, "WeaponType",
                  {{WeaponType::None, "None"},
                   {WeaponType::Katana, "Katana"},
                   {WeaponType::Pistol, "Pistol"},
                   {WeaponType::Rifle, "Rifle"},
                   {WeaponType::Rpg, "Rpg"},
                   {WeaponType::SRpg, "SRpg"}});
