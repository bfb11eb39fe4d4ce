/*
 * Gives the layer numbers their names and decides what bullets collide with. Register does both,
 * and the collision part follows IsBulletTargetLayer, the single list of layers a bullet can meet.
 */
#include "game/content/GameLayers.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/LayerMask.h"

void GameLayers::Register() {
    using engine::LayerMask;
    LayerMask::SetLayerName(Ground, "Ground");
    LayerMask::SetLayerName(Wall, "Wall");
    LayerMask::SetLayerName(Glass, "Glass");
    LayerMask::SetLayerName(ButtonDoor, "ButtonDoor");
    LayerMask::SetLayerName(FinishDoor, "FinishDoor");
    LayerMask::SetLayerName(BombBarrel, "BombBarrel");
    LayerMask::SetLayerName(CrashProp, "CrashProp");
    LayerMask::SetLayerName(PlayerUnit, "PlayerUnit");
    LayerMask::SetLayerName(EnemyUnit, "EnemyUnit");
    LayerMask::SetLayerName(BossUnit, "BossUnit");
    LayerMask::SetLayerName(Bullet, "Bullet");
    LayerMask::SetLayerName(LevelObject, "LevelObject");
    // The names need no engine, but the collision matrix belongs to a world, so it waits until
    // there is one.
    if (engine::Engine::HasInstance()) ApplyLayerCollisions();
}

// Writes an entry for each layer, allowed or ignored, so nothing from an earlier setting remains.
// Wall gets false, meaning it collides; Bullet and LevelObject get true.
void GameLayers::ApplyLayerCollisions() {
    // Bullets meet bodies only: never the triggers of level objects (vision circles, buttons, coins,
    // traps), unnamed layers or each other.
    for (int layer = 0; layer < engine::LayerMask::Count; ++layer)
        engine::Physics::IgnoreLayerCollision(Bullet, layer, !IsBulletTargetLayer(layer));
}

// A list of what is allowed: a new layer is passed through by bullets until it is added here.
bool GameLayers::IsBulletTargetLayer(int layer) {
    switch (layer) {
    case Ground:
    case Wall:
    case Glass:
    case ButtonDoor:
    case FinishDoor:
    case BombBarrel:
    case CrashProp:
    case PlayerUnit:
    case EnemyUnit:
    case BossUnit:
        return true;
    default:
        return false;
    }
}
