// Scan time of a 40 x 40 floor with 200 wall boxes, and the cost of one path query across it.
// A floor is rescanned each time one is built, so the scan has to stay well inside a frame hitch
// (under 100 ms).
#include "bench/BenchReport.h"
#include "engine/nav/NavGraph.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>

using namespace engine;

namespace {

// Opposite corners, each one unit in from the edges of a floor that spans -20 to 20.
const Vector3 From{-19.0f, 0.0f, -19.0f};
const Vector3 To{19.0f, 0.0f, 19.0f};

// A fixed pseudo-random floor: the same walls every run.
void BuildFloor() {
    // BuildFloor runs again for each call of a case, so the name may already be registered.
    if (LayerMask::NameToLayer("Ground") < 0) LayerMask::SetLayerName(8, "Ground");
    GameObject* floor = GameObject::Create("Floor");
    floor->SetLayer(LayerMask::NameToLayer("Ground"));
    // Half the slab's height of 1 below zero, which puts its top at y = 0, the height of From and
    // To.
    floor->GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    floor->AddComponent<BoxCollider>()->SetSize({40.0f, 1.0f, 40.0f});

    uint32_t seed = 12345u;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves 24, which a float holds exactly, so the result is at
        // least 0 and always below 1.
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    int placed = 0;
    while (placed < 200) {
        // Braces evaluate left to right, so x is drawn before z. Reordering or adding draws
        // changes every later wall, and figures no longer compare with earlier runs.
        const Vector3 at{-18.0f + 36.0f * next(), 1.5f, -18.0f + 36.0f * next()};
        const float length = 1.0f + 3.0f * next();
        const bool alongX = next() < 0.5f;
        // Keeps both path ends clear: a wall reaches about 2 units from its centre at most. A
        // rejected spot such as (-18, -18), 1.4 from From, has used its four draws but does not
        // count towards the 200.
        if (Vector3::Distance(at, {From.x, 1.5f, From.z}) < 3.0f ||
            Vector3::Distance(at, {To.x, 1.5f, To.z}) < 3.0f)
            continue;
        GameObject* wall = GameObject::Create("Wall");
        wall->GetTransform().SetPosition(at);
        wall->AddComponent<BoxCollider>()->SetSize(alongX ? Vector3{length, 3.0f, 0.4f}
                                                          : Vector3{0.4f, 3.0f, length});
        ++placed;
    }
}

void ScanFloorWith200Walls(benchmark::State& state) {
    Engine engine;
    BuildFloor();
    engine.Step();
    NavGraph& graph = NavGraph::Instance();
    double worst = 0.0;
    for (auto _ : state) {
        graph.Scan();
        // The limit applies to the slowest scan, which an average would hide.
        worst = std::fmax(worst, graph.LastScanMilliseconds());
    }
    state.counters["polygons"] = graph.GetMesh() ? graph.GetMesh()->PolygonCount() : 0;
    state.counters["worst_ms"] = worst;
    std::printf("scan of a 40 x 40 floor with 200 walls: worst %.2f ms of %lld scans, budget 100 ms: %s\n",
                worst, static_cast<long long>(state.iterations()), worst < 100.0 ? "within" : "OVER");
}
// The fixed count becomes part of the printed name, "/iterations:20", which main looks up; change
// both together.
BENCHMARK(ScanFloorWith200Walls)->Unit(benchmark::kMillisecond)->Iterations(20);

void PathAcrossTheFloor(benchmark::State& state) {
    Engine engine;
    BuildFloor();
    engine.Step();
    NavGraph& graph = NavGraph::Instance();
    // Scanned before the loop, so that only the query is timed.
    graph.Scan();
    NavPath path;
    for (auto _ : state) {
        path = graph.FindPath(From, To);
        benchmark::DoNotOptimize(path.Corners.data());
    }
    // Every iteration asks the same query, so the last path stands for them all.
    state.counters["complete"] = path.Status == NavPathStatus::Complete ? 1 : 0;
    state.counters["corners"] = static_cast<double>(path.Corners.size());
    state.counters["length"] = path.Length();
    static bool printed = false; // the library calls this several times to size its loop
    if (printed) return;
    printed = true;
    std::printf("path across the floor: %s, %zu corners, %.1f units long\n",
                path.Status == NavPathStatus::Complete ? "complete" : "NOT complete", path.Corners.size(),
                path.Length());
}
BENCHMARK(PathAcrossTheFloor)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    const auto measured = bench::RunBenchmarks(argc, argv);
    const std::string scan = "ScanFloorWith200Walls/iterations:20", path = "PathAcrossTheFloor";
    // A case left out by a command line filter yields NaN here, which misses the limit and makes
    // the exit code 1.
    bool ok = bench::Report("nav_scan_40x40_200_walls_worst", bench::CounterOf(measured, scan, "worst_ms"),
                            "ms", bench::Bound::AtMost, 100);
    // `&=` does not short-circuit, so this line is printed even when the scan has already failed.
    ok &= bench::Report("nav_path_across_floor_complete", bench::CounterOf(measured, path, "complete"),
                        "flag", bench::Bound::Exactly, 1);
    bench::Report("nav_path_across_floor", bench::TimeOf(measured, path), "us");
    return ok ? 0 : 1;
}
