// The game scene, headless, on the first floor: an enemy that sees the agent shoots it down by the
// enemy table's attack times the agent's defence a shot, the agent dies, and a revive bought on the
// fail result brings it back with its share of hit points and a window in which shots do nothing.
#include "SceneRun.h"

#include "engine/platform/Platform.h"
#include "engine/scene/Engine.h"
#include "game/content/GameScene.h"
#include "game/data/GameDataManager.h"
#include "game/enemies/BossUnit.h"
#include "game/enemies/EnemyUnit.h"
#include "game/player/PlayerUnit.h"
#include "game/services/ServiceBackends.h"
#include "game/stage/FloorLayoutLoader.h"
#include "game/stage/GameMainManager.h"
#include "game/stage/MapUnit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using engine::Vector3;

class AgentHitPointsRun : public SceneRun {};

TEST_F(AgentHitPointsRun, AnEnemysShotsTakeWhatTheTableSaysUntilTheAgentDiesAndARevive) {
    ASSERT_NO_FATAL_FAILURE(StartScreen());
    BuildScene();
    Frames(25); // the start sequence builds the saved floor first
    auto layout = FloorLayoutLoader::Load(FloorLayoutLoader::DefaultFolder(), 1);
    ASSERT_TRUE(layout);
    MapUnit& map = *scene.Map.Get();
    map.SyncInit(&*layout, scene.Data.Get()->GetStageData(1));
    Frames(2);
    ASSERT_TRUE(map.CurrPlayer);
    ASSERT_FALSE(map.CurrEnemyUnitList.empty());
    PlayerUnit& agent = *map.CurrPlayer.Get();
    GameMainManager& main = *scene.Main.Get();
    main.OnOpenStartDoor();
    ASSERT_TRUE(main.IsReadyPlaying);

    // One enemy, and the agent in front of it, out of the katana's reach.
    EnemyUnit& enemy = *map.CurrEnemyUnitList.front().Get();
    for (size_t i = 1; i < map.CurrEnemyUnitList.size(); ++i)
        if (EnemyUnit* other = map.CurrEnemyUnitList[i].Get()) other->GetGameObject().SetActive(false);
    Vector3 ahead = enemy.GetTransform().Forward();
    ahead.y = 0;
    agent.GetTransform().SetPosition(enemy.GetTransform().Position() + ahead.Normalized() * 4.0f);
    const Tarnwick::TableEnemy* row = scene.Data.Get()->GetEnemyData(enemy.EnemyIndex);
    ASSERT_TRUE(row);
    const float shot = row->ATK * agent.CurrDef;
    ASSERT_GT(shot, 0);

    float last = agent.CurrHp;
    int hits = 0;
    for (int frame = 0; frame < 60 * 60 && !agent.IsDied(); ++frame) {
        Frames(1);
        if (agent.CurrHp < last) {
            ++hits;
            EXPECT_NEAR(last - agent.CurrHp, std::min(shot, last), 1e-3f) << "shot " << hits;
            last = agent.CurrHp;
        }
    }
    ASSERT_TRUE(agent.IsDied()) << "after " << hits << " shots the agent still stands at " << agent.CurrHp;
    EXPECT_EQ(hits, static_cast<int>(std::ceil(agent.MaxHp / shot - 1e-4f)));

    agent.OnDeathEndAnimEvent(); // no extra life: the floor is lost
    EXPECT_FALSE(main.IsGamePlaying);
    bool back = false;
    agent.Revive(true, [&] {
        back = true;
        main.IsGamePlaying = true;
        main.IsReadyPlaying = true;
    });
    Frames(70); // the fade to dark and back
    EXPECT_TRUE(back);
    EXPECT_FALSE(agent.IsDied());
    EXPECT_FLOAT_EQ(agent.CurrHp, agent.MaxHp * scene.Data.Get()->ReviveHpRatio());
    EXPECT_TRUE(agent.IsUnbeatable);
    const float revived = agent.CurrHp;
    EXPECT_FALSE(agent.OnDamage(shot, false, false)) << "the revive's window";
    EXPECT_FLOAT_EQ(agent.CurrHp, revived);
}

} // namespace
