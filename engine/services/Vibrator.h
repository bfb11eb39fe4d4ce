// The phone's vibrator: a single buzz, a pattern of alternating off and on milliseconds, cancel.
#pragma once

#include <cstdint>
#include <span>

namespace engine {

class Vibrator {
public:
    virtual ~Vibrator() = default;
    virtual void Vibrate(int64_t milliseconds) = 0;
    // `repeat` is the index to loop from, -1 to play once.
    virtual void Vibrate(std::span<const int64_t> pattern, int repeat) = 0;
    virtual void Cancel() = 0;
};

} // namespace engine
