// Building the densest floor layout with the game's own templates, every step at once, the navigation
// scan included: the median of repeated builds in one run. Exits non-zero above the limit.
#include "bench/BenchReport.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/content/ContentBundles.h"
#include "game/content/GameLayers.h"
#include "game/stage/FloorLayoutLoader.h"
#include "game/stage/MapUnit.h"
#include "game/stage/ResourceManager.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int WarmBuilds = 2;
constexpr int MeasuredBuilds = 25;
constexpr double MillisecondsLimit = 100.0;

size_t RecordCount(const FloorConfigData& f) {
    return f.GroundDataList.size() + f.WallDataList.size() + f.GlassDataList.size() +
           f.ButtonDoorDataList.size() + f.DoorButtonDataList.size() + f.ElecTrapDataList.size() +
           f.LaserTrapDataList.size() + f.CrashPropDataList.size() + f.DropGoldDataList.size() +
           f.BombBarrelDataList.size() + f.BuzzerDataList.size() + f.SecureCamDataList.size() +
           f.TurretDataList.size() + f.EnemyDataList.size() + f.LightDataList.size() + f.PropDataList.size() +
           (f.HasBoss() ? 1 : 0) + (f.HasFinishDoor() ? 1 : 0);
}

} // namespace

int main() {
    engine::Engine engine;
    GameLayers::Register();
    auto* map = engine::GameObject::Create("Map")->AddComponent<MapUnit>();
    map->TransStartPoint = &engine::GameObject::Create("StartPoint")->GetTransform();
    auto* resources = engine::GameObject::Create("Resources")->AddComponent<ResourceManager>();
    resources->ResPrefabBundle = ContentBundles::MakePrefabBundle();

    int densest = 0;
    std::optional<FloorConfigData> layout;
    const auto floors = FloorLayoutLoader::LoadAll(FloorLayoutLoader::DefaultFolder());
    for (size_t i = 0; i < floors.size(); ++i)
        if (floors[i] && (!layout || RecordCount(*floors[i]) > RecordCount(*layout))) {
            layout = floors[i];
            densest = static_cast<int>(i) + 1;
        }
    if (!layout) {
        std::printf("no floor layout loaded\n");
        return 1;
    }

    for (int i = 0; i < WarmBuilds; ++i)
        map->SyncInit(&*layout, nullptr);
    std::vector<double> ms;
    for (int i = 0; i < MeasuredBuilds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        map->SyncInit(&*layout, nullptr);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        engine.Step(); // the replaced agent and the effects settle as between floors
    }
    std::sort(ms.begin(), ms.end());
    std::printf("F%d: %zu records, %zu enemies; builds %.2f to %.2f ms\n", densest, RecordCount(*layout),
                map->CurrEnemyUnitList.size(), ms.front(), ms.back());
    const bool pass = bench::Report("floor_build_densest", ms[ms.size() / 2], "ms", bench::Bound::AtMost,
                                    MillisecondsLimit);
    return pass ? 0 : 1;
}
