// The lines a bench ends with, which scripts/bench.sh gathers into one table:
//   BENCH <name> <figure> <unit> limit <limit> PASS|FAIL
// <limit> is the bound the figure must keep (`<=100`, `>=4`, `=0`) or `none` for a figure that is only
// shown. A bench exits non-zero when any of its figures fails. Google Benchmark benches run their cases
// through RunBenchmarks and report from the figures it returns.
#pragma once

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

enum class Bound { None, AtMost, AtLeast, Exactly };

// Prints one figure's line; false when it misses its limit (a figure that is not a number misses any).
inline bool Report(const std::string& name, double figure, const std::string& unit, Bound bound = Bound::None,
                   double limit = 0.0) {
    bool pass = true;
    std::string shown = "none";
    char number[32];
    std::snprintf(number, sizeof number, "%g", limit);
    switch (bound) {
    case Bound::None:
        break;
    case Bound::AtMost:
        pass = figure <= limit;
        shown = std::string("<=") + number;
        break;
    case Bound::AtLeast:
        pass = figure >= limit;
        shown = std::string(">=") + number;
        break;
    case Bound::Exactly:
        pass = figure == limit;
        shown = std::string("=") + number;
        break;
    }
    if (bound != Bound::None && std::isnan(figure)) pass = false;
    std::printf("BENCH %s %.6g %s limit %s %s\n", name.c_str(), figure, unit.c_str(), shown.c_str(),
                pass ? "PASS" : "FAIL");
    std::fflush(stdout);
    return pass;
}

// What Google Benchmark measured for one case: its time per iteration in the case's unit and its
// counters, as the library reports them.
struct Measured {
    double Time = NAN;
    std::string Unit;
    std::map<std::string, double> Counters;
};

namespace detail {

class Collector : public benchmark::ConsoleReporter {
public:
    explicit Collector(std::map<std::string, Measured>& out) : out_(out) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            Measured& m = out_[run.benchmark_name()];
            m.Time = run.GetAdjustedRealTime();
            m.Unit = benchmark::GetTimeUnitString(run.time_unit);
            for (const auto& [name, counter] : run.counters)
                m.Counters[name] = counter.value;
        }
    }

private:
    std::map<std::string, Measured>& out_;
};

} // namespace detail

// Runs the registered cases (the command line may pick some) and returns what each measured, by the
// name the library prints (`Case/arg`); cases that did not run are absent.
inline std::map<std::string, Measured> RunBenchmarks(int argc, char** argv) {
    std::map<std::string, Measured> measured;
    benchmark::Initialize(&argc, argv);
    detail::Collector collector(measured);
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();
    return measured;
}

// A case's figure, or NaN when it did not run (which fails any limit).
inline double TimeOf(const std::map<std::string, Measured>& measured, const std::string& name) {
    const auto it = measured.find(name);
    return it == measured.end() ? NAN : it->second.Time;
}
inline double CounterOf(const std::map<std::string, Measured>& measured, const std::string& name,
                        const std::string& counter) {
    const auto it = measured.find(name);
    if (it == measured.end()) return NAN;
    const auto c = it->second.Counters.find(counter);
    return c == it->second.Counters.end() ? NAN : c->second;
}

} // namespace bench
