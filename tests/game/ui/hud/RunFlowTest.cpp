// The result popup's flows on the game scene: the revive price sequence and what a revive pays, the
// give-up and plain-reward buttons' waits, the reward paid once (doubled by an advertisement), the rank
// count and its restart.
#include "../../../engine/store/TempFolder.h"
#include "../../TestScene.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/content/GameScene.h"
#include "game/core/CommonUtil.h"
#include "game/data/GameDataManager.h"
#include "game/services/ServiceBackends.h"
#include "game/stage/GameMainManager.h"
#include "game/stage/MapUnit.h"
#include "game/ui/hud/GameUIManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Plays one real run in the built scene; the tests press HUD handlers directly and let frames
// pass. The raw pointers are taken from the scene's handles in SetUp and are good only until
// TearDown resets the engine.
class RunFlowTest : public ::testing::Test {
protected:
    static constexpr float Frame = 1.0f / 60.0f;

    void SetUp() override {
        engine = game_test::PortraitEngine();
        scene = GameScene::Build({folder.Path(), {}});
        data = scene.Data.Get();
        hud = scene.Hud.Get();
        main = scene.Main.Get();
        map = scene.Map.Get();
        // Stage 1's second floor, played.
        data->SetCurrStage(1);
        // The second sub-stage, not the first: losing sets the counter to 1, so only a start at 2
        // shows whether a revive brings the old value back.
        data->SetCurrSubStage(2);
        Seconds(0.6f);
        map->OnPushDoorButton(DoorType::Green);
        Seconds(0.1f);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a run
        // that has not begun.
        ASSERT_TRUE(main->IsReadyPlaying);
        ASSERT_TRUE(map->CurrPlayer);
    }
    // The engine goes first, while the backends its objects were built with are still installed;
    // the empty set then replaces them for the next test.
    void TearDown() override {
        engine.reset();
        ServiceBackends::Install({});
    }
    // The 0.5 rounds to the nearest frame, since the plain cast would drop one when the division
    // lands just under a whole number: 3.4 s gives 204 steps, 0.2 s gives 12.
    void Seconds(float s) {
        for (int i = 0, n = static_cast<int>(s / Frame + 0.5f); i < n; ++i)
            engine->Step(Frame);
    }
    static bool Shown(const engine::Handle<engine::GameObject>& go) { return go && go->ActiveSelf(); }
    // The ASSERT returns from this helper only; the calling test carries on after a failure here.
    void Lose() {
        main->OnResultGame(false);
        ASSERT_EQ(hud->ShownResult, std::optional<bool>(false));
    }

    // Declared before the engine, so it is destroyed after it and the save path stays valid while
    // the engine exists.
    engine::testing::TempFolder folder;
    std::unique_ptr<engine::Engine> engine;
    GameScene scene;
    GameDataManager* data = nullptr;
    GameUIManager* hud = nullptr;
    GameMainManager* main = nullptr;
    MapUnit* map = nullptr;
};

// All four rounds belong to one run, so the price climbs from round to round: 10, 17, then 20
// twice to show that the cap holds.
TEST_F(RunFlowTest, EachReviveCostsMoreUpToTheCapAndPlayGoesOnWhereItWasLost) {
    ASSERT_EQ(data->RevivePrice(), data->ReviveDefaultPrice());
    // Read before the first loss, because losing resets the sub-stage to 1.
    const int lostSubStage = data->CurrSubStage();
    int paid = 0;
    for (const int price : {10, 17, 20, 20}) {
        SCOPED_TRACE(price);
        Lose();
        EXPECT_EQ(data->CurrSubStage(), 1) << "the run is cleared when it is lost";
        EXPECT_EQ(data->RevivePrice(), price);
        data->SetDiamond(price); // exactly the price
        hud->OnClickRetry();
        hud->OnClickRetry(); // a second press while the first is under way does nothing
        Seconds(3.0f);
        EXPECT_EQ(data->Diamond(), 0);
        paid += price;
        EXPECT_EQ(data->CurrSubStage(), lostSubStage);
        EXPECT_TRUE(main->IsGamePlaying && main->IsReadyPlaying);
        EXPECT_FALSE(Shown(hud->GoResultUI));
        EXPECT_FALSE(hud->IsResultBusy);
        EXPECT_FALSE(map->CurrPlayer->IsDied());
    }
    // 10 + 17 + 20 + 20.
    EXPECT_EQ(paid, 67);
}

// With too few diamonds the shop opens instead (once the scene has one).
TEST_F(RunFlowTest, ARetryWithTooFewDiamondsOrNoAgentPaysNothing) {
    // The first half is one diamond short, the second has the price but no player. The second
    // press only means something because the first refusal left IsResultBusy false.
    Lose();
    const int price = data->RevivePrice();
    data->SetDiamond(price - 1);
    hud->OnClickRetry();
    EXPECT_EQ(data->Diamond(), price - 1);
    EXPECT_FALSE(hud->IsResultBusy);

    data->SetDiamond(price);
    engine::Destroy(&map->CurrPlayer->GetGameObject());
    // One frame lets the destruction take effect before the button is pressed.
    engine->Step(Frame);
    hud->OnClickRetry();
    EXPECT_EQ(data->Diamond(), price);
    // A refused retry must not move the price to its next step either.
    EXPECT_EQ(data->RevivePrice(), price);
    EXPECT_FALSE(hud->IsResultBusy);
}

TEST_F(RunFlowTest, TheGiveUpButtonShowsAfterItsWaitUnlessARevivePlaysOn) {
    Lose();
    ASSERT_TRUE(hud->GoGiveUpBtn);
    // 3.4 s and then 3.6 s after the loss bracket the moment the button appears.
    Seconds(3.4f);
    EXPECT_FALSE(Shown(hud->GoGiveUpBtn));
    Seconds(0.2f);
    EXPECT_TRUE(Shown(hud->GoGiveUpBtn));

    // Lost again, revived at once: the wait of this popup never shows its button.
    Seconds(0.5f);
    // Nothing has revived the run since the first loss, so the playing flag is set by hand before
    // the second one is reported.
    main->IsGamePlaying = true;
    Lose();
    data->SetDiamond(data->RevivePrice());
    Seconds(1.0f);
    hud->OnClickRetry();
    // Five seconds after the second popup opened, well past the wait. The button was showing from
    // the first popup, so it also has to have been hidden again.
    Seconds(4.0f);
    EXPECT_FALSE(Shown(hud->GoGiveUpBtn));
    EXPECT_TRUE(main->IsGamePlaying);
}

TEST_F(RunFlowTest, GivingUpStartsTheStageAgainFromItsFirstSubStage) {
    Lose();
    // Past the button's wait, as a player would press it; the second press must not disturb the
    // restart already under way.
    Seconds(3.6f);
    hud->OnClickGiveUp();
    hud->OnClickGiveUp();
    Seconds(2.0f);
    EXPECT_EQ(data->CurrStage(), 1);
    EXPECT_EQ(data->CurrSubStage(), 1);
    EXPECT_FALSE(hud->ShownResult.has_value());
    EXPECT_FALSE(hud->IsResultBusy);
}

// Name ends up in the generated test name, so it must be unique and hold only characters that
// GoogleTest accepts there.
struct RewardCase {
    const char* Name;
    bool Doubled;
};

// Takes the played run from RunFlowTest and adds the parameter; each case gets a fresh scene.
class RunRewardTest : public RunFlowTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RunRewardTest, TheStageRewardIsPaidOnceAndTheNextStageStarts) {
    ASSERT_TRUE(map->CurrStageData);
    // Copied before the result is shown, because the next stage has started by the time of the
    // checks and the map's stage data can then be another row.
    const int reward = map->CurrStageData->REWARD, diamonds = map->CurrStageData->REWARD_DIAMOND;
    const int gold = data->Gold(), diamond = data->Diamond();
    // What the game flow calls once the stage's last sub-stage is won.
    hud->OnResultGame(true);
    ASSERT_EQ(hud->ShownResult, std::optional<bool>(true));
    if (GetParam().Doubled) {
        hud->OnCompleteReward(true); // what a watched advertisement ends in
    } else {
        hud->OnClickNoThanks();
        hud->OnClickNoThanks();
    }
    // Long enough for the payment and the start of the next stage, both of which are checked
    // below.
    Seconds(4.0f);
    const int paid = GetParam().Doubled ? 2 * reward : reward;
    EXPECT_EQ(data->Gold(), gold + paid);
    EXPECT_EQ(data->Diamond(), diamond + diamonds) << "diamonds are never doubled";
    EXPECT_EQ(hud->TxtEarnedGold->GetText(), "+" + CommonUtil::FormatThousands(static_cast<int64_t>(paid)));
    EXPECT_FALSE(hud->ShownResult.has_value()) << "the next stage has started";
}

INSTANTIATE_TEST_SUITE_P(Rewards, RunRewardTest,
                         ::testing::Values(RewardCase{"plain", false}, RewardCase{"doubled", true}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Times from the opening: the count is read at 1.1 s, when the rank display is restarted. At 3.6 s
// that restart is 2.5 s old and the rank group still stands; at 4.2 s it is 3.1 s old and the main
// group has replaced it.
TEST_F(RunFlowTest, TheRankCountsUpThenTheMainGroupAndTheChoiceAppear) {
    hud->OnResultGame(true);
    ASSERT_TRUE(hud->DctPlayerRank && hud->GoNoThanks);
    EXPECT_TRUE(Shown(hud->GOResRankUIGroup));
    EXPECT_FALSE(Shown(hud->GOResSuccUIGroup));
    Seconds(1.1f);
    // Going through an integer brings the table's text to plain form, as "050" would become "50";
    // text that does not start with a number would throw.
    EXPECT_EQ(hud->DctPlayerRank->TxtValue->GetText(),
              std::to_string(std::stoi(map->CurrStageData->TOP_RANK_NOTI_VALUE)));
    // A second rank display restarts the wait from its beginning.
    hud->OnResultRank();
    Seconds(2.5f);
    EXPECT_TRUE(Shown(hud->GOResRankUIGroup));
    EXPECT_TRUE(Shown(hud->GoNoThanks)) << "3 s after the popup opened, whatever the rank does";
    Seconds(0.6f);
    EXPECT_FALSE(Shown(hud->GOResRankUIGroup));
    EXPECT_TRUE(Shown(hud->GOResSuccUIGroup));
}

TEST_F(RunFlowTest, AskingForTheAdvertisementFirstKeepsThePlainRewardButtonHidden) {
    hud->OnResultGame(true);
    Seconds(0.5f);
    hud->OnClickAdsReward();
    // 4.5 s after opening, beyond the 3 s at which the button would otherwise show, so the request
    // must have stopped that wait.
    Seconds(4.0f);
    EXPECT_FALSE(Shown(hud->GoNoThanks));
}

} // namespace
