// A navigation mesh built with Recast from solid shapes, and the Detour queries on it. Knows nothing of
// the scene: NavGraph turns colliders into NavInputShape lists and keeps the current mesh.
#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Vector3.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// A solid in world space. Walkable shapes give floor on their tops where these are flat enough; the others
// only block. Capsules and spheres (P0 == P1) block over their whole footprint up to their highest point.
struct NavInputShape {
    enum class Kind { Box, Capsule };
    Kind ShapeKind = Kind::Box;
    bool Walkable = false;
    // Box: centre, unit axes and half sizes along them.
    Vector3 Center;
    Vector3 Axis[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    Vector3 Half{0.5f, 0.5f, 0.5f};
    // Capsule: segment and radius.
    Vector3 P0, P1;
    float Radius = 0.5f;

    static NavInputShape Box(Vector3 center, Vector3 size, bool walkable = false);
    static NavInputShape Capsule(Vector3 p0, Vector3 p1, float radius, bool walkable = false);
    Bounds WorldBounds() const;
};

struct NavBuildSettings {
    float AgentRadius = 0.5f;
    float AgentHeight = 2.0f;
    float AgentMaxClimb = 0.4f;
    float AgentMaxSlope = 45.0f; // degrees
    // Voxel size: horizontal cell and vertical step. Smaller is more exact and slower to build.
    float CellSize = 0.125f;
    float CellHeight = 0.1f;
    // Islands of fewer cells than this (side squared) are dropped; smaller regions are merged.
    int MinRegionSide = 4;
    int MergeRegionSide = 20;
    float MaxEdgeLength = 12.0f;
    float MaxSimplificationError = 1.3f;
    // A grid larger than this on a side is refused (the log says so): pick a larger CellSize.
    int MaxGridSide = 4000;
};

enum class NavPathStatus {
    None,     // no path: start or end has no mesh near it, or there is no mesh
    Partial,  // the path ends at the reachable point nearest the destination
    Complete, // the path ends on the destination's own polygon
};

struct NavPath {
    NavPathStatus Status = NavPathStatus::None;
    // Corners from the start (on the mesh) to the end, both included.
    std::vector<Vector3> Corners;
    // The end point on the mesh (the last corner), or the start when there is no path.
    Vector3 End;
    float Length() const;
};

class NavMesh {
public:
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Builds over the given bounds (fitted to the walkable shapes when `bounds` is null). An empty mesh
    // (no walkable shape, or nothing walkable left after erosion) is valid and answers no query.
    // Returns null only when Recast fails or the grid is too large; the log says why.
    static std::unique_ptr<NavMesh> Build(const std::vector<NavInputShape>& shapes,
                                          const NavBuildSettings& settings, const Bounds* bounds = nullptr);

    const NavBuildSettings& Settings() const { return settings_; }
    // The volume that was voxelised.
    const Bounds& GetBounds() const { return bounds_; }
    int PolygonCount() const { return polyCount_; }
    bool IsEmpty() const { return polyCount_ == 0; }

    // Nearest point on the mesh within halfExtents of point.
    bool FindNearest(Vector3 point, Vector3 halfExtents, Vector3& onMesh) const;
    // Shortest path of straight segments from start to end. Ends not on the mesh are moved to the nearest
    // mesh point within halfExtents (for the end, within the whole mesh when none is that near).
    static constexpr int MaxPathCorners = 512;
    NavPath FindPath(Vector3 start, Vector3 end, Vector3 halfExtents) const;
    // The same into `out`, whose corner list keeps its storage (at most MaxPathCorners corners).
    void FindPath(Vector3 start, Vector3 end, Vector3 halfExtents, NavPath& out) const;
    // Walks the mesh surface from `from` towards `to`; false when an edge of the mesh is met first,
    // with hitPoint where it was met. True (hitPoint = to) when the way is clear.
    bool Raycast(Vector3 from, Vector3 to, Vector3 halfExtents, Vector3& hitPoint) const;

    // Triangles of the mesh's polygons (3 vertices each), for drawing and tests.
    std::vector<Vector3> Triangles() const;

private:
    struct Detour;
    NavMesh();

    NavBuildSettings settings_;
    Bounds bounds_;
    int polyCount_ = 0;
    std::unique_ptr<Detour> detour_;
};

} // namespace engine
