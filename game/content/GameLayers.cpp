#include "game/content/GameLayers.h"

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
}
