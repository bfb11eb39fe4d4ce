#include "game/enemies/BaseVisionCone.h"

#include "engine/core/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeGeometry.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "game/core/GameConst.h"
#include "game/enemies/BaseEnemyUnit.h"
#include "game/stage/ResourceManager.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float ConeHeight = 0.02f;
constexpr float StepPerDegree = 0.01666f;
constexpr float SmallestStep = 0.01f;

std::shared_ptr<engine::Material> VisionMaterial(bool white) {
    const ResourceManager* resources = ResourceManager::Instance();
    if (!resources) return nullptr;
    return white ? resources->ResPrefabBundle.MatVisionWhite : resources->ResPrefabBundle.MatVisionRed;
}

// Whether a circle on the ground plane, its centre at (x, z) from the apex, meets the fan between its
// first and last ray directions (a fan narrower than a half turn, turning from +x towards +z).
bool CircleMeetsFan(engine::Vector3 first, engine::Vector3 last, float x, float z, float radius) {
    if (x * x + z * z <= radius * radius) return true;
    const auto cross = [](float ax, float az, float bx, float bz) { return ax * bz - az * bx; };
    if (cross(first.x, first.z, x, z) >= 0.0f && cross(x, z, last.x, last.z) >= 0.0f) return true;
    for (const engine::Vector3& edge : {first, last})
        if (edge.x * x + edge.z * z > 0.0f && std::fabs(cross(edge.x, edge.z, x, z)) <= radius) return true;
    return false;
}

// Ray angles in degrees from straight ahead, negative on the right, as the fan lays them out.
std::vector<float> RayAngles(float viewAngle) {
    const int halfAngle = engine::Mathf::RoundToInt(viewAngle * 0.5f);
    float angleStep = viewAngle * StepPerDegree;
    if (angleStep < SmallestStep)
        angleStep = SmallestStep;
    else if (angleStep > static_cast<float>(halfAngle))
        // Below 1 degree the half angle rounds to 0; the step stays positive there and gives one ray.
        angleStep = halfAngle > 0 ? static_cast<float>(halfAngle) : SmallestStep;

    std::vector<float> angles;
    for (float b = static_cast<float>(-halfAngle); b <= static_cast<float>(halfAngle); b += angleStep)
        angles.push_back(b);
    return angles;
}

} // namespace

void BaseVisionCone::Init(BaseEnemyUnit* owner, float angle, float length) {
    OwnerUnit = owner;
    ViewAngle = angle;
    ViewLength = length;
    if (!ConeRenderer) {
        // A template's own renderer is taken as it is; one added here gets the flat look of the fan.
        ConeRenderer = GetComponent<engine::MeshRenderer>();
        if (!ConeRenderer) {
            auto* renderer = GetGameObject().AddComponent<engine::MeshRenderer>();
            renderer->SetSharedMaterial(VisionMaterial(true));
            renderer->SetShadowCastingMode(engine::ShadowCastingMode::Off);
            renderer->SetLightProbeUsage(engine::LightProbeUsage::Off);
            renderer->SetReflectionProbeUsage(engine::ReflectionProbeUsage::Off);
            renderer->SetAllowOcclusionWhenDynamic(false);
            renderer->SetReceiveShadows(false);
            ConeRenderer = renderer;
        }
    }
    if (!ConeMeshFilter) {
        ConeMeshFilter = GetComponent<engine::MeshFilter>();
        if (!ConeMeshFilter) ConeMeshFilter = GetGameObject().AddComponent<engine::MeshFilter>();
    }
    BuildConeMesh(ConeMeshFilter.Get());
}

void BaseVisionCone::SetConeMaterial(bool white) {
    engine::MeshRenderer* renderer = ConeRenderer.Get();
    if (!renderer) return;
    std::shared_ptr<engine::Material> material = VisionMaterial(white);
    if (renderer->SharedMaterial() != material) renderer->SetSharedMaterial(std::move(material));
}

void BaseVisionCone::BuildConeMesh(engine::MeshFilter* filter) {
    const std::vector<float> angles = RayAngles(ViewAngle);
    RayDirections.clear();
    for (float b : angles) {
        const float rayAngle = (b + 90.0f) * engine::Mathf::Deg2Rad;
        RayDirections.push_back({std::cos(rayAngle), 0.0f, std::sin(rayAngle)});
    }
    IsNarrowFan = !angles.empty() && angles.back() - angles.front() < 179.0f;
    const size_t count = RayDirections.size() + 1;
    VertexList.clear();
    VertexList.reserve(count);
    VertexList.push_back(engine::Vector3::Zero());
    for (const engine::Vector3& direction : RayDirections)
        VertexList.push_back(direction * ViewLength);
    if (!filter) return;

    std::vector<int> triangles;
    for (int k = 1; k + 1 < static_cast<int>(count); ++k) {
        triangles.push_back(0);
        triangles.push_back(k + 1);
        triangles.push_back(k);
    }
    const std::vector<engine::Vector3> normals(count, engine::Vector3::Up());
    const std::vector<engine::Vector2> uvs(count, engine::Vector2::Zero());
    engine::Mesh& mesh = *filter->GetMesh();
    mesh.SetVertices(VertexList);
    mesh.SetTriangles(triangles);
    mesh.SetNormals(normals);
    mesh.SetUVs(uvs);
    mesh.RecalculateBounds();
}

void BaseVisionCone::UpdateConeMesh() {
    engine::MeshRenderer* renderer = ConeRenderer.Get();
    const BaseEnemyUnit* owner = OwnerUnit.Get();
    if (!renderer || !owner) return;
    const bool watching = owner->IsVisionState();
    renderer->SetEnabled(watching);
    if (!watching) return;
    SetConeMaterial(!owner->IsFoundPlayerState());

    const engine::Transform& ownerTransform = owner->GetTransform();
    engine::Transform& cone = GetTransform();
    const engine::Vector3 ownerPosition = ownerTransform.Position();
    cone.SetPosition({ownerPosition.x, ConeHeight, ownerPosition.z});
    cone.SetEulerAngles({0.0f, ownerTransform.EulerAngles().y, 0.0f});
    // Cancels the owner's horizontal scale, so lengths in the cone's space are world lengths. A flat
    // owner (scale 0 on an axis) keeps the last scale rather than an infinite one.
    const engine::Vector3 ownerScale = ownerTransform.LocalScale();
    if (ownerScale.x != 0.0f && ownerScale.z != 0.0f)
        cone.SetLocalScale({1.0f / ownerScale.x, 1.0f, 1.0f / ownerScale.z});

    const engine::Vector3 origin = cone.Position();
    const engine::Quaternion rotation = cone.Rotation();
    GatherObstacles(origin, rotation, GameConst::GetObstacleLayerMask(false));
    VertexList.clear();
    VertexList.push_back(engine::Vector3::Zero());
    for (const engine::Vector3& direction : RayDirections)
        VertexList.push_back(direction * CastRay(origin, rotation * direction));
    if (engine::MeshFilter* filter = ConeMeshFilter.Get()) {
        engine::Mesh& mesh = *filter->GetMesh();
        mesh.SetVertices(VertexList);
        mesh.RecalculateBounds();
    }
}

// The rays of one cone all start at its apex and end within ViewLength, so the obstacles they can meet
// are the solid colliders touching that circle: one broadphase query per cone instead of one per ray.
// Obstacles beside or behind a fan narrower than a half turn are left out; each ray then tests exactly,
// as a physics ray does, only the obstacles whose footprint it crosses.
void BaseVisionCone::GatherObstacles(engine::Vector3 origin, engine::Quaternion rotation,
                                     std::uint32_t mask) {
    constexpr float Slack = 1e-3f;
    Obstacles.clear();
    // No query can meet more colliders than the world holds: room for them all (and for some added
    // later) means a cone walking into a crowded corner does not grow its lists mid-play.
    const size_t colliders = engine::PhysicsWorld::Instance().ColliderCount();
    if (Nearby.capacity() < colliders) {
        Nearby.reserve(colliders * 2);
        Obstacles.reserve(colliders * 2);
    }
    const engine::Vector3 first =
        RayDirections.empty() ? engine::Vector3::Zero() : rotation * RayDirections.front();
    const engine::Vector3 last =
        RayDirections.empty() ? engine::Vector3::Zero() : rotation * RayDirections.back();
    engine::Physics::OverlapSphere(origin, ViewLength, Nearby, mask, false);
    for (const engine::Collider* collider : Nearby) {
        const engine::ShapeGeometry& shape = collider->Geometry();
        const engine::Bounds bounds = shape.WorldBounds();
        const engine::Vector3 lo = bounds.Min() - engine::Vector3(Slack, Slack, Slack);
        const engine::Vector3 hi = bounds.Max() + engine::Vector3(Slack, Slack, Slack);
        if (origin.y < lo.y || origin.y > hi.y) continue;
        const float halfX = (hi.x - lo.x) * 0.5f, halfZ = (hi.z - lo.z) * 0.5f;
        if (IsNarrowFan && !CircleMeetsFan(first, last, lo.x + halfX - origin.x, lo.z + halfZ - origin.z,
                                           std::sqrt(halfX * halfX + halfZ * halfZ)))
            continue;
        const float dx = std::max({lo.x - origin.x, 0.0f, origin.x - hi.x});
        const float dz = std::max({lo.z - origin.z, 0.0f, origin.z - hi.z});
        Obstacles.push_back({&shape, lo.x, hi.x, lo.z, hi.z, std::sqrt(dx * dx + dz * dz)});
    }
    // Nearest first, so a ray stops looking once the rest lie beyond what it already met.
    std::sort(Obstacles.begin(), Obstacles.end(),
              [](const Obstacle& a, const Obstacle& b) { return a.Near < b.Near; });
}

float BaseVisionCone::CastRay(engine::Vector3 origin, engine::Vector3 direction) const {
    constexpr float Huge = 1e30f;
    const float invX = std::fabs(direction.x) > 1e-20f ? 1.0f / direction.x : Huge;
    const float invZ = std::fabs(direction.z) > 1e-20f ? 1.0f / direction.z : Huge;
    float reach = ViewLength;
    for (const Obstacle& obstacle : Obstacles) {
        if (obstacle.Near >= reach) break;
        float x0 = (obstacle.MinX - origin.x) * invX, x1 = (obstacle.MaxX - origin.x) * invX;
        float z0 = (obstacle.MinZ - origin.z) * invZ, z1 = (obstacle.MaxZ - origin.z) * invZ;
        if (x0 > x1) std::swap(x0, x1);
        if (z0 > z1) std::swap(z0, z1);
        if (std::max({x0, z0, 0.0f}) > std::min({x1, z1, reach})) continue;
        float distance = 0.0f;
        engine::Vector3 normal;
        if (obstacle.Shape->Raycast(origin, direction, reach, distance, normal) && distance < reach)
            reach = distance;
    }
    return reach;
}

void BaseVisionCone::LateUpdate() {
    if (OwnerUnit) UpdateConeMesh();
}
