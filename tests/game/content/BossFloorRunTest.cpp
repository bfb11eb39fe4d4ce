// The game scene, headless, on the first boss floor: the start button opens the boss intro, then a
// scripted agent steps up behind the boss wherever it stands and deals it a blow; the boss runs to each
// next position, dies at the last, and the floor is won.
#include "../../engine/store/TempFolder.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Transform.h"
#include "game/content/GameScene.h"
#include "game/data/GameDataManager.h"
#include "game/enemies/BossUnit.h"
#include "game/player/PlayerUnit.h"
#include "game/services/ServiceBackends.h"
#include "game/stage/GameMainManager.h"
#include "game/stage/MapUnit.h"
#include "game/ui/hud/GameUIManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using engine::Vector3;

class BossFloorRunTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine.reset();
        ServiceBackends::Install({});
    }
    void Seconds(float s) { engine->RunFrames(static_cast<int>(s * 60.0f + 0.5f)); }

    engine::testing::TempFolder folder;
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
};

TEST_F(BossFloorRunTest, TheAgentsHitsSendTheBossThroughItsPositionsAndItsDeathWinsTheFloor) {
    engine->GetApplication().ScreenWidth = 720;
    engine->GetApplication().ScreenHeight = 1280;
    GameScene scene = GameScene::Build({folder.Path(), {}});
    GameDataManager& data = *scene.Data.Get();
    // Stage 1 ends on a boss floor.
    data.SetCurrStage(1);
    data.SetCurrSubStage(4);
    Seconds(0.5f);
    MapUnit& map = *scene.Map.Get();
    GameMainManager& main = *scene.Main.Get();
    BossUnit* boss = map.CurrBoss.Get();
    PlayerUnit* agent = map.CurrPlayer.Get();
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(agent, nullptr);
    ASSERT_TRUE(boss->CurrBossData.has_value());
    const std::vector<Vector3> positions = boss->CurrBossData->BossPosList;
    ASSERT_GE(positions.size(), 2u);
    EXPECT_EQ(boss->MaxHp, static_cast<int>(positions.size()));

    map.OnPushDoorButton(DoorType::Green);
    EXPECT_FALSE(main.IsReadyPlaying); // the intro
    Seconds(6.2f);
    ASSERT_TRUE(main.IsReadyPlaying);
    ASSERT_EQ(boss->GetCurrState(), EnemyState::LookAround);

    std::vector<int> ordersVisited;
    for (int hits = 0; hits < boss->MaxHp; ++hits) {
        SCOPED_TRACE(testing::Message() << "hit " << hits + 1);
        ASSERT_EQ(boss->GetCurrState(), EnemyState::LookAround);
        // Close behind the boss, out of its view: the script's blow comes from there.
        const Vector3 at = boss->GetTransform().Position();
        Vector3 back = -boss->GetTransform().Forward();
        back.y = 0;
        const int hpBefore = boss->CurrHp;
        agent->GetTransform().SetPosition(at + back.Normalized() * 1.6f);
        engine->Step();
        // The agent's own swing may land first; either way the boss takes one hit.
        if (boss->CurrHp == hpBefore) boss->OnDamage(agent->GetTransform().Position());
        ASSERT_EQ(boss->CurrHp, hpBefore - 1);
        if (boss->CurrHp == 0) break;
        ASSERT_EQ(boss->GetCurrState(), EnemyState::Hit);
        // The hit reaction's end sends it to the next position, where it looks around again.
        agent->GetTransform().SetPosition({0, 0, -8});
        for (int frames = 0; frames < 60 * 15 && boss->GetCurrState() != EnemyState::LookAround; ++frames)
            engine->Step();
        ASSERT_EQ(boss->GetCurrState(), EnemyState::LookAround);
        ordersVisited.push_back(boss->BossOrder);
        EXPECT_LT(Vector3::Distance(boss->GetTransform().Position(),
                                    positions[static_cast<size_t>(boss->BossOrder)]),
                  1.0f);
    }
    EXPECT_TRUE(boss->IsDied());
    std::vector<int> expected;
    for (int i = 1; i < boss->MaxHp; ++i)
        expected.push_back(i);
    EXPECT_EQ(ordersVisited, expected);

    // The death animation ends the floor (the agent's own blows slow time a little meanwhile); the won
    // result shows 1.5 s later.
    for (int frames = 0; frames < 60 * 3 && main.IsGamePlaying; ++frames)
        engine->Step();
    EXPECT_FALSE(main.IsGamePlaying);
    Seconds(2.0f);
    const GameUIManager& hud = *scene.Hud.Get();
    ASSERT_TRUE(hud.ShownResult.has_value());
    EXPECT_TRUE(*hud.ShownResult);
    EXPECT_FALSE(agent->IsDied());
}

} // namespace
