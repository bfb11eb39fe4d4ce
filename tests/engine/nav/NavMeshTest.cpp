/*
 * Builds meshes directly from input shapes, with no scene or engine, and checks their geometry and
 * the queries on them. Each test lists its boxes and capsules, calls NavMesh::Build with the
 * default settings or a changed copy, and queries the result. Shapes flagged walkable supply
 * floor, while the others only cut holes in it. Most expected positions follow from one rule: the
 * mesh keeps about half a unit, the agent's radius, from walls and floor edges.
 */
#include "engine/nav/NavMesh.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace engine;

// A 20 x 20 floor with its top at y = 0 and, optionally, a 2 x 12 wall across the x axis at the centre.
std::vector<NavInputShape> FloorWithWall(bool wall) {
    // A box 1 unit high centred at y = -0.5 has its top at 0. The last argument marks it as
    // walkable; the wall below omits it and so is an obstacle.
    std::vector<NavInputShape> shapes{NavInputShape::Box({0, -0.5f, 0}, {20, 1, 20}, true)};
    if (wall) shapes.push_back(NavInputShape::Box({0, 1.5f, 0}, {2, 3, 12}));
    return shapes;
}

// Horizontal distance from p to the wall's footprint, |x| <= 1 and |z| <= 6.
float DistanceToWall(Vector3 p) {
    // Each axis is clamped at 0, so a point inside the footprint has distance 0, and one beside a
    // face is measured straight out from it.
    const float dx = std::fmax(std::fabs(p.x) - 1.0f, 0.0f), dz = std::fmax(std::fabs(p.z) - 6.0f, 0.0f);
    return std::sqrt(dx * dx + dz * dz);
}

// Samples 101 points along the segment and keeps the smallest distance. The result can lie
// slightly above the true minimum, but on a 12 unit segment the samples are only 0.12 apart.
float SegmentDistanceToWall(Vector3 a, Vector3 b) {
    float d = 1e9f;
    for (int i = 0; i <= 100; ++i)
        d = std::fmin(d, DistanceToWall(Vector3::Lerp(a, b, i / 100.0f)));
    return d;
}

TEST(NavMesh, PathGoesAroundABoxFromOneSideOfTheFloorToTheOther) {
    auto mesh = NavMesh::Build(FloorWithWall(true), NavBuildSettings{});
    ASSERT_TRUE(mesh);
    ASSERT_FALSE(mesh->IsEmpty());
    const NavPath path = mesh->FindPath({-6, 0, 0}, {6, 0, 0}, {2, 2, 2});
    ASSERT_EQ(path.Status, NavPathStatus::Complete);
    ASSERT_GE(path.Corners.size(), 4u); // start, two corners past one end of the wall, end
    EXPECT_NEAR(path.Corners.front().x, -6.0f, 0.05f);
    EXPECT_NEAR(path.End.x, 6.0f, 0.05f);
    // Every segment keeps (nearly) the agent radius from the wall.
    for (size_t i = 1; i < path.Corners.size(); ++i)
        EXPECT_GT(SegmentDistanceToWall(path.Corners[i - 1], path.Corners[i]), 0.4f) << i;
    for (const Vector3& c : path.Corners)
        EXPECT_NEAR(c.y, 0.0f, 1e-4f);
    // Around one end of the wall: about 2 * sqrt(5.5^2 + 6.5^2) + 3.
    EXPECT_GT(path.Length(), 17.0f);
    EXPECT_LT(path.Length(), 20.0f);
}

TEST(NavMesh, WithoutTheBoxThePathIsStraight) {
    auto mesh = NavMesh::Build(FloorWithWall(false), NavBuildSettings{});
    ASSERT_TRUE(mesh);
    const NavPath path = mesh->FindPath({-6, 0, 0}, {6, 0, 0}, {2, 2, 2});
    ASSERT_EQ(path.Status, NavPathStatus::Complete);
    // Just start and end: a flat, open floor must not add corners where the mesh's polygons meet.
    EXPECT_EQ(path.Corners.size(), 2u);
    EXPECT_NEAR(path.Length(), 12.0f, 0.05f);
}

TEST(NavMesh, FloorStaysAgentRadiusAwayFromWallsAndEdges) {
    auto mesh = NavMesh::Build(FloorWithWall(true), NavBuildSettings{});
    ASSERT_TRUE(mesh);
    const auto triangles = mesh->Triangles();
    ASSERT_FALSE(triangles.empty());
    for (const Vector3& v : triangles) {
        // The edge of the mesh is expected at 10 - 0.5 = 9.5, and the limit of 9.55 leaves a
        // little slack.
        EXPECT_LE(std::fabs(v.x), 10.0f - 0.45f);
        EXPECT_LE(std::fabs(v.z), 10.0f - 0.45f);
        EXPECT_GT(DistanceToWall(v), 0.4f) << v.x << ", " << v.z;
        EXPECT_NEAR(v.y, 0.0f, 1e-4f);
    }
}

TEST(NavMesh, CapsuleAndSphereObstaclesBlockLikeTheirCylinders) {
    struct Case {
        const char* name;
        NavInputShape obstacle;
    };
    const Case cases[] = {
        {"upright capsule", NavInputShape::Capsule({0, 0.5f, 0}, {0, 1.5f, 0}, 1.5f)},
        {"sphere", NavInputShape::Capsule({0, 0.5f, 0}, {0, 0.5f, 0}, 1.5f)},
        {"lying capsule", NavInputShape::Capsule({0, 0.5f, -1}, {0, 0.5f, 1}, 1.5f)},
    };
    for (const Case& c : cases) {
        std::vector<NavInputShape> shapes{NavInputShape::Box({0, -0.5f, 0}, {20, 1, 20}, true), c.obstacle};
        auto mesh = NavMesh::Build(shapes, NavBuildSettings{});
        ASSERT_TRUE(mesh) << c.name;
        Vector3 onMesh;
        // The search box is kept narrow so that only mesh right under the obstacle could match; a
        // wide one would find the open floor beside it.
        EXPECT_FALSE(mesh->FindNearest({0, 0, 0}, {0.1f, 1.0f, 0.1f}, onMesh)) << c.name;
        const NavPath path = mesh->FindPath({-5, 0, 0}, {5, 0, 0}, {2, 2, 2});
        EXPECT_EQ(path.Status, NavPathStatus::Complete) << c.name;
        // A straight path has two corners, so more than two shows that it bends round the
        // obstacle.
        EXPECT_GT(path.Corners.size(), 2u) << c.name;
    }
}

TEST(NavMesh, WalkableShapeTopsAreFloorAndObstacleTopsAreNot) {
    // A 1 unit high block on the floor: a raised floor when it is walkable itself, a hole when it is an
    // obstacle (and never a hollow with floor inside).
    for (bool blockWalkable : {true, false}) {
        std::vector<NavInputShape> shapes{NavInputShape::Box({0, -0.5f, 0}, {20, 1, 20}, true),
                                          NavInputShape::Box({0, 0.5f, 0}, {4, 1, 4}, blockWalkable)};
        auto mesh = NavMesh::Build(shapes, NavBuildSettings{});
        ASSERT_TRUE(mesh);
        Vector3 onMesh;
        // The search reaches at most 0.3 up or down, so it can find the block's top at y = 1 but
        // not the floor 1 unit lower.
        EXPECT_EQ(mesh->FindNearest({0, 1, 0}, {0.1f, 0.3f, 0.1f}, onMesh), blockWalkable);
        if (blockWalkable) {
            EXPECT_NEAR(onMesh.y, 1.0f, 0.11f);
        }
        // Holds for both kinds of block: the space inside a solid shape is never floor.
        EXPECT_FALSE(mesh->FindNearest({0, 0, 0}, {0.1f, 0.3f, 0.1f}, onMesh));
    }
}

TEST(NavMesh, UnreachableEndGivesAPartialPathToTheNearestReachablePoint) {
    // A closed room with a 4 x 4 inside in one corner of the floor.
    std::vector<NavInputShape> shapes = FloorWithWall(false);
    const Vector3 room{5, 0, 5};
    shapes.push_back(NavInputShape::Box({room.x, 1.5f, room.z - 2.25f}, {5, 3, 0.5f}));
    shapes.push_back(NavInputShape::Box({room.x, 1.5f, room.z + 2.25f}, {5, 3, 0.5f}));
    shapes.push_back(NavInputShape::Box({room.x - 2.25f, 1.5f, room.z}, {0.5f, 3, 5}));
    shapes.push_back(NavInputShape::Box({room.x + 2.25f, 1.5f, room.z}, {0.5f, 3, 5}));
    auto mesh = NavMesh::Build(shapes, NavBuildSettings{});
    ASSERT_TRUE(mesh);
    Vector3 inside;
    // Shows that the target has mesh of its own, so the Partial result below comes from the
    // missing connection and not from a missing floor.
    ASSERT_TRUE(mesh->FindNearest(room, {0.1f, 1.0f, 0.1f}, inside)); // the room's floor is mesh too
    const NavPath path = mesh->FindPath({-5, 0, -5}, room, {2, 2, 2});
    ASSERT_EQ(path.Status, NavPathStatus::Partial);
    // The end may lie within 2.5 of the centre on one axis but not on both, which would put it
    // inside the outer faces of the walls.
    EXPECT_FALSE(std::fabs(path.End.x - room.x) < 2.5f && std::fabs(path.End.z - room.z) < 2.5f);
    EXPECT_LT(Vector3::Distance(path.End, room), 4.0f);
}

TEST(NavMesh, AnEndFarOffTheMeshGivesAPartialPathToTheNearestMeshPoint) {
    auto mesh = NavMesh::Build(FloorWithWall(false), NavBuildSettings{});
    ASSERT_TRUE(mesh);
    struct Case {
        Vector3 end, nearest;
    };
    // Every end is more than 2 units from the mesh (the nearest is 12 - 9.5 = 2.5 away), so a
    // search limited to the extents passed below is not enough to find the nearest point.
    const Case cases[] = {
        {{12, 0, 0}, {9.5f, 0, 0}},   // just off the floor's edge
        {{500, 0, 0}, {9.5f, 0, 0}},  // far beyond it
        {{0, 0, -90}, {0, 0, -9.5f}}, // far beyond the other edge
        {{0, 40, 0}, {0, 0, 0}},      // high above the floor
    };
    for (const Case& c : cases) {
        const NavPath path = mesh->FindPath({0, 0, 0}, c.end, {2, 2, 2});
        ASSERT_NE(path.Status, NavPathStatus::None) << c.end.x << ", " << c.end.y << ", " << c.end.z;
        // The distance is taken in 3D, so for the end at y = 40 it also checks that the path comes
        // down to the floor.
        EXPECT_LT(Vector3::Distance(path.End, c.nearest), 0.2f)
            << c.end.x << ", " << c.end.y << ", " << c.end.z;
    }
}

TEST(NavMesh, NoWalkableShapeGivesAnEmptyMeshThatFindsNothing) {
    // The box has no walkable flag, so its top does not count as floor. Build still returns a
    // mesh, only an empty one; null is kept for a refused build, as in the last test.
    auto mesh = NavMesh::Build({NavInputShape::Box({0, 0, 0}, {4, 1, 4})}, NavBuildSettings{});
    ASSERT_TRUE(mesh);
    EXPECT_TRUE(mesh->IsEmpty());
    const NavPath path = mesh->FindPath({0, 0, 0}, {1, 0, 1}, {2, 2, 2});
    EXPECT_EQ(path.Status, NavPathStatus::None);
    EXPECT_TRUE(path.Corners.empty());
}

TEST(NavMesh, RaycastStopsAtTheWallAndPassesWhereClear) {
    auto mesh = NavMesh::Build(FloorWithWall(true), NavBuildSettings{});
    ASSERT_TRUE(mesh);
    Vector3 hit;
    // True means that the way is clear, the reverse of a raycast that reports hits. The hit point
    // is filled in either way: where the line was stopped, about 0.5 before the wall's face at x =
    // -1, or the end of the line.
    EXPECT_FALSE(mesh->Raycast({-6, 0, 0}, {6, 0, 0}, {2, 2, 2}, hit));
    EXPECT_NEAR(hit.x, -1.5f, 0.15f);
    // At z = 8 the line passes 2 units beyond the wall's end at z = 6, more than the clearance
    // needed.
    EXPECT_TRUE(mesh->Raycast({-6, 0, 8}, {6, 0, 8}, {2, 2, 2}, hit));
    EXPECT_NEAR(hit.x, 6.0f, 1e-4f);
}

TEST(NavMesh, TooLargeAGridIsRefusedAndTheLogSaysWhy) {
    NavBuildSettings s;
    // At the default cell size the 20 unit floor needs more than 100 cells along a side, so the
    // build is refused. Callers must check for null before using the mesh.
    s.MaxGridSide = 100;
    LogCapture log;
    EXPECT_EQ(NavMesh::Build(FloorWithWall(false), s), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "raise the cell size"));
}

} // namespace
