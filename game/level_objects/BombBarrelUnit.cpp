#include "game/level_objects/BombBarrelUnit.h"

#include "game/stage/BombBarrelData.h"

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
