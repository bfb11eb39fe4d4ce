#include "game/level_objects/BuzzerUnit.h"

#include "game/stage/BuzzerData.h"

void BuzzerUnit::StopAlarm() {
    // Stopping walks the effect's children; a stopped alarm (Play and Stop reach them all) needs none.
    if (engine::ParticleSystem* fx = FxAlarm.Get(); fx && !fx->IsStopped()) fx->Stop(true);
}

void BuzzerUnit::Init(const BuzzerData* data) {
    if (data) {
        GetTransform().SetPosition(data->buzzerPos);
        GetTransform().SetEulerAngles(data->buzzerEuler);
    }
    StopAlarm();
    GetGameObject().SetActive(true);
}

void BuzzerUnit::OnRelease() {
    StopAlarm();
    GetGameObject().SetActive(false);
}
