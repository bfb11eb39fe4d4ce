#include "game/level_objects/DoorButtonUnit.h"

#include "game/stage/DoorButtonData.h"

void DoorButtonUnit::Init(const DoorButtonData* data) {
    IsPushed = false;
    if (data) {
        GetTransform().SetPosition(engine::Vector3(data->DoorButtonPos.x, 0, data->DoorButtonPos.z));
        GetTransform().SetEulerAngles(data->DoorButtonEuler);
    }
    GetGameObject().SetActive(true);
    if (engine::ParticleSystem* shine = FxShine.Get()) {
        shine->GetGameObject().SetActive(true);
        shine->Play(true);
    }
    if (engine::ParticleSystem* off = FxTurnOff.Get()) off->Stop(true);
}

void DoorButtonUnit::OnRelease() {
    IsPushed = false;
    GetGameObject().SetActive(false);
}
