#include "game/level_objects/BombBarrelUnit.h"

#include "game/stage/BombBarrelData.h"
#include "game/stage/MapUnit.h"
#include "game/stage/ResourceManager.h"

void BombBarrelUnit::Init(const BombBarrelData* data) {
    if (data) {
        GetTransform().SetPosition(data->BombBarrelPos);
        GetTransform().SetEulerAngles(data->BombBarrelEuler);
    }
    GetGameObject().SetActive(true);
}

void BombBarrelUnit::OnRelease() {
    GetGameObject().SetActive(false);
}

void BombBarrelUnit::RunExplosion() {
    if (GetGameObject().ActiveSelf()) {
        GetGameObject().SetActive(false);
        if (MapUnit* map = MapUnit::Instance()) map->OnExplosion(GetTransform().Position());
    }
    if (ResourceManager* pools = ResourceManager::Instance())
        pools->ReleaseBombBarrelUnit(this);
    else
        OnRelease();
}
