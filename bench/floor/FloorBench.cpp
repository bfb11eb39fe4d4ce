// Building the densest floor layout with the game's own templates, every step at once, the navigation
// scan included: the median of repeated builds in one run. Exits non-zero above the limit.
#include "bench/BenchReport.h"
#include "bench/DensestFloor.h"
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

} // namespace

int main() {
    engine::Engine engine;
    GameLayers::Register();
    auto* map = engine::GameObject::Create("Map")->AddComponent<MapUnit>();
    map->TransStartPoint = &engine::GameObject::Create("StartPoint")->GetTransform();
    auto* resources = engine::GameObject::Create("Resources")->AddComponent<ResourceManager>();
    resources->ResPrefabBundle = ContentBundles::MakePrefabBundle();

    const auto found = bench::DensestFloor();
    if (!found) {
        std::printf("no floor layout loaded\n");
        return 1;
    }
    const int densest = found->first;
    const FloorConfigData* layout = &found->second;

    for (int i = 0; i < WarmBuilds; ++i)
        map->SyncInit(layout, nullptr);
    std::vector<double> ms;
    for (int i = 0; i < MeasuredBuilds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        map->SyncInit(layout, nullptr);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        engine.Step(); // the replaced agent and the effects settle as between floors
    }
    std::sort(ms.begin(), ms.end());
    std::printf("F%d: %zu records, %zu enemies; builds %.2f to %.2f ms\n", densest, bench::RecordCount(*layout),
                map->CurrEnemyUnitList.size(), ms.front(), ms.back());
    const bool pass = bench::Report("floor_build_densest", ms[ms.size() / 2], "ms", bench::Bound::AtMost,
                                    MillisecondsLimit);
    return pass ? 0 : 1;
}
