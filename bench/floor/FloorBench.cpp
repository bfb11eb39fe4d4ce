// Building the densest floor layout in the game's own scene (its templates, its game data and interface),
// every step at once, the navigation scan included: the median of repeated builds in one run. Exits
// non-zero above the limit.
#include "bench/BenchReport.h"
#include "bench/DensestFloor.h"
#include "engine/scene/Engine.h"
#include "game/content/GameScene.h"
#include "game/data/GameDataManager.h"
#include "game/services/ServiceBackends.h"
#include "game/stage/FloorLayoutLoader.h"
#include "game/stage/MapUnit.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

constexpr int WarmBuilds = 2;
constexpr int MeasuredBuilds = 25;
constexpr double MillisecondsLimit = 50.0;

} // namespace

int main() {
    const auto found = bench::DensestFloor();
    if (!found) {
        std::printf("no floor layout loaded\n");
        return 1;
    }
    const int densest = found->first;
    const FloorConfigData* layout = &found->second;
    const std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "bench_floor_data";
    std::filesystem::remove_all(dataDir);

    std::vector<double> ms;
    size_t enemies = 0;
    {
        engine::Engine engine;
        engine.GetApplication().ScreenWidth = 720;
        engine.GetApplication().ScreenHeight = 1280;
        GameScene scene = GameScene::Build({dataDir, {}});
        engine.RunFrames(2); // the scene's own start, so that the builds below are the only work
        MapUnit* map = scene.Map.Get();
        const auto* stage = scene.Data.Get()->GetStageData(1);
        for (int i = 0; i < WarmBuilds; ++i)
            map->SyncInit(layout, stage);
        for (int i = 0; i < MeasuredBuilds; ++i) {
            const auto start = std::chrono::steady_clock::now();
            map->SyncInit(layout, stage);
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            engine.Step(); // the replaced agent and the effects settle as between floors
        }
        enemies = map->CurrEnemyUnitList.size();
        ServiceBackends::Install({});
    }
    std::filesystem::remove_all(dataDir);
    std::sort(ms.begin(), ms.end());
    std::printf("F%d: %zu records, %zu enemies; builds %.2f to %.2f ms\n", densest, bench::RecordCount(*layout),
                enemies, ms.front(), ms.back());
    const bool pass = bench::Report("floor_build_densest", ms[ms.size() / 2], "ms", bench::Bound::AtMost,
                                    MillisecondsLimit);
    return pass ? 0 : 1;
}
