/*
 * Turns draws from engine_ into bounded numbers and builds the shared instance on first use.
 */
#include "engine/core/Random.h"

namespace engine {

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both its ends, so max - 1 keeps max out: Range(0, 3) gives 0, 1 or
    // 2.
    std::uniform_int_distribution<int> dist(min, max - 1);
    return dist(engine_);
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // Draw over 2^24 + 1 steps so both ends are reachable.
    constexpr uint32_t steps = 1u << 24;
    std::uniform_int_distribution<uint32_t> dist(0, steps);
    const float t = static_cast<float>(dist(engine_)) / static_cast<float>(steps);
    return min + (max - min) * t;
}

Random& Random::Shared() {
    static Random shared;
    return shared;
}

} // namespace engine
