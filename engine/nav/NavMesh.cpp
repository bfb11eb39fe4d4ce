/*
 * Builds a walkable polygon mesh from solid shapes with Recast, packs it into one Detour tile and
 * answers queries on it. Build runs a fixed chain in which each stage reads the one before: voxel
 * columns, filters, erosion, regions, contours, polygons, tile data. The nested Detour struct owns
 * the finished mesh and its query object and is attached last, so a NavMesh either has both or
 * counts as empty. Path and ray queries first snap their start onto the mesh with Detour::Nearest
 * and give up when nothing is near.
 */
#include "engine/nav/NavMesh.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string_view>

namespace engine {
namespace {

// Build sets this bit on walkable polygons and the query filter demands it; the two must agree.
constexpr unsigned short WalkableFlag = 1;
// Size of the polygon buffers that the queries keep on the stack. A route through more polygons is
// cut off and reported as partial.
constexpr int MaxPathPolys = 2048;
constexpr int MaxCorners = NavMesh::MaxPathCorners;
// Nodes one search may open. When they run out, Detour returns the route to the best polygon found
// so far, which also counts as partial.
constexpr int QueryNodes = 4096;

// Recast reports through its context; only warnings and errors reach our log.
class RecastLog : public rcContext {
public:
    RecastLog() : rcContext(true) { enableTimer(false); }

protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category == RC_LOG_PROGRESS) return;
        const std::string_view text(msg, static_cast<size_t>(len));
        if (category == RC_LOG_ERROR)
            Log::Error("Navigation mesh build: {}", text);
        else
            Log::Warning("Navigation mesh build: {}", text);
    }
};

// Owns one Recast object, so each early return in Build frees what was allocated until then.
// Recast's free functions accept null, so a failed allocation can be wrapped first and tested
// through p. Copying is deleted because two owners would free the object twice.
template <typename T, void (*Free)(T*)> struct RecastPtr {
    T* p = nullptr;
    explicit RecastPtr(T* raw) : p(raw) {}
    ~RecastPtr() { Free(p); }
    RecastPtr(const RecastPtr&) = delete;
    RecastPtr& operator=(const RecastPtr&) = delete;
    T& operator*() const { return *p; }
    T* operator->() const { return p; }
};

// Where the vertical line through (x, z) crosses the shape grown sideways by `grow`. Capsules count as the
// upright prism of their bounds' height over their footprint: a little more than the capsule, never less.
bool ColumnRange(const NavInputShape& s, float x, float z, float grow, float& y0, float& y1) {
    if (s.ShapeKind == NavInputShape::Kind::Capsule) {
        const Vector3 a(s.P0.x, 0.0f, s.P0.z), b(s.P1.x, 0.0f, s.P1.z), p(x, 0.0f, z);
        const Vector3 ab = b - a;
        const float len2 = ab.SqrMagnitude();
        // Seen from above, an upright capsule or a sphere is a single point; the length test
        // avoids dividing by zero and measures from P0.
        const float t = len2 > 1e-12f ? Mathf::Clamp01(Vector3::Dot(p - a, ab) / len2) : 0.0f;
        const float r = s.Radius + grow;
        if (Vector3::SqrDistance(p, a + ab * t) > r * r) return false;
        y0 = Mathf::Min(s.P0.y, s.P1.y) - s.Radius;
        y1 = Mathf::Max(s.P0.y, s.P1.y) + s.Radius;
        return true;
    }
    // Slabs of the box along its own axes, as intervals of y on the line.
    y0 = -FLT_MAX;
    y1 = FLT_MAX;
    // The line's point at y = 0, relative to the centre. At height y its coordinate along an axis
    // is base + y * axis.y, and the point is inside the slab while that stays within half.
    const Vector3 rel(x - s.Center.x, -s.Center.y, z - s.Center.z);
    for (int i = 0; i < 3; ++i) {
        const Vector3 axis = s.Axis[i];
        // Projects a square of half side grow onto the axis. A vertical axis gains nothing, so a
        // level box keeps its exact height.
        const float half = s.Half[i] + grow * (Mathf::Abs(axis.x) + Mathf::Abs(axis.z));
        const float base = Vector3::Dot(rel, axis);
        // Height does not change the coordinate along a horizontal axis, so the line is either
        // inside this slab for its whole length or misses the box.
        if (Mathf::Abs(axis.y) < 1e-6f) {
            if (Mathf::Abs(base) > half) return false;
            continue;
        }
        // For a level box centred at y = 2 with half height 0.5, base is -2 and the interval is
        // 1.5 to 2.5. An axis pointing down gives the ends in reverse order, hence the swap.
        float lo = (-half - base) / axis.y, hi = (half - base) / axis.y;
        if (lo > hi) std::swap(lo, hi);
        y0 = Mathf::Max(y0, lo);
        y1 = Mathf::Min(y1, hi);
        // The slabs are each crossed, but at heights that do not overlap: the line passes beside a
        // tilted box.
        if (y0 > y1) return false;
    }
    return true;
}

// Whether the shape's top is floor: a walkable shape whose upper face is no steeper than the slope limit.
bool TopIsWalkable(const NavInputShape& s, float minUpNormal) {
    if (!s.Walkable) return false;
    if (s.ShapeKind == NavInputShape::Kind::Capsule) {
        const Vector3 d = s.P1 - s.P0;
        const float len = d.Magnitude();
        return len <= 1e-6f || Mathf::Abs(d.y) / len >= minUpNormal;
    }
    // The face closest to level counts as the top, whichever axis it belongs to. With a 45 degree
    // limit (0.707), a box tilted by 60 degrees passes, because its side face then lies at 30
    // degrees (0.866).
    float up = 0.0f;
    for (const Vector3& axis : s.Axis)
        up = Mathf::Max(up, Mathf::Abs(axis.y));
    return up > minUpNormal;
}

// Voxelises a solid as whole columns, each from the bottom to the top of the shape at that cell. Recast's
// own rasteriser takes surfaces, which would leave closed solids hollow: a tall box would hold a walkable
// room, and a floor box cost two passes over its faces. Every cell the footprint touches is filled, so
// even a wall thinner than a cell blocks.
void RasteriseSolid(rcContext* ctx, const NavInputShape& shape, rcHeightfield& hf, unsigned char topArea,
                    int mergeThreshold) {
    const Bounds b = shape.WorldBounds();
    const float cs = hf.cs, ch = hf.ch;
    // Columns are sampled at cell centres; growing the shape by half a cell catches footprints
    // that miss the centre. With cells of 0.125, a wall from 0.26 to 0.30 misses the centre at
    // 0.3125 but still fills that cell.
    const float grow = cs * 0.5f;
    const float top = hf.bmax[1] - hf.bmin[1];
    // The index range is clipped to the grid, since shapes may reach outside the volume and
    // rcAddSpan needs valid cells.
    const int x0 = Mathf::Max(0, static_cast<int>(std::floor((b.Min().x - hf.bmin[0]) / cs)));
    const int x1 = Mathf::Min(hf.width - 1, static_cast<int>(std::floor((b.Max().x - hf.bmin[0]) / cs)));
    const int z0 = Mathf::Max(0, static_cast<int>(std::floor((b.Min().z - hf.bmin[2]) / cs)));
    const int z1 = Mathf::Min(hf.height - 1, static_cast<int>(std::floor((b.Max().z - hf.bmin[2]) / cs)));
    for (int cz = z0; cz <= z1; ++cz) {
        for (int cx = x0; cx <= x1; ++cx) {
            float y0, y1;
            const float x = hf.bmin[0] + (static_cast<float>(cx) + 0.5f) * cs;
            const float z = hf.bmin[2] + (static_cast<float>(cz) + 0.5f) * cs;
            if (!ColumnRange(shape, x, z, grow, y0, y1)) continue;
            // Spans count their heights from the bottom of the volume.
            y0 -= hf.bmin[1];
            y1 -= hf.bmin[1];
            if (y1 < 0.0f || y0 > top) continue;
            // Spans cut at the top of the volume are not floor: their real top is higher.
            const unsigned char area = y1 > top ? RC_NULL_AREA : topArea;
            y0 = Mathf::Max(y0, 0.0f);
            y1 = Mathf::Min(y1, top);
            // Rounded outwards, so the voxels cover the whole solid: with 0.1 high cells, 0.93 to
            // 0.97 becomes 9 to 10.
            const int smin = Mathf::Clamp(static_cast<int>(std::floor(y0 / ch)), 0, RC_SPAN_MAX_HEIGHT);
            // At least one voxel high, so a flat plate whose height falls exactly on a voxel
            // boundary still gives a span.
            const int smax = Mathf::Clamp(static_cast<int>(std::ceil(y1 / ch)), smin + 1, RC_SPAN_MAX_HEIGHT);
            rcAddSpan(ctx, hf, cx, cz, static_cast<unsigned short>(smin), static_cast<unsigned short>(smax),
                      area, mergeThreshold);
        }
    }
}

} // namespace

NavInputShape NavInputShape::Box(Vector3 center, Vector3 size, bool walkable) {
    NavInputShape s;
    s.ShapeKind = Kind::Box;
    s.Center = center;
    // Takes full edge lengths but stores half of them, as the slab tests expect.
    s.Half = size * 0.5f;
    s.Walkable = walkable;
    return s;
}

NavInputShape NavInputShape::Capsule(Vector3 p0, Vector3 p1, float radius, bool walkable) {
    NavInputShape s;
    s.ShapeKind = Kind::Capsule;
    s.P0 = p0;
    s.P1 = p1;
    s.Radius = radius;
    s.Center = (p0 + p1) * 0.5f;
    s.Walkable = walkable;
    return s;
}

Bounds NavInputShape::WorldBounds() const {
    Bounds b;
    if (ShapeKind == Kind::Box) {
        Vector3 e;
        for (int i = 0; i < 3; ++i) {
            // Each axis adds the absolute size of its half edge to the world extents. A box with
            // half sides of 1, turned 45 degrees about y, reaches 0.707 + 0.707 = 1.414 along x
            // and z.
            const Vector3 a = Axis[i] * Half[i];
            e = e + Vector3(Mathf::Abs(a.x), Mathf::Abs(a.y), Mathf::Abs(a.z));
        }
        b.Center = Center;
        b.Extents = e;
    } else {
        const Vector3 r(Radius, Radius, Radius);
        b.SetMinMax(Vector3::Min(P0, P1) - r, Vector3::Max(P0, P1) + r);
    }
    return b;
}

float NavPath::Length() const {
    // Fewer than two corners give a length of 0.
    float sum = 0.0f;
    for (size_t i = 1; i < Corners.size(); ++i)
        sum += Vector3::Distance(Corners[i - 1], Corners[i]);
    return sum;
}

struct NavMesh::Detour {
    dtNavMesh* Mesh = nullptr;
    dtNavMeshQuery* Query = nullptr;
    dtQueryFilter Filter;

    ~Detour() {
        // The query refers to the mesh, so it goes first.
        dtFreeNavMeshQuery(Query);
        dtFreeNavMesh(Mesh);
    }

    // Finds the mesh point closest to p and returns its polygon, or 0 when there is none within
    // ext; onMesh is then left untouched. The calls pass &p.x as an array, so they rely on x, y
    // and z lying next to each other in Vector3.
    dtPolyRef Nearest(Vector3 p, Vector3 ext, Vector3& onMesh) const {
        dtPolyRef ref = 0;
        float out[3];
        // Detour reports success with a zero reference when it finds nothing, so both have to be
        // tested.
        if (dtStatusFailed(Query->findNearestPoly(&p.x, &ext.x, &Filter, &ref, out)) || ref == 0) return 0;
        // Detour picks among polygons whose boxes touch the query box; keep only points inside it.
        if (Mathf::Abs(out[0] - p.x) > ext.x || Mathf::Abs(out[1] - p.y) > ext.y ||
            Mathf::Abs(out[2] - p.z) > ext.z)
            return 0;
        onMesh = {out[0], out[1], out[2]};
        return ref;
    }
};

// Constructor and destructor are defined here because Detour is a complete type only from this
// point on.
NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

std::unique_ptr<NavMesh> NavMesh::Build(const std::vector<NavInputShape>& shapes,
                                        const NavBuildSettings& settings, const Bounds* bounds) {
    // Null means an error. A scene without usable floor instead gives a mesh that has no Detour
    // part.
    std::unique_ptr<NavMesh> nav(new NavMesh());
    nav->settings_ = settings;
    const NavBuildSettings& s = settings;
    if (s.CellSize <= 0.0f || s.CellHeight <= 0.0f || s.AgentHeight <= 0.0f || s.AgentRadius < 0.0f) {
        Log::Error("Navigation mesh build: cell sizes and agent height must be positive.");
        return nullptr;
    }

    // Voxelise over the walkable shapes, with room above them for the agent.
    Bounds box;
    Vector3 bmin, bmax; // kept apart from `box`, whose centre and extents round
    bool any = false;
    if (bounds) {
        box = *bounds;
        bmin = box.Min();
        bmax = box.Max();
        any = true;
    } else {
        for (const auto& shape : shapes) {
            // Obstacles do not widen the volume; what stands outside the floor's surroundings is
            // cut away by the rasteriser.
            if (!shape.Walkable) continue;
            const Bounds b = shape.WorldBounds();
            if (any)
                box.Encapsulate(b);
            else
                box = b;
            any = true;
        }
        if (any) {
            // A whole-unit floor keeps surfaces at whole heights exact after quantisation.
            const Vector3 margin(s.CellSize * 2.0f, 0.0f, s.CellSize * 2.0f);
            Vector3 mn = box.Min() - margin, mx = box.Max() + margin;
            // A lowest point of -0.3 gives a volume bottom of -2.
            mn.y = std::floor(mn.y) - 1.0f;
            // Headroom above the highest floor, so that the top of the volume does not cut its
            // surface.
            mx.y += s.AgentHeight + s.AgentMaxClimb;
            box.SetMinMax(mn, mx);
            bmin = mn;
            bmax = mx;
        }
    }
    nav->bounds_ = box;
    // No floor at all is an empty mesh, not an error.
    if (!any) return nav;

    int width = 0, height = 0;
    // A floor 20 units wide with 0.125 cells gets a margin of 0.25 on both sides: 20.5 / 0.125 =
    // 164 cells.
    rcCalcGridSize(&bmin.x, &bmax.x, s.CellSize, &width, &height);
    // Tested before the heightfield is allocated, because its memory grows with width times
    // height.
    if (width > s.MaxGridSide || height > s.MaxGridSide || width <= 0 || height <= 0) {
        Log::Error(
            "Navigation mesh build: the scene needs {} x {} cells, more than {} a side; raise the cell size.",
            width, height, s.MaxGridSide);
        return nullptr;
    }

    const float minUpNormal = std::cos(s.AgentMaxSlope * Mathf::Deg2Rad);
    RecastLog ctx;
    // Sizes in voxels are rounded against the agent: height and radius up, climb down. With 0.15
    // high cells, a height of 2 needs 14 voxels (13.3) and a climb of 0.4 allows 2 (2.67).
    const int walkableHeight = static_cast<int>(std::ceil(s.AgentHeight / s.CellHeight));
    const int walkableClimb = static_cast<int>(std::floor(s.AgentMaxClimb / s.CellHeight));
    const int walkableRadius = static_cast<int>(std::ceil(s.AgentRadius / s.CellSize));

    RecastPtr<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    if (!solid.p ||
        !rcCreateHeightfield(&ctx, *solid, width, height, &bmin.x, &bmax.x, s.CellSize, s.CellHeight))
        return nullptr;
    // Floors first: when a span merges into a higher one, Recast keeps the larger area id, so a floor
    // added after a wall standing on it would turn the wall's top into floor.
    for (bool floors : {true, false}) {
        for (const auto& shape : shapes) {
            // A walkable shape that is too steep fails this test and goes in with the obstacles in
            // the second pass.
            const bool walkableTop = TopIsWalkable(shape, minUpNormal);
            if (walkableTop != floors) continue;
            RasteriseSolid(&ctx, shape, *solid, walkableTop ? RC_WALKABLE_AREA : RC_NULL_AREA, walkableClimb);
        }
    }
    // Runs first because it turns low obstacles beside floor, up to the climb height, into floor.
    // The next two filters then remove ledges and places without headroom, and must see those
    // spans too.
    rcFilterLowHangingWalkableObstacles(&ctx, walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, walkableHeight, walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield, rcFreeCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf.p || !rcBuildCompactHeightfield(&ctx, walkableHeight, walkableClimb, *solid, *chf))
        return nullptr;
    // Pulls the floor back from walls and edges by the agent's radius, so queries can treat the
    // agent as a point.
    if (!rcErodeWalkableArea(&ctx, walkableRadius, *chf)) return nullptr;
    // The region builder reads this distance field, so it has to exist first.
    if (!rcBuildDistanceField(&ctx, *chf)) return nullptr;
    // Recast wants region sizes as areas in cells, so the sides are squared: a side of 8 means 64
    // cells. The 0 is the border width, which a single tile does not need.
    if (!rcBuildRegions(&ctx, *chf, 0, s.MinRegionSide * s.MinRegionSide,
                        s.MergeRegionSide * s.MergeRegionSide))
        return nullptr;

    RecastPtr<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    const int maxEdgeLen = static_cast<int>(s.MaxEdgeLength / s.CellSize);
    if (!contours.p || !rcBuildContours(&ctx, *chf, s.MaxSimplificationError, maxEdgeLen, *contours))
        return nullptr;

    RecastPtr<rcPolyMesh, rcFreePolyMesh> poly(rcAllocPolyMesh());
    // Detour accepts no polygons with more vertices than this constant.
    if (!poly.p || !rcBuildPolyMesh(&ctx, *contours, DT_VERTS_PER_POLYGON, *poly)) return nullptr;
    RecastPtr<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
    // Adds height detail to the flat polygons: samples six cells apart, with a height error of up
    // to one voxel.
    if (!detail.p || !rcBuildPolyMeshDetail(&ctx, *poly, *chf, s.CellSize * 6.0f, s.CellHeight, *detail))
        return nullptr;
    // Erosion or the filters can remove the whole floor; that counts as empty, not as a failure.
    if (poly->npolys == 0) return nav;
    // Detour stores vertex indices in 16 bits and would refuse the tile; testing here gives a
    // clear message.
    if (poly->nverts >= 0xffff) {
        Log::Error("Navigation mesh build: {} vertices are more than one tile holds; raise the cell size.",
                   poly->nverts);
        return nullptr;
    }
    // Recast leaves the flags at 0, and the query filter would then reject each polygon.
    for (int i = 0; i < poly->npolys; ++i)
        poly->flags[i] = poly->areas[i] == RC_WALKABLE_AREA ? WalkableFlag : 0;

    // Zeroed, so the fields not set below, such as off-mesh links, count as absent.
    dtNavMeshCreateParams params{};
    params.verts = poly->verts;
    params.vertCount = poly->nverts;
    params.polys = poly->polys;
    params.polyAreas = poly->areas;
    params.polyFlags = poly->flags;
    params.polyCount = poly->npolys;
    params.nvp = poly->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // These three are in world units, unlike the voxel counts given to Recast above.
    params.walkableHeight = s.AgentHeight;
    params.walkableRadius = s.AgentRadius;
    params.walkableClimb = s.AgentMaxClimb;
    rcVcopy(params.bmin, poly->bmin);
    rcVcopy(params.bmax, poly->bmax);
    params.cs = s.CellSize;
    params.ch = s.CellHeight;
    // The bounding volume tree lets nearest-polygon queries skip most of the tile.
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        Log::Error("Navigation mesh build: Detour could not pack the mesh.");
        return nullptr;
    }
    auto detour = std::make_unique<Detour>();
    detour->Mesh = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA, a successful init hands the data to the Detour mesh, which frees it.
    if (!detour->Mesh || dtStatusFailed(detour->Mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data); // a failed init leaves the data with us
        Log::Error("Navigation mesh build: Detour could not load the mesh.");
        return nullptr;
    }
    detour->Query = dtAllocNavMeshQuery();
    if (!detour->Query || dtStatusFailed(detour->Query->init(detour->Mesh, QueryNodes))) {
        Log::Error("Navigation mesh build: Detour could not set up queries.");
        return nullptr;
    }
    detour->Filter.setIncludeFlags(WalkableFlag);
    detour->Filter.setExcludeFlags(0);
    nav->polyCount_ = poly->npolys;
    // Attached after the last step that can fail, so queries never meet a half-built Detour.
    nav->detour_ = std::move(detour);
    return nav;
}

bool NavMesh::FindNearest(Vector3 point, Vector3 halfExtents, Vector3& onMesh) const {
    if (!detour_) return false;
    return detour_->Nearest(point, halfExtents, onMesh) != 0;
}

NavPath NavMesh::FindPath(Vector3 start, Vector3 end, Vector3 halfExtents) const {
    NavPath path;
    FindPath(start, end, halfExtents, path);
    return path;
}

void NavMesh::FindPath(Vector3 start, Vector3 end, Vector3 halfExtents, NavPath& path) const {
    // Resets the result first, so the early returns below report no path and no corners, whatever
    // the caller passed in.
    path.Status = NavPathStatus::None;
    path.Corners.clear();
    path.End = start;
    if (!detour_) return;
    const Detour& d = *detour_;
    Vector3 startPos, endPos;
    const dtPolyRef startRef = d.Nearest(start, halfExtents, startPos);
    if (!startRef) return;
    // From here on, a failure ends the path at the snapped start instead of the raw one.
    path.End = startPos;
    dtPolyRef endRef = d.Nearest(end, halfExtents, endPos);
    if (!endRef) {
        // A box around the end that holds the whole mesh, wherever the end lies.
        const Vector3 off = end - bounds_.Center;
        const Vector3 whole = Vector3::Max(
            Vector3(Mathf::Abs(off.x), Mathf::Abs(off.y), Mathf::Abs(off.z)) + bounds_.Extents, halfExtents);
        // The path then leads to the mesh point nearest to the end. For a mesh from -10 to 10 and
        // an end at 30, the box reaches 40 each way and covers it. Such a path can be Complete
        // although it stops far from the requested end, so callers compare path.End with their
        // target.
        endRef = d.Nearest(end, whole, endPos);
        if (!endRef) return;
    }

    dtPolyRef polys[MaxPathPolys];
    int polyCount = 0;
    const dtStatus st = d.Query->findPath(startRef, endRef, &startPos.x, &endPos.x, &d.Filter, polys,
                                          &polyCount, MaxPathPolys);
    if (dtStatusFailed(st) || polyCount == 0) return;
    // The second test catches a route cut off by the buffer, which stops before the end polygon.
    const bool partial = dtStatusDetail(st, DT_PARTIAL_RESULT) || polys[polyCount - 1] != endRef;
    if (partial) {
        float closest[3];
        if (dtStatusFailed(d.Query->closestPointOnPoly(polys[polyCount - 1], &endPos.x, closest, nullptr)))
            return;
        // The corners must end inside the last polygon reached, so the end moves to its closest
        // point there.
        endPos = {closest[0], closest[1], closest[2]};
    }

    float corners[MaxCorners * 3];
    int cornerCount = 0;
    // Pulls the polygon corridor tight: the result holds the start, the turning points and the
    // end.
    if (dtStatusFailed(d.Query->findStraightPath(&startPos.x, &endPos.x, polys, polyCount, corners, nullptr,
                                                 nullptr, &cornerCount, MaxCorners)) ||
        cornerCount == 0)
        return;
    for (int i = 0; i < cornerCount; ++i)
        path.Corners.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    path.End = path.Corners.back();
    // Set last, together with at least one corner; NavAgent reads the first corner without a check
    // whenever the status is not None.
    path.Status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
    return;
}

bool NavMesh::Raycast(Vector3 from, Vector3 to, Vector3 halfExtents, Vector3& hitPoint) const {
    hitPoint = from;
    if (!detour_) return false;
    Vector3 startPos;
    const dtPolyRef startRef = detour_->Nearest(from, halfExtents, startPos);
    if (!startRef) return false;
    float t = 0.0f, normal[3];
    dtPolyRef visited[MaxPathPolys];
    int visitedCount = 0;
    if (dtStatusFailed(detour_->Query->raycast(startRef, &startPos.x, &to.x, &detour_->Filter, &t, normal,
                                               visited, &visitedCount, MaxPathPolys)))
        return false;
    // Detour reports FLT_MAX when the ray reaches its end without meeting an edge.
    if (t >= FLT_MAX) {
        hitPoint = to;
        return true;
    }
    // t is the fraction of the way from the snapped start: from x = 0 to 8, t = 0.25 gives 2. The
    // height is interpolated too, not read from the mesh.
    hitPoint = Vector3::Lerp(startPos, to, t);
    return false;
}

std::vector<Vector3> NavMesh::Triangles() const {
    std::vector<Vector3> out;
    if (!detour_) return out;
    const dtNavMesh& mesh = *detour_->Mesh;
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        // Tile slots that hold no data have no header.
        if (!tile || !tile->header) continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            // Splits each convex polygon into a fan around its first vertex: five vertices give
            // 0-1-2, 0-2-3 and 0-3-4. The output holds three points per triangle, without the
            // height detail.
            for (int k = 2; k < poly.vertCount; ++k) {
                for (int idx : {0, k - 1, k}) {
                    const float* v = &tile->verts[poly.verts[idx] * 3];
                    out.emplace_back(v[0], v[1], v[2]);
                }
            }
        }
    }
    return out;
}

} // namespace engine
