// The local wall clock (dates for daily counters, time stamps). Tests inject a fixed time.
#pragma once

#include <cstdint>
#include <functional>

namespace engine {

struct LocalDate {
    int Year = 1970;
    int Month = 1; // 1..12
    int Day = 1;   // 1..31
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    bool SameDay(const LocalDate& o) const { return Year == o.Year && Month == o.Month && Day == o.Day; }
};

class Clock {
public:
    // Seconds since the Unix epoch.
    static int64_t NowUnixSeconds();
    // The local calendar date and time of now.
    static LocalDate Now();
    // Monotonic seconds for measuring durations.
    static double MonotonicSeconds();

    // Overrides "now" (Unix seconds); an empty function restores the real clock.
    static void SetOverride(std::function<int64_t()> nowUnixSeconds);
    static LocalDate ToLocal(int64_t unixSeconds);
};

} // namespace engine
