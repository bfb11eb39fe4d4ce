/*
 * Steps the engine by hand and checks where the camera controller leaves the camera: easing after
 * the agent, fixed above the floor, or flying to a boss and back. The fixture builds one camera
 * with its controller beside a map, through which the boss is handed over. A test sets a starting
 * pose, then calls InitCamera or InitBossCam, then lets time pass and compares.
 */
#include "game/stage/GameCameraManager.h"

#include "../TestScene.h"

#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/enemies/BossUnit.h"
#include "game/player/PlayerUnit.h"
#include "game/stage/MapUnit.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::Vector3;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float eps = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

// The members build the scene in the order they are declared: the engine must exist before any
// object is created, and cameraObject before its components.
struct GameCameraManagerTest : ::testing::Test {
    engine::Engine engine;
    game_test::TestScene scene;
    MapUnit* map = scene.AddMap();
    GameObject* cameraObject = GameObject::Create("Main Camera");
    engine::Camera* camera = cameraObject->AddComponent<engine::Camera>();
    GameCameraManager* cam = cameraObject->AddComponent<GameCameraManager>();

    PlayerUnit* AddAgent(Vector3 at) { return scene.AddAgent(at); }
    // The boss counts only once it is the map's CurrBoss; creating the object alone would leave
    // the intro without a target.
    BossUnit* AddBoss(Vector3 at) {
        auto* boss = GameObject::Create("Boss")->AddComponent<BossUnit>();
        boss->GetTransform().SetPosition(at);
        map->CurrBoss = boss;
        return boss;
    }
    void Place(Vector3 position, Vector3 angles, float fov) {
        cam->GetTransform().SetPosition(position);
        cam->GetTransform().SetEulerAngles(angles);
        camera->SetFieldOfView(fov);
    }
    // Equal steps of 1/60 s, rounded to the nearest count: 1.9 s is 114 steps.
    void RunFor(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60.0f + 0.5f); i < n; ++i)
            engine.Step(1.0f / 60.0f);
    }
    Vector3 Position() const { return cam->GetTransform().Position(); }
    Vector3 Angles() const { return cam->GetTransform().EulerAngles(); }
};

// The share of the gap closed is three times the frame's length, at most 1: 0.05 at 1/60 s, the
// whole gap from 1/3 s on. Without the limit, the 0.5 s frame would overshoot by half the gap.
TEST_F(GameCameraManagerTest, FollowClosesFivePercentOfTheGapAFrameAndJumpsOnALongFrame) {
    struct Case {
        bool Follow;
        Vector3 Offset;
        float Pitch;
        float FoV;
    };
    const Case cases[] = {
        {false, {0, 8, 0}, 60, 120},
        {true, {0, 12, -5}, 65, 65},
    };
    for (const Case& c : cases) {
        for (float longFrame : {1.0f / 3.0f, 0.5f, 2.0f}) {
            SCOPED_TRACE(testing::Message() << "follow " << c.Follow << ", long frame " << longFrame);
            PlayerUnit* agent = AddAgent({3, 0, 4});
            const Vector3 start{0, 20, 0};
            Place(start, {40, 0, 0}, 90);
            cam->InitCamera(c.Follow);
            // InitCamera's flag picks the view, not whether the camera follows: this is true for
            // both values.
            EXPECT_TRUE(cam->IsFollowCam);
            ExpectNear(Position(), start); // nothing moves until the frame

            engine.Step(1.0f / 60.0f);
            const Vector3 goal = Vector3(3, 0, 4) + c.Offset;
            // With the flag set, the goal is (3, 12, -1), so one frame leads from (0, 20, 0) to
            // (0.15, 19.6, -0.05).
            ExpectNear(Position(), start + (goal - start) * 0.05f);
            EXPECT_NEAR(Angles().x, 40 + (c.Pitch - 40) * 0.05f, 1e-2f);
            EXPECT_NEAR(camera->FieldOfView(), 90 + (c.FoV - 90) * 0.05f, 1e-3f);

            engine.Step(longFrame);
            ExpectNear(Position(), goal);
            EXPECT_NEAR(Angles().x, c.Pitch, 1e-2f);
            EXPECT_NEAR(camera->FieldOfView(), c.FoV, 1e-3f);

            agent->GetTransform().SetPosition({-2, 0, 7});
            engine.Step(1.0f);
            ExpectNear(Position(), Vector3(-2, 0, 7) + c.Offset);
            engine.DestroyImmediate(&agent->GetGameObject());
        }
    }
}

TEST_F(GameCameraManagerTest, OverviewSnapsAtOnceAndStaysWhateverTheAgentDoes) {
    Place({5, 5, 5}, {10, 0, 0}, 60);
    cam->InitCamera(true);
    engine.Step(1.0f);
    ExpectNear(Position(), {5, 5, 5}); // no agent: nothing to follow

    PlayerUnit* agent = AddAgent({4, 0, 4});
    // Without an argument the fixed view is taken inside the call, with no frame needed; the agent
    // at (4, 0, 4) does not shift it.
    cam->InitCamera();
    EXPECT_FALSE(cam->IsFollowCam);
    ExpectNear(Position(), {0, 8, 0});
    ExpectNear(Angles(), {60, 0, 0});
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 120);
    agent->GetTransform().SetPosition({9, 0, -9});
    engine.Step(1.0f);
    ExpectNear(Position(), {0, 8, 0});
}

TEST_F(GameCameraManagerTest, AnglesEaseOnTheirRawValuesWithoutWrappingRound) {
    AddAgent({0, 0, 0});
    cam->CamFollowAngle = {350, 0, 0};
    Place({0, 12, -5}, {10, 0, 0}, 65);
    cam->InitCamera(true);
    engine.Step(1.0f / 60.0f);
    // The gap counts as 350 - 10 = 340, giving 27; the short way round would give 9.
    EXPECT_NEAR(Angles().x, 10 + 340 * 0.05f, 1e-2f) << "the long way, through 180";
}

TEST_F(GameCameraManagerTest, BossIntroFliesToTheBossHoldsAndFliesBackToFollow) {
    AddAgent({1, 0, 2});
    AddBoss({10, 0, 20});
    Place({1, 8, 2}, {60, 0, 0}, 120);
    cam->InitCamera(false);
    int roars = 0, ends = 0;
    // Both legs are ordered up front: the flight out takes 2 s from now, the flight back starts
    // after 4.5 s and takes 1.5 s, so it ends at 6 s. The second call must not cancel the first.
    cam->InitBossCam(
        true, [&] { ++roars; }, 0.0f);
    cam->InitBossCam(
        false, [&] { ++ends; }, 4.5f);
    EXPECT_FALSE(cam->IsFollowCam);

    RunFor(1.9f);
    EXPECT_EQ(roars, 0);
    RunFor(0.2f);
    EXPECT_EQ(roars, 1);
    ExpectNear(Position(), {10, 2.5f, 17});
    ExpectNear(Angles(), {20, 0, 0});
    EXPECT_NEAR(camera->FieldOfView(), 80, 1e-3f);

    RunFor(2.3f); // 4.4 s: still holding on the boss
    ExpectNear(Position(), {10, 2.5f, 17});
    EXPECT_FALSE(cam->IsFollowCam);

    RunFor(1.5f); // 5.9 s
    EXPECT_EQ(ends, 0);
    RunFor(0.2f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(roars, 1);
    EXPECT_TRUE(cam->IsFollowCam);
    ExpectNear(Angles(), {65, 0, 0});
    EXPECT_NEAR(camera->FieldOfView(), 65, 1e-3f);
    ExpectNear(Position(), {1, 12, -3}, 0.05f); // the follow view, already following

    map->CurrPlayer->GetTransform().SetPosition({-4, 0, 0});
    engine.Step(1.0f);
    ExpectNear(Position(), {-4, 12, -5});
}

// No boss means no callback either, so a caller cannot rely on it to go on. The 3 s outlast both
// flights.
TEST_F(GameCameraManagerTest, BossIntroWithoutABossDoesNothing) {
    AddAgent({0, 0, 0});
    Place({0, 8, 0}, {60, 0, 0}, 120);
    bool called = false;
    cam->InitBossCam(
        true, [&] { called = true; }, 0.0f);
    cam->InitBossCam(
        false, [&] { called = true; }, 0.0f);
    RunFor(3.0f);
    EXPECT_FALSE(called);
    EXPECT_FALSE(cam->IsFollowCam);
    ExpectNear(Position(), {0, 8, 0});
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 120);
}

// No agent is ever added: the position stays put, yet the field of view still moves and the
// callback still comes after 1.5 s.
TEST_F(GameCameraManagerTest, BossIntroEndsWhenTheAgentIsGoneByTheFlightBack) {
    AddBoss({0, 0, 10});
    Place({0, 8, 0}, {60, 0, 0}, 120);
    bool ended = false;
    cam->InitBossCam(
        false, [&] { ended = true; }, 0.0f);
    RunFor(1.6f);
    EXPECT_TRUE(ended);
    ExpectNear(Position(), {0, 8, 0}); // nowhere to go back to
    EXPECT_NEAR(camera->FieldOfView(), 65, 1e-3f);
}

TEST_F(GameCameraManagerTest, DestroyedCameraStopsTheFlightWithoutItsCallback) {
    AddAgent({0, 0, 0});
    AddBoss({0, 0, 10});
    bool called = false;
    cam->InitBossCam(
        true, [&] { called = true; }, 0.0f);
    RunFor(1.0f);
    // Halfway through the 2 s flight; the callback would have been due one second later.
    engine.Destroy(cameraObject);
    RunFor(2.0f);
    EXPECT_FALSE(called);
}

} // namespace
