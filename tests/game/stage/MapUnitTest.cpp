/*
 * Checks how the map turns a floor layout into units, spread over frames or in a single call, and
 * how it clears them for the next floor or a supply stop. The fixture fills the pools with
 * templates written as code, and Layout() describes a small floor whose records name those
 * templates by index or door type. A build looks each record up, places the unit and enters it in
 * the map's lists, which the tests read. Further tests cover the navigation scan, which depends on
 * the colliders and layers set here, and the replacing of the agent.
 */
#include "PoolFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/nav/NavGraph.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tween.h"
#include "game/content/GameLayers.h"
#include "game/enemies/BossUnit.h"
#include "game/enemies/EnemyUnit.h"
#include "game/level_objects/ButtonDoorUnit.h"
#include "game/level_objects/FinishDoorUnit.h"
#include "game/level_objects/GlassUnit.h"
#include "game/level_objects/LaserTrapUnit.h"
#include "game/sound/GameSoundManager.h"
#include "game/stage/GroundUnit.h"
#include "game/stage/WallUnit.h"
#include "game/ui/widgets/VelmoraTweenPosition.h"

#include <functional>
#include <vector>

using engine::GameObject;
using engine::Vector3;

namespace stage_test {
namespace {

// Counts one for each frame in which it is resumed and has no end of its own, so it stops only
// when its owner's routines do. The counter is held by pointer and must outlive the routine.
engine::Routine CountFramesRoutine(int* frames) {
    for (;;) {
        ++*frames;
        co_await engine::WaitFrame{};
    }
}

class MapUnitTest : public PoolTest {
protected:
    void SetUp() override {
        PoolTest::SetUp();
        // Layers are registered before any template or test object is put on them.
        GameLayers::Register();
        start = GameObject::Create("StartPoint");
        map->TransStartPoint = &start->GetTransform();
        supply = GameObject::Create("SupplyRoom");
        map->GoSupply = supply;

        auto& b = resources->ResPrefabBundle;
        // Templates hold code, not objects: the body runs each time an object is made from it, so
        // nothing of this stands in the scene after SetUp.
        b.GoResPlayerList.emplace_back("Agent", [](engine::Transform* parent) {
            GameObject* go = GameObject::Create("Agent", parent);
            go->AddComponent<PlayerUnit>();
            return go;
        });
        // The index is the key a layout record asks for. With only index 1 in each of these pools,
        // a record with another number finds nothing.
        b.GoResGroundList.push_back(Template<GroundUnit>([](GroundUnit& u) { u.GroundIndex = 1; }, "Ground"));
        b.GoResWallList.push_back(Template<WallUnit>([](WallUnit& u) { u.WallIndex = 1; }, "Wall"));
        b.GoResEnemyList.push_back(Template<EnemyUnit>([](EnemyUnit& u) { u.EnemyIndex = 1; }, "Enemy"));
        b.GoResBossList.push_back(Template<BossUnit>([](BossUnit& u) { u.BossIndex = 1; }, "Boss"));
        b.GoResGlassWall = ObjectTemplate("Glass", [](engine::Transform* parent) {
            GameObject* go = GameObject::Create("Glass", parent);
            auto* glass = go->AddComponent<GlassUnit>();
            GameObject* pane = GameObject::Create("Pane", &go->GetTransform());
            pane->SetLayer(GameLayers::Glass);
            // As wide as the doorway of the navigation test, so a whole pane shuts it completely.
            pane->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 0.2f});
            glass->GoGlass = pane;
            return go;
        });
        b.GoResLaserTrap = ObjectTemplate("Laser", [](engine::Transform* parent) {
            GameObject* go = GameObject::Create("Laser", parent);
            // Each laser carries two sound sources, one at either end, so one laser on a floor
            // accounts for two registered sources.
            auto* laser = go->AddComponent<LaserTrapUnit>();
            laser->SrcLaserFrom =
                GameObject::Create("From", &go->GetTransform())->AddComponent<engine::AudioSource>();
            laser->SrcLaserTo =
                GameObject::Create("To", &go->GetTransform())->AddComponent<engine::AudioSource>();
            return go;
        });
        // Green, then the finish door: two panels filling a doorway 2 wide.
        for (DoorType type :
             {DoorType::Green, DoorType::Blue, DoorType::Red, DoorType::Yellow, DoorType::Finish})
            b.GoResDoorList.emplace_back("Door", [type](engine::Transform* parent) {
                GameObject* go = GameObject::Create("Door", parent);
                // The cast gives both branches of the choice a common type; the plain door then
                // converts to it.
                BaseDoorUnit* door = type == DoorType::Finish
                                         ? static_cast<BaseDoorUnit*>(go->AddComponent<FinishDoorUnit>())
                                         : go->AddComponent<ButtonDoorUnit>();
                door->DoorType = type;
                for (float x : {-0.5f, 0.5f}) {
                    // Turned half a turn, so each panel opens away from the doorway.
                    GameObject* slot = GameObject::Create("Slot", &go->GetTransform());
                    // Each panel is 1 wide and 2 high. Centred at -0.5 and 0.5 and at height 1,
                    // the two cover -1 to 1 and stand on the floor.
                    slot->GetTransform().SetLocalPosition({x, 1, 0});
                    slot->GetTransform().SetLocalEulerAngles({0, 180, 0});
                    GameObject* panel = GameObject::Create("Panel", &slot->GetTransform());
                    panel->SetLayer(GameLayers::ButtonDoor);
                    panel->AddComponent<engine::BoxCollider>()->SetSize({1, 2, 0.2f});
                    (x < 0 ? door->DctPosDoorLeft : door->DctPosDoorRight) =
                        panel->AddComponent<VelmoraTweenPosition>();
                }
                return go;
            });
    }

    // A floor with one of each kind it uses and the given number of lasers, one unit apart. Tests
    // start from this valid layout and change single fields.
    static FloorConfigData Layout(int lasers) {
        FloorConfigData layout;
        layout.PlayerGenPoint = {2, 0, -3};
        layout.PlayerGenEuler = {0, 90, 0};
        layout.GroundDataList = {GroundData(1, {}, {}, {10, 1, 10})};
        layout.WallDataList = {WallData(1, {-3, 0, 0}, {}, {1, 1, 1})};
        layout.GlassDataList = {GlassData({3, 0, 0}, {}, {1, 1, 1})};
        for (int i = 0; i < lasers; ++i)
            layout.LaserTrapDataList.push_back(
                LaserTrapData({0, 0, float(i)}, {}, {1, 1, 1}, {-1, 0, 0}, {1, 0, 0}, 3));
        layout.EnemyDataList = {EnemyData()};
        BossData boss;
        boss.BossIndex = 1;
        // Positions and rotations are parallel lists, one rotation for each stand; a record in
        // which either is empty gives no boss.
        boss.BossPosList = {{0, 0, 4}};
        boss.BossEulerList = {{}};
        layout.BossEnemyData = boss;
        layout.FinishDoorData = DoorData(DoorType::Finish, {0, 0, 4.5f}, {}, {1, 1, 1});
        return layout;
    }

    // Shows that lasers were entered with the sound manager and taken out again: 2 for one laser,
    // 0 when none is left.
    size_t LaserSourcesRegistered() const { return GameSoundManager::Instance()->Audio3DList().size(); }

    GameObject* start = nullptr;
    GameObject* supply = nullptr;
};

TEST_F(MapUnitTest, BuildRunsOneStepAFrameInItsOrderAndCallsBackTwentyOneFramesLater) {
    // The build gets a pointer to the layout and works over many frames, so the layout lives as
    // long as the test.
    const FloorConfigData layout = Layout(1);
    int done = 0;
    map->AsyncInit(&layout, nullptr, [&] { ++done; });
    struct Seen {
        int Frame;
        bool Ground, Agent, Wall, Glass, FinishDoor, Laser, Enemy, Boss;
    };
    std::vector<Seen> seen;
    // The lists are read before the frame runs. Frame 0 thus shows what the call itself built, and
    // step n is first seen at frame n - 1; the callback has come after 21 frames, at the last
    // reading.
    for (int frame = 0; frame <= 21; ++frame) {
        seen.push_back({frame, !map->CurrGroundUnitList.empty(), bool(map->CurrPlayer),
                        !map->CurrWallUnitList.empty(), !map->CurrGlassUnitList.empty(),
                        bool(map->CurrFinishDoorUnit), !map->CurrLaserTrapUnitList.empty(),
                        !map->CurrEnemyUnitList.empty(), bool(map->CurrBoss)});
        EXPECT_EQ(done, frame == 21 ? 1 : 0) << "frame " << frame;
        engine->Step();
    }
    // The first frame each kind is there: steps 1, 2, 3, 4, 7, 9, 18 and 19.
    auto first = [&](bool Seen::*kind) {
        // Returns the earliest frame in which the chosen flag is set, or -1 if it stays unset,
        // which matches none of the expected frames.
        for (const Seen& s : seen)
            if (s.*kind) return s.Frame;
        return -1;
    };
    EXPECT_EQ(first(&Seen::Ground), 0);
    EXPECT_EQ(first(&Seen::Agent), 1);
    EXPECT_EQ(first(&Seen::Wall), 2);
    EXPECT_EQ(first(&Seen::Glass), 3);
    EXPECT_EQ(first(&Seen::FinishDoor), 6);
    EXPECT_EQ(first(&Seen::Laser), 8);
    EXPECT_EQ(first(&Seen::Enemy), 17);
    EXPECT_EQ(first(&Seen::Boss), 18);
    EXPECT_EQ(LaserSourcesRegistered(), 2u); // step 21, frame 20
    // Further frames show that the callback is not repeated.
    engine->RunFrames(5);
    EXPECT_EQ(done, 1);

    // The marker began at the origin, so this position and rotation can only come from the layout.
    Vector3 at = map->CurrPlayer->GetTransform().Position();
    EXPECT_NEAR(at.x, 2, 1e-4f);
    EXPECT_NEAR(at.z, -3, 1e-4f);
    EXPECT_NEAR(map->CurrPlayer->GetTransform().EulerAngles().y, 90, 1e-3f);
    EXPECT_FALSE(start->ActiveSelf()); // the marker shows only in the map editor
}

TEST_F(MapUnitTest, NextFloorWithoutLasersKeepsNoLaserOfTheLastOne) {
    // The first build finished, or stopped by the second after its lasers were placed.
    for (int framesBeforeNext : {25, 10}) {
        SCOPED_TRACE(testing::Message() << framesBeforeNext << " frames before the next build");
        const FloorConfigData withLasers = Layout(2), withoutLasers = Layout(0);
        int doneA = 0, doneB = 0;
        map->AsyncInit(&withLasers, nullptr, [&] { ++doneA; });
        // 25 frames carry the first build past its 21 steps. 10 frames pass the lasers, seen at
        // frame 8, but stop before the enemies, seen at frame 17.
        engine->RunFrames(framesBeforeNext);
        ASSERT_EQ(map->CurrLaserTrapUnitList.size(), 2u);
        // 1 for the finished build and 0 for the interrupted one. In both cases the number must
        // stay as it is, for a build that was replaced may not call back later.
        const int doneABefore = doneA;

        map->AsyncInit(&withoutLasers, nullptr, [&] { ++doneB; });
        // Nothing of the last floor is left for a reader during the build.
        EXPECT_TRUE(map->CurrLaserTrapUnitList.empty());
        EXPECT_TRUE(map->CurrEnemyUnitList.empty());
        EXPECT_FALSE(map->CurrFinishDoorUnit);
        EXPECT_FALSE(map->CurrBoss);
        engine->RunFrames(25);
        EXPECT_EQ(doneA, doneABefore);
        EXPECT_EQ(doneB, 1);
        EXPECT_TRUE(map->CurrLaserTrapUnitList.empty());
        // Emptying the unit list is not enough: the sound manager must let go of the old lasers'
        // sources too.
        EXPECT_EQ(LaserSourcesRegistered(), 0u);
        // One wall, not two: the walls of the last floor do not pile up.
        EXPECT_EQ(map->CurrWallUnitList.size(), 1u);
        EXPECT_TRUE(map->CurrBoss);
    }
}

TEST_F(MapUnitTest, RecordsThePoolsHaveNothingForAreSkipped) {
    FloorConfigData layout = Layout(0);
    // Indices 9 and 0 have no template. Two of the four records remain, and the second unit in the
    // list comes from the fourth record, so a skipped record leaves no gap.
    layout.WallDataList = {WallData(1, {-3, 0, 0}, {}, {1, 1, 1}), WallData(9, {}, {}, {1, 1, 1}),
                           WallData(0, {}, {}, {1, 1, 1}), WallData(1, {3, 0, 0}, {}, {1, 1, 1})};
    layout.EnemyDataList[0].EnemyIdx = 4;
    layout.BossEnemyData->BossIndex = 2;
    // Builds the whole floor inside the call, so the lists can be read without running a frame.
    map->SyncInit(&layout, nullptr);
    ASSERT_EQ(map->CurrWallUnitList.size(), 2u);
    EXPECT_NEAR(map->CurrWallUnitList[1]->GetTransform().Position().x, 3, 1e-4f);
    EXPECT_TRUE(map->CurrEnemyUnitList.empty());
    EXPECT_FALSE(map->CurrBoss);
    EXPECT_EQ(map->CurrGlassUnitList.size(), 1u);
    EXPECT_TRUE(map->CurrFinishDoorUnit);
}

TEST_F(MapUnitTest, FinishDoorOfNoColourAndAnInvalidBossRecordGiveNeither) {
    // Each case spoils one field of a valid layout and states what must still be built, so a bad
    // door does not cost the boss, nor a bad boss the door.
    struct Case {
        const char* Name;
        std::function<void(FloorConfigData&)> Change;
        bool FinishDoor, Boss;
    };
    const Case cases[] = {
        {"finish door None", [](FloorConfigData& f) { f.FinishDoorData->DoorType = DoorType::None; }, false,
         true},
        {"boss index -1", [](FloorConfigData& f) { f.BossEnemyData->BossIndex = -1; }, true, false},
        {"boss index 0", [](FloorConfigData& f) { f.BossEnemyData->BossIndex = 0; }, true, false},
        {"no boss stand", [](FloorConfigData& f) { f.BossEnemyData->BossPosList.clear(); }, true, false},
        {"no boss rotation", [](FloorConfigData& f) { f.BossEnemyData->BossEulerList.clear(); }, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh layout for each case, so that no change carries over to the next.
        FloorConfigData layout = Layout(0);
        c.Change(layout);
        map->SyncInit(&layout, nullptr);
        EXPECT_EQ(bool(map->CurrFinishDoorUnit), c.FinishDoor);
        EXPECT_EQ(bool(map->CurrBoss), c.Boss);
    }
}

TEST_F(MapUnitTest, NavigationScanSeesDoorsOpenAndGlassGoneAndRestoresThem) {
    // A 10 x 10 floor cut in two by a wall with a 2 wide doorway at x = 0.
    GameObject* ground = GameObject::Create("Ground");
    ground->SetLayer(GameLayers::Ground);
    // The box is 0.2 thick, so lowering it by 0.1 puts its upper face at height 0.
    ground->GetTransform().SetPosition({0, -0.1f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({10, 0.2f, 10});
    // The walls are 4 wide around -3 and 3. They cover -5 to -1 and 1 to 5 and leave the doorway
    // from -1 to 1 as the only way across.
    for (float x : {-3.0f, 3.0f}) {
        GameObject* wall = GameObject::Create("Wall");
        wall->SetLayer(GameLayers::Wall);
        wall->GetTransform().SetPosition({x, 1, 0});
        wall->AddComponent<engine::BoxCollider>()->SetSize({4, 2, 0.4f});
    }
    engine->Step();
    engine::NavGraph& graph = engine::NavGraph::Instance();
    // A path straight through the doorway from one half to the other. Only a complete path counts,
    // not one that ends part of the way.
    auto crosses = [&] {
        return graph.FindPath({0, 0, -3}, {0, 0, 3}).Status == engine::NavPathStatus::Complete;
    };
    // Proves that the doorway lets a path through while empty; otherwise the failing paths below
    // would say nothing about the door or the pane.
    ASSERT_TRUE(graph.Scan());
    ASSERT_TRUE(crosses());

    for (const char* blocker : {"door", "glass"}) {
        SCOPED_TRACE(blocker);
        FloorConfigData layout;
        // Turned into a string so that the characters are compared and not the two pointers.
        if (blocker == std::string("door"))
            layout.ButtonDoorDataList = {DoorData(DoorType::Blue, {}, {}, {1, 1, 1})};
        else
            layout.GlassDataList = {GlassData({0, 1, 0}, {}, {1, 1, 1})};
        map->SyncInit(&layout, nullptr);
        ASSERT_TRUE(graph.Scan()); // as it stands: the doorway is shut
        EXPECT_FALSE(crosses());

        // The doorway is physically shut before and after this call. The graph must still lead
        // through it, so the blocker has to be out of the way during the scan and back afterwards.
        map->RescanNavGraph();
        EXPECT_TRUE(crosses());
        // The list of doors tells the two passes apart: with the glass layout it is empty, since
        // building that floor removed the door of the first pass.
        if (ButtonDoorUnit* door =
                map->CurrButtonDoorUnitList.empty() ? nullptr : map->CurrButtonDoorUnitList[0].Get()) {
            EXPECT_NEAR(door->DctPosDoorLeft->GetTransform().Position().x, -0.5f, 1e-4f);
            EXPECT_NEAR(door->DctPosDoorRight->GetTransform().Position().x, 0.5f, 1e-4f);
        } else {
            ASSERT_EQ(map->CurrGlassUnitList.size(), 1u);
            EXPECT_TRUE(map->CurrGlassUnitList[0]->GoGlass->ActiveSelf());
        }
    }
}

TEST_F(MapUnitTest, ReplacedAgentStopsAtOnceAndOneAgentStandsAtTheMarker) {
    start->GetTransform().SetPosition({1, 0, 2});
    map->InitPlayer();
    // Good only until the agent is replaced; the test does not use it after that.
    PlayerUnit* old = map->CurrPlayer.Get();
    ASSERT_NE(old, nullptr);
    int invoked = 0, frames = 0, tweened = 0;
    // Due after 0.05 seconds, or 3 frames. Only one frame runs before the replacement, so the call
    // is still waiting when its owner goes.
    old->Invoke("Tick", 0.05f, [&] { ++invoked; });
    old->StartRoutine(CountFramesRoutine(&frames));
    float value = 0;
    engine::Tween::To(
        *old, [&] { return value; },
        [&](float v) {
            value = v;
            ++tweened;
        },
        1.0f, 1.0f);
    // One frame lets the routine begin and the tween run, so the test stops work that is under
    // way.
    engine->Step();
    const int framesBefore = frames, tweenedBefore = tweened;

    map->InitPlayer();
    // 10 frames are about 0.17 seconds, well past the time of the waiting call. An old agent that
    // lived on would show in all three counts.
    engine->RunFrames(10);
    EXPECT_EQ(invoked, 0);
    EXPECT_EQ(frames, framesBefore);
    EXPECT_EQ(tweened, tweenedBefore);
    ASSERT_EQ(engine->FindObjectsOfType<PlayerUnit>().size(), 1u);
    EXPECT_NEAR(map->CurrPlayer->GetTransform().Position().z, 2, 1e-4f);
}

TEST_F(MapUnitTest, SupplyStopPutsTheAgentInTheRoomAndLeavesNothingOfTheFloor) {
    const FloorConfigData layout = Layout(1);
    map->SyncInit(&layout, nullptr);
    // Hidden first, so that the room being active afterwards is the work of the call.
    supply->SetActive(false);
    map->InitSupply(nullptr);

    // The supply stop has no layout, so the map must also forget the one of the floor before.
    EXPECT_FALSE(map->CurrConfig.has_value());
    EXPECT_TRUE(supply->ActiveSelf());
    ASSERT_TRUE(map->CurrPlayer);
    const Vector3 at = map->CurrPlayer->GetTransform().Position();
    // The agent stands at the room's own place and faces along z, not at the floor's starting
    // point of 2, -3.
    EXPECT_NEAR(at.x, -1.5f, 1e-4f);
    EXPECT_NEAR(at.z, -3.5f, 1e-4f);
    EXPECT_NEAR(map->CurrPlayer->GetTransform().Forward().z, 1, 1e-4f);
    EXPECT_TRUE(map->CurrGroundUnitList.empty());
    EXPECT_TRUE(map->CurrLaserTrapUnitList.empty());
    EXPECT_FALSE(map->CurrFinishDoorUnit);
    EXPECT_FALSE(map->CurrBoss);
    // The floor's agent is replaced and not joined by a second one.
    EXPECT_EQ(engine->FindObjectsOfType<PlayerUnit>().size(), 1u);
}

TEST_F(MapUnitTest, ScanLogsBossPositionsTheBossCannotRunTo) {
    GameObject* ground = GameObject::Create("Ground");
    ground->SetLayer(GameLayers::Ground);
    ground->GetTransform().SetPosition({0, -0.1f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({10, 0.2f, 10});
    engine->Step();
    struct Case {
        const char* Name;
        Vector3 Second;
        int Warnings;
    };
    // The ground reaches from -5 to 5 on both axes. The stand at 3, 3 lies on it and logs nothing;
    // the one at 30 cannot be reached and logs one warning. The first stand is good in both cases.
    const Case cases[] = {{"on the floor", {3, 0, 3}, 0}, {"off the floor", {30, 0, 0}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FloorConfigData layout = Layout(0);
        layout.BossEnemyData->BossPosList = {{0, 0, 2}, c.Second};
        layout.BossEnemyData->BossEulerList = {{}, {}};
        // Created before the build so that it catches the build's warnings, and anew for each case
        // so that the count starts at 0.
        engine::LogCapture log;
        map->SyncInit(&layout, nullptr);
        ASSERT_TRUE(map->CurrBoss);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.Warnings);
    }
}

} // namespace
} // namespace stage_test
