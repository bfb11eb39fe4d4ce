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

constexpr unsigned short WalkableFlag = 1;
constexpr int MaxPathPolys = 2048;
constexpr int MaxCorners = 512;
constexpr int QueryNodes = 4096;
constexpr int PrismSides = 12;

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

template <typename T, void (*Free)(T*)> struct RecastPtr {
    T* p = nullptr;
    explicit RecastPtr(T* raw) : p(raw) {}
    ~RecastPtr() { Free(p); }
    RecastPtr(const RecastPtr&) = delete;
    RecastPtr& operator=(const RecastPtr&) = delete;
    T& operator*() const { return *p; }
    T* operator->() const { return p; }
};

// Triangles of the input solids, wound outwards, in flat lists as Recast takes them.
struct TriangleSoup {
    std::vector<float> Verts;
    std::vector<int> Tris;
    std::vector<unsigned char> Areas;

    int AddVertex(Vector3 v) {
        Verts.push_back(v.x);
        Verts.push_back(v.y);
        Verts.push_back(v.z);
        return static_cast<int>(Verts.size() / 3) - 1;
    }
    Vector3 Vertex(int i) const { return {Verts[i * 3], Verts[i * 3 + 1], Verts[i * 3 + 2]}; }

    // A triangle of a convex solid around `inside`; walkable when its outward face is flat enough.
    void AddFace(int a, int b, int c, Vector3 inside, bool walkable, float minUpNormal) {
        const Vector3 va = Vertex(a), vb = Vertex(b), vc = Vertex(c);
        // Recast's normal is (b - a) x (c - a); face it away from the inside.
        Vector3 n = Vector3::Cross(vb - va, vc - va);
        if (Vector3::Dot(n, (va + vb + vc) / 3.0f - inside) < 0.0f) {
            std::swap(b, c);
            n = n * -1.0f;
        }
        const float len = n.Magnitude();
        if (len <= 1e-12f) return;
        Tris.push_back(a);
        Tris.push_back(b);
        Tris.push_back(c);
        Areas.push_back(walkable && n.y / len > minUpNormal ? RC_WALKABLE_AREA : RC_NULL_AREA);
    }

    void AddBox(const NavInputShape& s, float minUpNormal) {
        const Vector3 ax = s.Axis[0] * s.Half.x, ay = s.Axis[1] * s.Half.y, az = s.Axis[2] * s.Half.z;
        int v[8];
        for (int i = 0; i < 8; ++i)
            v[i] = AddVertex(s.Center + ((i & 1) ? ax : ax * -1.0f) + ((i & 2) ? ay : ay * -1.0f) +
                             ((i & 4) ? az : az * -1.0f));
        static constexpr int Faces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                            {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
        for (const auto& f : Faces) {
            AddFace(v[f[0]], v[f[1]], v[f[2]], s.Center, s.Walkable, minUpNormal);
            AddFace(v[f[0]], v[f[2]], v[f[3]], s.Center, s.Walkable, minUpNormal);
        }
    }

    void AddCapsule(const NavInputShape& s, float minUpNormal) {
        Vector3 d = s.P1 - s.P0;
        const float len = d.Magnitude();
        d = len > 1e-6f ? d / len : Vector3::Up();
        const Vector3 helper = Mathf::Abs(d.y) < 0.9f ? Vector3::Up() : Vector3::Right();
        const Vector3 u = Vector3::Cross(d, helper).Normalized();
        const Vector3 w = Vector3::Cross(d, u);
        const Vector3 a = s.P0 - d * s.Radius, b = s.P1 + d * s.Radius;
        const Vector3 inside = (a + b) * 0.5f;
        // The prism's flat sides touch the circle from outside, so it never shrinks the obstacle.
        const float r = s.Radius / std::cos(Mathf::PI / PrismSides);
        int ring[2][PrismSides];
        for (int i = 0; i < PrismSides; ++i) {
            const float t = 2.0f * Mathf::PI * static_cast<float>(i) / PrismSides;
            const Vector3 off = (u * std::cos(t) + w * std::sin(t)) * r;
            ring[0][i] = AddVertex(a + off);
            ring[1][i] = AddVertex(b + off);
        }
        for (int i = 0; i < PrismSides; ++i) {
            const int j = (i + 1) % PrismSides;
            AddFace(ring[0][i], ring[0][j], ring[1][j], inside, s.Walkable, minUpNormal);
            AddFace(ring[0][i], ring[1][j], ring[1][i], inside, s.Walkable, minUpNormal);
            if (i > 0 && j > 0) {
                AddFace(ring[0][0], ring[0][i], ring[0][j], inside, s.Walkable, minUpNormal);
                AddFace(ring[1][0], ring[1][i], ring[1][j], inside, s.Walkable, minUpNormal);
            }
        }
    }
};

// Where the vertical line through (x, z) crosses the shape. Capsules are treated as the upright prism of
// their bounds' height over their footprint: a little more than the capsule, never less.
bool ColumnRange(const NavInputShape& s, float x, float z, float& y0, float& y1) {
    if (s.ShapeKind == NavInputShape::Kind::Capsule) {
        const Vector3 a(s.P0.x, 0.0f, s.P0.z), b(s.P1.x, 0.0f, s.P1.z), p(x, 0.0f, z);
        const Vector3 ab = b - a;
        const float len2 = ab.SqrMagnitude();
        const float t = len2 > 1e-12f ? Mathf::Clamp01(Vector3::Dot(p - a, ab) / len2) : 0.0f;
        if (Vector3::SqrDistance(p, a + ab * t) > s.Radius * s.Radius) return false;
        y0 = Mathf::Min(s.P0.y, s.P1.y) - s.Radius;
        y1 = Mathf::Max(s.P0.y, s.P1.y) + s.Radius;
        return true;
    }
    // Slabs of the box along its own axes, as intervals of y on the line.
    y0 = -FLT_MAX;
    y1 = FLT_MAX;
    const Vector3 rel(x - s.Center.x, -s.Center.y, z - s.Center.z);
    for (int i = 0; i < 3; ++i) {
        const Vector3 axis = s.Axis[i];
        const float base = Vector3::Dot(rel, axis);
        if (Mathf::Abs(axis.y) < 1e-6f) {
            if (Mathf::Abs(base) > s.Half[i]) return false;
            continue;
        }
        float lo = (-s.Half[i] - base) / axis.y, hi = (s.Half[i] - base) / axis.y;
        if (lo > hi) std::swap(lo, hi);
        y0 = Mathf::Max(y0, lo);
        y1 = Mathf::Min(y1, hi);
        if (y0 > y1) return false;
    }
    return true;
}

// Recast rasterises surfaces, which leaves closed solids hollow: a tall box would hold a walkable room.
// Fill every solid's inside so that only its top faces remain as surfaces.
void FillColumns(rcContext* ctx, const NavInputShape& shape, rcHeightfield& hf, int mergeThreshold) {
    const Bounds b = shape.WorldBounds();
    const float cs = hf.cs, ch = hf.ch;
    const float top = hf.bmax[1] - hf.bmin[1];
    const int x0 = Mathf::Max(0, static_cast<int>(std::floor((b.Min().x - hf.bmin[0]) / cs)));
    const int x1 = Mathf::Min(hf.width - 1, static_cast<int>(std::floor((b.Max().x - hf.bmin[0]) / cs)));
    const int z0 = Mathf::Max(0, static_cast<int>(std::floor((b.Min().z - hf.bmin[2]) / cs)));
    const int z1 = Mathf::Min(hf.height - 1, static_cast<int>(std::floor((b.Max().z - hf.bmin[2]) / cs)));
    for (int cz = z0; cz <= z1; ++cz) {
        for (int cx = x0; cx <= x1; ++cx) {
            float y0, y1;
            const float x = hf.bmin[0] + (static_cast<float>(cx) + 0.5f) * cs;
            const float z = hf.bmin[2] + (static_cast<float>(cz) + 0.5f) * cs;
            if (!ColumnRange(shape, x, z, y0, y1)) continue;
            y0 -= hf.bmin[1];
            y1 -= hf.bmin[1];
            if (y1 < 0.0f || y0 > top) continue;
            y0 = Mathf::Max(y0, 0.0f);
            y1 = Mathf::Min(y1, top);
            const int smin = Mathf::Clamp(static_cast<int>(std::floor(y0 / ch)), 0, RC_SPAN_MAX_HEIGHT);
            const int smax = Mathf::Clamp(static_cast<int>(std::ceil(y1 / ch)), smin + 1, RC_SPAN_MAX_HEIGHT);
            rcAddSpan(ctx, hf, cx, cz, static_cast<unsigned short>(smin), static_cast<unsigned short>(smax),
                      RC_NULL_AREA, mergeThreshold);
        }
    }
}

} // namespace

NavInputShape NavInputShape::Box(Vector3 center, Vector3 size, bool walkable) {
    NavInputShape s;
    s.ShapeKind = Kind::Box;
    s.Center = center;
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
            const Vector3 a = Axis[i] * Half[i];
            e = e + Vector3(Mathf::Abs(a.x), Mathf::Abs(a.y), Mathf::Abs(a.z));
        }
        b.center = Center;
        b.extents = e;
    } else {
        const Vector3 r(Radius, Radius, Radius);
        b.SetMinMax(Vector3::Min(P0, P1) - r, Vector3::Max(P0, P1) + r);
    }
    return b;
}

float NavPath::Length() const {
    float sum = 0.0f;
    for (size_t i = 1; i < Corners.size(); ++i)
        sum += Vector3::Distance(Corners[i - 1], Corners[i]);
    return sum;
}

// Recast lays its polygons one cell height above the voxel tops; the queries take and give points on
// the surfaces themselves.
struct NavMesh::Detour {
    dtNavMesh* Mesh = nullptr;
    dtNavMeshQuery* Query = nullptr;
    dtQueryFilter Filter;
    float Lift = 0.0f;

    Vector3 Up(Vector3 p) const { return {p.x, p.y + Lift, p.z}; }
    Vector3 Down(Vector3 p) const { return {p.x, p.y - Lift, p.z}; }

    ~Detour() {
        dtFreeNavMeshQuery(Query);
        dtFreeNavMesh(Mesh);
    }

    // Takes and gives Detour's (lifted) coordinates.
    dtPolyRef Nearest(Vector3 p, Vector3 ext, Vector3& onMesh) const {
        dtPolyRef ref = 0;
        float out[3];
        if (dtStatusFailed(Query->findNearestPoly(&p.x, &ext.x, &Filter, &ref, out)) || ref == 0) return 0;
        // Detour picks among polygons whose boxes touch the query box; keep only points inside it.
        if (Mathf::Abs(out[0] - p.x) > ext.x || Mathf::Abs(out[1] - p.y) > ext.y ||
            Mathf::Abs(out[2] - p.z) > ext.z)
            return 0;
        onMesh = {out[0], out[1], out[2]};
        return ref;
    }
};

NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

std::unique_ptr<NavMesh> NavMesh::Build(const std::vector<NavInputShape>& shapes,
                                        const NavBuildSettings& settings, const Bounds* bounds) {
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
            mn.y = std::floor(mn.y) - 1.0f;
            mx.y += s.AgentHeight + s.AgentMaxClimb;
            box.SetMinMax(mn, mx);
            bmin = mn;
            bmax = mx;
        }
    }
    nav->bounds_ = box;
    if (!any) return nav;

    int width = 0, height = 0;
    rcCalcGridSize(&bmin.x, &bmax.x, s.CellSize, &width, &height);
    if (width > s.MaxGridSide || height > s.MaxGridSide || width <= 0 || height <= 0) {
        Log::Error(
            "Navigation mesh build: the scene needs {} x {} cells, more than {} a side; raise the cell size.",
            width, height, s.MaxGridSide);
        return nullptr;
    }

    TriangleSoup soup;
    const float minUpNormal = std::cos(s.AgentMaxSlope * Mathf::Deg2Rad);
    for (const auto& shape : shapes) {
        if (shape.ShapeKind == NavInputShape::Kind::Box)
            soup.AddBox(shape, minUpNormal);
        else
            soup.AddCapsule(shape, minUpNormal);
    }

    RecastLog ctx;
    const int walkableHeight = static_cast<int>(std::ceil(s.AgentHeight / s.CellHeight));
    const int walkableClimb = static_cast<int>(std::floor(s.AgentMaxClimb / s.CellHeight));
    const int walkableRadius = static_cast<int>(std::ceil(s.AgentRadius / s.CellSize));

    RecastPtr<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    if (!solid.p ||
        !rcCreateHeightfield(&ctx, *solid, width, height, &bmin.x, &bmax.x, s.CellSize, s.CellHeight))
        return nullptr;
    const int triCount = static_cast<int>(soup.Areas.size());
    if (triCount > 0 &&
        !rcRasterizeTriangles(&ctx, soup.Verts.data(), static_cast<int>(soup.Verts.size() / 3),
                              soup.Tris.data(), soup.Areas.data(), triCount, *solid, walkableClimb))
        return nullptr;
    for (const auto& shape : shapes)
        FillColumns(&ctx, shape, *solid, walkableClimb);
    rcFilterLowHangingWalkableObstacles(&ctx, walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, walkableHeight, walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield, rcFreeCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf.p || !rcBuildCompactHeightfield(&ctx, walkableHeight, walkableClimb, *solid, *chf))
        return nullptr;
    if (!rcErodeWalkableArea(&ctx, walkableRadius, *chf)) return nullptr;
    if (!rcBuildDistanceField(&ctx, *chf)) return nullptr;
    if (!rcBuildRegions(&ctx, *chf, 0, s.MinRegionSide * s.MinRegionSide,
                        s.MergeRegionSide * s.MergeRegionSide))
        return nullptr;

    RecastPtr<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    const int maxEdgeLen = static_cast<int>(s.MaxEdgeLength / s.CellSize);
    if (!contours.p || !rcBuildContours(&ctx, *chf, s.MaxSimplificationError, maxEdgeLen, *contours))
        return nullptr;

    RecastPtr<rcPolyMesh, rcFreePolyMesh> poly(rcAllocPolyMesh());
    if (!poly.p || !rcBuildPolyMesh(&ctx, *contours, DT_VERTS_PER_POLYGON, *poly)) return nullptr;
    RecastPtr<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!detail.p || !rcBuildPolyMeshDetail(&ctx, *poly, *chf, s.CellSize * 6.0f, s.CellHeight, *detail))
        return nullptr;
    if (poly->npolys == 0) return nav;
    if (poly->nverts >= 0xffff) {
        Log::Error("Navigation mesh build: {} vertices are more than one tile holds; raise the cell size.",
                   poly->nverts);
        return nullptr;
    }
    for (int i = 0; i < poly->npolys; ++i)
        poly->flags[i] = poly->areas[i] == RC_WALKABLE_AREA ? WalkableFlag : 0;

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
    params.walkableHeight = s.AgentHeight;
    params.walkableRadius = s.AgentRadius;
    params.walkableClimb = s.AgentMaxClimb;
    rcVcopy(params.bmin, poly->bmin);
    rcVcopy(params.bmax, poly->bmax);
    params.cs = s.CellSize;
    params.ch = s.CellHeight;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        Log::Error("Navigation mesh build: Detour could not pack the mesh.");
        return nullptr;
    }
    auto detour = std::make_unique<Detour>();
    detour->Mesh = dtAllocNavMesh();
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
    detour->Lift = s.CellHeight;
    nav->polyCount_ = poly->npolys;
    nav->detour_ = std::move(detour);
    return nav;
}

bool NavMesh::FindNearest(Vector3 point, Vector3 halfExtents, Vector3& onMesh) const {
    if (!detour_) return false;
    Vector3 found;
    if (!detour_->Nearest(detour_->Up(point), halfExtents, found)) return false;
    onMesh = detour_->Down(found);
    return true;
}

NavPath NavMesh::FindPath(Vector3 start, Vector3 end, Vector3 halfExtents) const {
    NavPath path;
    path.End = start;
    if (!detour_) return path;
    const Detour& d = *detour_;
    Vector3 startPos, endPos;
    const dtPolyRef startRef = d.Nearest(d.Up(start), halfExtents, startPos);
    if (!startRef) return path;
    path.End = d.Down(startPos);
    dtPolyRef endRef = d.Nearest(d.Up(end), halfExtents, endPos);
    if (!endRef) {
        const Vector3 whole = Vector3::Max(bounds_.extents * 2.0f, halfExtents);
        endRef = d.Nearest(d.Up(end), whole, endPos);
        if (!endRef) return path;
    }

    dtPolyRef polys[MaxPathPolys];
    int polyCount = 0;
    const dtStatus st = d.Query->findPath(startRef, endRef, &startPos.x, &endPos.x, &d.Filter, polys,
                                          &polyCount, MaxPathPolys);
    if (dtStatusFailed(st) || polyCount == 0) return path;
    const bool partial = dtStatusDetail(st, DT_PARTIAL_RESULT) || polys[polyCount - 1] != endRef;
    if (partial) {
        float closest[3];
        if (dtStatusFailed(d.Query->closestPointOnPoly(polys[polyCount - 1], &endPos.x, closest, nullptr)))
            return path;
        endPos = {closest[0], closest[1], closest[2]};
    }

    float corners[MaxCorners * 3];
    int cornerCount = 0;
    if (dtStatusFailed(d.Query->findStraightPath(&startPos.x, &endPos.x, polys, polyCount, corners, nullptr,
                                                 nullptr, &cornerCount, MaxCorners)) ||
        cornerCount == 0)
        return path;
    path.Corners.reserve(static_cast<size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i)
        path.Corners.push_back(d.Down({corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]}));
    path.End = path.Corners.back();
    path.Status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
    return path;
}

bool NavMesh::Raycast(Vector3 from, Vector3 to, Vector3 halfExtents, Vector3& hitPoint) const {
    hitPoint = from;
    if (!detour_) return false;
    Vector3 startPos;
    const dtPolyRef startRef = detour_->Nearest(detour_->Up(from), halfExtents, startPos);
    if (!startRef) return false;
    to = detour_->Up(to);
    float t = 0.0f, normal[3];
    dtPolyRef visited[MaxPathPolys];
    int visitedCount = 0;
    if (dtStatusFailed(detour_->Query->raycast(startRef, &startPos.x, &to.x, &detour_->Filter, &t, normal,
                                               visited, &visitedCount, MaxPathPolys)))
        return false;
    if (t >= FLT_MAX) {
        hitPoint = detour_->Down(to);
        return true;
    }
    hitPoint = detour_->Down(Vector3::Lerp(startPos, to, t));
    return false;
}

std::vector<Vector3> NavMesh::Triangles() const {
    std::vector<Vector3> out;
    if (!detour_) return out;
    const dtNavMesh& mesh = *detour_->Mesh;
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        if (!tile || !tile->header) continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            for (int k = 2; k < poly.vertCount; ++k) {
                for (int idx : {0, k - 1, k}) {
                    const float* v = &tile->verts[poly.verts[idx] * 3];
                    out.push_back(detour_->Down({v[0], v[1], v[2]}));
                }
            }
        }
    }
    return out;
}

} // namespace engine
