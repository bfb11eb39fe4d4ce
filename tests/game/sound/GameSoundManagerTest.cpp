/*
 * Checks how the sound manager plays, delays, stops and mutes the sources in its list, how it
 * treats the separate list of trap sources, and what the synthesised sounds are like. Most tests
 * share a fixture with silent clips, step the engine by hand and read back which sources play.
 * Plain numbers in the expectations are positions in SoundList, which are also the values of
 * SoundType, so reordering that enum means changing them. The last three tests make their own
 * engine because each needs the manager created in a different way.
 */
#include "../TestScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "game/data/GameDataManager.h"
#include "game/sound/GameSoundManager.h"
#include "game/sound/SoundBank.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace {

using engine::AudioSource;

// Frame steps of 1/8 s are exact in binary, so clock sums compare exactly.
constexpr float Tick = 0.125f;

int Id(SoundType id) {
    return static_cast<int>(id);
}

struct SoundManagerTest : ::testing::Test {
    // Declared first, so it exists before the scene and the clip are made and is destroyed after
    // them.
    engine::Engine engine;
    game_test::TestScene scene;
    // Long enough that nothing ends by itself within a test.
    std::shared_ptr<engine::AudioClip> clip = engine::AudioSynth::Silence("clip", 30.0f, 8000);
    GameSoundManager* manager = nullptr;

    void SetUp() override {
        engine.Step(Tick);
        manager = scene.AddSilentSounds();
    }
    // Makes a source outside SoundList that has a clip but is not started, as the trap tests need.
    AudioSource* NewSource(const std::string& name) {
        auto* source = engine::GameObject::Create(name)->AddComponent<AudioSource>();
        source->SetClip(clip);
        return source;
    }
    // Dereferences without a check, so it is only for ids that have a source; the manager returns
    // null for the others.
    AudioSource& At(SoundType id) { return *manager->GetAudioSourceByType(id); }
    // Ids whose sources play (or wait to), in order.
    std::vector<int> Playing() const {
        std::vector<int> ids;
        for (int i = 0; i < static_cast<int>(manager->SoundList.size()); ++i)
            if (const AudioSource* s = manager->SoundList[static_cast<size_t>(i)].Get(); s && s->IsPlaying())
                ids.push_back(i);
        return ids;
    }
    // Steps whole ticks until the time is reached: 1 s takes 8 and 1.375 s takes 11, with no
    // rounding error in the sum.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += Tick)
            engine.Step(Tick);
    }
};

TEST_F(SoundManagerTest, InvalidIdsAndEmptyEntriesDoNothing) {
    // Ids run from 0 to 90. With 60 entries left, 60 and 90 are valid ids past the end of the
    // list, -1 and 91 are no ids at all, and 15 is inside the list but has no source.
    manager->SoundList.resize(60);
    manager->SoundList[15] = {};
    for (int id : {-1, 91, 60, 90, 15}) {
        SCOPED_TRACE(id);
        const auto sound = static_cast<SoundType>(id);
        manager->PlaySound(sound, 0);
        manager->PlayBgm(sound, 0);
        manager->StopSound(sound);
        EXPECT_FALSE(manager->IsPlaying(sound));
        EXPECT_EQ(manager->GetAudioSourceByType(sound), nullptr);
    }
    EXPECT_TRUE(Playing().empty());
}

TEST_F(SoundManagerTest, PlayRestartsTheOneCopyOfAnId) {
    manager->PlaySound(SoundType::BrokeGlass, 0);
    Run(1.0f);
    EXPECT_FLOAT_EQ(At(SoundType::BrokeGlass).GetTime(), 1.0f);
    manager->PlaySound(SoundType::BrokeGlass, 0);
    EXPECT_FLOAT_EQ(At(SoundType::BrokeGlass).GetTime(), 0.0f) << "from the beginning";
    // The cast relies on the engine running with the headless audio back end, which keeps its
    // voices in a list. Counting them there reveals an old copy that the source itself no longer
    // knows about.
    auto& backend = static_cast<engine::HeadlessAudioBackend&>(engine::AudioSystem::Instance().Backend());
    EXPECT_EQ(backend.Voices().size(), 1u) << "never two copies";
    manager->StopSound(SoundType::BrokeGlass);
    EXPECT_FALSE(manager->IsPlaying(SoundType::BrokeGlass));
}

TEST_F(SoundManagerTest, DelayedPlayStopsAtOnceAndRunsOnTheAudioClockWhilePaused) {
    AudioSource& source = At(SoundType::OpenDoor);
    manager->PlaySound(SoundType::OpenDoor, 0);
    engine.Step(Tick);
    engine::Time::SetTimeScale(0);
    // The source is already sounding, so the delayed play has to silence it first and then wait.
    manager->PlaySound(SoundType::OpenDoor, 1.5f);
    EXPECT_FALSE(source.IsSounding()) << "stopped at once";
    EXPECT_TRUE(manager->IsPlaying(SoundType::OpenDoor)) << "a waiting sound counts as playing";
    // 11 ticks make 1.375 s, one short of the delay; the twelfth reaches 1.5 s exactly. Time scale
    // 0 would hold the sound back for good if the wait used game time.
    Run(1.375f);
    EXPECT_FALSE(source.IsSounding());
    engine.Step(Tick);
    EXPECT_TRUE(source.IsSounding()) << "1.5 s of the audio clock at time scale 0";
}

TEST_F(SoundManagerTest, MusicSwitchesOnlyWhenAnotherPlaysAndLeavesTheIdleMusic) {
    manager->PlayBgm(SoundType::BgmIdle, 0);
    manager->PlayBgm(SoundType::BgmSupply, 0);
    Run(1.0f);
    // A request for the music already playing is dropped together with its delay; restarting it
    // would put the time back to 0.
    manager->PlayBgm(SoundType::BgmSupply, 1);
    EXPECT_FLOAT_EQ(At(SoundType::BgmSupply).GetTime(), 1.0f) << "the playing music is not restarted";

    manager->PlaySound(SoundType::Click, 0);
    manager->PlayBgm(SoundType::BgmBattle, 1);
    // Battle music has id 1 and is listed although it still waits for its delay. The old music
    // stops at the request, not when the new one begins.
    EXPECT_EQ(Playing(), (std::vector<int>{0, 1, 4})) << "supply stopped, idle and the effect left";
    EXPECT_FALSE(At(SoundType::BgmBattle).IsSounding());
    Run(1.0f);
    EXPECT_TRUE(At(SoundType::BgmBattle).IsSounding()) << "after its delay";

    manager->StopAllBgm();
    // The idle music, id 0, survives even a stop of all music, and the click, id 4, is no music.
    EXPECT_EQ(Playing(), (std::vector<int>{0, 4}));
    EXPECT_EQ(GameSoundManager::NeverStoppedBgm, SoundType::BgmIdle);
}

TEST_F(SoundManagerTest, MutesCoverMusicOrEffectsOnly) {
    const auto muted = [&] {
        std::vector<int> ids;
        for (int i = 0; i < SoundTypeCount; ++i)
            if (manager->SoundList[static_cast<size_t>(i)].Get()->Mute()) ids.push_back(i);
        return ids;
    };
    manager->SetBgmMute(true);
    EXPECT_EQ(muted(), (std::vector<int>{0, 1, 2, 3}));
    // Lifted before the effects are muted, so the next list shows the effects alone.
    manager->SetBgmMute(false);
    manager->SetSfxMute(true);
    const std::vector<int> effects = muted();
    // 91 ids less the 4 for music; the effects start right after them at 4.
    ASSERT_EQ(effects.size(), 87u);
    EXPECT_EQ(effects.front(), 4);
    manager->SetSfxMute(false);
    EXPECT_TRUE(muted().empty());
}

TEST_F(SoundManagerTest, TrapSourcesTakeTheSavedEffectsMuteAndStartOnlyWhenHeard) {
    const auto traps = [&] {
        GameSoundManager::SourceList list;
        for (int i = 0; i < 3; ++i)
            list.emplace_back(NewSource("trap " + std::to_string(i)));
        list.emplace_back(); // a trap released since keeps an empty entry
        return list;
    };
    // Counts the sources in the manager's own list and skips entries whose source is gone.
    const auto playing = [&] {
        int n = 0;
        for (const auto& h : manager->Audio3DList())
            if (const AudioSource* s = h.Get(); s && s->IsPlaying()) ++n;
        return n;
    };

    manager->Init3DAudioList(traps());
    EXPECT_EQ(playing(), 3) << "no data manager: effects are not muted";

    // The saved setting decides on the next floor.
    scene.BindData();
    scene.AddData()->SetIsSfxMute(true);
    // Each call of traps makes new sources, and the new list replaces the old: the three still
    // playing from before are no longer counted.
    manager->Init3DAudioList(traps());
    EXPECT_EQ(playing(), 0);
    for (const auto& h : manager->Audio3DList())
        if (const AudioSource* s = h.Get()) {
            EXPECT_TRUE(s->Mute());
        }
    // Muted traps were never started, so lifting the mute has to start them as well as clear their
    // mute flag.
    manager->SetSfxMute(false);
    EXPECT_EQ(playing(), 3);
    for (const auto& h : manager->Audio3DList())
        if (const AudioSource* s = h.Get()) {
            EXPECT_FALSE(s->Mute());
        }
}

TEST_F(SoundManagerTest, TrapSourcesOutsideTheGameSceneAreLeftAlone) {
    // An empty scene under another name is enough, since the manager decides by the scene that is
    // loaded.
    engine.RegisterScene(1, "MapEditor", [] {});
    engine.LoadSceneNow(1);
    GameSoundManager::SourceList list{engine::Handle<AudioSource>(NewSource("trap"))};
    manager->Init3DAudioList(list);
    // The list is not taken over at all, so a later change of the effects mute cannot start these
    // sources.
    EXPECT_TRUE(manager->Audio3DList().empty());
    EXPECT_FALSE(list[0].Get()->IsPlaying());
}

TEST_F(SoundManagerTest, KillAlertVoiceStopsTheOtherStreakVoices) {
    manager->PlaySound(SoundType::KillAlertDouble, 0);
    manager->PlaySound(SoundType::KillAlertUltra, 0);
    manager->PlaySound(SoundType::Click, 0);
    manager->PlayKillAlertVoice(SoundType::KillAlertQuad);
    // Both earlier streak voices are gone, while the click, an effect outside that group, plays
    // on.
    EXPECT_EQ(Playing(), (std::vector<int>{Id(SoundType::Click), Id(SoundType::KillAlertQuad)}));
}

TEST_F(SoundManagerTest, EnemyDeathSoundPlaysOnlyForEnemiesOneToSix) {
    // Enemy n plays id 61 + n, so 1 gives 62 and 6 gives 67. Without the range check 0 would play
    // 61, one of the enemy shots, and 7 would play 68, a looping sound.
    const std::map<int, std::vector<int>> cases{{1, {62}}, {6, {67}}, {0, {}}, {7, {}}, {-1, {}}, {29, {}}};
    for (const auto& [enemy, expected] : cases) {
        manager->PlayEnemyDeathSound(enemy);
        EXPECT_EQ(Playing(), expected) << "enemy " << enemy;
        // Silences the case just checked, so the next one starts with nothing playing.
        for (int id : Playing())
            manager->StopSound(static_cast<SoundType>(id));
    }
}

TEST_F(SoundManagerTest, RandomGroupsStayInTheirRangesAndReachEveryMember) {
    // A group is a run of neighbouring ids: First 33 and Count 5 cover 33 to 37.
    struct Group {
        std::function<void(GameSoundManager&)> Play;
        int First;
        int Count;
    };
    const Group groups[] = {
        {[](GameSoundManager& m) { m.PlayRandPlayerDamage(); }, 33, 5},
        {[](GameSoundManager& m) { m.PlayRandEnemyShot(); }, 59, 3},
        {[](GameSoundManager& m) { m.PlayRandEnemyFoundPlayerSound(); }, 41, 3},
        {[](GameSoundManager& m) { m.PlayRandBossFoundPlayerSound(); }, 44, 4},
        {[](GameSoundManager& m) { m.PlayRandBossHurtSound(); }, 71, 5},
        {[](GameSoundManager& m) { m.PlayRandBossRunAwaySound(); }, 76, 4},
        {[](GameSoundManager& m) { m.PlayRandBossDeathSound(); }, 80, 3},
    };
    // A fixed seed gives the same draws on each run, so the counts below cannot fail by chance now
    // and then.
    engine::Random::Shared().Seed(7);
    for (const Group& g : groups) {
        std::map<int, int> counts;
        for (int k = 0; k < 100 * g.Count; ++k) {
            g.Play(*manager);
            const std::vector<int> now = Playing();
            // Each call must start exactly one sound. It is stopped again below, so that the next
            // draw is seen alone.
            ASSERT_EQ(now.size(), 1u);
            ++counts[now[0]];
            manager->StopSound(static_cast<SoundType>(now[0]));
        }
        SCOPED_TRACE(g.First);
        // The map is sorted and its keys are distinct, so the right number of keys with the right
        // first and last one means that the range has no gaps.
        EXPECT_EQ(counts.size(), static_cast<size_t>(g.Count));
        EXPECT_EQ(counts.begin()->first, g.First);
        EXPECT_EQ(counts.rbegin()->first, g.First + g.Count - 1);
        // With 100 plays expected for each member, 60 lies more than four standard deviations
        // below, so only an uneven choice falls under it.
        for (const auto& [id, n] : counts)
            EXPECT_GT(n, 60) << id << ": about 100 each";
    }
}

TEST(GameSoundManagerScene, EveryIdGetsItsOwnClipWithTheLoopsItsCallersNeed) {
    engine::Engine engine;
    GameSoundManager* manager = GameSoundManager::CreateWithSynthesisedSounds();
    ASSERT_EQ(GameSoundManager::Instance(), manager);
    ASSERT_EQ(manager->SoundList.size(), static_cast<size_t>(SoundTypeCount));
    // Sounds that go on until they are stopped; an id missing here must end by itself, and the
    // comparison below checks both directions.
    const std::set<int> loops{0, 1, 2, 3, 11, 14, 68, 69, 70};
    // Holds whole sample arrays, and equal ones collapse into one entry, so a full count at the
    // end proves that all clips differ.
    std::set<std::vector<float>> distinct;
    for (int i = 0; i < SoundTypeCount; ++i) {
        SCOPED_TRACE(SoundTypeName(static_cast<SoundType>(i)));
        const AudioSource* source = manager->SoundList[static_cast<size_t>(i)].Get();
        // Asserts and not expectations, because the lines below dereference the source and its
        // clip.
        ASSERT_NE(source, nullptr);
        ASSERT_NE(source->Clip(), nullptr);
        EXPECT_EQ(source->Loop(), loops.count(i) == 1);
        // The listed sounds are heard the same wherever the listener stands; trap sources, checked
        // at the end, are fully spatial.
        EXPECT_EQ(source->SpatialBlend, 0.0f);
        const float length = source->Clip()->Length();
        if (i <= 3)
            EXPECT_GT(length, 8.0f) << "a music bed";
        else
            EXPECT_LT(length, 1.6f) << "a short effect";
        float peak = 0;
        for (float s : source->Clip()->Data())
            peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.05f) << "audible";
        distinct.insert(source->Clip()->Data());
    }
    EXPECT_EQ(distinct.size(), static_cast<size_t>(SoundTypeCount)) << "no two ids sound the same";

    manager->PlayBgm(SoundType::BgmIdle, 0);
    engine.Step(Tick);
    EXPECT_TRUE(manager->IsPlaying(SoundType::BgmIdle));

    auto* trap = engine::GameObject::Create("Laser")->AddComponent<AudioSource>();
    SoundBank::SetUpTrapSource(*trap, SoundBank::LaserTrapHum());
    EXPECT_TRUE(trap->Loop());
    EXPECT_EQ(trap->SpatialBlend, 1.0f);
    EXPECT_NE(SoundBank::LaserTrapHum()->Data(), SoundBank::ElectricTrapHum()->Data());
}

TEST(GameSoundManagerScene, CreationAppliesTheSavedMutes) {
    engine::Engine engine;
    game_test::TestScene scene;
    scene.BindData();
    // Saved before the manager is created, because creation is when the mutes are read. Only the
    // music setting is on, so the click must stay audible.
    scene.AddData()->SetIsBgmMute(true);
    GameSoundManager* manager = GameSoundManager::CreateWithSynthesisedSounds();
    EXPECT_TRUE(manager->GetAudioSourceByType(SoundType::Bgmboss)->Mute());
    EXPECT_FALSE(manager->GetAudioSourceByType(SoundType::Click)->Mute());
}

TEST(GameSoundManagerScene, AManagerMadeOnFirstAccessRunsSilent) {
    engine::Engine engine;
    // Nothing has created a manager here, so this access makes one without sounds. Code that plays
    // sounds can then run in a scene with no audio set up.
    GameSoundManager* manager = GameSoundManager::Instance();
    ASSERT_NE(manager, nullptr);
    manager->PlaySound(SoundType::Click, 0);
    manager->PlayBgm(SoundType::BgmBattle, 0);
    manager->PlayRandBossHurtSound();
    manager->SetSfxMute(false);
    // The request for music was accepted without an error but left nothing playing.
    EXPECT_FALSE(manager->IsPlaying(SoundType::BgmBattle));
}

} // namespace
