// The fan on the floor that shows what a hostile unit sees: built once per set-up, its ray ends re-cast
// against the obstacles every frame while the unit watches, white until the unit has found the agent.
// Display only; the units decide what they see with their own tests.
#pragma once

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace engine {
class MeshFilter;
class MeshRenderer;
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

    // Ray angles in degrees from straight ahead, negative on the right, as the fan lays them out.
    static std::vector<float> RayAngles(float viewAngle);

private:
    engine::Handle<BaseEnemyUnit> OwnerUnit;
    engine::Handle<engine::MeshRenderer> ConeRenderer;
    engine::Handle<engine::MeshFilter> ConeMeshFilter;
    float ViewAngle = 45.0f;
    float ViewLength = 1.0f;
    // Unit directions of the rays in the cone's space, fixed by the set-up, so every rebuild keeps the
    // vertex count and order the triangles were made for.
    std::vector<engine::Vector3> RayDirections;
    std::vector<engine::Vector3> VertexList;
};
