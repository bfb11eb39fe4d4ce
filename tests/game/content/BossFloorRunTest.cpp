// The game scene, headless, on boss floors: the start button opens the boss intro, then a scripted agent
// steps up to the boss wherever it stands and deals it a blow; the boss runs to each next position, dies
// at the last, and the floor is won, whatever state the blow finds it in.
#include "../../engine/store/TempFolder.h"
#include "../FloorPlays.h"
#include "../TestScene.h"

#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Transform.h"
#include "game/content/GameScene.h"
#include "game/data/GameDataManager.h"
#include "game/enemies/BossUnit.h"
#include "game/enemies/EnemyUnit.h"
#include "game/player/FloatingJoystick.h"
#include "game/player/PlayerUnit.h"
#include "game/services/ServiceBackends.h"
#include "game/stage/GameMainManager.h"
#include "game/stage/MapUnit.h"
#include "game/ui/hud/EnemyCountFrame.h"
#include "game/ui/hud/GameUIManager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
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
    // Runs until `done` holds, at most the given time; gives whether it held.
    template <typename F> bool RunUntil(F&& done, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f) && !done(); ++frame)
            engine->Step();
        return done();
    }

    // The game scene in a fresh engine on the first sub-stage that plays the floor, half a second in.
    GameScene StartOn(int floor) {
        engine.reset();
        engine = game_test::PortraitEngine();
        GameScene scene = GameScene::Build({folder.Path(), {}});
        GameDataManager& data = *scene.Data.Get();
        EXPECT_TRUE(SetFirstPlayOf(data, floor)) << "no stage plays floor " << floor;
        Seconds(0.5f);
        return scene;
    }

    engine::testing::TempFolder folder;
    std::unique_ptr<engine::Engine> engine;
};

TEST_F(BossFloorRunTest, TheAgentsHitsSendTheBossThroughItsPositionsAndItsDeathWinsTheFloor) {
    // Stage 1 ends on this boss floor.
    GameScene scene = StartOn(3);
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

TEST_F(BossFloorRunTest, AfterTheIntroTheStickIsGoneAndTheCounterWaitsForTheBoss) {
    GameScene scene = StartOn(3);
    MapUnit& map = *scene.Map.Get();
    FloatingJoystick& stick = *scene.JoyStick.Get();
    ASSERT_TRUE(map.CurrBoss);

    // The finger that walked the agent onto the start button lifts during the intro, while the stick's
    // screen is hidden.
    const engine::Vector2 finger(360, 400);
    engine::Input::InjectTouch(1, engine::TouchPhase::Began, finger);
    engine->Step();
    engine::Input::InjectTouch(1, engine::TouchPhase::Moved, finger + engine::Vector2(60, 0));
    engine->Step();
    ASSERT_TRUE(stick.IsActiveJoyStick());
    map.OnPushDoorButton(DoorType::Green);
    Seconds(1.0f);
    engine::Input::InjectTouch(1, engine::TouchPhase::Ended, finger + engine::Vector2(60, 0));
    engine->Step();
    ASSERT_TRUE(RunUntil([&] { return scene.Main.Get()->IsReadyPlaying; }, 8.0f));
    engine->Step();
    EXPECT_FALSE(stick.IsActiveJoyStick());
    EXPECT_FALSE(stick.Background->GetGameObject().ActiveSelf()) << "the ring is not drawn";
    EXPECT_EQ(stick.Direction(), engine::Vector2(0, 0));

    // Every guard down, the boss standing: the counter shows no clear mark yet.
    EnemyCountFrame& counter = *scene.Hud.Get()->EnemyCntInfo.Get();
    ASSERT_TRUE(counter.GetGameObject().ActiveInHierarchy());
    ASSERT_FALSE(map.CurrEnemyUnitList.empty());
    for (const engine::Handle<EnemyUnit>& guard : map.CurrEnemyUnitList)
        for (int blow = 0; blow < 10 && !guard->IsDied(); ++blow) {
            guard->OnDamage(guard->GetTransform().Position() + Vector3(0, 0, -1));
            Seconds(1.0f);
        }
    Seconds(1.0f);
    for (const engine::Handle<EnemyUnit>& guard : map.CurrEnemyUnitList)
        ASSERT_TRUE(guard->IsDied());
    EXPECT_EQ(counter.TxtCnt->GetText(), "");
    EXPECT_FALSE(counter.GoComplete->ActiveSelf());
    EXPECT_FALSE(map.CurrBoss->IsDied());
}

TEST_F(BossFloorRunTest, TheBossStruckInAnyStateComesBackToEachPositionAndIsKilled) {
    // The blow lands while the boss is in the state given: looking around (from behind), attacking or
    // spreading (the agent in its view), in its hit reaction (a second blow) or running away (a blow on
    // the run). With each blow, and again once the boss stands at its next position, the boss's attack
    // and hit reaction also report their ends late, as a stray animation event would.
    struct Case {
        int Floor;
        EnemyState StruckIn;
    };
    const Case cases[] = {{6, EnemyState::LookAround},
                          {6, EnemyState::Attack},
                          {10, EnemyState::Spread},
                          {6, EnemyState::Hit},
                          {10, EnemyState::RunAway}};
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("F{} struck in state {}", c.Floor, static_cast<int>(c.StruckIn)));
        GameScene scene = StartOn(c.Floor);
        MapUnit& map = *scene.Map.Get();
        BossUnit* boss = map.CurrBoss.Get();
        PlayerUnit* agent = map.CurrPlayer.Get();
        ASSERT_TRUE(boss && agent && boss->CurrBossData);
        const std::vector<Vector3> positions = boss->CurrBossData->BossPosList;
        map.OnPushDoorButton(DoorType::Green);
        ASSERT_TRUE(RunUntil([&] { return scene.Main.Get()->IsReadyPlaying; }, 8.0f));
        const auto strayEnds = [&] {
            for (const char* end : {"OnAttackEnd", "OnHitEnd"}) {
                engine::AnimationEvent event;
                event.FunctionName = end;
                boss->OnAnimationEvent(event);
            }
        };
        const auto standAt = [&](float distance) {
            Vector3 ahead = boss->GetTransform().Forward();
            ahead.y = 0;
            agent->GetTransform().SetPosition(boss->GetTransform().Position() +
                                              ahead.Normalized() * distance);
        };
        const auto strike = [&] { boss->OnDamage(agent->GetTransform().Position()); };

        for (int hits = 1; hits <= boss->MaxHp; ++hits) {
            SCOPED_TRACE(fmt::format("hit {}", hits));
            ASSERT_EQ(boss->GetCurrState(), EnemyState::LookAround);
            agent->IsUnbeatable = true;
            const int hpBefore = boss->CurrHp;
            if (c.StruckIn == EnemyState::Attack || c.StruckIn == EnemyState::Spread) {
                standAt(4.0f); // seen, out of the agent's own reach
                ASSERT_TRUE(RunUntil([&] { return boss->GetCurrState() == c.StruckIn; }, 3.0f));
            } else {
                standAt(-1.6f);
            }
            strike();
            ASSERT_EQ(boss->CurrHp, hpBefore - 1);
            if (boss->CurrHp == 0) break;
            if (c.StruckIn == EnemyState::Hit) {
                ASSERT_EQ(boss->GetCurrState(), EnemyState::Hit);
                Seconds(0.3f);
                strike();
            } else if (c.StruckIn == EnemyState::RunAway) {
                ASSERT_TRUE(RunUntil([&] { return boss->GetCurrState() == EnemyState::RunAway; }, 2.0f));
                Seconds(0.2f);
                strike();
            }
            strayEnds();
            agent->GetTransform().SetPosition({0, 0, -8});
            ASSERT_TRUE(RunUntil([&] { return boss->GetCurrState() == EnemyState::LookAround; }, 15.0f))
                << "state " << static_cast<int>(boss->GetCurrState());
            strayEnds();
            engine->Step();
            ASSERT_EQ(boss->GetCurrState(), EnemyState::LookAround);
            EXPECT_EQ(boss->CurrHp, hpBefore - 1);
            EXPECT_EQ(boss->BossOrder, hits);
            ASSERT_LT(boss->BossOrder, static_cast<int>(positions.size()));
            EXPECT_LT(Vector3::Distance(boss->GetTransform().Position(),
                                        positions[static_cast<size_t>(boss->BossOrder)]),
                      1.0f);
        }
        EXPECT_TRUE(boss->IsDied());
        EXPECT_TRUE(RunUntil([&] { return !scene.Main.Get()->IsGamePlaying; }, 3.0f));
        engine.reset();
        ServiceBackends::Install({});
    }
}

} // namespace
