// The one owner of the game's sound: one audio source per sound id, the music switch, the two saved
// mutes, the positional sources of the current floor's traps and the random voice and hit groups.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Handle.h"
#include "game/core/MonoSingletonWithCreateDontDestory.h"
#include "game/sound/SoundType.h"

#include <vector>

class GameSoundManager : public MonoSingletonWithCreateDontDestory<GameSoundManager> {
public:
    using SourceList = std::vector<engine::Handle<engine::AudioSource>>;

    // The music that starts with the application and that no music switch stops.
    static constexpr SoundType NeverStoppedBgm = SoundType::BgmIdle;

    // Entry n is the source of sound id n. Entries may be empty and the list may be shorter than the
    // ids; a manager made on first access has none and runs silent.
    SourceList SoundList;

    // A manager on its own object with a source per id, each playing its synthesised clip, the saved
    // mutes applied. The game scene places this one.
    static GameSoundManager* CreateWithSynthesisedSounds();

    void Awake() override;

    // An invalid id or a missing source is ignored; a playing source is stopped first, so the sound
    // restarts (two copies of one id never overlap). The delay runs on the audio clock.
    void PlaySound(SoundType id, float delay);
    void StopSound(SoundType id);
    bool IsPlaying(SoundType id) const;
    // nullptr for an invalid id or an empty entry.
    engine::AudioSource* GetAudioSourceByType(SoundType id) const;

    // Switches the music to id unless it already plays: the other music stops, then id plays after delay.
    void PlayBgm(SoundType id, float delay);
    // Stops the playing music among ids 1 to 3; the idle music keeps playing.
    void StopAllBgm();

    // Music is ids 0 to 3; effects every id from 4 and the trap sources. Muted sources keep playing
    // silently. Unmuting effects also starts the trap sources that are not playing.
    void SetBgmMute(bool mute);
    void SetSfxMute(bool mute);

    // The floor's trap sources, replacing the previous floor's; they take the saved effects mute (and
    // start when it is off). Ignored outside the game scene.
    void Init3DAudioList(SourceList list);
    const SourceList& Audio3DList() const { return audio3DList_; }

    // Stops every kill-streak voice, then plays id.
    void PlayKillAlertVoice(SoundType id);
    // The death sound of enemy n (1 to 6); other values play nothing.
    void PlayEnemyDeathSound(int enemyIndex);
    // One random member of each group, at once.
    void PlayRandPlayerDamage();
    void PlayRandEnemyShot();
    void PlayRandEnemyFoundPlayerSound();
    void PlayRandBossFoundPlayerSound();
    void PlayRandBossHurtSound();
    void PlayRandBossRunAwaySound();
    void PlayRandBossDeathSound();

private:
    engine::AudioSource* Source(int id) const;
    void PlayFromGroup(SoundType first, int count);

    SourceList audio3DList_;
};
