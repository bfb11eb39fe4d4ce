// The cost of drawing one frame of the densest floor at 720 x 1280, a few seconds into play with the
// automatic player: the scene's triangles, sorted and filled, then the canvases with their text. Drawn
// offscreen on the software renderer (what headless runs and screenshots use) and, when a display is
// there, into the window's frame on its accelerated renderer, until the renderer has finished it (one
// pixel read back); limits 8 ms and 4 ms. Shown: the same frame drawn and then shown in the window,
// which adds the display's own cost (under Xvfb, copying the picture to the X server).
#include "bench/BenchReport.h"
#include "bench/DensestFloor.h"
#include "engine/platform/FrameDrawer.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Engine.h"
#include "engine/store/DataFolder.h"
#include "game/content/GameScene.h"
#include "game/data/GameDataManager.h"
#include "game/services/ServiceBackends.h"
#include "game/stage/GameMainManager.h"
#include "tools/autoplayer/AutoPlayer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

constexpr double SoftwareLimitMs = 8.0;
constexpr double AcceleratedLimitMs = 4.0;
// Frames of play before the frame is measured: past the lobby, the fade and the first moves.
constexpr int PlayFrames = 420;

// Builds the game on the platform, starts the densest floor and plays into it; false (the state
// skipped) when that cannot be done.
bool PlayInto(benchmark::State& state, engine::Platform& platform, engine::Engine& engine,
              const std::filesystem::path& folder) {
    const auto densest = bench::DensestFloor();
    if (!densest) {
        state.SkipWithError("no floor layout loaded");
        return false;
    }
    platform.Attach(engine);
    engine::DataFolder::Instance().SetPath(folder);
    GameScene scene = GameScene::Build({folder, {}});
    const auto where = bench::StageOf(*scene.Data.Get(), densest->first);
    if (!where) {
        state.SkipWithError("no stage plays the densest floor");
        return false;
    }
    scene.Data.Get()->SetCurrStage(where->first);
    scene.Data.Get()->SetCurrSubStage(where->second);
    auto& drawer = *engine.FindSystem<engine::FrameDrawer>();
    drawer.SetDrawEachFrame(false);
    AutoPlayer player(scene, [&] { engine.RunFrames(1); });
    player.PlayFloor(PlayFrames);
    const GameMainManager* main = scene.Main.Get();
    if (!main || !main->IsGamePlaying) {
        state.SkipWithError("the floor is not being played");
        return false;
    }
    return true;
}

enum class Kind { Software, Accelerated, Shown };

void Measure(benchmark::State& state, Kind kind) {
    const bool window = kind != Kind::Software;
    if (window && !std::getenv("DISPLAY")) {
        state.SkipWithError("no display");
        return;
    }
    engine::PlatformOptions options;
    options.Headless = !window;
    options.Audio = false;
    engine::Platform platform(options);
    if (!platform.Start()) {
        state.SkipWithError("the platform did not start");
        return;
    }
    const std::shared_ptr<engine::DrawTarget> target = platform.Target();
    if (window && !target->Accelerated()) {
        state.SkipWithError("the window has no accelerated renderer");
        return;
    }
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("stealth-draw-bench-" + std::to_string(::getpid()));
    {
        engine::Engine engine;
        if (PlayInto(state, platform, engine, folder)) {
            auto& drawer = *engine.FindSystem<engine::FrameDrawer>();
            int w = 0, h = 0;
            target->OutputSize(w, h);
            const SDL_Rect all{0, 0, w, h};
            SDL_Renderer* renderer = target->GetRenderer();
            const SDL_Rect onePixel{0, 0, 1, 1};
            uint32_t pixel = 0;
            for (auto _ : state) {
                drawer.DrawFrame();
                if (kind == Kind::Accelerated)
                    SDL_RenderReadPixels(renderer, &onePixel, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
                else if (kind == Kind::Shown)
                    target->Present(all);
            }
            state.counters["triangles"] = static_cast<double>(drawer.LastTriangleCount());
            state.counters["graphics"] = drawer.LastGraphicCount();
            state.SetLabel(target->RendererName());
        }
        ServiceBackends::Install({});
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

// The window's cases first: the headless one switches SDL to its dummy drivers for the process.
BENCHMARK_CAPTURE(Measure, accelerated, Kind::Accelerated)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Measure, shown, Kind::Shown)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Measure, software, Kind::Software)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    const auto measured = bench::RunBenchmarks(argc, argv);
    bool pass = bench::Report("platform_densest_software", bench::TimeOf(measured, "Measure/software"), "ms",
                              bench::Bound::AtMost, SoftwareLimitMs);
    // Without a display with an accelerated renderer the figure is shown as not measured.
    const double accelerated = bench::TimeOf(measured, "Measure/accelerated");
    if (std::isnan(accelerated))
        bench::Report("platform_densest_accelerated", accelerated, "ms");
    else
        pass = bench::Report("platform_densest_accelerated", accelerated, "ms", bench::Bound::AtMost,
                             AcceleratedLimitMs) &&
               pass;
    bench::Report("platform_densest_accelerated_shown", bench::TimeOf(measured, "Measure/shown"), "ms");
    return pass ? 0 : 1;
}
