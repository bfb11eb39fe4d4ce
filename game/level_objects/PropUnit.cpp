/*
 * Applies a record's position, angles and scale before showing the prop; a null record leaves them
 * alone and hides it.
 */
#include "game/level_objects/PropUnit.h"

#include "game/stage/PropData.h"

void PropUnit::Init(const PropData* data) {
    if (data) {
        GetTransform().SetPosition(data->PropPos);
        GetTransform().SetEulerAngles(data->PropEuler);
        GetTransform().SetLocalScale(data->PropScale);
    }
    GetGameObject().SetActive(data != nullptr);
}

void PropUnit::OnRelease() {
    GetGameObject().SetActive(false);
}
