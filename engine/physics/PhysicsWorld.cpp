/*
 * Owns the Bullet world, keeps it in step with the scene's colliders and turns its contacts into
 * component callbacks. A fixed step copies changed transforms into Bullet, simulates, writes the
 * moved bodies back, compares the contacts with the pairs known from before, and delivers the
 * resulting events. Each collider in the world has one Bullet object, and whatever affects pairing
 * (layer, size, static or kinematic) is changed by taking that object out and inserting it again.
 * The sorted pair list is the record of who touches whom: events are derived from it, and queued
 * ones are checked against it before delivery.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GuardedCall.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletMemory.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>

namespace engine {
namespace {

// Solid contacts count from this separation on, so that the mover's skin gap still touches.
constexpr float ContactOffset = 0.02f;
// Trigger pairs need real touch or overlap: a gap of 0.01 counts as contact for a solid pair but
// not for a trigger pair.
constexpr float TriggerOffset = 0.0f;

btVector3 Bt(Vector3 v) {
    return {v.x, v.y, v.z};
}
Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

} // namespace

namespace {

// Whether a component of the object handles the contacts of a trigger pair or of a solid one.
bool Listens(const GameObject& go, bool trigger) {
    for (const auto& c : go.Components())
        if ((trigger ? c->HandlesTriggers() : c->HandlesCollisions()) && c->IsAlive()) return true;
    return false;
}

} // namespace

// Pairs only colliders whose layers meet and that exclude neither's layer, never two static ones, never two
// of one object. Two objects that the solver does not move (static or kinematic) meet only through contact
// events: their pair is made only when a component of one of them handles that pair's kind of event (trigger
// or collision).
struct PhysicsPairFilter : btOverlapFilterCallback {
    explicit PhysicsPairFilter(const PhysicsWorld& w) : world(w) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const auto* o0 = static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto* o1 = static_cast<const btCollisionObject*>(p1->m_clientObject);
        if (o0->isStaticObject() && o1->isStaticObject()) return false;
        const Collider* a = PhysicsWorld::ColliderOf(o0);
        const Collider* b = PhysicsWorld::ColliderOf(o1);
        if (!a || !b) return false;
        const GameObject& ga = a->GetGameObject();
        const GameObject& gb = b->GetGameObject();
        if (&ga == &gb) return false;
        if (!world.LayersCollide(ga.Layer(), gb.Layer())) return false;
        // Either side's exclusion is enough. If a excludes layer 3 its mask has the value 8, and
        // with b on layer 3 the shift gives 8 >> 3 = 1, so the pair is refused.
        if (((a->ExcludeLayers() >> (gb.Layer() & 31)) | (b->ExcludeLayers() >> (ga.Layer() & 31))) & 1u)
            return false;
        // With no one listening, such a pair would cost work at each step without any effect.
        // OnComponentAttached asks the question again when a listener may have arrived.
        if (o0->isStaticOrKinematicObject() && o1->isStaticOrKinematicObject()) {
            const bool trigger = PhysicsWorld::IsTriggerPair(*a, *b);
            return Listens(ga, trigger) || Listens(gb, trigger);
        }
        return true;
    }
    const PhysicsWorld& world;
};

PhysicsWorld::PhysicsWorld() {
    BulletMemory::Install();
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get());
    filter_ = std::make_unique<PhysicsPairFilter>(*this);
    // Set before any collider is inserted, so that each pair goes through the filter.
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    world_->setGravity(Bt(gravity_));
    // Bullet then refreshes the bounding boxes of active objects only during a step. Sync
    // therefore updates the box itself after it moves an object.
    world_->setForceUpdateAllAabbs(false);
    for (uint32_t& m : collideMask_)
        m = 0xffffffffu;
}

// Makes room ahead of play for the given number of touching pairs, so that later steps need not
// grow the lists. Calling it again with a number already covered costs little.
void PhysicsWorld::ReservePairs(size_t pairs) {
    pairs_.reserve(pairs);
    // A pair gives at most one event a step, and an exit of a pair gone; a new contact up to four points.
    events_.reserve(pairs * 2);
    contacts_.reserve(pairs * 4);
    btOverlappingPairCache& cache = *world_->getPairCache();
    if (static_cast<size_t>(cache.getOverlappingPairArray().capacity()) >= pairs) return;
    // The cache grows only by adding pairs: add pairs of stand-in proxies until it holds enough, then take
    // them out last first, which leaves the order of the real pairs as it was. The stand-ins' negative
    // ids are never a real proxy's, and no filter is asked about them.
    const auto existing = static_cast<size_t>(cache.getNumOverlappingPairs());
    // Finds the smallest number of proxies whose distinct pairs cover what is lacking: n proxies
    // give n * (n - 1) / 2 pairs, so for 10 missing pairs 4 are too few (6) and 5 are enough (10).
    size_t proxies = 2;
    while (proxies * (proxies - 1) / 2 < pairs - std::min(pairs, existing))
        ++proxies;
    std::vector<btBroadphaseProxy> standIns(proxies);
    for (size_t i = 0; i < proxies; ++i) {
        standIns[i].m_uniqueId = -1 - static_cast<int>(i);
        standIns[i].m_collisionFilterGroup = standIns[i].m_collisionFilterMask = -1;
    }
    std::vector<std::pair<btBroadphaseProxy*, btBroadphaseProxy*>> added;
    added.reserve(pairs);
    btOverlapFilterCallback* filter = cache.getOverlapFilterCallback();
    cache.setOverlapFilterCallback(nullptr);
    for (size_t i = 0; i < proxies && existing + added.size() < pairs; ++i)
        for (size_t j = i + 1; j < proxies && existing + added.size() < pairs; ++j)
            if (cache.addOverlappingPair(&standIns[i], &standIns[j]))
                added.emplace_back(&standIns[i], &standIns[j]);
    for (size_t k = added.size(); k-- > 0;)
        cache.removeOverlappingPair(added[k].first, added[k].second, dispatcher_.get());
    cache.setOverlapFilterCallback(filter);
}

PhysicsWorld::~PhysicsWorld() {
    // Colliders remove themselves when destroyed; anything left is taken out before Bullet goes.
    shuttingDown_ = true;
    // Remove takes the collider out of colliders_, so the loop ends. With shuttingDown_ set it
    // queues no exits and calls no handlers.
    while (!colliders_.empty())
        Remove(*colliders_.back());
}

PhysicsWorld& PhysicsWorld::Instance() {
    return Engine::Instance().GetOrAddSystem<PhysicsWorld>();
}

// An always kinematic collider does not count as a trigger even when flagged as one.
// InsertBulletObject follows the same rule, so Bullet's response flag and the kind of event agree.
bool PhysicsWorld::IsTriggerPair(const Collider& a, const Collider& b) {
    return (a.isTrigger_ && !a.AlwaysKinematic()) || (b.isTrigger_ && !b.AlwaysKinematic());
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* o) {
    return o ? static_cast<Collider*>(o->getUserPointer()) : nullptr;
}

void PhysicsWorld::OnComponentAttached(Component& component) {
    // Pairs of resting objects left out while no one listened must be found again now.
    if (shuttingDown_) return;
    for (const auto& c : component.GetGameObject().Components())
        if (auto* collider = dynamic_cast<Collider*>(c.get());
            collider && collider->inWorld_ && collider->object_) {
            // The filter is asked when an overlap is first found, so an overlap refused earlier is
            // looked at again only after the object is re-inserted. The entries in pairs_ stay, so
            // a contact still there at the next step raises no second enter.
            RemoveBulletObject(*collider);
            InsertBulletObject(*collider);
        }
}

void PhysicsWorld::OnShutdown() {
    // From here on steps do nothing and removed colliders raise no exits.
    shuttingDown_ = true;
    events_.clear();
    contacts_.clear();
    dispatchHead_ = 0;
}

void PhysicsWorld::SetGravity(Vector3 g) {
    gravity_ = g;
    world_->setGravity(Bt(g));
    // The attached bodies are applied after the world has its new gravity, the same order as when
    // a body is inserted.
    for (Collider* c : colliders_)
        if (Rigidbody* rb = c->rigidbody_.Get()) rb->Apply();
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Error("Layer collision for a layer outside 0..31 ({}, {})", a, b);
        return;
    }
    // The matrix is symmetric: for layers 2 and 5, bit 5 of row 2 and bit 2 of row 5 change
    // together. Comparing one row is therefore enough to see whether anything changed, and an
    // unchanged matrix spares re-inserting every collider.
    const uint32_t before = collideMask_[a];
    if (collide) {
        collideMask_[a] |= 1u << b;
        collideMask_[b] |= 1u << a;
    } else {
        collideMask_[a] &= ~(1u << b);
        collideMask_[b] &= ~(1u << a);
    }
    if (before != collideMask_[a]) RefilterAll();
}

void PhysicsWorld::RefilterAll() {
    // Safe to loop over directly because re-inserting touches mobile_ but not colliders_.
    for (Collider* c : colliders_) {
        RemoveBulletObject(*c);
        InsertBulletObject(*c);
    }
}

// ---------------------------------------------------------------------------------------------
// Bullet objects

void PhysicsWorld::CreateBulletObject(Collider& c) {
    // Builds shape and object from the current transform without adding them to the world. The old
    // shape is freed before the old object that points to it, so that object must already be out
    // of the world.
    c.geometry_ = c.ComputeGeometry();
    const ShapeGeometry& g = c.geometry_;
    switch (g.Kind) {
    case ShapeKind::Box: {
        auto box = std::make_unique<btBoxShape>(Bt(g.Half));
        const float minHalf = std::min({g.Half.x, g.Half.y, g.Half.z});
        // The margin is half the smallest half extent within fixed limits: a plate with a half
        // thickness of 0.05 gets 0.025, a box with 0.5 gets the upper limit of 0.04.
        box->setMargin(std::clamp(minHalf * 0.5f, 0.0005f, 0.04f));
        c.shape_.reset(box.release());
        break;
    }
    case ShapeKind::Sphere:
        // A collider scaled down to nothing still gets a shape with some size.
        c.shape_.reset(new btSphereShape(std::max(g.Radius, 0.0001f)));
        break;
    case ShapeKind::Capsule: {
        const float r = std::max(g.Radius, 0.0001f);
        // The height is the length between the cap centres without the caps, as Bullet expects.
        // Directions other than 0 (X) and 2 (Z) use the Y capsule.
        const float h = Vector3::Distance(g.P0, g.P1);
        if (g.Direction == 0)
            c.shape_.reset(new btCapsuleShapeX(r, h));
        else if (g.Direction == 2)
            c.shape_.reset(new btCapsuleShapeZ(r, h));
        else
            c.shape_.reset(new btCapsuleShape(r, h));
        break;
    }
    }

    Rigidbody* rb = c.rigidbody_.Get();
    if (rb && !c.AlwaysKinematic()) {
        btVector3 inertia(0, 0, 0);
        // Bullet takes a mass of zero to mean a body that forces do not move. Kinematic bodies use
        // that on purpose, and the lower limit keeps a dynamic body with zero mass from becoming
        // one.
        const float mass = rb->IsKinematic() ? 0.0f : std::max(rb->Mass(), 1e-4f);
        if (mass > 0) c.shape_->calculateLocalInertia(mass, inertia);
        // No motion state is given, so poses go in through setWorldTransform and come back in
        // WriteBackDynamics.
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, c.shape_.get(), inertia);
        c.object_.reset(new btRigidBody(info));
        c.dynamic_ = !rb->IsKinematic();
    } else {
        c.object_.reset(new btCollisionObject());
        c.object_->setCollisionShape(c.shape_.get());
        c.dynamic_ = false;
    }
    // The way back from Bullet to the collider: ColliderOf reads it for pairs, queries and
    // contacts.
    c.object_->setUserPointer(&c);
}

namespace {
btTransform PoseOf(const ShapeGeometry& g) {
    const Vector3* a = g.Axis;
    // Bullet's constructor takes the matrix row by row, while the axes are its columns, hence the
    // x parts of all three axes first.
    btMatrix3x3 basis(a[0].x, a[1].x, a[2].x, a[0].y, a[1].y, a[2].y, a[0].z, a[1].z, a[2].z);
    return btTransform(basis, Bt(g.Center));
}
} // namespace

void PhysicsWorld::InsertBulletObject(Collider& c) {
    btCollisionObject* o = c.object_.get();
    // Cleared first because the object may be coming back with another role: a static collider
    // that has moved returns as kinematic.
    int flags = o->getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // Without a dynamic body, a collider is kinematic once it has moved, when it is of a kind that
    // is always so, or when it has a Rigidbody. The rest is static.
    const bool kinematic = !c.dynamic_ && (c.moved_ || c.AlwaysKinematic() || c.rigidbody_.Get());
    if (c.isTrigger_ && !c.AlwaysKinematic()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (!c.dynamic_)
        flags |= kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    // Flags and pose must be in place before the object is added: adding it searches for overlaps
    // at once, and the pair filter reads the flags.
    o->setCollisionFlags(flags);
    o->setWorldTransform(PoseOf(c.geometry_));
    if (auto* body = btRigidBody::upcast(o)) {
        // Bullet derives a kinematic body's velocity from the difference between this transform
        // and the world transform over a step. Making them equal keeps the insertion from looking
        // like a jump.
        body->setInterpolationWorldTransform(o->getWorldTransform());
        world_->addRigidBody(body);
        // Bullet skips a pair in which neither object is active, so a kinematic object that fell
        // asleep would miss contacts with others at rest.
        if (kinematic) body->setActivationState(DISABLE_DEACTIVATION);
        // addRigidBody gives a dynamic body the world's gravity, so the Rigidbody is applied after
        // it.
        if (Rigidbody* rb = c.rigidbody_.Get()) rb->Apply();
    } else {
        world_->addCollisionObject(o, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
        if (kinematic) o->setActivationState(DISABLE_DEACTIVATION);
    }
    c.syncedLayer_ = c.GetGameObject().Layer();
    if (kinematic || c.dynamic_) AddMobile(c);
}

void PhysicsWorld::RemoveBulletObject(Collider& c) {
    // An object without a broadphase handle is not in the world. The object and its shape are
    // kept, so that they can be inserted again or freed by the caller.
    if (c.object_ && c.object_->getBroadphaseHandle()) world_->removeCollisionObject(c.object_.get());
    RemoveMobile(c);
}

void PhysicsWorld::AddMobile(Collider& c) {
    if (c.mobileIndex_ >= 0) return;
    c.mobileIndex_ = static_cast<int>(mobile_.size());
    mobile_.push_back(&c);
}

void PhysicsWorld::RemoveMobile(Collider& c) {
    if (c.mobileIndex_ < 0) return;
    // The last entry fills the gap, so removal takes constant time but changes the order: [a, b,
    // c] without a becomes [c, b]. The index is reset at the end because c may itself be that last
    // entry.
    Collider* last = mobile_.back();
    mobile_[c.mobileIndex_] = last;
    last->mobileIndex_ = c.mobileIndex_;
    mobile_.pop_back();
    c.mobileIndex_ = -1;
}

void PhysicsWorld::Add(Collider& c) {
    if (c.inWorld_) return;
    if (!c.rigidbody_.Get() && !c.AlwaysKinematic()) {
        auto* rb = c.GetGameObject().GetComponent<Rigidbody>();
        // A Rigidbody drives one collider. The first to be added claims it, and further colliders
        // on the object go in without a body.
        if (rb && (!rb->collider_.Get() || rb->collider_.Is(&c))) {
            rb->collider_ = &c;
            c.rigidbody_ = rb;
        }
    }
    // A collider that moved before stays kinematic when shown again, so it pairs at once.
    c.world_ = this;
    // Holds until the next SyncAll, so that positions set right after adding do not turn a static
    // collider kinematic.
    c.fresh_ = true;
    CreateBulletObject(c);
    // Recorded with the geometry just computed, so that the next Sync sees a change only if the
    // transform moves after this.
    c.syncedVersion_ = c.GetTransform().Version();
    c.inWorld_ = true;
    c.GetTransform().WatchChanges();
    c.worldIndex_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&c);
    colliderCount_ = colliders_.size();
    // Any collider may start to move (a static one placed by code turns kinematic) in play.
    mobile_.reserve(colliders_.capacity());
    // Comes last because the pair filter is asked during insertion and needs the collider
    // complete.
    InsertBulletObject(c);
}

void PhysicsWorld::Rebuild(Collider& c) {
    if (!c.inWorld_) return;
    const bool moved = c.moved_;
    Rigidbody* rb = c.rigidbody_.Get();
    Vector3 v, w;
    // Creating the new object frees the old body, so its velocities are saved first.
    if (auto* body = btRigidBody::upcast(c.object_.get())) {
        v = FromBt(body->getLinearVelocity());
        w = FromBt(body->getAngularVelocity());
    }
    RemoveBulletObject(c);
    CreateBulletObject(c);
    c.moved_ = moved;
    c.syncedVersion_ = c.GetTransform().Version();
    InsertBulletObject(c);
    // A dynamic body goes on at its old speed after a change of size or layer. Kinematic ones get
    // their velocity from their own movement.
    if (auto* body = btRigidBody::upcast(c.object_.get()); body && rb && !rb->IsKinematic()) {
        body->setLinearVelocity(Bt(v));
        body->setAngularVelocity(Bt(w));
    }
}

void PhysicsWorld::Remove(Collider& c) {
    if (!c.inWorld_) return;
    RemoveBulletObject(c);
    Collider* last = colliders_.back();
    // Same swap with the last entry as in RemoveMobile, and worldIndex_ of the moved collider
    // follows.
    colliders_[c.worldIndex_] = last;
    last->worldIndex_ = c.worldIndex_;
    colliders_.pop_back();
    colliderCount_ = colliders_.size();
    c.worldIndex_ = -1;
    c.inWorld_ = false;
    // At shutdown the objects may be going already; their transforms go with them.
    if (!shuttingDown_) c.GetTransform().UnwatchChanges();

    // A collider switched off on a shown object hears its exits too; a hidden or dying one does not.
    const bool toSelf =
        !shuttingDown_ && c.GetGameObject().ActiveInHierarchy() && !c.Enabled() && c.IsAlive();
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        Pair& p = it->second;
        if (p.A != &c && p.B != &c) {
            ++it;
            continue;
        }
        if (!shuttingDown_) {
            Event e;
            e.Kind = p.Trigger ? EventKind::TriggerExit : EventKind::CollisionExit;
            e.Key = it->first;
            e.A = p.A;
            e.B = p.B;
            e.HA = p.A;
            e.HB = p.B;
            // The other side of the pair hears the exit in any case, the removed collider only
            // when toSelf holds.
            e.ToA = p.A != &c || toSelf;
            e.ToB = p.B != &c || toSelf;
            events_.push_back(std::move(e));
        }
        // With the pair gone, enter and stay events still queued for it fail the HasPair check in
        // Dispatch. Erasing keeps the list sorted.
        it = pairs_.erase(it);
    }
    // The object points to the shape, so it is freed first. Both are out of Bullet by now.
    c.object_.reset();
    c.shape_.reset();
    // Runs once the collider is fully out, so handlers see the finished state. When a handler
    // caused the removal, this call returns at once and the dispatch already running delivers the
    // exits.
    if (!shuttingDown_) Dispatch();
}

// ---------------------------------------------------------------------------------------------
// Transforms

void PhysicsWorld::Sync(Collider& c, bool force) {
    if (!c.inWorld_) return;
    const uint64_t version = c.GetTransform().Version();
    const int layer = c.GetGameObject().Layer();
    // The pairs were filtered with the old layer, so the object has to be inserted anew even when
    // it has not moved.
    if (layer != c.syncedLayer_) {
        c.syncedVersion_ = version;
        Rebuild(c);
        return;
    }
    const bool poseChanged = version != c.syncedVersion_;
    if (!poseChanged && !force) return;
    c.syncedVersion_ = version;
    // Placing a collider right after it was added (a pooled unit's set-up) keeps it static; otherwise
    // every wall would be synced before each query and paired with its neighbours at each step.
    if (poseChanged && !c.moved_ && !c.fresh_ && !c.dynamic_ && !c.AlwaysKinematic() && !c.rigidbody_.Get()) {
        // A static collider that moves becomes kinematic; re-inserting it lets Bullet pair it anew.
        c.moved_ = true;
        Rebuild(c);
        return;
    }
    // Bullet's shapes are built for one size: a new size needs a rebuild, a mere move just a new
    // pose. A capsule is compared by the length of its segment, since both end points shift with
    // any move.
    const ShapeGeometry g = c.ComputeGeometry();
    const bool resized =
        g.Kind != c.geometry_.Kind || !(g.Half == c.geometry_.Half) || g.Direction != c.geometry_.Direction ||
        Mathf::Abs(g.Radius - c.geometry_.Radius) > 1e-6f ||
        Mathf::Abs(Vector3::Distance(g.P0, g.P1) - Vector3::Distance(c.geometry_.P0, c.geometry_.P1)) > 1e-6f;
    if (resized) {
        Rebuild(c);
        return;
    }
    c.geometry_ = g;
    btCollisionObject* o = c.object_.get();
    o->setWorldTransform(PoseOf(g));
    if (auto* body = btRigidBody::upcast(o)) {
        // Setting a dynamic body's transform is a teleport, so the earlier pose is overwritten
        // too, and the body is woken since Bullet does not move a sleeping one. A kinematic body
        // keeps the earlier pose, from which Bullet derives its velocity.
        if (c.dynamic_) {
            body->setInterpolationWorldTransform(o->getWorldTransform());
            body->activate(true);
        }
    }
    // Queries and pairing go by the bounding box, so one left at the old place would hide the
    // collider at the new one.
    world_->updateSingleAabb(o);
}

void PhysicsWorld::SyncAll() {
    if (Engine::HasInstance()) {
        // Remembering the frame lets later queries in it look only at the transforms changed
        // since.
        syncedFrame_ = Engine::Instance().FrameCount();
        Engine::Instance().TakeChangedTransforms(changed_); // all of them are looked at below
    }
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Sync(*colliders_[i], false);
        // Cleared after the first full pass over the collider; a move after this turns a static
        // one kinematic.
        colliders_[i]->fresh_ = false;
    }
}

void PhysicsWorld::SyncForQuery() {
    // The first query of a frame, unless a step has synced already, pays for the full pass.
    if (Engine::Instance().FrameCount() != syncedFrame_) {
        SyncAll();
        return;
    }
    // Only colliders whose transforms changed since: a static one placed by code after the first
    // query of the frame, one added and placed at once, and everything that moves.
    Engine::Instance().TakeChangedTransforms(changed_);
    for (const Handle<Transform>& h : changed_) {
        Transform* t = h.Get();
        // The transform may have been destroyed after it was recorded as changed.
        if (!t) continue;
        for (const auto& comp : t->GetGameObject().Components())
            if (auto* c = dynamic_cast<Collider*>(comp.get()); c && c->inWorld_) Sync(*c, false);
    }
}

void PhysicsWorld::WriteBackDynamics() {
    for (size_t i = 0; i < mobile_.size(); ++i) {
        Collider& c = *mobile_[i];
        if (!c.dynamic_) continue;
        auto* body = btRigidBody::upcast(c.object_.get());
        // A sleeping body has not moved, so its transform and version are left untouched.
        if (!body || !body->isActive()) continue;
        const btTransform& t = body->getWorldTransform();
        const btQuaternion q = t.getRotation();
        // The body sits at the shape's centre; the object is offset from it by the collider's centre.
        const Quaternion rot(q.x(), q.y(), q.z(), q.w());
        Transform& tr = c.GetTransform();
        // With a centre of (0, 1, 0), a scale of 2 and no rotation the offset is (0, 2, 0), so a
        // body at height 5 puts the object at height 3.
        const Vector3 offset = rot * Vector3::Scale(c.Center(), tr.LossyScale());
        tr.SetPositionAndRotation(FromBt(t.getOrigin()) - offset, rot);
        // Marks this change as already known to Bullet. Otherwise the next Sync would take it for
        // a move made by code and teleport and wake the body.
        c.syncedVersion_ = tr.Version();
        // Ray and overlap queries test this geometry, so it has to follow the body.
        c.geometry_ = c.ComputeGeometry();
    }
}

// ---------------------------------------------------------------------------------------------
// Sweeps

namespace {

// Keeps the closest hit of a sweep that is solid, on the mask's layers and facing the movement.
struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(const PhysicsWorld& w, const Collider* s, uint32_t m, const btVector3& from,
                  const btVector3& to)
        : ClosestConvexResultCallback(from, to), world(w), self(s), mask(m),
          direction((to - from).normalized()) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const Collider* c = PhysicsWorld::ColliderOf(o);
        if (!c || c == self || !o->hasContactResponse()) return false;
        const int layer = c->GetGameObject().Layer();
        if (!((mask >> layer) & 1u)) return false;
        // With a moving collider given, its layer must also meet the other one in the matrix.
        // Without one, as for Physics::CapsuleCast, the mask alone decides.
        return !self || world.LayersCollide(self->GetGameObject().Layer(), layer);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const btVector3 n = normalInWorldSpace
                                ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Surfaces the sweep slides along or leaves do not count. Moving along (1, 0, 0), a floor
        // with normal (0, 1, 0) gives 0 and is skipped, a wall with normal (-1, 0, 0) gives -1 and
        // is kept. Returning the unchanged fraction lets the sweep go on looking.
        if (n.dot(direction) > -1e-3f) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }

    const PhysicsWorld& world;
    const Collider* self;
    uint32_t mask;
    btVector3 direction;
};

// Builds a rotation whose Y axis is the given direction, for shapes that stand along Y. The turn
// about that axis is arbitrary, which a capsule does not show.
btMatrix3x3 BasisWithUp(Vector3 up) {
    Vector3 y = up.Normalized();
    // A capsule whose two points coincide has no direction; it is a sphere, so any axis serves.
    if (y == Vector3::Zero()) y = Vector3::Up();
    Vector3 x = Vector3::Cross(y, Vector3::Forward());
    // The cross product vanishes when up is parallel to forward, so a second reference axis is
    // used then.
    if (x.SqrMagnitude() < 1e-6f) x = Vector3::Cross(y, Vector3::Right());
    x = x.Normalized();
    const Vector3 z = Vector3::Cross(x, y);
    return btMatrix3x3(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
}

} // namespace

bool PhysicsWorld::Sweep(const btConvexShape& shape, Vector3 from, Vector3 to, Vector3 up,
                         const Collider* self, uint32_t layerMask, SweepResult& out) {
    // Reset first, so that a miss does not leave the result of an earlier sweep.
    out = SweepResult{};
    // Less than about 1e-7 units of travel gives no usable direction to normalize, so it counts as
    // no hit.
    if ((to - from).SqrMagnitude() < 1e-14f) return false;
    const btMatrix3x3 basis = BasisWithUp(up);
    // Both ends share one basis, so the shape travels without turning.
    const btTransform a(basis, Bt(from)), b(basis, Bt(to));
    SweepCallback cb(*this, self, layerMask, a.getOrigin(), b.getOrigin());
    world_->convexSweepTest(&shape, a, b, cb, 0.0f);
    if (!cb.hasHit()) return false;
    out.Fraction = cb.m_closestHitFraction;
    out.Point = FromBt(cb.m_hitPointWorld);
    out.Normal = FromBt(cb.m_hitNormalWorld).Normalized();
    out.Hit = ColliderOf(cb.m_hitCollisionObject);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Step and events

void PhysicsWorld::FixedStep(float dt) {
    if (shuttingDown_) return;
    // The order matters: Bullet must see this frame's transforms before it simulates, and the
    // results must be back in the scene before handlers read them.
    SyncAll();
    // With zero substeps allowed Bullet makes one step of exactly dt and keeps no leftover time.
    world_->stepSimulation(dt, 0, dt);
    WriteBackDynamics();
    FindContacts();
    Dispatch();
}

std::pair<std::vector<std::pair<PhysicsWorld::PairKey, PhysicsWorld::Pair>>::iterator, bool>
PhysicsWorld::FindOrAddPair(PairKey key) {
    // The list is sorted by key, so a binary search finds either the pair or the place where it
    // has to go. Adding a pair may move the others, so iterators and references from earlier calls
    // must not be kept.
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key,
                               [](const auto& entry, const PairKey& k) { return entry.first < k; });
    if (it != pairs_.end() && it->first == key) return {it, false};
    return {pairs_.insert(it, {key, Pair()}), true};
}

bool PhysicsWorld::HasPair(PairKey key) const {
    const auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key,
                                     [](const auto& entry, const PairKey& k) { return entry.first < k; });
    return it != pairs_.end() && it->first == key;
}

void PhysicsWorld::FindContacts() {
    // Pairs seen in this step get the new stamp; those still carrying an older one afterwards have
    // ended.
    ++stamp_;
    const size_t firstOfStep = events_.size();
    const int count = dispatcher_->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        Collider* a = ColliderOf(m->getBody0());
        Collider* b = ColliderOf(m->getBody1());
        if (!a || !b || !a->inWorld_ || !b->inWorld_) continue;
        if (!LayersCollide(a->GetGameObject().Layer(), b->GetGameObject().Layer())) continue;
        const bool trigger = IsTriggerPair(*a, *b);
        const float offset = trigger ? TriggerOffset : ContactOffset;
        // Bullet also keeps manifolds for shapes that are merely near each other, so at least one
        // point must lie within the offset.
        bool touching = false;
        for (int k = 0; k < m->getNumContacts() && !touching; ++k)
            touching = m->getContactPoint(k).getDistance() <= offset;
        if (!touching) continue;
        // The lower id becomes A, so that a pair has one key whichever way round Bullet holds it:
        // ids 9 and 4 give the key {4, 9}.
        if (a->GetInstanceID() > b->GetInstanceID()) std::swap(a, b);
        const PairKey key{a->GetInstanceID(), b->GetInstanceID()};
        auto [it, inserted] = FindOrAddPair(key);
        Pair& p = it->second;
        // Two colliders can share more than one manifold; the first that touches speaks for the
        // pair in this step.
        if (p.Stamp == stamp_) continue;
        p.Stamp = stamp_;
        // A solid pair that goes on touching raises nothing, while a trigger pair gets a stay
        // event at each step.
        if (!inserted && !trigger) continue;
        Event e;
        e.Key = key;
        e.A = a;
        e.B = b;
        e.HA = a;
        e.HB = b;
        if (inserted) {
            p.A = a;
            p.B = b;
            p.Trigger = trigger;
            e.Kind = trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter;
            if (!trigger) {
                // Bullet's velocities, points and normals follow body0 and body1, which need not
                // be A and B after the ordering by id.
                const bool swapped = ColliderOf(m->getBody0()) != a;
                auto velocityOf = [](const btCollisionObject* o) {
                    const auto* body = btRigidBody::upcast(o);
                    return body ? FromBt(body->getLinearVelocity()) : Vector3::Zero();
                };
                const Vector3 v0 = velocityOf(m->getBody0()), v1 = velocityOf(m->getBody1());
                // The velocity of A relative to B in both cases; a collider without a body counts
                // as standing still.
                e.RelativeVelocity = swapped ? v1 - v0 : v0 - v1;
                for (int k = 0; k < m->getNumContacts(); ++k) {
                    const btManifoldPoint& pt = m->getContactPoint(k);
                    if (pt.getDistance() > offset) continue;
                    // Bullet's normal points from body1 towards body0.
                    const Vector3 n = FromBt(pt.m_normalWorldOnB);
                    ContactPoint cp;
                    // The point on B's surface: Bullet's side B belongs to body1, which is our A
                    // when swapped. The normal is turned likewise, so that it points from B
                    // towards A.
                    cp.Point = FromBt(swapped ? pt.getPositionWorldOnA() : pt.getPositionWorldOnB());
                    cp.Normal = swapped ? -n : n;
                    cp.Separation = pt.getDistance();
                    cp.ThisCollider = a;
                    cp.OtherCollider = b;
                    // The points of one event lie next to each other in contacts_, so a start
                    // index and a count describe them. An index stays good when the vector grows,
                    // a pointer would not.
                    if (e.ContactCount++ == 0) e.ContactFirst = contacts_.size();
                    contacts_.push_back(cp);
                }
            }
        } else {
            e.Kind = EventKind::TriggerStay;
        }
        events_.push_back(std::move(e));
    }
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.Stamp == stamp_) {
            ++it;
            continue;
        }
        // An exit carries no points or velocity, just who parted.
        Event e;
        e.Kind = it->second.Trigger ? EventKind::TriggerExit : EventKind::CollisionExit;
        e.Key = it->first;
        e.A = it->second.A;
        e.B = it->second.B;
        e.HA = e.A;
        e.HB = e.B;
        events_.push_back(std::move(e));
        it = pairs_.erase(it);
    }
    // Manifold order follows Bullet's pair cache; the pair order makes delivery independent of it.
    // Events queued before the step (a collider removed) stay first. A pair gives at most one event a
    // step, so no two keys of the step are equal and the order is total (a stable sort would allocate a
    // buffer every step).
    std::sort(events_.begin() + static_cast<std::ptrdiff_t>(firstOfStep), events_.end(),
              [](const Event& x, const Event& y) { return x.Key < y.Key; });
}

void PhysicsWorld::Dispatch() {
    // A handler may remove colliders, which calls this again. The nested call returns, and the
    // outer loop picks up the new events because it reads the size anew each time.
    if (dispatching_) return;
    dispatching_ = true;
    while (dispatchHead_ < events_.size()) {
        // Taken out of the queue before handlers run, as they may add events and make the vector
        // reallocate.
        Event e = std::move(events_[dispatchHead_++]);
        const bool exit = e.Kind == EventKind::TriggerExit || e.Kind == EventKind::CollisionExit;
        // Enter and stay are dropped when an earlier handler ended the pair; exits carry raw pointers
        // that stay valid for the frame even when the collider was destroyed.
        if (!exit && (!HasPair(e.Key) || !e.HA.IsAlive() || !e.HB.IsAlive())) continue;
        if (e.ToA) Deliver(e, *e.A, *e.B, true);
        // The pair is checked again because A's handler may have just ended it.
        if (e.ToB && (exit || HasPair(e.Key))) Deliver(e, *e.B, *e.A, false);
    }
    // Both lists are emptied together after the loop, since queued events refer to contacts_ by
    // index. Their storage is kept for the next step.
    events_.clear();
    contacts_.clear();
    dispatchHead_ = 0;
    dispatching_ = false;
}

void PhysicsWorld::Deliver(const Event& e, Collider& self, Collider& other, bool selfIsA) {
    GameObject& go = self.GetGameObject();
    if (!go.IsAlive() || !go.ActiveInHierarchy()) return;
    // The receivers are taken before any runs; the first few are held on the stack so that a contact
    // costs no allocation.
    constexpr size_t Inline = 8;
    std::array<Handle<Component>, Inline> first;
    std::vector<Handle<Component>> more;
    size_t count = 0;
    for (const auto& comp : go.Components())
        if (comp->IsAlive()) {
            if (count < Inline)
                first[count] = Handle<Component>(comp.get());
            else
                more.emplace_back(comp.get());
            ++count;
        }
    // Deliveries run one at a time (Dispatch does not nest), so one collision serves them all.
    Collision& collision = collision_;
    collision.Collider = nullptr;
    collision.RelativeVelocity = Vector3::Zero();
    // Clearing keeps the capacity, so copying the points in seldom allocates.
    collision.Contacts.clear();
    const bool isCollision = e.Kind == EventKind::CollisionEnter || e.Kind == EventKind::CollisionExit;
    if (isCollision) {
        collision.Collider = &other;
        // Events are stored from A's point of view. For B everything is mirrored: a relative
        // velocity of (3, 0, 0) becomes (-3, 0, 0), normals turn round and the two colliders
        // change places.
        collision.RelativeVelocity = selfIsA ? e.RelativeVelocity : -e.RelativeVelocity;
        const auto first = contacts_.begin() + static_cast<std::ptrdiff_t>(e.ContactFirst);
        collision.Contacts.assign(first, first + static_cast<std::ptrdiff_t>(e.ContactCount));
        if (!selfIsA)
            for (ContactPoint& cp : collision.Contacts) {
                cp.Normal = -cp.Normal;
                std::swap(cp.ThisCollider, cp.OtherCollider);
            }
    }
    for (size_t i = 0; i < count; ++i) {
        // A handle gives null when an earlier handler destroyed the component, and that receiver
        // is then skipped.
        Component* comp = i < Inline ? first[i].Get() : more[i - Inline].Get();
        if (!comp) continue;
        GuardedCall([&go] { return fmt::format("A contact handler of \"{}\"", go.Name()); },
                    [&] {
                        switch (e.Kind) {
                        case EventKind::TriggerEnter:
                            comp->OnTriggerEnter(other);
                            break;
                        case EventKind::TriggerStay:
                            comp->OnTriggerStay(other);
                            break;
                        case EventKind::TriggerExit:
                            comp->OnTriggerExit(other);
                            break;
                        case EventKind::CollisionEnter:
                            comp->OnCollisionEnter(collision);
                            break;
                        case EventKind::CollisionExit:
                            comp->OnCollisionExit(collision);
                            break;
                        }
                    });
        // A handler that hid the object ends delivery to it.
        if (!go.IsAlive() || !go.ActiveInHierarchy()) break;
    }
}

} // namespace engine
