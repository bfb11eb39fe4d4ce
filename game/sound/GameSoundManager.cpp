/*
 * Plays, stops and mutes sounds through a list of audio sources indexed by sound id. Requests by
 * id go through Source, which turns a bad id or an empty entry into nullptr, so the callers simply
 * do nothing. Ids up to Bgmboss are music and the rest are effects, and the two mutes split the
 * list at that point. Trap sources are kept in a second list that follows the effects mute. The
 * random and numbered groups add an offset to their first id, so they depend on the order of
 * SoundType.
 */
#include "game/sound/GameSoundManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/core/CommonUtil.h"
#include "game/data/GameDataManager.h"
#include "game/sound/SoundBank.h"

namespace {

// The music ids must stay first in SoundType with Bgmboss last among them, since the mutes and
// StopAllBgm loop by number.
constexpr int LastBgmId = static_cast<int>(SoundType::Bgmboss);
constexpr int FirstSfxId = LastBgmId + 1;

constexpr int Id(SoundType id) {
    return static_cast<int>(id);
}

// The saved mutes; with no data manager nothing is muted.
bool SavedBgmMute() {
    const GameDataManager* data = GameDataManager::Instance();
    return data && data->IsBgmMute();
}
bool SavedSfxMute() {
    const GameDataManager* data = GameDataManager::Instance();
    return data && data->IsSfxMute();
}

} // namespace

GameSoundManager* GameSoundManager::CreateWithSynthesisedSounds() {
    // Built inactive, so that the manager's creation step finds its list filled and applies the mutes
    // to every source.
    engine::GameObject* root = engine::GameObject::Create("GameSoundManager");
    root->SetActive(false);
    SourceList list;
    list.reserve(SoundTypeCount);
    for (int i = 0; i < SoundTypeCount; ++i) {
        const auto id = static_cast<SoundType>(i);
        engine::GameObject* child =
            engine::GameObject::Create(std::string(SoundTypeName(id)), &root->GetTransform());
        auto* source = child->AddComponent<engine::AudioSource>();
        source->SetClip(SoundBank::Clip(id));
        source->SetLoop(SoundBank::Loops(id));
        // Appended in id order, which is what makes the list index equal the sound id.
        list.emplace_back(source);
    }
    auto* manager = root->AddComponent<GameSoundManager>();
    manager->SoundList = std::move(list);
    root->SetActive(true);
    return manager;
}

void GameSoundManager::Awake() {
    MonoSingletonWithCreateDontDestory::Awake();
    SetBgmMute(SavedBgmMute());
    SetSfxMute(SavedSfxMute());
}

// SoundList may be empty or short, so the index is checked before the handle is read; a handle
// without a source also gives nullptr.
engine::AudioSource* GameSoundManager::Source(int id) const {
    if (CommonUtil::IsInvalidIndex(id, SoundList)) return nullptr;
    return SoundList[static_cast<size_t>(id)].Get();
}

engine::AudioSource* GameSoundManager::GetAudioSourceByType(SoundType id) const {
    return Source(Id(id));
}

void GameSoundManager::PlaySound(SoundType id, float delay) {
    engine::AudioSource* source = Source(Id(id));
    if (!source) return;
    if (source->IsPlaying()) source->Stop();
    source->PlayDelayed(delay);
}

void GameSoundManager::StopSound(SoundType id) {
    engine::AudioSource* source = Source(Id(id));
    if (source && source->IsPlaying()) source->Stop();
}

bool GameSoundManager::IsPlaying(SoundType id) const {
    const engine::AudioSource* source = Source(Id(id));
    return source && source->IsPlaying();
}

void GameSoundManager::PlayBgm(SoundType id, float delay) {
    // Tested before anything is stopped, so asking again for the current music does not start it
    // over.
    if (IsPlaying(id)) return;
    StopAllBgm();
    PlaySound(id, delay);
}

void GameSoundManager::StopAllBgm() {
    for (int id = 0; id <= LastBgmId; ++id) {
        engine::AudioSource* source = Source(id);
        if (source && source->IsPlaying() && id != Id(NeverStoppedBgm)) source->Stop();
    }
}

void GameSoundManager::SetBgmMute(bool mute) {
    for (int id = 0; id <= LastBgmId; ++id)
        if (engine::AudioSource* source = Source(id)) source->SetMute(mute);
}

void GameSoundManager::SetSfxMute(bool mute) {
    // The bound is the list's size and not SoundTypeCount, so a short list ends the loop early.
    for (int id = FirstSfxId; id < static_cast<int>(SoundList.size()); ++id)
        if (engine::AudioSource* source = Source(id)) source->SetMute(mute);
    for (const auto& handle : audio3DList_) {
        engine::AudioSource* source = handle.Get();
        // A trap source that no longer exists is skipped.
        if (!source) continue;
        source->SetMute(mute);
        // Sources prepared by SoundBank::SetUpTrapSource do not play on awake, so this is where
        // they start. The IsPlaying test keeps a hum already running from restarting.
        if (!mute && !source->IsPlaying()) source->Play();
    }
}

void GameSoundManager::Init3DAudioList(SourceList list) {
    // Any scene but the game's counts as the map editor, whose trap sources are left alone.
    if (engine::Application::ActiveSceneBuildIndex() != 0) return;
    audio3DList_ = std::move(list);
    // Run after the new list is stored, so the new sources get the saved mute and start when it is
    // off.
    SetSfxMute(SavedSfxMute());
}

void GameSoundManager::PlayKillAlertVoice(SoundType id) {
    // Relies on the streak ids from KillAlertDouble to KillAlertUltra being consecutive.
    for (int voice = Id(SoundType::KillAlertDouble); voice <= Id(SoundType::KillAlertUltra); ++voice)
        StopSound(static_cast<SoundType>(voice));
    PlaySound(id, 0);
}

void GameSoundManager::PlayEnemyDeathSound(int enemyIndex) {
    constexpr int Count = Id(SoundType::EnemyDie_6) - Id(SoundType::EnemyDie_1) + 1;
    // Enemy numbers start at 1, so enemy 3 plays EnemyDie_1 + 2, which is EnemyDie_3. Without the
    // check another number would reach a neighbouring, unrelated sound.
    if (enemyIndex < 1 || enemyIndex > Count) {
        engine::Log::Warning("No death sound for enemy {}", enemyIndex);
        return;
    }
    PlaySound(static_cast<SoundType>(Id(SoundType::EnemyDie_1) + enemyIndex - 1), 0);
}

// The group's ids must be consecutive and count must match its size, because the sum is cast to an
// id with no group check.
void GameSoundManager::PlayFromGroup(SoundType first, int count) {
    PlaySound(static_cast<SoundType>(Id(first) + engine::Random::Shared().Range(0, count)), 0);
}

void GameSoundManager::PlayRandPlayerDamage() {
    PlayFromGroup(SoundType::OnPlayerDamage_1, 5);
}
void GameSoundManager::PlayRandEnemyShot() {
    PlayFromGroup(SoundType::EnemyShot_1, 3);
}
void GameSoundManager::PlayRandEnemyFoundPlayerSound() {
    PlayFromGroup(SoundType::EnemyFoundPlayer_1, 3);
}
void GameSoundManager::PlayRandBossFoundPlayerSound() {
    PlayFromGroup(SoundType::BossFoundPlayer_1, 4);
}
void GameSoundManager::PlayRandBossHurtSound() {
    PlayFromGroup(SoundType::BossHurt_1, 5);
}
void GameSoundManager::PlayRandBossRunAwaySound() {
    PlayFromGroup(SoundType::BossRunAway_1, 4);
}
void GameSoundManager::PlayRandBossDeathSound() {
    PlayFromGroup(SoundType::BossDie_1, 3);
}
