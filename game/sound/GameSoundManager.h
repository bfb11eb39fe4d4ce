// The sound manager: one audio source per sound id. Minimal for now (play, stop, the two mutes); the
// sound subsystem's own work completes it.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Handle.h"
#include "game/core/MonoSingletonWithCreateDontDestory.h"
#include "game/sound/SoundType.h"

#include <vector>

class GameSoundManager : public MonoSingletonWithCreateDontDestory<GameSoundManager> {
public:
    // Entry n is the source of sound id n; an entry may be unset.
    std::vector<engine::Handle<engine::AudioSource>> SoundSources;

    // An id outside the list or without a source is ignored; a playing source restarts after the delay.
    void PlaySound(SoundType id, float delay);
    void StopSound(SoundType id);
    bool IsPlaying(SoundType id) const;
    // Music is ids 0 to 3, effects every id from 4.
    void SetBgmMute(bool mute);
    void SetSfxMute(bool mute);

private:
    engine::AudioSource* Source(int id) const;
};
