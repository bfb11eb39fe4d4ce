// The cost of drawing one frame of the game scene (floor 1 built, the camera on the agent) at 720 x 1280
// on the software renderer: the scene's triangles, sorted and filled, then the canvases with their text.
#include "bench/BenchReport.h"
#include "engine/platform/FrameDrawer.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Engine.h"
#include "engine/store/DataFolder.h"
#include "engine/ui/UISystem.h"
#include "game/content/GameScene.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

void DrawGameFrame(benchmark::State& state) {
    engine::PlatformOptions options;
    options.Headless = true;
    engine::Platform platform(options);
    if (!platform.Start()) {
        state.SkipWithError("the platform did not start");
        return;
    }
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("stealth-draw-bench-" + std::to_string(::getpid()));
    {
        engine::Engine engine;
        platform.Attach(engine);
        engine::DataFolder::Instance().SetPath(folder);
        GameScene::Build({folder, {}});
        platform.Run(engine, 90);
        engine::UISystem::Instance().Refresh();
        auto& drawer = *engine.FindSystem<engine::FrameDrawer>();
        for (auto _ : state)
            drawer.DrawFrame();
        state.counters["triangles"] = static_cast<double>(drawer.LastTriangleCount());
        state.counters["graphics"] = drawer.LastGraphicCount();
        state.counters["frames_per_s"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(DrawGameFrame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    const auto measured = bench::RunBenchmarks(argc, argv);
    bench::Report("platform_game_frame_software", bench::TimeOf(measured, "DrawGameFrame"), "ms");
    return 0;
}
