// Cost per frame of components with an update hook, and of components that have none (which must not
// be in the update list at all).
#include "bench/BenchReport.h"
#include "engine/scene/Engine.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

class Ticking : public Component {
public:
    float Value = 0;
    // One float addition is the whole body, so the measured time is mostly the engine reaching
    // each component and making the virtual call.
    void Update() override { Value += 1.0f; }
};

class Idle : public Component {};

void FrameWithUpdatingComponents(benchmark::State& state) {
    // The library may call this function several times while settling on an iteration count; a
    // local engine gives each call its own scene.
    Engine engine;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i)
        GameObject::Create("t")->AddComponent<Ticking>();
    // Stepping once before the loop keeps first-frame work on the new components out of the
    // timing.
    engine.Step();
    for (auto _ : state)
        engine.Step();
    // The rate is count times iterations over elapsed time, and kInvert flips it: 10000 components
    // in a 50 us frame give 5e-9, which main scales to 5 ns. The frame's fixed cost is included,
    // not subtracted.
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(count),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void FrameWithIdleComponents(benchmark::State& state) {
    Engine engine;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i)
        GameObject::Create("i")->AddComponent<Idle>();
    engine.Step();
    for (auto _ : state)
        engine.Step();
    // A plain counter, neither scaled by iterations nor divided by time, so main can compare it
    // with exactly 0.
    state.counters["in_update_list"] = static_cast<double>(engine.UpdateListSize());
}

void EmptyFrame(benchmark::State& state) {
    Engine engine;
    for (auto _ : state)
        engine.Step();
}

} // namespace

// The argument becomes part of the benchmark's name, so changing it means changing the "/10000"
// that main looks up.
BENCHMARK(FrameWithUpdatingComponents)->Arg(10000);
BENCHMARK(FrameWithIdleComponents)->Arg(1000);
BENCHMARK(EmptyFrame);

int main(int argc, char** argv) {
    const auto measured = bench::RunBenchmarks(argc, argv);
    // The counter is seconds per component.
    bench::Report("scene_update_per_component",
                  bench::CounterOf(measured, "FrameWithUpdatingComponents/10000", "ns_per_component") * 1e9,
                  "ns");
    // Only this figure has a bound and decides the exit code.
    const bool ok =
        bench::Report("scene_idle_components_in_update_list",
                      bench::CounterOf(measured, "FrameWithIdleComponents/1000", "in_update_list"),
                      "components", bench::Bound::Exactly, 0);
    bench::Report("scene_empty_frame", bench::TimeOf(measured, "EmptyFrame"), "ns");
    return ok ? 0 : 1;
}
