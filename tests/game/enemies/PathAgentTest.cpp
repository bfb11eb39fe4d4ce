/*
 * Drives an enemy's movement component over a real navigation graph and checks where the unit ends
 * up. The boxes of a scene are placed first, then the graph is scanned, and only then is the unit
 * created, so the scan has the floor and walls to work from. RunFrames moves time on, and the
 * final position is compared with both answers of IsReachedDestination: false asks for the
 * destination itself, true also accepts the end of the path.
 */
#include "game/enemies/PathAgent.h"

#include "SightScene.h"

#include "engine/nav/NavGraph.h"
#include "engine/scene/Engine.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;

float Flat(Vector3 a, Vector3 b) {
    return Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z});
}

class PathAgentTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameLayers::Register();
        // The box is 1 high and centred at y -0.5, so its top is at y 0, where the units stand; it
        // covers -10 to 10 in x and z.
        sight_test::MakeBox("Ground", {0, -0.5f, 0}, {20, 1, 20});
    }
    // A unit at the position, with or without the path-finding agent on its object.
    PathAgent* MakeUnit(Vector3 position, bool withAgent) {
        engine::GameObject* go = engine::GameObject::Create("Enemy");
        go->GetTransform().SetPosition(position);
        if (withAgent) go->AddComponent<engine::NavAgent>()->SetMaxSpeed(6.0f);
        return go->AddComponent<PathAgent>();
    }
    void Scan() { ASSERT_TRUE(engine::NavGraph::Instance().Scan()); }
    engine::Engine engine;
};

TEST_F(PathAgentTest, WithoutAnAgentEveryMoveDoesNothingAndNothingIsReached) {
    Scan();
    PathAgent* unit = MakeUnit({-5, 0, 0}, false);
    EXPECT_EQ(unit->GetAgent(), nullptr);
    unit->SetDestination({5, 0, 0});
    unit->RunMove();
    engine.RunFrames(60);
    unit->StopMove();
    EXPECT_EQ(unit->GetTransform().Position(), Vector3(-5, 0, 0));
    EXPECT_FALSE(unit->IsReachedDestination(false));
    EXPECT_FALSE(unit->IsReachedDestination(true));
}

TEST_F(PathAgentTest, DestinationSetWhileStoppedIsWalkedToOnRunMove) {
    Scan();
    PathAgent* unit = MakeUnit({-5, 0, 0}, true);
    unit->StopMove();
    unit->SetDestination({5, 0, 0});
    engine.RunFrames(30);
    EXPECT_EQ(unit->GetTransform().Position(), Vector3(-5, 0, 0));
    EXPECT_FALSE(unit->IsReachedDestination(true));
    unit->RunMove();
    engine.RunFrames(30);
    unit->StopMove();
    // Taken right after StopMove, so one more step in the next 30 frames would fail the exact
    // comparison. The second RunMove gets no new destination: the one set at the start has to
    // survive the stop.
    const Vector3 halted = unit->GetTransform().Position();
    engine.RunFrames(30);
    EXPECT_EQ(unit->GetTransform().Position(), halted);
    EXPECT_GT(halted.x, -5.0f);
    unit->RunMove();
    engine.RunFrames(120);
    EXPECT_LT(Flat(unit->GetTransform().Position(), {5, 0, 0}), 0.25f);
    EXPECT_TRUE(unit->IsReachedDestination(false));
    EXPECT_TRUE(unit->IsReachedDestination(true));
}

TEST_F(PathAgentTest, UnreachableDestinationIsOnlyTheEndOfThePath) {
    const Vector3 room{5, 0, 5};
    // Four overlapping walls close the room. Their centres are 2.25 from its middle and they are
    // 0.5 thick, so the outer faces lie at 2.5.
    sight_test::MakeBox("Wall", {room.x, 1.5f, room.z - 2.25f}, {5, 3, 0.5f});
    sight_test::MakeBox("Wall", {room.x, 1.5f, room.z + 2.25f}, {5, 3, 0.5f});
    sight_test::MakeBox("Wall", {room.x - 2.25f, 1.5f, room.z}, {0.5f, 3, 5});
    sight_test::MakeBox("Wall", {room.x + 2.25f, 1.5f, room.z}, {0.5f, 3, 5});
    Scan();
    PathAgent* unit = MakeUnit({-5, 0, -5}, true);
    unit->SetDestination(room);
    unit->RunMove();
    engine.RunFrames(300);
    // More than 2.5 from the middle means that the unit stayed outside the walls.
    EXPECT_GT(Flat(unit->GetTransform().Position(), room), 2.5f);
    EXPECT_FALSE(unit->IsReachedDestination(false));
    EXPECT_TRUE(unit->IsReachedDestination(true));
}

} // namespace
