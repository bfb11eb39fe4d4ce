#include "game/level_objects/ElecTrapUnit.h"

#include "game/stage/ElecTrapData.h"

void ElecTrapUnit::Init(const ElecTrapData* data) {
    if (data) {
        GetTransform().SetPosition(engine::Vector3(data->ElecTrapPos.x, 0, data->ElecTrapPos.z));
        GetTransform().SetEulerAngles(data->ElecTrapEuler);
        StartDelay = data->Delay;
    }
    GetGameObject().SetActive(true);
}

void ElecTrapUnit::OnRelease() {
    IsPlayerInside = false;
    GetGameObject().SetActive(false);
}
