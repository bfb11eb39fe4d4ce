/*
 * Answers ray, capsule and sphere queries against the current engine's world and passes gravity
 * and layer settings on to it. These queries first reject arguments that cannot hit, then bring
 * changed transforms into the world, and only then search. Rays and spheres take candidates from
 * the broadphase by bounding box and test each on its exact shape, while a capsule is swept by
 * PhysicsWorld. Ray queries for one hit walk the broadphase trees here, so that a hit shortens the
 * rest of the search. Sorted lists and ties between equally near ray hits go by instance id, not
 * by tree order.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace engine {
namespace {

btVector3 Bt(Vector3 v) {
    return {v.x, v.y, v.z};
}

// The world of the current engine, looked up once per engine rather than once per ray.
PhysicsWorld& World() {
    static thread_local PhysicsWorld* cached = nullptr;
    static thread_local uint64_t generation = 0;
    // A new engine has a new generation, which makes the old pointer stale even though it is not
    // null. Both values are per thread, so each thread does its own lookup.
    if (!cached || generation != Engine::Generation()) {
        cached = &PhysicsWorld::Instance();
        generation = Engine::Generation();
    }
    return *cached;
}

// Broadphase candidates along a ray, each tested exactly on its own shape.
struct RayCandidates : btBroadphaseRayCallback {
    enum class Mode { Closest, Any, All };

    RayCandidates(Vector3 o, Vector3 d, float length, uint32_t m, Mode md)
        : origin(o), direction(d), maxDistance(length), best(length), mask(m), mode(md) {
        for (int i = 0; i < 3; ++i) {
            // An axis the ray does not move along gets a huge inverse instead of a division by
            // zero. Slab distances on it become huge with the sign of the offset, so an origin
            // between the two planes passes and one outside fails.
            m_rayDirectionInverse[i] = d[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / d[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
        }
        m_lambda_max = length;
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (done) return false;
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!o->hasContactResponse()) return true; // triggers
        Collider* c = PhysicsWorld::ColliderOf(o);
        if (!c || !LayerMask::Contains(mask, c->GetGameObject().Layer())) return true;
        float t = 0.0f;
        Vector3 n;
        // Passing best as the limit lets the shape test reject anything farther than the current
        // hit. The other modes test the full length.
        if (!c->Geometry().Raycast(origin, direction, mode == Mode::Closest ? best : maxDistance, t, n))
            return true;
        if (mode == Mode::All) {
            all.push_back({origin + direction * t, n, t, c});
            return true;
        }
        // On equal distances the lower instance id wins: with ids 7 and 4 both at 2.0, 4 is kept
        // whichever comes first.
        if (hit.Collider && (t > best || (t == best && c->GetInstanceID() > hit.Collider->GetInstanceID())))
            return true;
        best = t;
        hit = {origin + direction * t, n, t, c};
        if (mode == Mode::Any) done = true;
        return !done;
    }

    Vector3 origin, direction;
    // In Closest mode best falls from the full length to the nearest hit so far, and WalkTree
    // prunes by it. In All mode it stays at the full length.
    float maxDistance, best;
    uint32_t mask;
    Mode mode;
    bool done = false;
    RaycastHit hit;
    std::vector<RaycastHit> all;
};

bool PrepareRay(Vector3& direction, float& maxDistance) {
    direction = direction.Normalized();
    // The negated comparison also turns away a NaN distance, which a plain test for zero or less
    // would let through. Callers rely on the direction having unit length from here on, so that
    // ray parameters are distances.
    if (direction == Vector3::Zero() || !(maxDistance > 0.0f)) return false;
    maxDistance = std::min(maxDistance, Physics::MaxRayLength);
    return true;
}

// Walks both trees of the broadphase, pruning nodes beyond the nearest hit found so far.
void WalkTree(const btDbvtNode* root, RayCandidates& rc, std::vector<const btDbvtNode*>& stack) {
    if (!root) return;
    const Vector3 o = rc.origin;
    const btVector3& inv = rc.m_rayDirectionInverse;
    stack.clear();
    stack.push_back(root);
    while (!stack.empty() && !rc.done) {
        const btDbvtNode* node = stack.back();
        stack.pop_back();
        const btVector3& lo = node->volume.Mins();
        const btVector3& hi = node->volume.Maxs();
        // Slab test: the ray is inside the box between the latest entry and the earliest exit over
        // the three axes. Starting at 0 and best drops boxes behind the origin or beyond the
        // nearest hit. With best at 5, a box entered at 6 is skipped with everything under it.
        float tNear = 0.0f, tFar = rc.best;
        for (int i = 0; i < 3 && tNear <= tFar; ++i) {
            float t0 = (lo[i] - o[i]) * inv[i], t1 = (hi[i] - o[i]) * inv[i];
            // A ray going in the negative direction meets the high plane first, so the two
            // distances are put in order.
            if (t0 > t1) std::swap(t0, t1);
            tNear = std::max(tNear, t0);
            tFar = std::min(tFar, t1);
        }
        if (tNear > tFar) continue;
        if (node->isinternal()) {
            stack.push_back(node->childs[0]);
            stack.push_back(node->childs[1]);
        } else {
            rc.process(static_cast<const btBroadphaseProxy*>(node->data));
        }
    }
}

void Trace(RayCandidates& rc) {
    PhysicsWorld& w = World();
    w.SyncForQuery();
    if (rc.mode == RayCandidates::Mode::All) {
        // Every hit is wanted, so there is nothing to prune by and Bullet's own traversal serves.
        w.Broadphase().rayTest(Bt(rc.origin), Bt(rc.origin + rc.direction * rc.maxDistance), rc);
        return;
    }
    // Kept between calls so that its storage is reused; WalkTree empties it before use.
    static thread_local std::vector<const btDbvtNode*> stack;
    auto& tree = static_cast<btDbvtBroadphase&>(w.Broadphase());
    // Bullet keeps moving and settled proxies in two separate trees, so both must be searched. The
    // second walk starts with the best distance left by the first.
    WalkTree(tree.m_sets[0].m_root, rc, stack);
    WalkTree(tree.m_sets[1].m_root, rc, stack);
}

} // namespace

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask) {
    if (!PrepareRay(direction, maxDistance) || layerMask == 0) return false;
    RayCandidates rc(origin, direction, maxDistance, layerMask, RayCandidates::Mode::Closest);
    Trace(rc);
    if (!rc.hit.Collider) return false;
    // The caller's hit is written on success alone; a miss leaves it as it was.
    hit = rc.hit;
    return true;
}

bool Physics::RaycastAny(Vector3 origin, Vector3 direction, float maxDistance, uint32_t layerMask) {
    if (!PrepareRay(direction, maxDistance) || layerMask == 0) return false;
    RayCandidates rc(origin, direction, maxDistance, layerMask, RayCandidates::Mode::Any);
    Trace(rc);
    return rc.hit.Collider != nullptr;
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            uint32_t layerMask) {
    if (!PrepareRay(direction, maxDistance) || layerMask == 0) return {};
    RayCandidates rc(origin, direction, maxDistance, layerMask, RayCandidates::Mode::All);
    Trace(rc);
    std::sort(rc.all.begin(), rc.all.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.Distance != b.Distance) return a.Distance < b.Distance;
        return a.Collider->GetInstanceID() < b.Collider->GetInstanceID();
    });
    // The list is a member of rc, not a local of its own, so without the move it would be copied.
    return std::move(rc.all);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, uint32_t layerMask,
                                              bool includeTriggers) {
    std::vector<Collider*> out;
    OverlapSphere(center, radius, out, layerMask, includeTriggers);
    return out;
}

void Physics::OverlapSphere(Vector3 center, float radius, std::vector<Collider*>& out, uint32_t layerMask,
                            bool includeTriggers) {
    struct Collect : btBroadphaseAabbCallback {
        explicit Collect(std::vector<Collider*>& list) : out(list) {}
        bool process(const btBroadphaseProxy* proxy) override {
            const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if (!triggers && !o->hasContactResponse()) return true;
            Collider* c = PhysicsWorld::ColliderOf(o);
            if (c && LayerMask::Contains(mask, c->GetGameObject().Layer()) &&
                c->Geometry().OverlapsSphere(center, radius))
                out.push_back(c);
            return true;
        }
        Vector3 center;
        float radius = 0;
        uint32_t mask = 0;
        bool triggers = true;
        std::vector<Collider*>& out;
    } collect(out);
    // Emptied before the argument check, so that a rejected query also leaves an empty list. A
    // radius of zero is accepted, a negative or NaN one is not.
    out.clear();
    if (!(radius >= 0.0f) || layerMask == 0) return;
    collect.center = center;
    collect.radius = radius;
    collect.mask = layerMask;
    collect.triggers = includeTriggers;
    PhysicsWorld& w = World();
    w.SyncForQuery();
    const Vector3 r(radius, radius, radius);
    // The box around the sphere also catches colliders near its corners; OverlapsSphere in the
    // callback drops those.
    w.Broadphase().aabbTest(Bt(center - r), Bt(center + r), collect);
    std::sort(out.begin(), out.end(),
              [](const Collider* a, const Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); });
}

Vector3 Physics::ClosestPoint(Vector3 point, const Collider& collider) {
    return collider.ClosestPoint(point);
}

bool Physics::CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction, RaycastHit& hit,
                          float maxDistance, uint32_t layerMask) {
    if (!PrepareRay(direction, maxDistance) || layerMask == 0 || !(radius > 0.0f)) return false;
    PhysicsWorld& w = World();
    w.SyncForQuery();
    const Vector3 mid = (point1 + point2) * 0.5f;
    // Bullet's capsule height runs between the centres of the two caps, which is the distance
    // between the points. The shape stands along Y, and the up vector passed to Sweep tilts it
    // onto the segment. For a sphere cast both points are equal and the height is 0.
    const btCapsuleShape shape(radius, Vector3::Distance(point1, point2));
    PhysicsWorld::SweepResult r;
    if (!w.Sweep(shape, mid, mid + direction * maxDistance, point2 - point1, nullptr, layerMask, r))
        return false;
    hit.Collider = r.Hit;
    hit.Point = r.Point;
    hit.Normal = r.Normal;
    // The sweep reports a fraction of its path: 0.25 of a cast of 8 units is a distance of 2.
    hit.Distance = r.Fraction * maxDistance;
    return true;
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    World().SetLayersCollide(a, b, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    // Layers outside 0..31 are reported as not ignored, in line with SetLayersCollide, which
    // refuses to change them.
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return !World().LayersCollide(a, b);
}

Vector3 Physics::Gravity() {
    return World().Gravity();
}

void Physics::SetGravity(Vector3 g) {
    World().SetGravity(g);
}

void Physics::SyncTransforms() {
    World().SyncAll();
}

} // namespace engine
