// Seeded random source. The game draws from the process-wide one; tests inject their own seed.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 12345) : engine_(seed) {}

    void Seed(uint64_t seed) { engine_.seed(seed); }
    // Uniform integer in [min, max); gives min when max <= min.
    int Range(int min, int max);
    // Uniform float in [min, max] (inclusive at both ends, as the game's balance expects).
    float Range(float min, float max);
    // Uniform float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

    // The process-wide source used by game code.
    static Random& Shared();

private:
    std::mt19937_64 engine_;
};

} // namespace engine
