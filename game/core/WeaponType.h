// The agent's weapons; the value is also the key of the weapon table.
#pragma once

enum class WeaponType : int { None = 0, Katana = 1, Pistol = 2, Rifle = 3, Rpg = 4, SRpg = 5 };
