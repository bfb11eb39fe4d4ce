/*
 * Cycles the current of a floor trap and hurts the agent standing on it. The trigger callbacks
 * only keep IsOnPlayer and reset the damage timer; Update does the rest, first advancing the cycle
 * and then timing the hits. cycleTimer_ serves twice: it counts the start delay first and the full
 * on and off period afterwards.
 */
#include "game/level_objects/ElecTrapUnit.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/GameConst.h"
#include "game/data/GameDataManager.h"
#include "game/player/PlayerUnit.h"
#include "game/sound/GameSoundManager.h"
#include "game/stage/ElecTrapData.h"
#include "game/stage/GameMainManager.h"
#include "game/stage/MapUnit.h"

bool ElecTrapUnit::IsFlowElectric() const {
    // The period counts down from 6.4, so the current flows from 6.4 to 3.2 and rests below that.
    // The delay test is needed because cycleTimer_ holds the delay at first: a delay of 5 would
    // otherwise read as flowing.
    return DelayStart < 0 && cycleTimer_ > GameConst::ElecTrapOffTime;
}

void ElecTrapUnit::Init(const ElecTrapData* data) {
    if (!data) return;
    GetTransform().SetPosition(engine::Vector3(data->ElecTrapPos.x, 0, data->ElecTrapPos.z));
    GetTransform().SetEulerAngles(data->ElecTrapEuler);
    DelayStart = data->Delay;
    if (engine::ParticleSystem* fx = FxElectric.Get()) fx->Stop(true);
    IsOnPlayer = false;
    // Both timers start at the delay and lose the same time each frame, so they run out together.
    cycleTimer_ = DelayStart;
    damageTimer_ = 0;
    GetGameObject().SetActive(true);
}

void ElecTrapUnit::OnRelease() {
    IsOnPlayer = false;
    // Hiding silences the spark too; it is stopped here so a released trap never depends on it.
    if (engine::AudioSource* spark = SrcElecSpark.Get()) spark->Stop();
    if (engine::ParticleSystem* fx = FxElectric.Get()) fx->Stop(true);
    GetGameObject().SetActive(false);
}

void ElecTrapUnit::Update() {
    const float dt = engine::Time::DeltaTime();
    if (DelayStart >= 0) DelayStart -= dt;
    if (cycleTimer_ >= 0) {
        cycleTimer_ -= dt;
        if (cycleTimer_ < 0) {
            if (engine::ParticleSystem* fx = FxElectric.Get()) {
                // Stopping first makes an effect that is still playing begin anew with the cycle.
                fx->Stop(true);
                fx->Play(true);
            }
            if (engine::AudioSource* spark = SrcElecSpark.Get()) {
                spark->Stop();
                spark->Play();
            }
            cycleTimer_ = GameConst::ElecTrapOnTime + GameConst::ElecTrapOffTime;
        }
    }
    if (!IsOnPlayer || damageTimer_ < 0) return;
    damageTimer_ -= dt;
    if (damageTimer_ >= 0) return;
    MapUnit* map = MapUnit::Instance();
    PlayerUnit* agent = map ? map->CurrPlayer.Get() : nullptr;
    const GameMainManager* main = GameMainManager::Instance();
    const GameDataManager* data = GameDataManager::Instance();
    // A dead agent gets no spark on it and no hit sound; outside play nobody is hurt.
    if (IsFlowElectric() && agent && !agent->IsDied() && main && main->IsGamePlaying) {
        agent->OnDamage(data ? data->ElecTrapTickDamage() : 0.0f, false, false);
        agent->OnElecDamaged();
        if (GameSoundManager* sound = GameSoundManager::Instance())
            sound->PlaySound(SoundType::PlayerHitElectric, 0);
    }
    // The tick restarts even when nobody was hurt, so with the current off the test also runs once
    // per tick.
    damageTimer_ = data ? data->ElecTrapTick() : 1.0f;
}

void ElecTrapUnit::OnTriggerStay(engine::Collider& other) {
    if (IsOnPlayer || !other.CompareTag("PlayerUnit")) return;
    IsOnPlayer = true;
    // At zero, the next frame with time passing brings the first hit. Later stay calls return
    // early; resetting the timer on each of them would defeat the tick.
    damageTimer_ = 0;
}

void ElecTrapUnit::OnTriggerExit(engine::Collider& other) {
    if (other.CompareTag("PlayerUnit")) IsOnPlayer = false;
}
