// A headless run of the game scene on a small floor of its own: the agent walks onto the green button
// with the screen's stick and the start door opens; a shot throws a shielded enemy back into a bomb
// barrel, whose blast kills it; its coins fly to the agent and the saved gold grows by their worth.
#include "../../engine/store/TempFolder.h"
#include "../TestScene.h"

#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "game/content/GameScene.h"
#include "game/data/GameDataManager.h"
#include "game/data/TableEnemy.h"
#include "game/enemies/EnemyUnit.h"
#include "game/level_objects/BombBarrelUnit.h"
#include "game/level_objects/ButtonDoorUnit.h"
#include "game/level_objects/DoorButtonUnit.h"
#include "game/level_objects/DropGoldUnit.h"
#include "game/player/PlayerUnit.h"
#include "game/services/ServiceBackends.h"
#include "game/stage/GameMainManager.h"
#include "game/stage/MapUnit.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/menus/CharacterPanel.h"
#include "game/ui/menus/SupplyPanel.h"
#include "game/ui/widgets/VelmoraTweenPosition.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace {

using engine::Vector3;

// The agent starts at z -8, the green button lies at z -5 and the green door at z -3 across a wall line;
// past the door a shielded enemy stands with a barrel behind it.
constexpr const char* Floor = R"({
  "Floor": 1, "PlayerGenPoint": [0, 0, -8], "PlayerGenEuler": [0, 0, 0],
  "GroundDataList": [{"GroundIndex": 1, "GroundPos": [0, 0, 0], "GroundEuler": [90, 0, 0],
                      "GroundScale": [12, 20, 1]}],
  "WallDataList": [
    {"WallIndex": 1, "WallPos": [0, 0, -10.0], "WallEuler": [0, 0, 0], "WallScale": [12.4, 2, 0.4]},
    {"WallIndex": 1, "WallPos": [0, 0, 10.0], "WallEuler": [0, 0, 0], "WallScale": [12.4, 2, 0.4]},
    {"WallIndex": 1, "WallPos": [-3.5, 0, -3], "WallEuler": [0, 0, 0], "WallScale": [5.0, 2, 0.4]},
    {"WallIndex": 1, "WallPos": [3.5, 0, -3], "WallEuler": [0, 0, 0], "WallScale": [5.0, 2, 0.4]},
    {"WallIndex": 1, "WallPos": [-6.0, 0, 0], "WallEuler": [0, 90, 0], "WallScale": [19.6, 2, 0.4]},
    {"WallIndex": 1, "WallPos": [6.0, 0, 0], "WallEuler": [0, 90, 0], "WallScale": [19.6, 2, 0.4]}],
  "ButtonDoorDataList": [{"DoorType": 1, "DoorPos": [0, 0, -3], "DoorEuler": [0, 0, 0], "DoorScale": [1, 1, 1]}],
  "DoorButtonDataList": [{"DoorType": 1, "DoorButtonPos": [0, 0, -5], "DoorButtonEuler": [0, 0, 0]}],
  "BombBarrelDataList": [{"BombBarrelIndex": 1, "BombBarrelPos": [0, 0, 0.2], "BombBarrelEuler": [0, 0, 0]}],
  "EnemyDataList": [{"EnemyIdx": 1, "IsPartrolEnemy": false, "EnemyStartEuler": [0, 0, 0],
                     "EnemyPatrolStartPos": [0, 0, -1.0], "EnemyPatrolDestPos": [0, 0, -1.0],
                     "EnemyShieldLevel": 1}]
})";

class BreakRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::ofstream(floors.Path() / "F1.json") << Floor;
        engine = game_test::PortraitEngine();
        scene = GameScene::Build({data.Path(), floors.Path()});
        scene.Data.Get()->SetCurrWeapon(WeaponType::Pistol);
    }
    void TearDown() override {
        engine.reset();
        ServiceBackends::Install({});
    }

    engine::testing::TempFolder data;
    engine::testing::TempFolder floors;
    std::unique_ptr<engine::Engine> engine;
    GameScene scene;
};

TEST_F(BreakRunTest, GreenButtonOpensPlayAndABarrelBlastKillsAnEnemyWhoseCoinsPayTheAgent) {
    engine->RunFrames(22); // the start sequence, the build steps and the callback
    // The stage opens on the character panel and the weapon choice; a player leaves both.
    scene.Hud.Get()->PnCharacter->GetGameObject().SetActive(false);
    scene.Hud.Get()->PnSupply->GetGameObject().SetActive(false);
    MapUnit& map = *scene.Map.Get();
    GameMainManager& main = *scene.Main.Get();
    GameDataManager& gameData = *scene.Data.Get();
    ASSERT_TRUE(map.CurrPlayer);
    ASSERT_EQ(map.CurrDoorButtonUnitList.size(), 1u);
    ASSERT_EQ(map.CurrButtonDoorUnitList.size(), 1u);
    ASSERT_EQ(map.CurrBombBarrelUnitList.size(), 1u);
    ASSERT_EQ(map.CurrEnemyUnitList.size(), 1u);
    const DoorButtonUnit& button = *map.CurrDoorButtonUnitList[0].Get();
    const ButtonDoorUnit& door = *map.CurrButtonDoorUnitList[0].Get();
    const BombBarrelUnit& barrel = *map.CurrBombBarrelUnitList[0].Get();
    EnemyUnit& enemy = *map.CurrEnemyUnitList[0].Get();
    ASSERT_TRUE(enemy.TableData);
    const int coinWorth = 2 * (enemy.TableData->KILL_REWARD / 2);
    ASSERT_GT(coinWorth, 0);
    const int goldBefore = gameData.Gold();
    EXPECT_FALSE(main.IsReadyPlaying);

    // A full push of the stick ahead until the agent stands on the pad, then let go.
    engine::Input::InjectTouch(1, engine::TouchPhase::Began, {360, 400});
    engine->RunFrames(1);
    engine::Input::InjectTouch(1, engine::TouchPhase::Moved, {360, 520});
    for (int frame = 0; frame < 300 && !button.IsPushed(); ++frame)
        engine->RunFrames(1);
    engine::Input::InjectTouch(1, engine::TouchPhase::Ended, {360, 520});
    ASSERT_TRUE(button.IsPushed());
    EXPECT_TRUE(main.IsReadyPlaying);
    engine->RunFrames(60);
    EXPECT_NEAR((door.DctPosDoorLeft->GetTransform().LocalPosition() - BaseDoorUnit::LeftOpenPosition).Magnitude(),
                0, 1e-3f)
        << "the start door is open";

    // Standing still the agent shoots; the enemy flies back into the barrel and the blast kills it.
    bool barrelSpent = false;
    for (int frame = 0; frame < 600 && !(enemy.IsDied() && barrelSpent); ++frame) {
        engine->RunFrames(1);
        barrelSpent = barrelSpent || !barrel.GetGameObject().ActiveSelf();
    }
    EXPECT_TRUE(barrelSpent);
    ASSERT_TRUE(enemy.IsDied());

    // Its coins burst out and fly to the agent, and the gold saved grows by their worth.
    for (int frame = 0; frame < 600 && gameData.Gold() < goldBefore + coinWorth; ++frame)
        engine->RunFrames(1);
    EXPECT_EQ(gameData.Gold(), goldBefore + coinWorth);
    engine.reset();
    engine = std::make_unique<engine::Engine>();
    scene = GameScene::Build({data.Path(), floors.Path()});
    EXPECT_EQ(scene.Data.Get()->Gold(), goldBefore + coinWorth) << "saved";
}

} // namespace
