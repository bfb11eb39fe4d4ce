// The game scene, headless, on the first floor before and after its start door: guards wait until the
// green button is pushed and the agent does not shoot them from the lobby, even with the longest reach;
// the enemy counter counts the guards alive when the door opens, and the last one's death still clears
// the floor.
#include "SceneRun.h"

#include "engine/input/Input.h"
#include "engine/scene/Transform.h"
#include "game/data/GameDataManager.h"
#include "game/enemies/EnemyUnit.h"
#include "game/level_objects/DoorButtonUnit.h"
#include "game/level_objects/FinishDoorUnit.h"
#include "game/stage/FloorLayoutLoader.h"
#include "game/stage/GameMainManager.h"
#include "game/ui/hud/EnemyCountFrame.h"
#include "game/ui/widgets/VelmoraTweenPosition.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vector3;

// Lays out the first floor in SetUp and leaves the agent in the lobby with the start door shut.
// Each test then moves play on itself, through PushTheGreenButton or Kill.
class StartDoorRunTest : public FloorRun {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartPastTheLobby());
        // The homing launcher of the weapon choice, the longest reach there is.
        scene.Data.Get()->SetCurrWeapon(WeaponType::SRpg);
        layout = FloorLayoutLoader::Load(FloorLayoutLoader::DefaultFolder(), 1);
        ASSERT_TRUE(layout);
        ASSERT_NO_FATAL_FAILURE(LayOut());
        // Two guards at least: the second test kills one before the door opens and still needs one
        // alive to count afterwards.
        ASSERT_GE(map->CurrEnemyUnitList.size(), 2u);
        main = scene.Main.Get();
        ASSERT_TRUE(main->IsGamePlaying);
        // Playing but not yet ready-playing is the state before the start door opens.
        // PushTheGreenButton waits for this second flag to turn true.
        ASSERT_FALSE(main->IsReadyPlaying);
        for (const auto& handle : map->CurrDoorButtonUnitList)
            if (DoorButtonUnit* b = handle.Get(); b && b->DoorType == DoorType::Green) button = b;
        ASSERT_NE(button, nullptr);
    }
    // Walks the agent to the button on the held stick, as a player would. The loop ends as soon as
    // the door's flag turns, or after 240 steps, so an agent stuck on the way fails the assertion
    // instead of hanging the run.
    void PushTheGreenButton() {
        engine::Input::InjectTouch(1, engine::TouchPhase::Began, StickCentre);
        Frames(1);
        for (int frame = 0; frame < 240 && !main->IsReadyPlaying; ++frame)
            SteerTowards(button->GetTransform().Position());
        // The finger is lifted so that the agent does not go on walking through the rest of the
        // test.
        engine::Input::InjectTouch(1, engine::TouchPhase::Ended, StickCentre);
        Frames(1);
        ASSERT_TRUE(main->IsReadyPlaying) << "the agent never reached the green button";
    }
    std::string Counted() const { return scene.Hud.Get()->EnemyCntInfo->TxtCnt->GetText(); }
    bool ClearShown() const { return scene.Hud.Get()->EnemyCntInfo->GoComplete->ActiveSelf(); }
    // Judges the door by its left leaf alone: slid more than 0.8 along its local x, to either
    // side, is open. A door without that leaf counts as shut.
    static bool Opened(const FinishDoorUnit& door) {
        const VelmoraTweenPosition* left = door.DctPosDoorLeft.Get();
        return left && std::abs(left->GetTransform().LocalPosition().x) > 0.8f;
    }
    // Strikes until the enemy is dead, ten blows at most, so one that cannot die fails the
    // assertion.
    static void Kill(EnemyUnit& enemy) {
        for (int blow = 0; blow < 10 && !enemy.IsDied(); ++blow)
            enemy.OnDamage(Vector3(0, 0, -20));
        ASSERT_TRUE(enemy.IsDied());
    }

    GameMainManager* main = nullptr;
    DoorButtonUnit* button = nullptr;
};

TEST_F(StartDoorRunTest, TheAgentDoesNotShootFromTheLobbyAndDoesOnceTheDoorIsOpen) {
    // Two steps short of the button (clear of its pad), the nearest guard within the launcher's reach.
    const Vector3 stand = button->GetTransform().Position() + Vector3(0, 0, -1.5f);
    agent->GetTransform().SetPosition(stand);
    const auto nearest = [&] {
        float best = 1e9f;
        for (const auto& e : map->CurrEnemyUnitList)
            best = std::min(
                best, Vector3::Distance(e->GetTransform().Position(), agent->GetTransform().Position()));
        return best;
    };
    // Without a guard in reach, the quiet lobby below would prove nothing. An empty list gives 1e9
    // and fails here too.
    ASSERT_LT(nearest(), agent->AttackDist());

    const auto hurt = [&] {
        for (const auto& e : map->CurrEnemyUnitList)
            if (e->IsDied() || e->GetCurrState() == EnemyState::Hit) return true;
        return false;
    };
    bool hurtInLobby = false;
    // Looks after every frame, since a guard may leave the Hit state again before the wait ends.
    for (int frame = 0; frame < 60 * 5; ++frame) {
        Frames(1);
        hurtInLobby = hurtInLobby || hurt();
    }
    // The agent must not have set off the button while it stood waiting, or shots would have been
    // allowed.
    ASSERT_FALSE(main->IsReadyPlaying);
    EXPECT_FALSE(hurtInLobby) << "a guard was shot before the start door opened";
    EXPECT_FALSE(agent->CurrTarget);

    ASSERT_NO_FATAL_FAILURE(PushTheGreenButton());
    EXPECT_EQ(Counted(), std::to_string(map->CurrEnemyUnitList.size()));
    bool hurtInPlay = false;
    for (int frame = 0; frame < 60 * 5 && !hurtInPlay; ++frame) {
        Frames(1);
        hurtInPlay = hurt();
    }
    EXPECT_TRUE(hurtInPlay) << "the agent never fired once the door was open";
}

TEST_F(StartDoorRunTest, AGuardDeadBeforeTheStartDoorIsNotCountedAndTheLastDeathClearsTheFloor) {
    ASSERT_NO_FATAL_FAILURE(Kill(*map->CurrEnemyUnitList.front().Get()));
    Frames(30);
    ASSERT_NO_FATAL_FAILURE(PushTheGreenButton());
    // The list still holds the guard killed above, hence the one taken off: with a list of 4 the
    // counter must read "3".
    const size_t alive = map->CurrEnemyUnitList.size() - 1;
    EXPECT_EQ(Counted(), std::to_string(alive));
    EXPECT_FALSE(ClearShown());

    // Starts at 1 because the guard at index 0 is already dead.
    for (size_t i = 1; i < map->CurrEnemyUnitList.size(); ++i)
        ASSERT_NO_FATAL_FAILURE(Kill(*map->CurrEnemyUnitList[i].Get()));
    Frames(90);
    // On a cleared floor the number gives way to the clear mark, so the text is empty and not "0".
    EXPECT_EQ(Counted(), "");
    EXPECT_TRUE(ClearShown());
    ASSERT_TRUE(map->CurrFinishDoorUnit);
    EXPECT_TRUE(Opened(*map->CurrFinishDoorUnit.Get()));
}

} // namespace
