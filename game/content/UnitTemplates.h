// Templates of the moving units: the playable characters, the enemies, the bosses and the bullets.
#pragma once

#include "game/stage/BulletType.h"
#include "game/stage/ObjectTemplate.h"

struct ResourcePrefabBundle;

namespace UnitTemplates {
constexpr int PlayerKinds = 8; // one per ally of the ally table
// One per entry of the enemies' looks in UnitTemplates.cpp.
int EnemyKinds();
constexpr int BossKinds = 5;

// Kind n, 1-based; nothing outside the kinds.
ObjectTemplate Player(int allyIndex);
ObjectTemplate Enemy(int enemyIndex);
ObjectTemplate Boss(int bossIndex);
// Bullet or GuideMissile; nothing for None.
ObjectTemplate Bullet(BulletType type);

// Puts every template of this file into its place in the bundle.
void AddTo(ResourcePrefabBundle& bundle);
} // namespace UnitTemplates
