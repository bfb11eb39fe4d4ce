// Cost per ray of a vision cone's fan (61 rays of 8 units over 60 degrees) on a floor of 200 box walls
// and 30 capsules: the engine's raycast against Bullet's own btCollisionWorld::rayTest on the same
// world, and their ratio. The engine's must be at least 10 times cheaper.
//
// Both answers are first checked ray by ray (collider and distance) against exact ones worked out from
// the shapes as built. The engine's must match on every ray that starts outside all colliders. Rays
// that start inside one are counted apart: the engine passes over the collider a ray starts in, which
// Bullet does not.
#include "bench/BenchReport.h"
#include "bench/physics/RayReference.h"
#include "engine/core/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

using namespace engine;

struct Fan {
    Vector3 Origin;
    std::vector<Vector3> Directions;
};

rayref::Vec ToRef(Vector3 v) {
    return {v.x, v.y, v.z};
}

// Walls on a 40 x 40 floor in a loose grid (corridors and rooms), capsule units scattered between; the
// exact shapes of what was built.
std::vector<rayref::Shape> BuildFloor() {
    std::vector<rayref::Shape> shapes;
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < 200; ++i) {
        GameObject* go = GameObject::Create("Wall");
        go->SetLayer(8);
        const bool alongX = i % 2 == 0;
        // As the wall pool does: the collider comes with the object, the placement just after.
        auto* box = go->AddComponent<BoxCollider>();
        Transform& t = go->GetTransform();
        t.SetPosition({next() * 40 - 20, 1, next() * 40 - 20});
        t.SetEulerAngles({0, next() < 0.2f ? 45.0f : 0.0f, 0});
        box->SetSize(alongX ? Vector3(2 + next() * 4, 2, 0.3f) : Vector3(0.3f, 2, 2 + next() * 4));
        const Vector3 size = box->Size();
        shapes.push_back({box,
                          true,
                          {ToRef(t.Position()),
                           {ToRef(t.Right()), ToRef(t.Up()), ToRef(t.Forward())},
                           {size.x / 2.0, size.y / 2.0, size.z / 2.0}},
                          {}});
    }
    for (int i = 0; i < 30; ++i) {
        GameObject* go = GameObject::Create("Unit");
        go->SetLayer(9);
        Transform& t = go->GetTransform();
        t.SetPosition({next() * 40 - 20, 1, next() * 40 - 20});
        auto* cap = go->AddComponent<CapsuleCollider>();
        cap->SetRadius(0.4f);
        cap->SetHeight(2);
        const double half = cap->Height() / 2.0 - cap->Radius();
        const rayref::Vec centre = ToRef(t.Position()), up = ToRef(t.Up());
        shapes.push_back({cap, false, {}, {centre - up * half, centre + up * half, cap->Radius()}});
    }
    return shapes;
}

std::vector<Fan> MakeFans(int count) {
    std::vector<Fan> fans;
    for (int f = 0; f < count; ++f) {
        Fan fan;
        const float a = static_cast<float>(f) * 2.399f;
        fan.Origin = {std::cos(a) * (f % 18), 1.2f, std::sin(a) * (f % 18)};
        const float yaw = static_cast<float>(f) * 37.0f;
        for (int i = 0; i < 61; ++i) {
            const float deg = yaw - 30.0f + static_cast<float>(i);
            fan.Directions.push_back({std::sin(deg * Mathf::Deg2Rad), 0, std::cos(deg * Mathf::Deg2Rad)});
        }
        fans.push_back(std::move(fan));
    }
    return fans;
}

template <typename F> double NanosPerRay(const std::vector<Fan>& fans, int rounds, F&& castAll) {
    const auto t0 = std::chrono::steady_clock::now();
    int rays = 0;
    for (int r = 0; r < rounds; ++r)
        for (const Fan& fan : fans)
            rays += castAll(fan);
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::nano>(t1 - t0).count() / rays;
}

// How one caster's answers compare with the exact ones.
struct Agreement {
    int Outside = 0, OutsideAgreed = 0;
    int DistanceOnly = 0;  // of the rest: the right collider, the distance beyond the tolerance
    double WorstError = 0; // distance, over agreed answers that hit
    int Inside = 0, InsideAgreed = 0;
    void Add(const rayref::RayTruth& truth, const rayref::Answer& answer) {
        const bool agreed = truth.Agrees(answer);
        if (truth.StartsInside()) {
            ++Inside;
            InsideAgreed += agreed;
            return;
        }
        ++Outside;
        OutsideAgreed += agreed;
        const double error = truth.DistanceError(answer);
        if (agreed && answer.Key) WorstError = std::fmax(WorstError, error);
        if (!agreed && !std::isnan(error)) ++DistanceOnly;
    }
    void Print(const char* who) const {
        std::printf(
            "%-7s agrees on %d of %d rays starting outside every collider (worst distance error %.2g; "
            "%d more name the right collider at a distance off by over %g), and on %d of %d "
            "starting inside one\n",
            who, OutsideAgreed, Outside, WorstError, DistanceOnly, rayref::RayTruth::Tolerance, InsideAgreed,
            Inside);
    }
};

} // namespace

int main() {
    Engine engine;
    const std::vector<rayref::Shape> shapes = BuildFloor();
    engine.Step();
    PhysicsWorld& world = PhysicsWorld::Instance();
    btCollisionWorld& bullet = world.BulletWorld();
    const std::vector<Fan> fans = MakeFans(64);
    const uint32_t mask = (1u << 8) | (1u << 9);
    constexpr float Length = 8.0f;

    auto engineRay = [&](Vector3 origin, Vector3 d) {
        RaycastHit hit;
        if (!Physics::Raycast(origin, d, hit, Length, mask)) return rayref::Answer{};
        return rayref::Answer{hit.Collider, hit.Distance};
    };
    auto bulletRay = [&](Vector3 origin, Vector3 d) {
        const btVector3 from(origin.x, origin.y, origin.z);
        const btVector3 to = from + btVector3(d.x, d.y, d.z) * Length;
        btCollisionWorld::ClosestRayResultCallback cb(from, to);
        bullet.rayTest(from, to, cb);
        if (!cb.hasHit()) return rayref::Answer{};
        return rayref::Answer{cb.m_collisionObject->getUserPointer(),
                              static_cast<double>(cb.m_closestHitFraction) * Length};
    };

    Agreement engineAgrees, bulletAgrees;
    for (const Fan& fan : fans)
        for (const Vector3& d : fan.Directions) {
            const rayref::RayTruth truth(shapes, ToRef(fan.Origin), ToRef(d), Length);
            engineAgrees.Add(truth, engineRay(fan.Origin, d));
            bulletAgrees.Add(truth, bulletRay(fan.Origin, d));
        }
    engineAgrees.Print("engine");
    bulletAgrees.Print("Bullet");

    int sink = 0;
    auto engineFan = [&](const Fan& fan) {
        for (const Vector3& d : fan.Directions)
            sink += engineRay(fan.Origin, d).Key != nullptr;
        return static_cast<int>(fan.Directions.size());
    };
    auto bulletFan = [&](const Fan& fan) {
        for (const Vector3& d : fan.Directions)
            sink += bulletRay(fan.Origin, d).Key != nullptr;
        return static_cast<int>(fan.Directions.size());
    };
    NanosPerRay(fans, 5, engineFan); // warm up
    NanosPerRay(fans, 5, bulletFan);
    const int rounds = 200;
    const double engineNs = NanosPerRay(fans, rounds, engineFan);
    const double bulletNs = NanosPerRay(fans, rounds, bulletFan);
    std::printf("hits counted while timing: %d\n", sink);

    bool ok =
        bench::Report("raycast_engine_disagreements_outside",
                      engineAgrees.Outside - engineAgrees.OutsideAgreed, "rays", bench::Bound::Exactly, 0);
    bench::Report("raycast_bullet_disagreements_outside", bulletAgrees.Outside - bulletAgrees.OutsideAgreed,
                  "rays");
    bench::Report("raycast_rays_starting_inside", engineAgrees.Inside, "rays");
    bench::Report("raycast_engine_disagreements_inside", engineAgrees.Inside - engineAgrees.InsideAgreed,
                  "rays");
    bench::Report("raycast_bullet_disagreements_inside", bulletAgrees.Inside - bulletAgrees.InsideAgreed,
                  "rays");
    bench::Report("raycast_engine_ns_per_ray", engineNs, "ns");
    bench::Report("raycast_bullet_ns_per_ray", bulletNs, "ns");
    ok &= bench::Report("raycast_bullet_over_engine", bulletNs / engineNs, "x", bench::Bound::AtLeast, 10);
    return ok ? 0 : 1;
}
