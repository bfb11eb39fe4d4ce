/*
 * Places a buzzer from its record and switches its alarm effect on and off. Init and OnRelease
 * both pass through OnStopBuzzer, so a reused buzzer starts and ends quiet.
 */
#include "game/level_objects/BuzzerUnit.h"

#include "game/stage/BuzzerData.h"

void BuzzerUnit::Init(const BuzzerData* data) {
    OnStopBuzzer();
    if (!data) return;
    GetTransform().SetPosition(data->buzzerPos);
    GetTransform().SetEulerAngles(data->buzzerEuler);
    GetGameObject().SetActive(true);
}

void BuzzerUnit::OnAlertBuzzer() {
    if (engine::ParticleSystem* fx = FxBuzzerAlarm.Get(); fx && !fx->IsPlaying()) fx->Play(true);
}

void BuzzerUnit::OnStopBuzzer() {
    // Stopping walks the effect's children; a stopped alarm (Play and Stop reach them all) needs none.
    if (engine::ParticleSystem* fx = FxBuzzerAlarm.Get(); fx && !fx->IsStopped()) fx->Stop(true);
}

void BuzzerUnit::OnRelease() {
    OnStopBuzzer();
    GetGameObject().SetActive(false);
}

engine::Vector3 BuzzerUnit::GetBuzzerPartrolPosition() const {
    const engine::Vector3 at = GetTransform().Position();
    // The offset follows the world axis whatever way the buzzer faces: one at (3, 2, 5) gives (2,
    // 0, 5).
    return engine::Vector3(at.x - 1.0f, 0.0f, at.z);
}
