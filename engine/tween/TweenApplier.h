// The value side of a tween: reads the start values when it first plays and writes the value for a
// point of its progress, for every kind of tween. Timing, loops and sequences are the manager's.
#pragma once

#include "engine/tween/TweenRecord.h"

#include <cstdint>

namespace engine {

class TweenApplier {
public:
    // Reads the start (and, for relative tweens, the end) from the target. False when the target or
    // its transform is gone, or a getter killed the tween.
    static bool Capture(TweenRecord& r);
    // Writes the value at eased progress `normalized` of loop `loop`. False when the target is gone.
    static bool Apply(TweenRecord& r, int64_t loop, float normalized);
    // Kinds that can play from their end value back to the present one.
    static bool IsSwappable(const TweenRecord& r);
    // Turns a fresh tween around: it plays from its end value (an offset when relative) to the present
    // value, and the start is applied at once.
    static bool CaptureFrom(TweenRecord& r, bool relative);
};

} // namespace engine
