// Templates of the moving units: the playable characters, the enemies, the bosses and the bullets.
#pragma once

#include "game/stage/BulletType.h"
#include "game/stage/ObjectTemplate.h"

namespace UnitTemplates {
constexpr int PlayerKinds = 8; // one per ally of the ally table
constexpr int EnemyKinds = 6;
constexpr int BossKinds = 5;

// Kind n, 1-based; nothing outside the kinds.
ObjectTemplate Player(int allyIndex);
ObjectTemplate Enemy(int enemyIndex);
ObjectTemplate Boss(int bossIndex);
// Bullet or GuideMissile; nothing for None.
ObjectTemplate Bullet(BulletType type);
} // namespace UnitTemplates
