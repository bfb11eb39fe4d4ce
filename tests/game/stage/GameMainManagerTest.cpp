/*
 * Plays the game flow from the outside: a test builds a scene, reports a result or opens the start
 * door as the game would, lets time pass and reads the saved run, the HUD and the recorders. A win
 * waits 1.5 s, then moves the run on, with an interstitial in between where one is due; a loss is
 * settled at once. IsGamePlaying gates the results, and IsReadyPlaying follows once the start door
 * has opened.
 */
#include "FlowFixture.h"

#include "engine/scene/Time.h"

#include <vector>

namespace stage_test {
namespace {

struct GameMainManagerTest : FlowTest {
    bool InGameShown() const { return hud->GoInGameUI->ActiveSelf(); }
    BossUnit* Boss() const { return map->CurrBoss.Get(); }
    // During a transition the current state is still the one being left, so the state being
    // entered is what counts. Needs a boss on the map.
    bool BossAnimationIs(const char* state) const {
        const auto* animator = Boss()->GetComponent<engine::Animator>();
        return animator->IsInTransition(0) ? animator->GetNextAnimatorStateInfo(0).IsName(state)
                                           : animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
};

TEST_F(GameMainManagerTest, WonSubStageAsksForAnInterstitialFromStageTwoOnUnlessSupplyOrAdFree) {
    struct Case {
        int Stage;
        bool Last;
        bool Supply;
        bool RemoveAd;
    };
    std::vector<Case> cases;
    for (int stage : {1, 2, 3})
        for (bool last : {false, true})
            for (bool supply : {false, true})
                for (bool removeAd : {false, true})
                    cases.push_back({stage, last, supply, removeAd});
    // All 24 combinations, each in a scene of its own, so the count of shown ads starts at zero
    // every time.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "stage " << c.Stage << (c.Last ? ", last" : "") << (c.Supply ? ", supply" : "")
                     << (c.RemoveAd ? ", ads removed" : ""));
        // The won sub-stage is entry 1 (not last) or 2 (last) of a two-entry list.
        const std::string subStages = c.Supply == c.Last ? "F1/S1" : "S1/F1";
        StartPlaying(
            {.SubStages = subStages, .Stage = c.Stage, .SubStage = c.Last ? 2 : 1, .RemoveAd = c.RemoveAd});
        main->OnResultGame(true);
        Seconds(1.6f);

        const bool asked = c.Stage >= 2 && !c.Supply && !c.RemoveAd;
        EXPECT_EQ(InterstitialsShown(), asked ? 1 : 0);
        // What follows a win: the result screen after the last sub-stage, otherwise the end of the
        // fade-out for the next one. An empty ShownResult compares unequal to true.
        auto followUpRan = [&] { return c.Last ? hud->ShownResult == true : !hud->IsFadedOut; };
        EXPECT_EQ(followUpRan(), !asked);
        if (asked) {
            // The flow stands still while the ad is up; this event releases it.
            ads->Emit(engine::AdEventType::InterstitialHidden);
            EXPECT_TRUE(followUpRan());
        }
        // From stage 2, winning entry 1 leads to stage 2, entry 2; winning entry 2 leads to stage
        // 3, entry 1.
        EXPECT_EQ(data->CurrStage(), c.Last ? c.Stage + 1 : c.Stage);
        EXPECT_EQ(data->CurrSubStage(), c.Last ? 1 : 2);
    }
}

TEST_F(GameMainManagerTest, OnlyTheFirstResultCountsAndARestartedWaitStartsOver) {
    StartPlaying({.SubStages = "F1/F1/F1/S1"});
    // The first result clears IsGamePlaying, and a result without play is dropped; otherwise the
    // run could move on twice or end as a loss.
    main->OnResultGame(true);
    main->OnResultGame(true); // the boss's death in the same frame as the finish portal
    main->OnResultGame(false);
    EXPECT_FALSE(main->IsGamePlaying);
    Seconds(1.6f);
    EXPECT_EQ(data->CurrSubStage(), 2);
    EXPECT_FALSE(hud->ShownResult.has_value());
    EXPECT_FLOAT_EQ(data->LastHp(), 42);

    // Play reopened while a success wait is pending (as a revive does): the second win waits 1.5 s
    // afresh and advances once.
    Frames(22);
    ASSERT_TRUE(main->IsGamePlaying);
    main->OnResultGame(true);
    Seconds(1.0f);
    main->IsGamePlaying = true;
    main->OnResultGame(true);
    Seconds(1.0f);
    // This is 2 s after the first win and 1 s after the second: the first wait would have ended at
    // 1.5 s, had it not been replaced.
    EXPECT_EQ(data->CurrSubStage(), 2);
    Seconds(0.6f);
    EXPECT_EQ(data->CurrSubStage(), 3);
    Seconds(2.0f);
    EXPECT_EQ(data->CurrSubStage(), 3);
}

TEST_F(GameMainManagerTest, LostSubStageShowsTheRunToTheHudBeforeTheRunIsReset) {
    StartPlaying({.SubStages = "S1/F1/S1", .SubStage = 2});
    data->SetCurrWeapon(WeaponType::Rifle);
    data->SetCurrBuffStr("3/");
    main->OnOpenStartDoor();
    // A loss needs no frame: the HUD gets the run first, then the run goes back to sub-stage 1,
    // the Katana and no buffs. In the other order the HUD would show the emptied run.
    main->OnResultGame(false);

    EXPECT_FALSE(main->IsGamePlaying);
    EXPECT_FALSE(main->IsReadyPlaying);
    EXPECT_EQ(hud->ShownResult, false);
    ASSERT_TRUE(hud->LastRunSnapshot.has_value());
    EXPECT_EQ(hud->LastRunSnapshot->SubStage, 2);
    EXPECT_EQ(hud->LastRunSnapshot->Weapon, WeaponType::Rifle);
    EXPECT_EQ(hud->LastRunSnapshot->BuffStr, "3/");
    EXPECT_EQ(data->CurrSubStage(), 1);
    EXPECT_EQ(data->CurrWeapon(), WeaponType::Katana);
    EXPECT_EQ(data->CurrBuffStr(), "");
}

TEST_F(GameMainManagerTest, StartDoorOpensPlayOnlyOnceTheFloorIsBuilt) {
    Start({});
    Frames(10);
    main->OnOpenStartDoor(); // a button under the start marker, mid-build
    EXPECT_FALSE(main->IsGamePlaying);
    EXPECT_FALSE(main->IsReadyPlaying);
    EXPECT_TRUE(hud->GoLoadingUI->ActiveSelf());

    Frames(12);
    EXPECT_TRUE(main->IsGamePlaying);
    EXPECT_FALSE(main->IsReadyPlaying);
    EXPECT_FALSE(hud->GoLoadingUI->ActiveSelf());
    main->OnOpenStartDoor();
    EXPECT_TRUE(main->IsGamePlaying);
    EXPECT_TRUE(main->IsReadyPlaying);
    EXPECT_TRUE(cam->IsFollowCam);
}

TEST_F(GameMainManagerTest, BossFloorKeepsPlayOffForTheSixSecondIntro) {
    StartPlaying({.SubStages = "F2/S1"});
    ASSERT_NE(Boss(), nullptr);
    // On a boss floor the door starts the intro instead of play; both flags come with its end at 6
    // s.
    main->OnOpenStartDoor();
    EXPECT_FALSE(main->IsGamePlaying);
    EXPECT_FALSE(main->IsReadyPlaying);
    EXPECT_FALSE(InGameShown());
    main->OnResultGame(true); // ignored during the intro
    main->OnOpenStartDoor();  // and so is a second push

    Seconds(2.1f);
    EXPECT_TRUE(BossAnimationIs("roar"));
    Seconds(3.8f);
    EXPECT_FALSE(main->IsGamePlaying);
    EXPECT_FALSE(main->IsReadyPlaying);
    EXPECT_FALSE(InGameShown());
    Seconds(0.2f);
    EXPECT_TRUE(main->IsGamePlaying);
    EXPECT_TRUE(main->IsReadyPlaying);
    EXPECT_TRUE(InGameShown());
    EXPECT_TRUE(cam->IsFollowCam);
    EXPECT_TRUE(BossAnimationIs("idle"));
    // An accepted win would have moved the run on after 1.5 s.
    EXPECT_EQ(data->CurrSubStage(), 1);
}

TEST_F(GameMainManagerTest, FloorWhoseLayoutIsNotLoadedIsSkipped) {
    // Start() rather than StartPlaying(), whose assertion that play is open would fail. The
    // fixture has floors 1 and 2, so the lookup for 7 gives null.
    Start({.SubStages = "F7/S1"});
    Frames(22);
    EXPECT_FALSE(main->IsGamePlaying); // already counted as won
    EXPECT_TRUE(map->CurrGroundUnitList.empty());
    Seconds(1.6f);
    EXPECT_EQ(data->CurrSubStage(), 2);
    EXPECT_TRUE(main->IsGamePlaying); // the supply stop is set up
}

TEST_F(GameMainManagerTest, WonSubStageWithoutAgentAdvancesAndKeepsTheSavedHitPoints) {
    StartPlaying({.SubStages = "F1/S1", .AgentTemplate = false});
    // A marker: with no agent to read hit points from, the win must leave it alone.
    data->SetLastHp(7);
    EXPECT_FALSE(map->CurrPlayer);
    EXPECT_FALSE(cam->IsFollowCam); // the fixed overview
    main->OnResultGame(true);
    Seconds(1.6f);
    EXPECT_EQ(data->CurrSubStage(), 2);
    EXPECT_FLOAT_EQ(data->LastHp(), 7);
}

TEST_F(GameMainManagerTest, FloorMusicStartsASecondAfterTheBuildAndCarriesOnFromFloorToFloor) {
    struct Case {
        const char* SubStages;
        SoundType Music;
    };
    for (const Case& c : {Case{"F1/F1", SoundType::BgmBattle}, Case{"F2/F1", SoundType::Bgmboss},
                          Case{"S1/F1", SoundType::BgmSupply}}) {
        SCOPED_TRACE(c.SubStages);
        StartPlaying({.SubStages = c.SubStages, .Sounds = true});
        GameSoundManager* sound = GameSoundManager::Instance();
        Seconds(1.1f);
        EXPECT_TRUE(sound->IsPlaying(c.Music));
        EXPECT_TRUE(sound->IsPlaying(SoundType::BgmIdle));
    }
    // The battle music of the first floor plays on through the next floor's build and its callback: a
    // restart would wait a second again from the start of its clip.
    StartPlaying({.SubStages = "F1/F1", .Sounds = true});
    Seconds(1.1f);
    main->OnResultGame(true);
    // The wait after the win, the 21 frames of the build, and half a second: too short for
    // restarted music, which would still be in its one-second delay.
    Seconds(1.5f + 21.0f / 60.0f + 0.5f);
    EXPECT_TRUE(main->IsGamePlaying); // the second floor is set up
    const engine::AudioSource* battle =
        GameSoundManager::Instance()->GetAudioSourceByType(SoundType::BgmBattle);
    EXPECT_TRUE(battle->IsPlaying());
    EXPECT_GT(battle->GetTime(), 1.0f);
}

TEST_F(GameMainManagerTest, SlowMotionHoldsUntilAFifthOfAScaledSecondAfterTheLastCall) {
    Start({});
    Frames(1);
    main->RunSlowDown();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.35f);
    Seconds(0.4f);
    // The second call restarts the hold: without it normal speed would be back 0.57 s after the
    // first, before the next check at 0.9 s.
    main->RunSlowDown();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.35f);
    // 0.2 s of game time at 0.35 is about 0.57 s.
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.35f);
    Seconds(0.15f);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(GameMainManagerTest, VibrationFollowsTheSettingAndAPauseAlwaysCancelsIt) {
    Start({});
    Frames(1);
    const int64_t pattern[] = {0, 100, 50, 100};
    main->RunVibration(300);
    main->RunVibration(pattern, -1);
    // The flag is inverted: true silences both forms of vibration, so the next two calls leave no
    // trace in the list.
    data->SetIsVibrateOff(true);
    main->RunVibration(300);
    main->RunVibration(pattern, -1);
    // Pausing and losing focus each cancel, even with vibration switched off.
    engine->SendApplicationPause(true);
    engine->SendApplicationFocus(false);
    EXPECT_EQ(vibrator->Calls,
              (std::vector<std::string>{"Vibrate 300", "Vibrate [0 100 50 100] -1", "Cancel", "Cancel"}));
}

} // namespace
} // namespace stage_test
