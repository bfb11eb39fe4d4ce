#include "game/enemies/BossUnit.h"

#include "game/stage/BossData.h"

void BossUnit::Init(const BossData* data) {
    if (data && data->IsValidBoss()) {
        GetTransform().SetPosition(data->BossPosList.front());
        GetTransform().SetEulerAngles(data->BossEulerList.front());
    }
    GetGameObject().SetActive(true);
}
