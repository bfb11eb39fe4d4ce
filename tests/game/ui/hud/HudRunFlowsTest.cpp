// The run flows against a floor of the test's own: what a revive, a give-up and a won floor ask of the
// floor and the game flow below them, and when.
#include "../../../engine/store/TempFolder.h"
#include "../../TestScene.h"

#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/ui/hud/BossHpFrame.h"
#include "game/ui/hud/EnemyCountFrame.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/hud/HudRunFlows.h"
#include "game/ui/menus/StageInfoFrame.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using engine::GameObject;

// Stands in for the floor and only notes what it is asked to do. The flags are what the flows
// read, the counters what they requested, and a test changes or checks both between steps.
struct RecordingFloor : IRunFloor {
    bool Boss = false;
    bool Agent = true;
    Tarnwick::TableStage Row;
    std::function<void()> PendingRevive;
    int Revives = 0, Resumes = 0, SubStageStarts = 0;
    std::vector<int> Vibrations;

    const Tarnwick::TableStage* StageRow() const override { return &Row; }
    bool HasBoss() const override { return Boss; }
    bool HasAgent() const override { return Agent; }
    // The callback is kept and not run, so the test decides when the agent stands again and can
    // look at the state in between.
    void ReviveAgent(std::function<void()> onDone) override {
        ++Revives;
        PendingRevive = std::move(onDone);
    }
    void ResumePlay() override { ++Resumes; }
    void StartSubStage() override { ++SubStageStarts; }
    void RunVibration(int milliseconds) override { Vibrations.push_back(milliseconds); }
};

struct HudRunFlowsTest : ::testing::Test {
    static constexpr float Frame = 1.0f / 60.0f;

    // Members are built from top to bottom: the folder, then the engine, the store bound to the
    // folder, and the data manager after it. They go in reverse, so the flows are gone before the
    // engine that the manager belongs to.
    engine::testing::TempFolder folder;
    engine::Engine engine;
    std::shared_ptr<engine::SaveStore> save = game_test::BindDataFolder(folder.Path());
    game_test::TestScene scene;
    GameDataManager* data = scene.AddData();
    GameUIManager* hud = scene.AddHud();
    RecordingFloor* floor = nullptr;
    std::unique_ptr<HudRunFlows> flows;

    void SetUp() override {
        for (GameUIManager::GoRef* root : {&hud->GoResultUI, &hud->GoInGameUI, &hud->GoCommonUI,
                                           &hud->GoKillAlert, &hud->GOResRankUIGroup, &hud->GOResSuccUIGroup})
            *root = GameObject::Create("Root");
        hud->FilterBrightness = GameObject::Create("Camera")->AddComponent<engine::Camera>();
        hud->EnemyCntInfo = GameObject::Create("EnemyCount")->AddComponent<EnemyCountFrame>();
        hud->BossHpInfo = GameObject::Create("BossHp")->AddComponent<BossHpFrame>();
        hud->ResultStageInfo = GameObject::Create("ResultStageMap")->AddComponent<StageInfoFrame>();
        auto recording = std::make_unique<RecordingFloor>();
        // The flows take ownership of the floor, so the plain pointer is taken before the move and
        // is good only while the flows live.
        floor = recording.get();
        flows = std::make_unique<HudRunFlows>(*hud, std::move(recording));
        // Any sub-stage other than the first will do: it makes the return to 1 on giving up
        // visible.
        data->SetCurrSubStage(2);
    }
    void TearDown() override { game_test::UnbindDataFolder(); }

    void RunFor(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / Frame + 0.5f); i < n; ++i)
            engine.Step(Frame);
    }
    static bool Shown(const GameUIManager::GoRef& go) { return go && go->ActiveSelf(); }
};

TEST_F(HudRunFlowsTest, AReviveResumesPlayOnlyOnceTheAgentStandsAgain) {
    // Both rounds use the same flows, so the second also shows that a finished revive leaves them
    // ready for another defeat.
    for (const bool boss : {false, true}) {
        SCOPED_TRACE(boss ? "boss floor" : "ordinary floor");
        floor->Boss = boss;
        floor->Resumes = 0;
        flows->OnResultGame(false);
        // The balance is exactly the price, read anew in each round, so a balance of 0 afterwards
        // means that the whole price was taken once.
        data->SetDiamond(data->RevivePrice());
        flows->OnClickRetry();
        ASSERT_TRUE(floor->PendingRevive);
        EXPECT_EQ(data->Diamond(), 0);
        EXPECT_EQ(floor->Resumes, 0) << "play waits for the agent";
        EXPECT_TRUE(Shown(hud->GoResultUI));

        // The stored callback is emptied before it runs. The check for a pending revive in the
        // next round can then only pass on a new request.
        std::exchange(floor->PendingRevive, {})();
        EXPECT_EQ(floor->Resumes, 1);
        EXPECT_FALSE(Shown(hud->GoResultUI));
        EXPECT_TRUE(Shown(hud->GoInGameUI));
        EXPECT_EQ(hud->BossHpInfo->GetGameObject().ActiveSelf(), boss);
        EXPECT_FALSE(hud->IsResultBusy);
    }
}

TEST_F(HudRunFlowsTest, ARetryWithoutAnAgentOnTheFloorNeitherPaysNorRevives) {
    floor->Agent = false;
    flows->OnResultGame(false);
    const int price = data->RevivePrice();
    // The price can be paid in full, which leaves the missing agent as the only reason for the
    // refusal.
    data->SetDiamond(price);
    flows->OnClickRetry();
    EXPECT_EQ(floor->Revives, 0);
    EXPECT_EQ(data->Diamond(), price);
    EXPECT_FALSE(hud->IsResultBusy);
}

TEST_F(HudRunFlowsTest, GivingUpStartsTheSubStageAgainOnceTheScreenIsDark) {
    flows->OnResultGame(false);
    flows->OnClickGiveUp();
    // A second tap while the first is being carried out must add nothing: the start count below
    // stays at 1 to the end.
    flows->OnClickGiveUp();
    EXPECT_EQ(data->CurrSubStage(), 1) << "the run is cleared at once";
    // The data is reset at once but the floor waits for the dark: no start at 0.3 s, one by 0.5 s.
    // The screen is back to full brightness by 1.5 s.
    RunFor(0.3f);
    EXPECT_EQ(floor->SubStageStarts, 0);
    RunFor(0.2f);
    EXPECT_EQ(floor->SubStageStarts, 1);
    EXPECT_FLOAT_EQ(hud->FilterBrightness->Brightness(), 0.0f) << "it brightens after its delay";
    RunFor(1.0f);
    EXPECT_EQ(floor->SubStageStarts, 1);
    EXPECT_FLOAT_EQ(hud->FilterBrightness->Brightness(), 1.0f);
}

TEST_F(HudRunFlowsTest, AWonFloorVibratesAndCountsToItsStageRank) {
    // The row is changed after the flows were built. They get it through a pointer to this member,
    // so they see the new value when the result opens.
    floor->Row.TOP_RANK_NOTI_VALUE = "42";
    flows->OnResultGame(true);
    EXPECT_EQ(floor->Vibrations, std::vector<int>{1000});
    EXPECT_TRUE(Shown(hud->GOResRankUIGroup));
    // The rank group comes first and has given way to the success group by 3.1 s.
    RunFor(3.1f);
    EXPECT_FALSE(Shown(hud->GOResRankUIGroup));
    EXPECT_TRUE(Shown(hud->GOResSuccUIGroup));
}

} // namespace
