// The navigation graph of the current engine: a Recast mesh scanned from the colliders that are in the
// physics world at the moment of Scan(), and the path queries the agents use. One per engine.
#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Vector3.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/EngineSystem.h"
#include "engine/scene/LayerMask.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

struct NavGraphSettings {
    // Agent size, voxel size and region settings of the mesh (see NavBuildSettings for the defaults:
    // radius 0.5, height 2, climb 0.4, slope 45 degrees, cells 0.125 wide and 0.1 high).
    NavBuildSettings Build;
    // Layers whose colliders give floor; 0 means the layer named "Ground".
    uint32_t WalkableLayers = 0;
    // Layers whose other solid colliders block. Triggers never do, nor the colliders of objects that
    // carry a NavAgent (on them or a parent) or a CharacterController: those move.
    uint32_t ObstacleLayers = LayerMask::Everything;
    // Half size of the box searched for the mesh around a start or end point.
    Vector3 QueryExtents{2.0f, 2.0f, 2.0f};
};

class NavGraph : public EngineSystem {
public:
    // The current engine's graph (created, empty, on first use).
    static NavGraph& Instance();

    const NavGraphSettings& Settings() const { return settings_; }
    NavGraphSettings& Settings() { return settings_; }
    void SetSettings(const NavGraphSettings& s) { settings_ = s; }

    // Rebuilds the graph from the colliders in the physics world now, with bounds fitted to the floor they
    // give. Replaces the previous graph; on failure the graph is left empty and the log says why.
    bool Scan();
    // Rebuilds from the given shapes instead of the scene.
    bool Scan(const std::vector<NavInputShape>& shapes);
    // The shapes Scan() would rasterise now.
    std::vector<NavInputShape> CollectShapes() const;

    // The current mesh; null before the first scan or after a failed one.
    const NavMesh* GetMesh() const { return mesh_.get(); }
    bool IsEmpty() const { return !mesh_ || mesh_->IsEmpty(); }
    // Counts scans (also failed ones): agents replan when it changes.
    uint64_t Version() const { return version_; }
    // The volume of the last scan.
    Bounds GetBounds() const { return mesh_ ? mesh_->GetBounds() : Bounds(); }
    double LastScanMilliseconds() const { return lastScanMs_; }

    NavPath FindPath(Vector3 start, Vector3 end) const;
    // The same into `out`, whose corner list keeps its storage.
    void FindPath(Vector3 start, Vector3 end, NavPath& out) const;
    // Nearest point on the mesh within the query extents.
    bool SamplePosition(Vector3 point, Vector3& onMesh) const;
    // Clear walk over the mesh from `from` to `to`; false with hitPoint at the first edge met.
    bool Raycast(Vector3 from, Vector3 to, Vector3& hitPoint) const;

    // Drops the graph (agents then find no path).
    void Clear();

private:
    NavGraphSettings settings_;
    std::unique_ptr<NavMesh> mesh_;
    uint64_t version_ = 0;
    double lastScanMs_ = 0.0;
};

} // namespace engine
