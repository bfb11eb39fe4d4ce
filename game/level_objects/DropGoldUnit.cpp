#include "game/level_objects/DropGoldUnit.h"

#include "engine/tween/Tween.h"
#include "game/stage/DropGoldData.h"

void DropGoldUnit::Init(const DropGoldData* data) {
    if (data) {
        GetTransform().SetPosition(data->DropGoldPos);
        GetTransform().SetEulerAngles(data->DropGoldEuler);
    }
    GetGameObject().SetActive(true);
}

void DropGoldUnit::OnRelease() {
    engine::Tween::Kill(GetInstanceID());
    GetGameObject().SetActive(false);
}
