#include "game/sound/GameSoundManager.h"

namespace {
constexpr int LastBgmId = 3;
}

engine::AudioSource* GameSoundManager::Source(int id) const {
    if (id < 0 || id >= static_cast<int>(SoundSources.size())) return nullptr;
    return SoundSources[static_cast<size_t>(id)].Get();
}

void GameSoundManager::PlaySound(SoundType id, float delay) {
    engine::AudioSource* source = Source(static_cast<int>(id));
    if (!source) return;
    if (source->IsPlaying()) source->Stop();
    source->PlayDelayed(delay);
}

void GameSoundManager::StopSound(SoundType id) {
    engine::AudioSource* source = Source(static_cast<int>(id));
    if (source && source->IsPlaying()) source->Stop();
}

bool GameSoundManager::IsPlaying(SoundType id) const {
    const engine::AudioSource* source = Source(static_cast<int>(id));
    return source && source->IsPlaying();
}

void GameSoundManager::SetBgmMute(bool mute) {
    for (int id = 0; id <= LastBgmId; ++id)
        if (engine::AudioSource* source = Source(id)) source->SetMute(mute);
}

void GameSoundManager::SetSfxMute(bool mute) {
    for (int id = LastBgmId + 1; id < static_cast<int>(SoundSources.size()); ++id)
        if (engine::AudioSource* source = Source(id)) source->SetMute(mute);
}
