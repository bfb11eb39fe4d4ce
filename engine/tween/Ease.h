// Ease curves of the tweening library, and the loop and rotation modes stored with tweens as integers.
#pragma once

#include <limits>

namespace engine {

class AnimationCurve;

// Stored by number in scene data; the numbers never change.
enum class Ease : int {
    Unset = 0, // the library's default ease (OutQuad)
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
    Flash = 32,
    InFlash = 33,
    OutFlash = 34,
    InOutFlash = 35,
    INTERNAL_Zero = 36,   // always at the end value
    INTERNAL_Custom = 37, // the tween's animation curve (linear without one)
};

enum class LoopType : int { Restart = 0, Yoyo = 1, Incremental = 2 };

enum class RotateMode : int {
    Fast = 0,          // each euler angle the shorter way round
    FastBeyond360 = 1, // each euler angle numerically, whole turns included
    WorldAxisAdd = 2,  // the end value is added about the world axes
    LocalAxisAdd = 3,  // the end value is added about the object's own axes
};

// Shape parameters. A NaN (the default) picks the standard value of the ease: overshoot 1.70158 for
// Back, amplitude 1 for Elastic, 3 flashes for the Flash family; a period of 0 picks 0.3 (0.45 for
// InOutElastic).
struct EaseParams {
    float OvershootOrAmplitude = std::numeric_limits<float>::quiet_NaN();
    float Period = 0.0f;
};

inline constexpr Ease DefaultEase = Ease::OutQuad;
inline constexpr float DefaultBackOvershoot = 1.70158f;
inline constexpr int DefaultFlashCount = 3;

// Progress in [0, 1] (wider for elastic and back eases) at normalised time t in [0, 1]. The Flash family
// goes up and down the given number of times, each pass shaped linear (Flash), InQuad (InFlash),
// OutQuad (OutFlash) or InOutQuad (InOutFlash); an odd count ends at 1, an even one at 0.
float EvaluateEase(Ease ease, float t, EaseParams params = {}, const AnimationCurve* curve = nullptr);

// A value read from data outside 0..37 is taken as the default ease.
Ease EaseFromInt(int value);

} // namespace engine
