// The game's physics layers and tags: one layer per kind that rays and contacts tell apart.
#pragma once

namespace GameLayers {
constexpr int Ground = 8;
constexpr int Wall = 9;
constexpr int Glass = 10;
constexpr int ButtonDoor = 11;
constexpr int FinishDoor = 12;
constexpr int BombBarrel = 13;
constexpr int CrashProp = 14;
constexpr int PlayerUnit = 15;
constexpr int EnemyUnit = 16;
constexpr int BossUnit = 17;
constexpr int Bullet = 18;
constexpr int LevelObject = 19;

// Names the layers in the engine's layer table and, when an engine runs, sets its world's layer
// collision matrix (idempotent).
void Register();
// The current world's layer collision matrix.
void ApplyLayerCollisions();
// The layers a bullet meets: the bodies of the floor and its units.
bool IsBulletTargetLayer(int layer);
} // namespace GameLayers
