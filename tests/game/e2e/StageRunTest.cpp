// Whole runs, headless: stage 1 from its first sub-stage, through its supply stop, to its boss floor and
// the success popup, with the gold and the stage still there after the game restarts on the same save;
// a lost floor whose revive plays on to the win; and a run from stage 1 to a give-up with a clean log.
#include "../../engine/store/TempFolder.h"
#include "../TestScene.h"
#include "tools/autoplayer/AutoPlayer.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/content/GameScene.h"
#include "game/data/GameDataManager.h"
#include "game/player/PlayerUnit.h"
#include "game/services/ServiceBackends.h"
#include "game/stage/GameMainManager.h"
#include "game/stage/MapUnit.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/menus/CharacterPanel.h"
#include "game/ui/menus/SupplyEquipFrame.h"
#include "game/ui/menus/SupplyPanel.h"
#include "game/ui/menus/SupplySlotItem.h"
#include "game/ui/menus/SupplyWeaponFrame.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class StageRunTest : public ::testing::Test {
protected:
    static constexpr float Frame = 1.0f / 60.0f;

    void TearDown() override { Stop(); }
    void Start() {
        engine = game_test::PortraitEngine();
        scene = GameScene::Build({folder.Path(), {}});
    }
    void Stop() {
        engine.reset();
        ServiceBackends::Install({});
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->Step(Frame);
    }
    GameDataManager& Data() { return *scene.Data.Get(); }
    GameUIManager& Hud() { return *scene.Hud.Get(); }

    // The lobby of a stage's first sub-stage, closed as a player does: the weapon choice takes the first
    // weapon and the character panel is left.
    void LeaveLobby() {
        Frames(30);
        if (SupplyPanel* supply = Hud().PnSupply.Get(); supply && supply->GetGameObject().ActiveSelf())
            if (SupplyWeaponFrame* weapons = supply->FrameWeapon.Get())
                for (const auto& slot : weapons->SlotList)
                    if (SupplySlotItem* item = slot.Get()) {
                        item->OnClickBuy();
                        break;
                    }
        if (CharacterPanel* panel = Hud().PnCharacter.Get(); panel && panel->GetGameObject().ActiveSelf())
            panel->OnClickExit();
        Frames(60);
        ASSERT_FALSE(Hud().IsEnablePopup());
    }
    // A supply stop: its continue button, once the stop is set up.
    void LeaveSupplyStop() {
        Frames(60);
        SupplyPanel* supply = Hud().PnSupply.Get();
        ASSERT_TRUE(supply && supply->FrameEquip);
        supply->FrameEquip->OnClickContinue();
    }
    // Waits out the fade and the build of the next sub-stage.
    void UntilPlaying(int stage, int subStage) {
        for (int i = 0; i < 60 * 10 && !(Data().CurrStage() == stage && Data().CurrSubStage() == subStage &&
                                        scene.Main.Get()->IsGamePlaying && !Hud().IsFadedOut);
             ++i)
            Frames(1);
    }

    // Every sub-stage of the stage from the current one, floors won by the player, supply stops left.
    void PlayStageThrough(int stage, AutoPlayer& player) {
        const auto list = Data().GetSubStageDataList(stage);
        ASSERT_TRUE(list);
        for (size_t i = static_cast<size_t>(Data().CurrSubStage() - 1); i < list->size(); ++i) {
            const int subStage = static_cast<int>(i) + 1;
            SCOPED_TRACE(testing::Message() << "sub-stage " << subStage << " " << *(*list)[i].Code);
            UntilPlaying(stage, subStage);
            if ((*list)[i].IsSupply()) {
                ASSERT_NO_FATAL_FAILURE(LeaveSupplyStop());
                continue;
            }
            const AutoPlayer::Outcome outcome = player.PlayFloor(60 * 240);
            ASSERT_EQ(outcome, AutoPlayer::Outcome::Won) << player.LastGoal();
        }
    }
    // Waits for the result popup of the outcome, at most 5 s; a fatal failure when it does not show.
    void UntilResult(bool success) {
        for (int i = 0; i < 60 * 5 && Hud().ShownResult != success; ++i)
            Frames(1);
        ASSERT_EQ(Hud().ShownResult, std::optional<bool>(success));
    }
    // Play opened on the floor and the agent down to one hit point, the player loses it.
    void LoseFloor(AutoPlayer& player) {
        if (!scene.Main.Get()->IsReadyPlaying) scene.Map.Get()->OnPushDoorButton(DoorType::Green);
        Frames(2);
        ASSERT_TRUE(scene.Map.Get()->CurrPlayer);
        scene.Map.Get()->CurrPlayer->CurrHp = 1;
        ASSERT_EQ(player.PlayFloor(60 * 120), AutoPlayer::Outcome::Lost) << player.LastGoal();
        ASSERT_NO_FATAL_FAILURE(UntilResult(false));
    }

    engine::testing::TempFolder folder;
    std::unique_ptr<engine::Engine> engine;
    GameScene scene;
};

TEST_F(StageRunTest, StageOnePlaysThroughItsSupplyStopAndBossToTheSuccessPopupAndIsSaved) {
    Start();
    ASSERT_EQ(Data().CurrStage(), 1);
    ASSERT_EQ(Data().CurrSubStage(), 1);
    AutoPlayer player(scene, [&] { engine->Step(Frame); });
    LeaveLobby();
    ASSERT_NO_FATAL_FAILURE(PlayStageThrough(1, player));
    // The last floor won: the stage advances and the success popup shows.
    ASSERT_NO_FATAL_FAILURE(UntilResult(true));
    EXPECT_EQ(Data().CurrStage(), 2);
    const int before = Data().Gold();
    Frames(60 * 4); // the rank, then the reward choice
    Hud().OnClickNoThanks();
    Frames(60 * 4);
    const int reward = Data().GetStageData(1) ? Data().GetStageData(1)->REWARD : 0;
    EXPECT_EQ(Data().Gold(), before + reward);
    const int gold = Data().Gold();

    // A new start on the same save.
    Stop();
    Start();
    Frames(2);
    EXPECT_EQ(Data().CurrStage(), 2);
    EXPECT_EQ(Data().CurrSubStage(), 1);
    EXPECT_EQ(Data().Gold(), gold);
}

TEST_F(StageRunTest, ALostFloorShowsTheFailurePopupAndAReviveForDiamondsPlaysOnToTheWin) {
    Start();
    Data().SetCurrStage(1);
    Data().SetCurrSubStage(2);
    UntilPlaying(1, 2);
    AutoPlayer player(scene, [&] { engine->Step(Frame); });
    ASSERT_NO_FATAL_FAILURE(LoseFloor(player));

    Data().SetDiamond(Data().RevivePrice());
    Hud().OnClickRetry();
    Frames(60 * 3);
    ASSERT_FALSE(Hud().ShownResult.has_value());
    EXPECT_EQ(Data().Diamond(), 0);
    EXPECT_EQ(Data().CurrSubStage(), 2);
    EXPECT_EQ(player.PlayFloor(60 * 240), AutoPlayer::Outcome::Won) << player.LastGoal();
}

TEST_F(StageRunTest, ARunWonLostRevivedAndGivenUpLogsNoError) {
    engine::LogCapture log;
    Start();
    AutoPlayer player(scene, [&] { engine->Step(Frame); });
    LeaveLobby();
    ASSERT_NO_FATAL_FAILURE(PlayStageThrough(1, player));
    ASSERT_NO_FATAL_FAILURE(UntilResult(true));
    Frames(60 * 4);
    Hud().OnClickNoThanks();

    // Stage 2: its first floor lost, revived, lost again and given up; the stage starts over.
    UntilPlaying(2, 1);
    LeaveLobby();
    ASSERT_NO_FATAL_FAILURE(LoseFloor(player));
    Data().SetDiamond(Data().RevivePrice());
    Hud().OnClickRetry();
    Frames(60 * 3);
    ASSERT_FALSE(Hud().ShownResult.has_value());
    // Once the revive's invulnerability is over, a killing blow.
    PlayerUnit& agent = *scene.Map.Get()->CurrPlayer.Get();
    for (int i = 0; i < 60 * 10 && agent.IsUnbeatable; ++i)
        Frames(1);
    agent.OnDamage(agent.CurrHp + 100.0f, false, false);
    ASSERT_NO_FATAL_FAILURE(UntilResult(false));
    Frames(60 * 4); // the give-up button shows
    Hud().OnClickGiveUp();
    UntilPlaying(2, 1);
    EXPECT_TRUE(scene.Main.Get()->IsGamePlaying);
    EXPECT_FALSE(Hud().ShownResult.has_value());

    for (const engine::LogEntry& entry : log.Entries())
        EXPECT_NE(entry.Level, engine::LogLevel::Error) << entry.Text;
    EXPECT_FALSE(log.Contains("is not set up in the scene"));
}

} // namespace
