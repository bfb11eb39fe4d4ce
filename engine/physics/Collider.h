// Base of the box, sphere and capsule colliders and the character mover. A collider follows its
// object's transform, layer and active state; it is in the physics world exactly while it is enabled
// and its object is active.
#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Vector3.h"
#include "engine/physics/ShapeGeometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <memory>

class btCollisionObject;
class btCollisionShape;

namespace engine {

class PhysicsWorld;
class Rigidbody;
struct RaycastHit;

// Frees Bullet objects where their types are complete.
struct BulletDeleter {
    void operator()(btCollisionObject* o) const;
    void operator()(btCollisionShape* s) const;
};

class Collider : public Component {
public:
    ~Collider() override;

    // Offset of the shape's centre in the object's local space.
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 c);
    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // Layers (a bit each) whose colliders this one never touches, on top of the layer matrix.
    uint32_t ExcludeLayers() const { return excludeLayers_; }
    void SetExcludeLayers(uint32_t mask);

    ShapeKind GetKind() const { return kind_; }
    // World-space bounding box (as of the last sync with the transform).
    Bounds GetBounds() const;
    // The point of the collider nearest to point; point itself when inside.
    Vector3 ClosestPoint(Vector3 point) const;
    // This collider alone; same rules as Physics::Raycast.
    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance) const;
    // The rigid body that drives this collider, if any.
    Rigidbody* AttachedRigidbody() const;
    // In the physics world now (enabled and shown).
    bool IsInWorld() const { return inWorld_; }

    void OnEnable() override;
    void OnDisable() override;

    // World shape as of the last sync (for queries and tests).
    const ShapeGeometry& Geometry() const { return geometry_; }

protected:
    explicit Collider(ShapeKind kind) : kind_(kind) {}
    // The shape in world space for the object's current placement.
    virtual ShapeGeometry ComputeGeometry() const = 0;
    // A shape of this collider's kind placed at its world centre, with the object's rotation as axes.
    ShapeGeometry PlacedGeometry() const;
    // Colliders that never count as static (the character mover).
    virtual bool AlwaysKinematic() const { return false; }
    // Call after a change of size, radius, height, direction or centre.
    void ShapeChanged();
    // Re-reads the transform now and moves the Bullet object (the mover after each move).
    void SyncNow();
    PhysicsWorld* World() const { return world_; }

private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    ShapeKind kind_;
    Vector3 center_ = Vector3::Zero();
    bool isTrigger_ = false;
    uint32_t excludeLayers_ = 0;

    // World state, owned here and managed by PhysicsWorld.
    ShapeGeometry geometry_;
    std::unique_ptr<btCollisionShape, BulletDeleter> shape_;
    std::unique_ptr<btCollisionObject, BulletDeleter> object_;
    Handle<Rigidbody> rigidbody_;
    PhysicsWorld* world_ = nullptr;
    uint64_t syncedVersion_ = ~0ull;
    int syncedLayer_ = -1;
    int worldIndex_ = -1;  // place in the world's list of colliders
    int mobileIndex_ = -1; // place in its list of colliders that move
    bool inWorld_ = false;
    bool moved_ = false;   // has moved since it was added: kinematic from then on
    bool fresh_ = false;   // added since the last full sync: placing it now is not a move
    bool dynamic_ = false; // driven by a non-kinematic rigid body
};

} // namespace engine
