// Templates of the level objects of one template each (glass, traps, buzzer, coins, cameras, turrets)
// and of the keyed ones (breakable props, props, barrels, lights).
#pragma once

#include "game/stage/ObjectTemplate.h"

struct ResourcePrefabBundle;

namespace LevelObjectTemplates {
constexpr int CrashPropKinds = 3;
constexpr int PropKinds = 4;
constexpr int BombBarrelKinds = 1;
constexpr int LightKinds = 2;

ObjectTemplate GlassWall();
ObjectTemplate ElecTrap();
ObjectTemplate LaserTrap();
ObjectTemplate Buzzer();
ObjectTemplate DropGold();
ObjectTemplate DropGoldBundle();
ObjectTemplate SecureCam();
ObjectTemplate Turret();
// Kind n, 1-based; nothing outside the kinds.
ObjectTemplate CrashProp(int crashPropIndex);
ObjectTemplate Prop(int propIndex);
ObjectTemplate BombBarrel(int bombBarrelIndex);
ObjectTemplate Light(int lightIndex);

// Puts every template of this file into its place in the bundle.
void AddTo(ResourcePrefabBundle& bundle);
} // namespace LevelObjectTemplates
