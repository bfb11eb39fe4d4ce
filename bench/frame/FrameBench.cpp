// The whole frame of the densest floor (logic, physics, navigation, vision, tweens, interface) while the
// automatic player plays it, simulation only: the median and the 99th percentile over the measured
// frames, and the heap allocations of the steady frames. A won or lost floor is started again and its
// build frames are not measured. Exits non-zero when the median is above 1 ms or a steady frame
// allocates.
#include "bench/BenchReport.h"
#include "bench/DensestFloor.h"
#include "engine/scene/Engine.h"
#include "game/content/GameScene.h"
#include "game/data/GameDataManager.h"
#include "game/services/ServiceBackends.h"
#include "game/stage/GameMainManager.h"
#include "game/stage/MapUnit.h"
#include "tools/autoplayer/AutoPlayer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <new>
#include <vector>

namespace {

std::atomic<long> allocations{0};

constexpr int MeasuredFrames = 3000;
// Frames after a build before the floor counts as steady: the fade, the first routines, the caches.
constexpr int SettleFrames = 120;
constexpr double MedianLimitMs = 1.0;

} // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

int main() {
    const auto densest = bench::DensestFloor();
    if (!densest) {
        std::printf("no floor layout loaded\n");
        return 1;
    }
    const std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "bench_frame_data";
    std::filesystem::remove_all(dataDir);

    std::vector<double> ms;
    long steadyFrames = 0, steadyAllocations = 0, allocatingFrames = 0;
    {
        engine::Engine engine;
        engine.GetApplication().ScreenWidth = 720;
        engine.GetApplication().ScreenHeight = 1280;
        GameScene scene = GameScene::Build({dataDir, {}});
        GameDataManager& data = *scene.Data.Get();
        // The first stage and sub-stage that play the floor.
        int stage = 0, subStage = 0;
        const std::string code = fmt::format("F{}", densest->first);
        for (int s = 1; !stage; ++s) {
            const auto list = data.GetSubStageDataList(s);
            if (!list) break;
            for (size_t i = 0; i < list->size() && !stage; ++i)
                if ((*list)[i].Code == code) stage = s, subStage = static_cast<int>(i) + 1;
        }
        if (!stage) {
            std::printf("no stage plays F%d\n", densest->first);
            return 1;
        }
        data.SetCurrStage(stage);
        data.SetCurrSubStage(subStage);

        int sinceBuild = 0;
        AutoPlayer player(scene, [&] {
            const GameMainManager* main = scene.Main.Get();
            const bool playing = main && main->IsGamePlaying && scene.Map.Get()->CurrPlayer;
            sinceBuild = playing ? sinceBuild + 1 : 0;
            const long before = allocations.load(std::memory_order_relaxed);
            const auto start = std::chrono::steady_clock::now();
            engine.RunFrames(1);
            const double elapsed =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            if (sinceBuild > SettleFrames && static_cast<int>(ms.size()) < MeasuredFrames) {
                ms.push_back(elapsed);
                const long made = allocations.load(std::memory_order_relaxed) - before;
                ++steadyFrames;
                steadyAllocations += made;
                allocatingFrames += made > 0;
            }
        });
        while (static_cast<int>(ms.size()) < MeasuredFrames) {
            const auto outcome = player.PlayFloor(MeasuredFrames * 2);
            if (outcome == AutoPlayer::Outcome::TimedOut) break;
            // Played out: the same floor again.
            data.SetCurrStage(stage);
            data.SetCurrSubStage(subStage);
            scene.Main.Get()->OnSubStageStart();
            sinceBuild = 0;
        }
        ServiceBackends::Install({});
    }
    std::filesystem::remove_all(dataDir);
    if (ms.empty()) {
        std::printf("no steady frame was measured\n");
        return 1;
    }
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    const double p99 = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    std::printf("F%d: %zu frames measured, %ld of them allocating, %.1f allocations per steady frame\n",
                densest->first, ms.size(), allocatingFrames, double(steadyAllocations) / double(steadyFrames));
    bool pass = bench::Report("frame_median_densest", median, "ms", bench::Bound::AtMost, MedianLimitMs);
    pass = bench::Report("frame_p99_densest", p99, "ms") && pass;
    pass = bench::Report("frame_allocating_frames", double(allocatingFrames), "frames", bench::Bound::Exactly, 0) &&
           pass;
    return pass ? 0 : 1;
}
