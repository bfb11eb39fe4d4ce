// The Bullet world of one engine: keeps colliders' Bullet objects in step with their transforms,
// steps the dynamics at each fixed step and reports trigger and collision enter, stay and exit.
#pragma once

#include "engine/core/Vector3.h"
#include "engine/physics/Collision.h"
#include "engine/scene/EngineSystem.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btConstraintSolver;
class btDiscreteDynamicsWorld;
struct btOverlapFilterCallback;
class btCollisionObject;
class btConvexShape;

namespace engine {

class Collider;
class Transform;

class PhysicsWorld : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    // The current engine's world (created on first use).
    static PhysicsWorld& Instance();

    int Priority() const override { return -100; }
    void FixedStep(float dt) override;
    void OnShutdown() override;
    void OnComponentAttached(Component& component) override;

    Vector3 Gravity() const { return gravity_; }
    void SetGravity(Vector3 g);

    bool LayersCollide(int a, int b) const { return (collideMask_[a & 31] >> (b & 31)) & 1u; }
    void SetLayersCollide(int a, int b, bool collide);

    // Brings the colliders whose transforms changed since the last sync (and, once per frame, all of
    // them) up to date with their transforms.
    void SyncForQuery();
    void SyncAll();

    // Bullet's own world, for tools and the benchmark's comparison.
    btDiscreteDynamicsWorld& BulletWorld() { return *world_; }
    btBroadphaseInterface& Broadphase() { return *broadphase_; }
    size_t ColliderCount() const { return colliderCount_; }
    // Room for this many overlapping pairs, in the physics library's pair cache and in the contact
    // lists, so that objects meeting in play allocate nothing up to that many.
    void ReservePairs(size_t pairs);

    // Used by the colliders and rigid bodies.
    void Add(Collider& c);
    void Remove(Collider& c);
    // Rebuilds the Bullet object after a change of shape, trigger flag, layer or rigid body.
    void Rebuild(Collider& c);
    void Sync(Collider& c, bool force);
    static Collider* ColliderOf(const btCollisionObject* o);
    // Whether the contacts of two colliders are a trigger's (enter, stay, exit) rather than a collision's.
    static bool IsTriggerPair(const Collider& a, const Collider& b);

    struct SweepResult {
        float Fraction = 1.0f;
        Vector3 Point, Normal;
        Collider* Hit = nullptr;
    };
    // Sweeps a convex shape (its local y along `up`) from one centre to another against solid
    // colliders on the mask's layers; with `self`, also skips it and layers its layer does not meet.
    // Surfaces the motion leaves or slides along are not hits, so a shape touching them can move.
    bool Sweep(const btConvexShape& shape, Vector3 from, Vector3 to, Vector3 up, const Collider* self,
               uint32_t layerMask, SweepResult& out);

private:
    enum class EventKind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };
    struct Pair {
        Collider* A = nullptr;
        Collider* B = nullptr;
        bool Trigger = false;
        uint32_t Stamp = 0;
    };
    using PairKey = std::pair<int, int>;
    struct Event {
        EventKind Kind;
        PairKey Key;
        Collider* A = nullptr;
        Collider* B = nullptr;
        Handle<Collider> HA, HB;
        bool ToA = true, ToB = true;
        Vector3 RelativeVelocity;           // of A relative to B
        // The event's contact points, as seen from A: contacts_[ContactFirst, ContactFirst + ContactCount).
        size_t ContactFirst = 0, ContactCount = 0;
    };

    void CreateBulletObject(Collider& c);
    void InsertBulletObject(Collider& c);
    void RemoveBulletObject(Collider& c);
    void AddMobile(Collider& c);
    void RemoveMobile(Collider& c);
    void WriteBackDynamics();
    void FindContacts();
    void Dispatch();
    void Deliver(const Event& e, Collider& self, Collider& other, bool selfIsA);
    void RefilterAll();

    std::unique_ptr<btCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btOverlapFilterCallback> filter_;

    Vector3 gravity_{0.0f, -9.81f, 0.0f};
    uint32_t collideMask_[32];
    std::vector<Collider*> colliders_;       // everything in the world
    std::vector<Collider*> mobile_;          // those that move: kinematic, dynamic, movers
    std::vector<Handle<Transform>> changed_; // scratch for the engine's changed transforms
    size_t colliderCount_ = 0;
    // Touching pairs sorted by key: a flat list, so that a contact beginning allocates nothing once the
    // list has grown to the floor's size.
    std::vector<std::pair<PairKey, Pair>> pairs_;
    // The pair of key, inserted in order when new.
    std::pair<std::vector<std::pair<PairKey, Pair>>::iterator, bool> FindOrAddPair(PairKey key);
    bool HasPair(PairKey key) const;
    // Pending events from events_[dispatchHead_] on; the storage is kept between frames.
    std::vector<Event> events_;
    size_t dispatchHead_ = 0;
    // The pending events' contact points, and the collision handed to handlers; both keep their storage.
    std::vector<ContactPoint> contacts_;
    Collision collision_;
    uint32_t stamp_ = 0;
    int syncedFrame_ = -1;
    bool dispatching_ = false;
    bool shuttingDown_ = false;
};

} // namespace engine
