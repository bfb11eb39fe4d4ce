/*
 * Places and shows a pooled wall from its record, and hides it on release.
 */
#include "game/stage/WallUnit.h"

#include "engine/core/Quaternion.h"
#include "game/stage/WallData.h"

void WallUnit::Init(const WallData* data) {
    if (data) {
        GetTransform().SetPosition(data->WallPos);
        GetTransform().SetEulerAngles(data->WallEuler);
        GetTransform().SetLocalScale(data->WallScale);
    }
    // The transform is written first, so a reused wall is already in place when it becomes active.
    GetGameObject().SetActive(data != nullptr);
}

void WallUnit::OnRelease() {
    GetGameObject().SetActive(false);
}
