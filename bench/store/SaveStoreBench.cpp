// Cost of one durable save (the game writes one per gold coin picked up), for each sync choice.
// The folder is ./store-bench under the working directory, or $STORE_BENCH_DIR; run it on the disk the
// saves will live on (a tmpfs makes every sync free).
#include "bench/BenchReport.h"
#include "engine/store/SaveStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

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

void SaveOneCoin(benchmark::State& state) {
    const auto sync = static_cast<engine::FileSync>(state.range(0));
    const auto folder = BenchFolder("sync" + std::to_string(state.range(0)));
    std::filesystem::remove_all(folder);
    engine::SaveStore store(folder, engine::SaveStore::DefaultFileName, sync);
    Fill(store);
    int gold = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(store.SetInt("qv58gold", ++gold));
    std::filesystem::remove_all(folder);
}

} // namespace

BENCHMARK(SaveOneCoin)
    ->ArgName("sync")
    ->Arg(static_cast<int>(engine::FileSync::None))
    ->Arg(static_cast<int>(engine::FileSync::Data))
    ->Arg(static_cast<int>(engine::FileSync::DataAndFolder))
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    const auto measured = bench::RunBenchmarks(argc, argv);
    const std::pair<engine::FileSync, const char*> syncs[] = {
        {engine::FileSync::None, "no_sync"},
        {engine::FileSync::Data, "data_sync"},
        {engine::FileSync::DataAndFolder, "folder_sync"}};
    for (const auto& [sync, name] : syncs)
        bench::Report(std::string("store_save_one_coin_") + name,
                      bench::TimeOf(measured, "SaveOneCoin/sync:" + std::to_string(static_cast<int>(sync))),
                      "us");
    return 0;
}
