// Cost of one save (the game writes one per gold coin picked up): on the caller's thread, which is the
// frame's cost, and with the wait for the device's sync, which the worker thread pays.
// The folder is ./store-bench under the working directory, or $STORE_BENCH_DIR; run it on the disk the
// saves will live on (a tmpfs makes every sync free).
#include "bench/BenchReport.h"
#include "engine/store/SaveStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr double MainThreadLimitUs = 100.0;

std::filesystem::path BenchFolder(const std::string& name) {
    const char* base = std::getenv("STORE_BENCH_DIR");
    return std::filesystem::path(base ? base : "store-bench") / name;
}

// A store shaped like the game's: its sixteen keys or so, plus shop counters.
void Fill(engine::SaveStore& store) {
    for (int i = 0; i < 24; ++i)
        store.SetInt("qv58key" + std::to_string(i), i * 37);
    store.SetString("qv58allycharacterInven", "1357");
    store.SetString("qv58currbuff", "2/7/11/");
    store.SetFloat("qv58currhp", 3.4028235e38f);
}

// range(0): 1 to time the wait for the sync after each save as well. Coins are picked up frames apart,
// so each save starts once the last one's sync has ended, as in play.
void SaveOneCoin(benchmark::State& state) {
    const bool waitForSync = state.range(0) != 0;
    const auto folder = BenchFolder("sync" + std::to_string(state.range(0)));
    std::filesystem::remove_all(folder);
    {
        engine::SaveStore store(folder);
        Fill(store);
        store.Flush();
        int gold = 0;
        for (auto _ : state) {
            benchmark::DoNotOptimize(store.SetInt("qv58gold", ++gold));
            if (!waitForSync) state.PauseTiming();
            store.Flush();
            if (!waitForSync) state.ResumeTiming();
        }
    }
    std::filesystem::remove_all(folder);
}

} // namespace

BENCHMARK(SaveOneCoin)->ArgName("wait")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    const auto measured = bench::RunBenchmarks(argc, argv);
    bool pass = bench::Report("store_save_one_coin_main_thread", bench::TimeOf(measured, "SaveOneCoin/wait:0"),
                              "us", bench::Bound::AtMost, MainThreadLimitUs);
    pass = bench::Report("store_save_one_coin_with_sync", bench::TimeOf(measured, "SaveOneCoin/wait:1"), "us") &&
           pass;
    return pass ? 0 : 1;
}
