/*
 * Turns the engine's colliders into shapes, lets NavMesh build a mesh from them and forwards
 * queries to it. Scan and Clear raise version_, by which agents notice that their paths are out of
 * date. While there is no mesh, queries report failure and callers need no null check.
 */
#include "engine/nav/NavGraph.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

NavGraph& NavGraph::Instance() {
    return Engine::Instance().GetOrAddSystem<NavGraph>();
}

std::vector<NavInputShape> NavGraph::CollectShapes() const {
    std::vector<NavInputShape> shapes;
    uint32_t walkable = settings_.WalkableLayers;
    if (walkable == 0) {
        const int ground = LayerMask::NameToLayer("Ground");
        // Returns before the shift below, which is undefined for a negative count.
        if (ground < 0) {
            Log::Error("Navigation scan: no layer is named \"Ground\"; nothing is walkable.");
            return shapes;
        }
        walkable = 1u << ground;
    }

    Physics::SyncTransforms();
    for (Collider* c : Engine::Instance().FindObjectsOfType<Collider>()) {
        if (!c->IsInWorld() || c->IsTrigger()) continue;
        const int layer = c->GetGameObject().Layer();
        const bool isFloor = LayerMask::Contains(walkable, layer);
        // A layer in both masks counts as floor; the test for moving objects applies to obstacles
        // alone.
        if (!isFloor) {
            if (!LayerMask::Contains(settings_.ObstacleLayers, layer)) continue;
            // Moving objects would leave holes in the mesh at the places where they stood during
            // the scan.
            if (dynamic_cast<CharacterController*>(c) || c->GetComponentInParent<NavAgent>()) continue;
        }
        const ShapeGeometry& g = c->Geometry();
        switch (g.Kind) {
        case ShapeKind::Box: {
            NavInputShape s;
            s.ShapeKind = NavInputShape::Kind::Box;
            s.Center = g.Center;
            for (int i = 0; i < 3; ++i)
                s.Axis[i] = g.Axis[i];
            s.Half = g.Half;
            s.Walkable = isFloor;
            shapes.push_back(s);
            break;
        }
        case ShapeKind::Sphere:
            // A sphere is a capsule whose two end points coincide.
            shapes.push_back(NavInputShape::Capsule(g.Center, g.Center, g.Radius, isFloor));
            break;
        case ShapeKind::Capsule:
            shapes.push_back(NavInputShape::Capsule(g.P0, g.P1, g.Radius, isFloor));
            break;
        }
    }
    return shapes;
}

bool NavGraph::Scan() {
    return Scan(CollectShapes());
}

bool NavGraph::Scan(const std::vector<NavInputShape>& shapes) {
    const double start = Clock::MonotonicSeconds();
    mesh_ = NavMesh::Build(shapes, settings_.Build);
    // Raised before the failure check, so agents also drop paths that were planned on the replaced
    // mesh.
    ++version_;
    lastScanMs_ = (Clock::MonotonicSeconds() - start) * 1000.0;
    if (!mesh_) {
        Log::Error("Navigation scan failed; the graph is empty until the next scan.");
        return false;
    }
    // Build gives null for an error but a valid, empty mesh when nothing is walkable, which is why
    // this case still returns true.
    if (mesh_->IsEmpty()) Log::Warning("Navigation scan of {} shapes gave no walkable area.", shapes.size());
    return true;
}

void NavGraph::Clear() {
    mesh_.reset();
    // Agents still hold corners of the dropped mesh; the new version makes them replan.
    ++version_;
}

NavPath NavGraph::FindPath(Vector3 start, Vector3 end) const {
    NavPath path;
    FindPath(start, end, path);
    return path;
}

void NavGraph::FindPath(Vector3 start, Vector3 end, NavPath& out) const {
    if (mesh_) return mesh_->FindPath(start, end, settings_.QueryExtents, out);
    // The caller may pass a used result, so each field is overwritten.
    out.Status = NavPathStatus::None;
    out.Corners.clear();
    out.End = start;
}

bool NavGraph::SamplePosition(Vector3 point, Vector3& onMesh) const {
    return mesh_ && mesh_->FindNearest(point, settings_.QueryExtents, onMesh);
}

bool NavGraph::Raycast(Vector3 from, Vector3 to, Vector3& hitPoint) const {
    if (!mesh_) {
        hitPoint = from;
        return false;
    }
    return mesh_->Raycast(from, to, settings_.QueryExtents, hitPoint);
}

} // namespace engine
