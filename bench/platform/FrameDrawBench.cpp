// The cost of drawing one frame of the demo scene at 720 x 1280 on the software renderer: the
// scene's triangles, sorted and filled, then the canvases with their text.
#include "DemoScene.h"

#include "bench/BenchReport.h"
#include "engine/platform/FrameDrawer.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UISystem.h"

#include <benchmark/benchmark.h>

namespace {

void DrawDemoFrame(benchmark::State& state) {
    engine::PlatformOptions options;
    options.Headless = true;
    engine::Platform platform(options);
    if (!platform.Start()) {
        state.SkipWithError("the platform did not start");
        return;
    }
    {
        engine::Engine engine;
        platform.Attach(engine);
        demo::BuildDemoScene();
        platform.Run(engine, 5);
        engine::UISystem::Instance().Refresh();
        auto& drawer = *engine.FindSystem<engine::FrameDrawer>();
        for (auto _ : state)
            drawer.DrawFrame();
        state.counters["triangles"] = static_cast<double>(drawer.LastTriangleCount());
        state.counters["graphics"] = drawer.LastGraphicCount();
        state.counters["frames_per_s"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    }
}
BENCHMARK(DrawDemoFrame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    const auto measured = bench::RunBenchmarks(argc, argv);
    bench::Report("platform_demo_frame_software", bench::TimeOf(measured, "DrawDemoFrame"), "ms");
    return 0;
}
