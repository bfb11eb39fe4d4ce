// The bridge to the phone's vibrator. Without a vibrator every operation does nothing. The game's own
// vibration setting is checked by its callers, not here.
#pragma once

#include <cstdint>
#include <span>

class Vibration {
public:
    static void Vibrate(int64_t milliseconds);
    // Alternating off and on durations in milliseconds; `repeat` is the index to loop from, -1 plays once.
    static void Vibrate(std::span<const int64_t> pattern, int repeat);
    static void Cancel();
    static bool HasVibrator();
};
