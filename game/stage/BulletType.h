// The kind of a projectile; also the key of the bullet pools.
#pragma once

enum class BulletType : int { None = 0, Bullet = 1, GuideMissile = 2 };
