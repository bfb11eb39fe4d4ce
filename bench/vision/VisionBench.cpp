// The vision cones of a crowded floor: 20 enemies watching with cones of 60 degrees and length 8,
// walking and turning among walls, doors, barrels, props and glass, every cone re-cast each frame.
// The figure is the cost of all cone updates of one frame (the median frame over five rounds; each
// round's median is shown too, as the machine is shared); it must stay within 0.25 ms. Every ray's end is also
// checked against a single physics ray.
#include "bench/BenchReport.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "game/core/GameConst.h"
#include "game/enemies/BaseEnemyUnit.h"
#include "game/enemies/BaseVisionCone.h"
#include "game/stage/ResourceManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

using engine::Vector3;

constexpr int EnemyCount = 20;
constexpr float ViewAngle = 60.0f;
constexpr float ViewLength = 8.0f;
constexpr double LimitMs = 0.25;

struct Watcher : BaseEnemyUnit {
    void Watch() { CurrState = EnemyState::Patrol; }
};

class Lcg {
public:
    float Next() {
        seed_ = seed_ * 1664525u + 1013904223u;
        return static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
    }

private:
    uint32_t seed_ = 2024;
};

void Box(const char* layer, Vector3 center, Vector3 size, float yaw = 0.0f) {
    engine::GameObject* go = engine::GameObject::Create(layer);
    go->SetLayer(engine::LayerMask::NameToLayer(layer));
    auto* box = go->AddComponent<engine::BoxCollider>();
    go->GetTransform().SetPosition(center);
    go->GetTransform().SetEulerAngles({0, yaw, 0});
    box->SetSize(size);
}

// A 40 x 40 floor: an outer wall, rooms on a 6-unit grid with doorways, and props, barrels, crash
// props, glass panes and doors scattered in them.
void BuildDenseFloor() {
    const char* names[] = {"Ground",    "Wall",  "ButtonDoor", "FinishDoor", "BombBarrel",
                           "CrashProp", "Glass", "EnemyUnit",  "PlayerUnit"};
    int layer = 8;
    for (const char* name : names)
        engine::LayerMask::SetLayerName(layer++, name);

    Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
    for (float s : {-20.0f, 20.0f}) {
        Box("Wall", {s, 1, 0}, {0.4f, 2, 40});
        Box("Wall", {0, 1, s}, {40, 2, 0.4f});
    }
    // Room walls along both axes, each cut by a 2-unit doorway.
    for (float line = -14; line <= 14; line += 6)
        for (float cell = -20; cell < 20; cell += 6) {
            Box("Wall", {cell + 2, 1, line}, {4, 2, 0.3f});
            Box("Wall", {line, 1, cell + 2}, {0.3f, 2, 4});
        }
    Lcg rng;
    auto spot = [&rng] { return Vector3(rng.Next() * 38 - 19, 0, rng.Next() * 38 - 19); };
    for (int i = 0; i < 60; ++i) {
        const Vector3 p = spot();
        Box("CrashProp", {p.x, 0.5f, p.z}, {0.8f, 1, 0.8f}, rng.Next() * 90);
    }
    for (int i = 0; i < 20; ++i) {
        const Vector3 p = spot();
        Box("BombBarrel", {p.x, 0.6f, p.z}, {0.7f, 1.2f, 0.7f});
    }
    for (int i = 0; i < 20; ++i) {
        const Vector3 p = spot();
        Box("Glass", {p.x, 1, p.z}, {2, 2, 0.1f}, rng.Next() < 0.5f ? 0.0f : 90.0f);
    }
    for (int i = 0; i < 8; ++i) {
        const Vector3 p = spot();
        Box("ButtonDoor", {p.x, 1, p.z}, {2, 2, 0.3f}, rng.Next() < 0.5f ? 0.0f : 90.0f);
    }
    Box("FinishDoor", {0, 1, 19.5f}, {3, 2, 0.5f});
}

struct Enemy {
    Watcher* Unit = nullptr;
    BaseVisionCone* Cone = nullptr;
    Vector3 Home;
    float Phase = 0.0f;
};

std::vector<Enemy> PlaceEnemies() {
    std::vector<Enemy> enemies;
    Lcg rng;
    for (int i = 0; i < EnemyCount; ++i) {
        Enemy e;
        engine::GameObject* body = engine::GameObject::Create("Enemy");
        body->SetLayer(engine::LayerMask::NameToLayer("EnemyUnit"));
        e.Home = {rng.Next() * 30 - 15, 0, rng.Next() * 30 - 15};
        e.Phase = rng.Next() * 6.28f;
        body->GetTransform().SetPosition(e.Home);
        auto* capsule = body->AddComponent<engine::CapsuleCollider>();
        capsule->SetRadius(0.4f);
        capsule->SetHeight(1.8f);
        e.Unit = body->AddComponent<Watcher>();
        e.Unit->Watch();
        engine::GameObject* coneObject = engine::GameObject::Create("VisionCone");
        coneObject->GetTransform().SetParent(&body->GetTransform(), false);
        e.Cone = coneObject->AddComponent<BaseVisionCone>();
        e.Cone->Init(e.Unit, ViewAngle, ViewLength);
        enemies.push_back(e);
    }
    return enemies;
}

// Each enemy walks a small circle round its post, turning as it goes.
void MoveEnemies(std::vector<Enemy>& enemies, int frame) {
    for (Enemy& e : enemies) {
        const float a = e.Phase + static_cast<float>(frame) * 0.02f;
        engine::Transform& t = e.Unit->GetTransform();
        t.SetPosition(e.Home + Vector3(std::cos(a), 0, std::sin(a)) * 1.5f);
        t.SetEulerAngles({0, -a * engine::Mathf::Rad2Deg, 0});
    }
}

// Rays of the last frame whose end differs from a single physics ray cast along them.
int CountMismatchedRays(const std::vector<Enemy>& enemies) {
    const std::uint32_t mask = GameConst::GetObstacleLayerMask(false);
    int mismatches = 0;
    for (const Enemy& e : enemies) {
        const engine::Transform& t = e.Cone->GetTransform();
        const auto& vertices = e.Cone->GetComponent<engine::MeshFilter>()->GetMesh()->Vertices();
        for (size_t i = 1; i < vertices.size(); ++i) {
            const Vector3 direction = t.TransformDirection(vertices[i].Normalized());
            engine::RaycastHit hit;
            const float expected = engine::Physics::Raycast(t.Position(), direction, hit, ViewLength, mask)
                                       ? hit.Distance
                                       : ViewLength;
            mismatches += std::fabs(vertices[i].Magnitude() - expected) > 1e-4f;
        }
    }
    return mismatches;
}

} // namespace

int main() {
    engine::Engine engine;
    auto* resources = engine::GameObject::Create("ResourceManager")->AddComponent<ResourceManager>();
    resources->ResPrefabBundle.MatVisionWhite = engine::Material::Create("VisionWhite");
    resources->ResPrefabBundle.MatVisionRed = engine::Material::Create("VisionRed");
    BuildDenseFloor();
    std::vector<Enemy> enemies = PlaceEnemies();
    engine.Step();

    // Rounds of frames; the figure is the median of all their frames.
    constexpr int Warmup = 120, Rounds = 5, FramesPerRound = 500;
    int frame = 0;
    for (; frame < Warmup; ++frame) {
        MoveEnemies(enemies, frame);
        for (Enemy& e : enemies)
            e.Cone->UpdateConeMesh();
    }
    std::vector<double> allMs;
    std::printf("median cone update per frame by round:");
    for (int round = 0; round < Rounds; ++round) {
        std::vector<double> frameMs;
        for (int i = 0; i < FramesPerRound; ++i, ++frame) {
            MoveEnemies(enemies, frame);
            const auto t0 = std::chrono::steady_clock::now();
            for (Enemy& e : enemies)
                e.Cone->UpdateConeMesh();
            const auto t1 = std::chrono::steady_clock::now();
            frameMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        }
        allMs.insert(allMs.end(), frameMs.begin(), frameMs.end());
        std::nth_element(frameMs.begin(), frameMs.begin() + FramesPerRound / 2, frameMs.end());
        std::printf(" %.4f", frameMs[FramesPerRound / 2]);
    }
    std::printf(" ms\n");
    std::nth_element(allMs.begin(), allMs.begin() + static_cast<std::ptrdiff_t>(allMs.size() / 2), allMs.end());
    const double median = allMs[allMs.size() / 2];

    int raysPerFrame = 0;
    for (const Enemy& e : enemies)
        raysPerFrame += e.Cone->GetComponent<engine::MeshFilter>()->GetMesh()->VertexCount() - 1;
    const int mismatches = CountMismatchedRays(enemies);
    std::printf("%d cones, %d rays per frame\n", EnemyCount, raysPerFrame);
    bench::Report("vision_rays_per_frame", raysPerFrame, "rays");
    bool pass = bench::Report("vision_rays_unlike_physics", mismatches, "rays", bench::Bound::Exactly, 0);
    pass = bench::Report("vision_cone_update", median, "ms", bench::Bound::AtMost, LimitMs) && pass;
    return pass ? 0 : 1;
}
