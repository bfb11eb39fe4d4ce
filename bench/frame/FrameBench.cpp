// The whole frame of the densest floor (logic, physics, navigation, vision, tweens, interface) while the
// automatic player plays it, simulation only: the median and the 99th percentile over the measured
// frames, and the heap allocations of the steady frames (operator new in every form, malloc, calloc,
// realloc and the aligned allocations). The floor is measured as laid out and with its enemies doubled
// three times, each copy a little beside its original. A won or lost floor is started again and its
// build frames are not measured. Exits non-zero when the median is above 1 ms as laid out or 0.3 ms with
// eight times the enemies, or when a steady frame allocates. BENCH_FRAME_TRACE=1 prints where the first
// allocations of steady frames came from; BENCH_FRAME_TIMES=n measures only n times the enemies.
#include "bench/BenchReport.h"
#include "bench/DensestFloor.h"
#include "engine/scene/Engine.h"
#include "game/content/GameScene.h"
#include "game/data/GameDataManager.h"
#include "game/services/ServiceBackends.h"
#include "game/stage/FloorConfig.h"
#include "game/stage/GameMainManager.h"
#include "game/stage/MapUnit.h"
#include "game/stage/ResourceManager.h"
#include "tools/autoplayer/AutoPlayer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <execinfo.h>
#include <filesystem>
#include <fmt/format.h>
#include <new>
#include <unistd.h>
#include <vector>

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* p);
}

namespace {

std::atomic<long> allocations{0};
// Backtraces of allocations in measured frames, when asked for.
bool tracing = false;
std::atomic<bool> inMeasuredFrame{false};
constexpr int MaxTraces = 4000;
void* traces[MaxTraces][24];
int traceDepth[MaxTraces];
std::atomic<int> traceCount{0};

void Count() {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (!tracing || !inMeasuredFrame.load(std::memory_order_relaxed)) return;
    const int slot = traceCount.fetch_add(1);
    if (slot < MaxTraces) traceDepth[slot] = ::backtrace(traces[slot], 24);
}

void* Allocate(std::size_t size) {
    Count();
    if (void* p = __libc_malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    Count();
    if (void* p = __libc_memalign(static_cast<size_t>(alignment), size ? size : 1)) return p;
    throw std::bad_alloc();
}

constexpr int MeasuredFrames = 3000;
// Frames after a build before the floor counts as steady: the fade, the first routines, the caches.
constexpr int SettleFrames = 120;
constexpr double MedianLimitMs = 1.0;
constexpr double EightTimesLimitMs = 0.3;

} // namespace

extern "C" {
void* malloc(size_t size) {
    Count();
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
    Count();
    return __libc_calloc(count, size);
}
void* realloc(void* p, size_t size) {
    Count();
    return __libc_realloc(p, size);
}
void free(void* p) {
    __libc_free(p);
}
void* aligned_alloc(size_t alignment, size_t size) {
    Count();
    return __libc_memalign(alignment, size);
}
void* memalign(size_t alignment, size_t size) {
    Count();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, size_t alignment, size_t size) {
    Count();
    *out = __libc_memalign(alignment, size);
    return *out ? 0 : ENOMEM;
}
}

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return malloc(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return malloc(size); }
void* operator new(std::size_t size, std::align_val_t a) { return AllocateAligned(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return AllocateAligned(size, a); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return memalign(static_cast<size_t>(a), size);
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return memalign(static_cast<size_t>(a), size);
}
void operator delete(void* p) noexcept { __libc_free(p); }
void operator delete[](void* p) noexcept { __libc_free(p); }
void operator delete(void* p, std::size_t) noexcept { __libc_free(p); }
void operator delete[](void* p, std::size_t) noexcept { __libc_free(p); }
void operator delete(void* p, std::align_val_t) noexcept { __libc_free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { __libc_free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { __libc_free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { __libc_free(p); }

namespace {

struct Figures {
    double Median = NAN;
    double P99 = NAN;
    double AllocationsPerFrame = NAN;
    long AllocatingFrames = 0;
    size_t Frames = 0;
};

// Adds `times` - 1 copies of every enemy of the layout, each moved a little aside on the floor plane.
void MultiplyEnemies(FloorConfigData& layout, int times) {
    const auto originals = layout.EnemyDataList;
    for (int copy = 1; copy < times; ++copy) {
        const float angle = 2.399963f * static_cast<float>(copy); // golden angle: copies spread apart
        const float reach = 0.45f * std::sqrt(static_cast<float>(copy));
        const engine::Vector3 offset(std::cos(angle) * reach, 0, std::sin(angle) * reach);
        for (EnemyData enemy : originals) {
            enemy.EnemyPatrolStartPos += offset;
            enemy.EnemyPatrolDestPos += offset;
            layout.EnemyDataList.push_back(enemy);
        }
    }
}

std::optional<Figures> Measure(int floor, int times) {
    const std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "bench_frame_data";
    std::filesystem::remove_all(dataDir);
    std::vector<double> ms;
    ms.reserve(MeasuredFrames);
    long steadyFrames = 0, steadyAllocations = 0, allocatingFrames = 0;
    {
        engine::Engine engine;
        engine.GetApplication().ScreenWidth = 720;
        engine.GetApplication().ScreenHeight = 1280;
        GameScene scene = GameScene::Build({dataDir, {}});
        GameDataManager& data = *scene.Data.Get();
        FloorConfig* config = ResourceManager::Instance()->GetLoadedFloorConfigData(floor);
        if (!config) return std::nullopt;
        MultiplyEnemies(config->ConfigData, times);
        // The first stage and sub-stage that play the floor.
        int stage = 0, subStage = 0;
        const std::string code = fmt::format("F{}", floor);
        for (int s = 1; !stage; ++s) {
            const auto list = data.GetSubStageDataList(s);
            if (!list) break;
            for (size_t i = 0; i < list->size() && !stage; ++i)
                if ((*list)[i].Code == code) stage = s, subStage = static_cast<int>(i) + 1;
        }
        if (!stage) return std::nullopt;
        data.SetCurrStage(stage);
        data.SetCurrSubStage(subStage);

        int sinceBuild = 0;
        AutoPlayer player(scene, [&] {
            const GameMainManager* main = scene.Main.Get();
            const bool playing = main && main->IsGamePlaying && scene.Map.Get()->CurrPlayer;
            sinceBuild = playing ? sinceBuild + 1 : 0;
            const bool measured = sinceBuild > SettleFrames && static_cast<int>(ms.size()) < MeasuredFrames;
            inMeasuredFrame = measured;
            const long before = allocations.load(std::memory_order_relaxed);
            const auto start = std::chrono::steady_clock::now();
            engine.RunFrames(1);
            const double elapsed =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            inMeasuredFrame = false;
            if (measured) {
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
    if (ms.empty()) return std::nullopt;
    std::sort(ms.begin(), ms.end());
    Figures f;
    f.Median = ms[ms.size() / 2];
    f.P99 = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    f.AllocationsPerFrame = double(steadyAllocations) / double(steadyFrames);
    f.AllocatingFrames = allocatingFrames;
    f.Frames = ms.size();
    return f;
}

} // namespace

int main() {
    tracing = std::getenv("BENCH_FRAME_TRACE") != nullptr;
    if (tracing) {
        void* warm[2];
        ::backtrace(warm, 2); // loads the unwinder before anything is measured
    }
    const auto densest = bench::DensestFloor();
    if (!densest) {
        std::printf("no floor layout loaded\n");
        return 1;
    }
    const int floor = densest->first;
    bool pass = true;
    double first = NAN;
    std::vector<int> sizes = tracing ? std::vector<int>{1} : std::vector<int>{1, 2, 4, 8};
    if (const char* only = std::getenv("BENCH_FRAME_TIMES")) sizes = {std::max(1, std::atoi(only))};
    for (const int times : sizes) {
        const auto f = Measure(floor, times);
        if (!f) {
            std::printf("F%d with %dx its enemies: no steady frame was measured\n", floor, times);
            return 1;
        }
        std::printf("F%d with %dx its enemies: %zu frames measured, %ld of them allocating, %.2f allocations "
                    "per steady frame\n",
                    floor, times, f->Frames, f->AllocatingFrames, f->AllocationsPerFrame);
        const std::string suffix = times == 1 ? "densest" : fmt::format("densest_{}x", times);
        const bench::Bound bound = times == 1 || times == 8 ? bench::Bound::AtMost : bench::Bound::None;
        pass = bench::Report("frame_median_" + suffix, f->Median, "ms", bound,
                             times == 1 ? MedianLimitMs : EightTimesLimitMs) &&
               pass;
        pass = bench::Report("frame_p99_" + suffix, f->P99, "ms") && pass;
        pass = bench::Report("frame_allocations_per_frame_" + suffix, f->AllocationsPerFrame, "allocs",
                             bench::Bound::Exactly, 0) &&
               pass;
        if (times == 1) first = f->Median;
        // Linear growth costs at most `times` times the laid-out frame.
        if (times > 1 && !std::isnan(first))
            pass = bench::Report("frame_growth_" + std::to_string(times) + "x", f->Median / first, "ratio",
                                 bench::Bound::AtMost, times) &&
                   pass;
    }
    if (tracing) {
        // One backtrace per distinct place, with how often it allocated.
        const int n = std::min(traceCount.load(), MaxTraces);
        std::vector<int> shown;
        for (int i = 0; i < n; ++i) {
            const auto same = [&](int j) {
                return traceDepth[i] == traceDepth[j] &&
                       std::memcmp(traces[i], traces[j], sizeof(void*) * static_cast<size_t>(traceDepth[i])) == 0;
            };
            if (std::any_of(shown.begin(), shown.end(), same)) continue;
            shown.push_back(i);
            std::printf("-- %ld allocation(s) in steady frames from:\n",
                        static_cast<long>(std::count_if(traces, traces + n, [&](void* const(&t)[24]) {
                            return same(static_cast<int>(&t - traces));
                        })));
            std::fflush(stdout);
            ::backtrace_symbols_fd(traces[i], traceDepth[i], STDOUT_FILENO);
        }
    }
    return pass ? 0 : 1;
}
