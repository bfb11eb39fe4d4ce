/*
 * Runs agents frame by frame over freshly scanned floors and checks where they go, when they stop
 * and what they report. A test places its walls, scans, creates an agent and gives it a
 * destination; each engine step then lets the agent plan and move. Two answers are kept apart
 * throughout: the end of the path, which a partial or empty path also has, and the destination
 * itself. Frame limits come from distance / speed * 60, with some slack.
 */
#include "NavFixture.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace nav_test;

// Horizontal distance from p to a footprint |x - cx| <= hx, |z - cz| <= hz.
float DistanceToFootprint(Vector3 p, float cx, float cz, float hx, float hz) {
    // An axis on which p lies within the footprint adds nothing, so a point inside gives 0. With p
    // = (4, 0, 3) and half sizes 1 and 6 around the origin, dx is 3 and dz is 0, so the distance
    // is 3.
    const float dx = std::fmax(std::fabs(p.x - cx) - hx, 0.0f),
                dz = std::fmax(std::fabs(p.z - cz) - hz, 0.0f);
    return std::sqrt(dx * dx + dz * dz);
}

// Gives each test a new engine with named layers and a 20 x 20 floor. Scanning is left to the
// test, because walls must be in place before the scan that should see them.
class NavAgentTest : public ::testing::Test {
protected:
    void SetUp() override {
        NameLayers();
        MakeFloor(20);
    }
    // ASSERT_TRUE leaves only this helper: a failed scan marks the test as failed, but its body
    // runs on.
    void Scan() { ASSERT_TRUE(NavGraph::Instance().Scan()); }
    Engine engine;
};

TEST_F(NavAgentTest, WalksAroundABoxToTheOtherSideOfTheFloorFacingItsWay) {
    MakeWall("Wall", {0, 0, 0}, 2, 12);
    Scan();
    NavAgent* agent = MakeAgent({-6, 0, 0});
    agent->SetMaxSpeed(5.0f);
    agent->SetDestination({6, 0, 0});
    Transform& t = agent->GetTransform();
    float nearestToWall = 1e9f;
    int frames = 0;
    for (; frames < 600 && !agent->ReachedEndOfPath(); ++frames) {
        engine.Step();
        nearestToWall = std::fmin(nearestToWall, DistanceToFootprint(t.Position(), 0, 0, 1, 6));
        // Sampled in mid-walk, when the agent is at full speed and has had time to turn into its
        // direction of travel.
        if (frames == 30) {
            EXPECT_NEAR(agent->Velocity().Magnitude(), 5.0f, 0.01f);
            EXPECT_GT(Vector3::Dot(t.Forward(), agent->Velocity().Normalized()), 0.99f);
        }
    }
    EXPECT_TRUE(agent->ReachedEndOfPath()); // within endReachedDistance of the end
    EXPECT_TRUE(agent->ReachedDestination());
    EXPECT_LT(Flat(t.Position(), {6, 0, 0}), agent->EndReachedDistance() + 1e-4f);
    // The mesh ends about half a unit from the wall; 0.4 leaves room for the grid's rounding.
    EXPECT_GT(nearestToWall, 0.4f);
    // About 18 units at 5 units/s: the way round, not through.
    EXPECT_GT(frames, 200);
    // 18 / 5 * 60 is 216 frames, whereas the straight 12 units would take only 144.
    EXPECT_LT(frames, 240);
    // The end is reported as soon as the agent is within its end distance. It still closes the
    // remaining gap, so the exact position is checked a few frames later.
    engine.RunFrames(10);
    EXPECT_LT(Flat(t.Position(), {6, 0, 0}), 1e-4f);
    EXPECT_EQ(t.Position().y, 0.0f); // a flat floor keeps the object's height
    EXPECT_EQ(agent->Velocity(), Vector3::Zero());
}

TEST_F(NavAgentTest, UnreachableDestinationInAClosedRoomIsTheEndOfThePathButNotReached) {
    const Vector3 room{5, 0, 5};
    // The walls are 0.5 thick and centred 2.25 from the middle, which gives a closed room of 4 x 4
    // inside and 5 x 5 outside.
    MakeWall("South", {room.x, 0, room.z - 2.25f}, 5, 0.5f);
    MakeWall("North", {room.x, 0, room.z + 2.25f}, 5, 0.5f);
    MakeWall("West", {room.x - 2.25f, 0, room.z}, 0.5f, 5);
    MakeWall("East", {room.x + 2.25f, 0, room.z}, 0.5f, 5);
    Scan();
    NavAgent* agent = MakeAgent({-5, 0, -5});
    agent->SetMaxSpeed(6.0f);
    agent->SetDestination(room);
    ASSERT_LE(RunUntilEndOfPath(engine, *agent), 600);
    EXPECT_EQ(agent->PathStatus(), NavPathStatus::Partial);
    EXPECT_FALSE(agent->ReachedDestination());
    engine.RunFrames(10);
    const Vector3 stop = agent->GetTransform().Position();
    EXPECT_GT(DistanceToFootprint(stop, room.x, room.z, 2.5f, 2.5f), 0.4f); // outside the room
    // A stop half a unit off the walls is 3 from the centre at a side and 3 * sqrt(2), about 4.24,
    // at a corner, so 4.5 admits both.
    EXPECT_LT(Flat(stop, room), 4.5f);
    // It stays there, still at the end of its path, through later replans.
    engine.RunFrames(90);
    EXPECT_LT(Flat(agent->GetTransform().Position(), stop), 0.01f);
    EXPECT_TRUE(agent->ReachedEndOfPath());
    EXPECT_FALSE(agent->ReachedDestination());
}

TEST_F(NavAgentTest, DestinationSetWhileStoppedIsUsedWhenTheAgentRuns) {
    Scan();
    NavAgent* agent = MakeAgent({-5, 0, 0});
    agent->SetMaxSpeed(5.0f);
    agent->SetIsStopped(true);
    agent->SetDestination({5, 0, 3});
    engine.RunFrames(30);
    EXPECT_EQ(agent->GetTransform().Position(), Vector3(-5, 0, 0));
    EXPECT_FALSE(agent->ReachedEndOfPath());
    EXPECT_FALSE(agent->ReachedDestination());

    agent->SetIsStopped(false);
    // The path is sqrt(10^2 + 3^2), about 10.4 units, or 125 frames.
    ASSERT_LE(RunUntilEndOfPath(engine, *agent), 180);
    EXPECT_TRUE(agent->ReachedDestination());
    engine.RunFrames(5);
    EXPECT_LT(Flat(agent->GetTransform().Position(), {5, 0, 3}), 1e-4f);
}

TEST_F(NavAgentTest, StopHaltsWhereItIsAndKeepsTheDestination) {
    Scan();
    NavAgent* agent = MakeAgent({-5, 0, 0});
    agent->SetMaxSpeed(5.0f);
    agent->SetDestination({5, 0, 0});
    engine.RunFrames(30);
    agent->SetIsStopped(true);
    const Vector3 halted = agent->GetTransform().Position();
    // 30 frames at 5 units/s cover 2.5 units from x = -5.
    EXPECT_NEAR(halted.x, -2.5f, 0.1f);
    engine.RunFrames(60);
    EXPECT_EQ(agent->GetTransform().Position(), halted);
    EXPECT_EQ(agent->Velocity(), Vector3::Zero());
    EXPECT_EQ(agent->Destination(), Vector3(5, 0, 0));
    EXPECT_FALSE(agent->ReachedDestination());

    agent->SetIsStopped(false);
    ASSERT_LE(RunUntilEndOfPath(engine, *agent), 100);
    EXPECT_TRUE(agent->ReachedDestination());
}

TEST_F(NavAgentTest, MovedByHandWhileStoppedItReplansFromItsNewPlace) {
    MakeWall("Wall", {0, 0, 0}, 2, 12);
    Scan();
    NavAgent* agent = MakeAgent({-6, 0, 0});
    agent->SetMaxSpeed(5.0f);
    agent->SetDestination({6, 0, 0});
    engine.RunFrames(10);
    agent->SetIsStopped(true);
    // A tween carries it to the far side of the wall and turns it away.
    agent->GetTransform().SetPosition({6, 0, 8});
    agent->GetTransform().SetEulerAngles({0, 180, 0});
    engine.RunFrames(5);
    agent->SetIsStopped(false);
    engine.Step();
    ASSERT_FALSE(agent->PathCorners().empty());
    EXPECT_LT(Flat(agent->PathCorners().front(), {6, 0, 8}), 0.01f);
    // The single step above both replans and walks: 8 units less one frame of 5 / 60 leaves about
    // 7.92.
    EXPECT_NEAR(agent->RemainingDistance(), 8.0f - 5.0f / 60.0f, 0.05f);
    EXPECT_LE(RunUntilEndOfPath(engine, *agent), 100); // 8 units, not the way back round the wall
    EXPECT_TRUE(agent->ReachedDestination());
}

TEST_F(NavAgentTest, MovedByHandWhileRunningItReplansToo) {
    Scan();
    NavAgent* agent = MakeAgent({-5, 0, 0});
    agent->SetMaxSpeed(5.0f);
    agent->SetRepathInterval(0.0f);
    agent->SetDestination({5, 0, 0});
    engine.RunFrames(5);
    agent->GetTransform().SetPosition({5, 0, 6});
    engine.Step();
    EXPECT_LT(Flat(agent->PathCorners().front(), {5, 0, 6}), 0.01f);
    // The new path is 6 units long, or 72 frames. Going on with the old one would have started
    // from the wrong place.
    EXPECT_LE(RunUntilEndOfPath(engine, *agent), 80);
    EXPECT_TRUE(agent->ReachedDestination());
}

TEST_F(NavAgentTest, RescanAfterAWallIsHiddenOpensTheShortcutForARunningAgent) {
    // The footprint runs from z = -10 to 8, so the only gap is at the far end and the agent must
    // go 13 units up and 13 back.
    BoxCollider* wall = MakeWall("Divider", {0, 0, -1}, 1, 18);
    Scan();
    NavAgent* agent = MakeAgent({-5, 0, -5});
    agent->SetMaxSpeed(5.0f);
    agent->SetDestination({5, 0, -5});
    engine.RunFrames(10);
    EXPECT_GT(agent->RemainingDistance(), 20.0f);

    wall->GetGameObject().SetActive(false);
    Scan();
    // One step is enough for a running agent to notice the new graph; the straight way left is
    // about 10 units.
    engine.Step();
    EXPECT_LT(agent->RemainingDistance(), 11.0f);
    EXPECT_LE(RunUntilEndOfPath(engine, *agent), 150);
    EXPECT_TRUE(agent->ReachedDestination());
}

TEST_F(NavAgentTest, ARescanLeavesTheOldPathsEndUnansweredUntilTheAgentReplans) {
    // Standing at the end of a partial path, short of a closed room; the rescan opens the room.
    BoxCollider* walls[] = {
        MakeWall("South", {5, 0, 2.75f}, 5, 0.5f), MakeWall("North", {5, 0, 7.25f}, 5, 0.5f),
        MakeWall("West", {2.75f, 0, 5}, 0.5f, 5), MakeWall("East", {7.25f, 0, 5}, 0.5f, 5)};
    Scan();
    NavAgent* agent = MakeAgent({-5, 0, -5});
    agent->SetMaxSpeed(6.0f);
    agent->SetDestination({5, 0, 5});
    ASSERT_LE(RunUntilEndOfPath(engine, *agent), 600);
    ASSERT_FALSE(agent->ReachedDestination());

    walls[0]->GetGameObject().SetActive(false);
    Scan();
    // Asked between the scan and the next step, before the agent has run again, so the answer has
    // to come from comparing its path with the current graph.
    EXPECT_TRUE(agent->PathPending());
    EXPECT_FALSE(agent->ReachedEndOfPath()); // the old end is no answer for the new graph
    engine.Step();
    EXPECT_FALSE(agent->PathPending());
    EXPECT_FALSE(agent->ReachedEndOfPath());
    ASSERT_LE(RunUntilEndOfPath(engine, *agent), 200);
    EXPECT_TRUE(agent->ReachedDestination());
}

TEST_F(NavAgentTest, DestinationJustInsideAWallCountsAsReachedAtTheEndOfItsPath) {
    MakeWall("Wall", {0, 0, 0}, 2, 12);
    Scan();
    NavAgent* agent = MakeAgent({-6, 0, 0});
    agent->SetMaxSpeed(5.0f);
    agent->SetDestination({-1.2f, 0, 0}); // the mesh stops half a unit short of the wall
    ASSERT_LE(RunUntilEndOfPath(engine, *agent), 120);
    // The path ends near x = -1.5, about 0.3 from the destination. So small a gap still makes the
    // path Complete, not Partial.
    EXPECT_EQ(agent->PathStatus(), NavPathStatus::Complete);
    EXPECT_TRUE(agent->ReachedDestination());
}

TEST_F(NavAgentTest, WithoutAGraphItStaysPutAtTheEndOfAnEmptyPathAndTheLogSaysWhy) {
    NavAgent* agent = MakeAgent({-5, 0, 0});
    agent->SetDestination({5, 0, 0});
    // Capturing starts after SetDestination, so the warning counted below comes from the running
    // frames.
    LogCapture log;
    engine.RunFrames(60);
    EXPECT_EQ(agent->GetTransform().Position(), Vector3(-5, 0, 0));
    // Code that waits for the end of the path gets its answer even without a graph, so it must ask
    // ReachedDestination to tell success from failure.
    EXPECT_TRUE(agent->ReachedEndOfPath());
    EXPECT_FALSE(agent->ReachedDestination());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1); // once, not at every replan
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "navigation graph is empty"));
}

TEST_F(NavAgentTest, WithoutADestinationNothingIsReachedAndNothingMoves) {
    Scan();
    NavAgent* agent = MakeAgent({-5, 0, 0});
    engine.RunFrames(10);
    EXPECT_EQ(agent->GetTransform().Position(), Vector3(-5, 0, 0));
    EXPECT_FALSE(agent->ReachedEndOfPath());
    EXPECT_FALSE(agent->ReachedDestination());
    // Without a path the distance is infinite, not 0, so a "close enough" test on it cannot pass
    // by accident.
    EXPECT_TRUE(std::isinf(agent->RemainingDistance()));
}

TEST_F(NavAgentTest, WithAccelerationItSpeedsUpAndBrakesToTheEndWithoutOvershooting) {
    Scan();
    NavAgent* agent = MakeAgent({-5, 0, 0});
    agent->SetMaxSpeed(4.0f);
    agent->SetAcceleration(8.0f);
    agent->SetDestination({5, 0, 0});
    engine.RunFrames(15); // a quarter second: about 2 units/s
    EXPECT_NEAR(agent->Velocity().Magnitude(), 2.0f, 0.2f);
    // Keeps the furthest x over the whole run, since an agent that overshot and came back would
    // still finish in the right place.
    float farthest = -1e9f;
    for (int i = 0; i < 300 && !agent->ReachedEndOfPath(); ++i) {
        engine.Step();
        farthest = std::fmax(farthest, agent->GetTransform().Position().x);
    }
    EXPECT_TRUE(agent->ReachedDestination());
    EXPECT_LE(farthest, 5.0f + 1e-4f);
}

} // namespace
