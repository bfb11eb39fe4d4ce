/*
 * Runs a floor button from placement through its push to its release. Stepping on it only reports
 * its colour to the map; the pushed state is set in OnPushButton, so both calls are needed for a
 * full push.
 */
#include "game/level_objects/DoorButtonUnit.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"
#include "game/stage/DoorButtonData.h"
#include "game/stage/MapUnit.h"

void DoorButtonUnit::Init(const DoorButtonData* data) {
    if (!data) return;
    isPushed_ = false;
    GetTransform().SetPosition(engine::Vector3(data->DoorButtonPos.x, 0, data->DoorButtonPos.z));
    GetTransform().SetEulerAngles(data->DoorButtonEuler);
    // A reused button may still be playing the effect of its last push.
    if (engine::ParticleSystem* off = FxTurnOffBtn.Get()) off->Stop();
    if (engine::GameObject* shine = GoFxShineBtn.Get()) shine->SetActive(true);
    GetGameObject().SetActive(true);
}

void DoorButtonUnit::OnPushButton() {
    isPushed_ = true;
    if (engine::GameObject* shine = GoFxShineBtn.Get()) shine->SetActive(false);
    if (engine::ParticleSystem* off = FxTurnOffBtn.Get()) {
        off->Stop();
        off->Play();
    }
}

void DoorButtonUnit::OnRelease() {
    isPushed_ = false;
    GetGameObject().SetActive(false);
}

void DoorButtonUnit::OnTriggerEnter(engine::Collider& other) {
    // Without a map nothing is marked, so the button stays ready and the next entry tries again.
    if (isPushed_ || !other.CompareTag("PlayerUnit")) return;
    // The floor marks this button with the rest of its colour.
    if (MapUnit* map = MapUnit::Instance()) map->OnPushDoorButton(DoorType);
}
