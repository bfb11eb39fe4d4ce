/*
 * Reads wall time through a replaceable function and converts it to local calendar fields, while
 * durations use a separate steady clock that the override does not affect.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {
std::function<int64_t()>& Override() {
    static std::function<int64_t()> f;
    return f;
}
} // namespace

int64_t Clock::NowUnixSeconds() {
    if (Override()) return Override()();
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

LocalDate Clock::ToLocal(int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    // Uses the system's time zone and fills our own tm, so threads share no buffer.
    localtime_r(&t, &tm);
    // The C library counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

LocalDate Clock::Now() {
    return ToLocal(NowUnixSeconds());
}

double Clock::MonotonicSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Clock::SetOverride(std::function<int64_t()> nowUnixSeconds) {
    Override() = std::move(nowUnixSeconds);
}

} // namespace engine
