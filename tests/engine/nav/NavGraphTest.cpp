/*
 * Checks how the graph turns the scene's colliders into a walkable mesh: which ones count as
 * floor, which block, and which are left out. Tests build a small scene, call Scan and then query
 * FindPath or SamplePosition on the shared NavGraph instance. Queries answer from the last scan,
 * so a change to the scene shows only after another one. Path length serves as the probe for
 * blocking, as a detour is much longer than the straight line.
 */
#include "NavFixture.h"

#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

namespace {

using namespace nav_test;

// Names the layers but lays no floor, because several tests need one of their own size or place.
class NavGraphTest : public ::testing::Test {
protected:
    void SetUp() override { NameLayers(); }
    Engine engine;
};

TEST_F(NavGraphTest, ScanFitsItsBoundsToTheGroundColliders) {
    // Centre (10, 20) and size 8 x 6 give x from 6 to 14 and z from 17 to 23, the bounds expected
    // below.
    MakeBox("Floor", {10, -0.5f, 20}, {8, 1, 6}, "Ground");
    MakeWall("Far wall", {100, 0, 100}, 1, 1); // off the floor: nothing to voxelise out there
    NavGraph& graph = NavGraph::Instance();
    ASSERT_TRUE(graph.Scan());
    ASSERT_FALSE(graph.IsEmpty());
    const Bounds b = graph.GetBounds();
    EXPECT_NEAR(b.Min().x, 6.0f, 0.5f);
    EXPECT_NEAR(b.Max().x, 14.0f, 0.5f);
    EXPECT_NEAR(b.Min().z, 17.0f, 0.5f);
    EXPECT_NEAR(b.Max().z, 23.0f, 0.5f);
    EXPECT_LE(b.Min().y, -1.0f);
    // The floor's top is at y = 0, so the bounds must reach at least one agent height above it to
    // leave headroom for standing.
    EXPECT_GE(b.Max().y, graph.Settings().Build.AgentHeight);
}

// A plain TEST, not the fixture, since every case creates its own engine and the fixture's would
// exist beside it.
TEST(NavGraph, WhichCollidersBlockTheWay) {
    NameLayers();
    // A wall across the floor with a gap at its far end: a blocking wall forces the long way round.
    struct Case {
        const char* name;
        const char* layer;
        bool trigger, hidden, disabled, blocks;
    };
    const Case cases[] = {
        {"solid wall", "Wall", false, false, false, true},
        {"solid on the default layer", "Default", false, false, false, true},
        {"trigger", "Wall", true, false, false, false},
        {"hidden object", "Wall", false, true, false, false},
        {"disabled collider", "Wall", false, false, true, false},
    };
    for (const Case& c : cases) {
        Engine caseEngine;
        MakeFloor(20);
        BoxCollider* wall = MakeBox("Wall", {0, 1.5f, -1}, {1, 3, 18}, c.layer);
        wall->SetIsTrigger(c.trigger);
        if (c.hidden) wall->GetGameObject().SetActive(false);
        if (c.disabled) wall->SetEnabled(false);
        NavGraph& graph = NavGraph::Instance();
        ASSERT_TRUE(graph.Scan()) << c.name;
        const NavPath path = graph.FindPath({-5, 0, -5}, {5, 0, -5});
        ASSERT_EQ(path.Status, NavPathStatus::Complete) << c.name;
        // The straight way is 10 units and the way round the wall well over 20, so 15 separates
        // the two clearly.
        EXPECT_EQ(path.Length() > 15.0f, c.blocks) << c.name << ": " << path.Length();
    }
}

TEST_F(NavGraphTest, MovingBodiesDoNotCutHolesInTheGraph) {
    MakeFloor(20);
    NavAgent* agent = MakeAgent({0, 0, 0});
    auto* body = agent->GetGameObject().AddComponent<CapsuleCollider>();
    body->SetCenter({0, 1, 0});
    GameObject* player = GameObject::Create("Player");
    player->GetTransform().SetPosition({3, 0, 0});
    player->AddComponent<CharacterController>()->SetCenter({0, 1, 0});
    NavGraph& graph = NavGraph::Instance();
    ASSERT_TRUE(graph.Scan());
    Vector3 onMesh;
    for (Vector3 p : {Vector3(0, 0, 0), Vector3(3, 0, 0)}) {
        ASSERT_TRUE(graph.SamplePosition(p, onMesh)) << p.x;
        // Getting the same point back means that the mesh runs on beneath the body. A hole would
        // push the sample out to its rim.
        EXPECT_LT(Flat(onMesh, p), 0.01f) << p.x;
    }
}

TEST_F(NavGraphTest, SpheresAndCapsulesOnTheFloorAreObstacles) {
    MakeFloor(20);
    GameObject* barrel = GameObject::Create("Barrel");
    barrel->GetTransform().SetPosition({-4, 0.5f, 0});
    barrel->AddComponent<SphereCollider>()->SetRadius(1.0f);
    GameObject* pillar = GameObject::Create("Pillar");
    pillar->GetTransform().SetPosition({4, 1, 0});
    pillar->AddComponent<CapsuleCollider>()->SetRadius(1.0f);
    NavGraph& graph = NavGraph::Instance();
    ASSERT_TRUE(graph.Scan());
    Vector3 onMesh;
    for (Vector3 p : {Vector3(-4, 0, 0), Vector3(4, 0, 0)}) {
        ASSERT_TRUE(graph.SamplePosition(p, onMesh)) << p.x;
        // Radius 1 plus the half unit of clearance puts the nearest floor about 1.5 from the
        // centre; 1.3 allows for the grid's rounding.
        EXPECT_GT(Flat(onMesh, p), 1.3f) << p.x;
    }
}

TEST_F(NavGraphTest, RescanAfterAWallIsHiddenOpensTheShortcut) {
    MakeFloor(20);
    BoxCollider* wall = MakeWall("Divider", {0, 0, -1}, 1, 18);
    NavGraph& graph = NavGraph::Instance();
    ASSERT_TRUE(graph.Scan());
    const uint64_t before = graph.Version();
    EXPECT_GT(graph.FindPath({-5, 0, -5}, {5, 0, -5}).Length(), 20.0f);

    wall->GetGameObject().SetActive(false);
    EXPECT_GT(graph.FindPath({-5, 0, -5}, {5, 0, -5}).Length(), 20.0f); // not before the rescan
    ASSERT_TRUE(graph.Scan());
    // Compared only for being different, which is all a holder of an old path needs to see that it
    // is out of date.
    EXPECT_NE(graph.Version(), before);
    const NavPath open = graph.FindPath({-5, 0, -5}, {5, 0, -5});
    EXPECT_EQ(open.Status, NavPathStatus::Complete);
    EXPECT_NEAR(open.Length(), 10.0f, 0.05f);

    wall->GetGameObject().SetActive(true);
    ASSERT_TRUE(graph.Scan());
    EXPECT_GT(graph.FindPath({-5, 0, -5}, {5, 0, -5}).Length(), 20.0f);
}

TEST_F(NavGraphTest, ADoorMovedAsideJustForTheScanIsScannedWhereItIsThen) {
    MakeFloor(20);
    // The two walls cover x from -10 to -1 and from 1 to 10, and the door fills the 2 units
    // between them, so the floor is cut in half while it is shut.
    MakeWall("Left", {-5.5f, 0, 0}, 9, 1);
    MakeWall("Right", {5.5f, 0, 0}, 9, 1);
    BoxCollider* door = MakeWall("Door", {0, 0, 0}, 2, 1);
    engine.Step();
    NavGraph& graph = NavGraph::Instance();
    ASSERT_TRUE(graph.Scan());
    EXPECT_EQ(graph.FindPath({0, 0, -5}, {0, 0, 5}).Status, NavPathStatus::Partial);

    door->GetTransform().SetPosition({0, 1.5f, 30}); // opened at once, closed again after the scan
    // No step runs between the move and this scan, so the scan must read the door's transform as
    // it is now, not as of the last frame.
    ASSERT_TRUE(graph.Scan());
    door->GetTransform().SetPosition({0, 1.5f, 0});
    // The door is back in place, but the path still goes through, because the graph keeps what it
    // scanned.
    const NavPath path = graph.FindPath({0, 0, -5}, {0, 0, 5});
    EXPECT_EQ(path.Status, NavPathStatus::Complete);
    EXPECT_NEAR(path.Length(), 10.0f, 0.05f);
}

TEST_F(NavGraphTest, ATurnedWallBlocksAlongItsTurnedFootprint) {
    MakeFloor(20);
    BoxCollider* wall = MakeWall("Turned", {0, 0, 0}, 1, 10);
    wall->GetTransform().SetEulerAngles({0, 90, 0}); // now along x
    NavGraph& graph = NavGraph::Instance();
    ASSERT_TRUE(graph.Scan());
    Vector3 onMesh;
    ASSERT_TRUE(graph.SamplePosition({3, 0, 0}, onMesh));
    // After the turn the footprint is |x| <= 5, |z| <= 0.5, so (3, 0, 0) lies inside and the
    // nearest floor is about 0.5 + 0.5 away. The point (0, 0, 3), covered before the turn, is now
    // clear.
    EXPECT_GT(Flat(onMesh, {3, 0, 0}), 0.9f);
    ASSERT_TRUE(graph.SamplePosition({0, 0, 3}, onMesh));
    EXPECT_LT(Flat(onMesh, {0, 0, 3}), 0.01f);
}

TEST_F(NavGraphTest, FloorOnlyFromTheWalkableLayersAndTheLogSaysWhenThereIsNone) {
    MakeFloor(20);
    NavGraph& graph = NavGraph::Instance();
    // The floor is on "Ground", so this mask leaves no collider that can be walked on.
    graph.Settings().WalkableLayers = 1u << LayerMask::NameToLayer("Wall");
    LogCapture log;
    // Scan succeeds even though nothing is walkable; callers must ask IsEmpty to learn whether the
    // graph is of use.
    ASSERT_TRUE(graph.Scan());
    EXPECT_TRUE(graph.IsEmpty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no walkable area"));
    EXPECT_EQ(graph.FindPath({0, 0, 0}, {1, 0, 1}).Status, NavPathStatus::None);
}

} // namespace
