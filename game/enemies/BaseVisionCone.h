// The fan on the floor that shows what a hostile unit sees: built once per set-up, its ray ends re-cast
// against the obstacles every frame while the unit watches, white until the unit has found the agent.
// Display only; the units decide what they see with their own tests.
#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <vector>

namespace engine {
class MeshFilter;
class MeshRenderer;
struct ShapeGeometry;
} // namespace engine

class BaseEnemyUnit;

class BaseVisionCone : public engine::Component {
public:
    // Called by the owner's set-up with its vision angle (degrees) and length (world units).
    void Init(BaseEnemyUnit* owner, float angle, float length);
    void SetConeMaterial(bool white);
    // Lays the fan out at full length into the filter's own mesh.
    void BuildConeMesh(engine::MeshFilter* filter);
    // Follows the owner and shortens each ray to the first obstacle in its way.
    void UpdateConeMesh();

    // After the units and tweens have moved this frame.
    void LateUpdate() override;

private:
    // An obstacle near the cone: its shape, its footprint on the ground plane and its distance from the apex.
    struct Obstacle {
        const engine::ShapeGeometry* Shape;
        float MinX, MaxX, MinZ, MaxZ;
        float Near;
    };
    void GatherObstacles(engine::Vector3 origin, engine::Quaternion rotation, std::uint32_t mask);
    float CastRay(engine::Vector3 origin, engine::Vector3 direction) const;

    engine::Handle<BaseEnemyUnit> OwnerUnit;
    engine::Handle<engine::MeshRenderer> ConeRenderer;
    engine::Handle<engine::MeshFilter> ConeMeshFilter;
    float ViewAngle = 45.0f;
    float ViewLength = 1.0f;
    // Unit directions of the rays in the cone's space, fixed by the set-up, so every rebuild keeps the
    // vertex count and order the triangles were made for.
    std::vector<engine::Vector3> RayDirections;
    bool IsNarrowFan = false;
    std::vector<engine::Vector3> VertexList;
    std::vector<Obstacle> Obstacles;
    // The colliders near the unit this frame; kept so that a frame allocates nothing.
    std::vector<engine::Collider*> Nearby;
};
