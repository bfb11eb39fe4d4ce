// Cost per ray of a vision cone's fan (61 rays of 8 units over 60 degrees) on a floor of 200 box walls
// and 30 capsules: the engine's raycast against Bullet's own btCollisionWorld::rayTest on the same
// world, and their ratio. The engine's must be at least 4 times cheaper.
#include "bench/BenchReport.h"
#include "engine/core/Random.h"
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
    Vector3 origin;
    std::vector<Vector3> directions;
};

// Walls on a 40 x 40 floor in a loose grid (corridors and rooms), capsule units scattered between.
void BuildFloor() {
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
        go->GetTransform().SetPosition({next() * 40 - 20, 1, next() * 40 - 20});
        go->GetTransform().SetEulerAngles({0, next() < 0.2f ? 45.0f : 0.0f, 0});
        box->SetSize(alongX ? Vector3(2 + next() * 4, 2, 0.3f) : Vector3(0.3f, 2, 2 + next() * 4));
    }
    for (int i = 0; i < 30; ++i) {
        GameObject* go = GameObject::Create("Unit");
        go->SetLayer(9);
        go->GetTransform().SetPosition({next() * 40 - 20, 1, next() * 40 - 20});
        auto* cap = go->AddComponent<CapsuleCollider>();
        cap->SetRadius(0.4f);
        cap->SetHeight(2);
    }
}

std::vector<Fan> MakeFans(int count) {
    std::vector<Fan> fans;
    for (int f = 0; f < count; ++f) {
        Fan fan;
        const float a = static_cast<float>(f) * 2.399f;
        fan.origin = {std::cos(a) * (f % 18), 1.2f, std::sin(a) * (f % 18)};
        const float yaw = static_cast<float>(f) * 37.0f;
        for (int i = 0; i < 61; ++i) {
            const float deg = yaw - 30.0f + static_cast<float>(i);
            fan.directions.push_back({std::sin(deg * Mathf::Deg2Rad), 0, std::cos(deg * Mathf::Deg2Rad)});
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

} // namespace

int main() {
    Engine engine;
    BuildFloor();
    engine.Step();
    PhysicsWorld& world = PhysicsWorld::Instance();
    btCollisionWorld& bullet = world.BulletWorld();
    const std::vector<Fan> fans = MakeFans(64);
    const uint32_t mask = (1u << 8) | (1u << 9);
    constexpr float Length = 8.0f;

    int engineHits = 0, bulletHits = 0;
    auto engineFan = [&](const Fan& fan) {
        for (const Vector3& d : fan.directions) {
            RaycastHit hit;
            engineHits += Physics::Raycast(fan.origin, d, hit, Length, mask);
        }
        return static_cast<int>(fan.directions.size());
    };
    auto bulletFan = [&](const Fan& fan) {
        const btVector3 from(fan.origin.x, fan.origin.y, fan.origin.z);
        for (const Vector3& d : fan.directions) {
            const btVector3 to = from + btVector3(d.x, d.y, d.z) * Length;
            btCollisionWorld::ClosestRayResultCallback cb(from, to);
            bullet.rayTest(from, to, cb);
            bulletHits += cb.hasHit();
        }
        return static_cast<int>(fan.directions.size());
    };

    // Warm up, then check that both see the same world.
    NanosPerRay(fans, 5, engineFan);
    NanosPerRay(fans, 5, bulletFan);
    engineHits = bulletHits = 0;
    NanosPerRay(fans, 1, engineFan);
    NanosPerRay(fans, 1, bulletFan);
    std::printf("hits per %zu rays: engine %d, bullet %d\n", fans.size() * 61, engineHits, bulletHits);

    const int rounds = 200;
    const double engineNs = NanosPerRay(fans, rounds, engineFan);
    const double bulletNs = NanosPerRay(fans, rounds, bulletFan);
    const double ratio = bulletNs / engineNs;
    bench::Report("raycast_engine_ns_per_ray", engineNs, "ns");
    bench::Report("raycast_bullet_ns_per_ray", bulletNs, "ns");
    return bench::Report("raycast_bullet_over_engine", ratio, "x", bench::Bound::AtLeast, 4) ? 0 : 1;
}
