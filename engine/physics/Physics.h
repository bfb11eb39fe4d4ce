// Physics queries and settings of the current engine's world. Queries never report trigger colliders
// unless they say so, and see the transforms of moving colliders as they are at the call.
#pragma once

#include "engine/core/Vector3.h"
#include "engine/scene/LayerMask.h"

#include <cstdint>
#include <vector>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 Point;
    Vector3 Normal;
    float Distance = 0.0f;
    // Valid for the rest of the frame.
    engine::Collider* Collider = nullptr;

    GameObject* GetGameObject() const;
    Transform* GetTransform() const;
    Rigidbody* GetRigidbody() const;
};

class Physics {
public:
    static constexpr uint32_t AllLayers = LayerMask::Everything;
    static constexpr float MaxRayLength = 100000.0f;

    // Closest non-trigger collider on the ray within maxDistance on the mask's layers. A zero
    // direction gives no hit; a collider containing the origin is not hit.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = MaxRayLength,
                        uint32_t layerMask = AllLayers);
    // Any such hit (cheaper: stops at the first one found).
    static bool RaycastAny(Vector3 origin, Vector3 direction, float maxDistance = MaxRayLength,
                           uint32_t layerMask = AllLayers);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction,
                                              float maxDistance = MaxRayLength,
                                              uint32_t layerMask = AllLayers);

    // Colliders touching the sphere, in order of instance id.
    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, uint32_t layerMask = AllLayers,
                                                bool includeTriggers = true);
    // The same into `out` (emptied first), so a caller that keeps the list allocates nothing.
    static void OverlapSphere(Vector3 center, float radius, std::vector<Collider*>& out,
                              uint32_t layerMask = AllLayers, bool includeTriggers = true);
    static Vector3 ClosestPoint(Vector3 point, const Collider& collider);

    // Sweeps a capsule (segment point1-point2, radius) along direction; first non-trigger hit.
    static bool CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, RaycastHit& hit,
                            float maxDistance = MaxRayLength, uint32_t layerMask = AllLayers);
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                           float maxDistance = MaxRayLength, uint32_t layerMask = AllLayers) {
        return CapsuleCast(origin, origin, radius, direction, hit, maxDistance, layerMask);
    }

    // Layer collision matrix: whether colliders on layers a and b meet (contacts and triggers).
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);

    static Vector3 Gravity();
    static void SetGravity(Vector3 g);

    // Pushes every transform change to the world now (queries do this for moving colliders).
    static void SyncTransforms();
};

} // namespace engine
