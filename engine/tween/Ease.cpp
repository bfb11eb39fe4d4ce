/*
 * Maps normalised time to eased progress through one switch over the ease, with helpers for the
 * bounce, elastic and flash shapes. Time and shape parameters enter through EvaluateEase, which
 * replaces a NaN overshoot or amplitude before the back and elastic formulas use it; the flash
 * helper settles its own count and the elastic one its period. Nothing is kept between calls, and
 * a custom curve is only read.
 */
#include "engine/tween/Ease.h"

#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float Pi = 3.14159265358979323846f;
constexpr float HalfPi = Pi / 2.0f;
constexpr float TwoPi = Pi * 2.0f;

float OutBounce(float t) {
    if (t < 1.0f / 2.75f) return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}

// Amplitude below 1 is raised to 1, where the phase shift is a quarter period.
float ElasticShift(float& amplitude, float period) {
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        return period / 4.0f;
    }
    // With this shift the sine at time 0 times the amplitude is -1, which is what makes the curves
    // meet 0 or 1 at their undamped end. Amplitude is at least 1 here, so asin stays in its
    // domain.
    return period / TwoPi * std::asin(1.0f / amplitude);
}

float Elastic(Ease ease, float t, float amplitude, float period) {
    // The damping never reaches zero (2^-10, about 0.001, is left at the far end), so both ends
    // are returned exactly.
    if (t == 0.0f) return 0.0f;
    if (t == 1.0f) return 1.0f;
    if (ease == Ease::InOutElastic) {
        if (period == 0.0f) period = 0.3f * 1.5f;
        const float s = ElasticShift(amplitude, period);
        // Time becomes -1 to 1, so the wave grows up to the middle and decays after it; both
        // branches give 0.5 at 0.
        t = t * 2.0f - 1.0f;
        if (t < 0.0f)
            return -0.5f * amplitude * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * TwoPi / period);
        return 0.5f * amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * TwoPi / period) + 1.0f;
    }
    if (period == 0.0f) period = 0.3f;
    const float s = ElasticShift(amplitude, period);
    if (ease == Ease::InElastic) {
        t -= 1.0f;
        return -(amplitude * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * TwoPi / period));
    }
    return amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * TwoPi / period) + 1.0f;
}

float FlashShape(Ease ease, float u) {
    switch (ease) {
    case Ease::InFlash:
        return u * u;
    case Ease::OutFlash:
        return 1.0f - (1.0f - u) * (1.0f - u);
    case Ease::InOutFlash:
        return u < 0.5f ? 2.0f * u * u : 1.0f - 2.0f * (1.0f - u) * (1.0f - u);
    default:
        return u;
    }
}

// Splits the time into count passes and runs every second one backwards. With 3 linear passes, t =
// 0.4 gives phase 1.2: pass 1, 0.2 of the way in, so the result is 0.8.
float FlashEase(Ease ease, float t, float countParam) {
    const int count =
        std::isnan(countParam) ? DefaultFlashCount : std::max(1, static_cast<int>(std::lround(countParam)));
    const float phase = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(count);
    int pass = static_cast<int>(std::floor(phase));
    // At t = 1 the phase equals count; this keeps it at the end of the last pass.
    if (pass >= count) pass = count - 1;
    const float shaped = FlashShape(ease, phase - static_cast<float>(pass));
    return pass % 2 == 0 ? shaped : 1.0f - shaped;
}

} // namespace

Ease EaseFromInt(int value) {
    if (value < 0 || value > static_cast<int>(Ease::INTERNAL_Custom)) return Ease::Unset;
    return static_cast<Ease>(value);
}

float EvaluateEase(Ease ease, float t, EaseParams params, const AnimationCurve* curve) {
    const float back =
        std::isnan(params.OvershootOrAmplitude) ? DefaultBackOvershoot : params.OvershootOrAmplitude;
    switch (ease) {
    case Ease::Unset:
        // Ends after one more call, because DefaultEase is not Unset itself.
        return EvaluateEase(DefaultEase, t, params, curve);
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * HalfPi);
    case Ease::OutSine:
        return std::sin(t * HalfPi);
    case Ease::InOutSine:
        return -0.5f * (std::cos(Pi * t) - 1.0f);
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return -t * (t - 2.0f);
    case Ease::InOutQuad:
        return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic: {
        const float u = t - 1.0f;
        return u * u * u + 1.0f;
    }
    case Ease::InOutCubic: {
        if (t < 0.5f) return 4.0f * t * t * t;
        const float u = 2.0f * t - 2.0f;
        return 0.5f * u * u * u + 1.0f;
    }
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::OutQuart: {
        const float u = t - 1.0f;
        return 1.0f - u * u * u * u;
    }
    case Ease::InOutQuart: {
        if (t < 0.5f) return 8.0f * t * t * t * t;
        const float u = t - 1.0f;
        return 1.0f - 8.0f * u * u * u * u;
    }
    case Ease::InQuint:
        return t * t * t * t * t;
    case Ease::OutQuint: {
        const float u = t - 1.0f;
        return u * u * u * u * u + 1.0f;
    }
    case Ease::InOutQuint: {
        if (t < 0.5f) return 16.0f * t * t * t * t * t;
        const float u = 2.0f * t - 2.0f;
        return 0.5f * u * u * u * u * u + 1.0f;
    }
    case Ease::InExpo:
        // The power is still about 0.001 at t = 0, so the start is returned exactly.
        return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo:
        return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        if (t == 0.0f) return 0.0f;
        if (t == 1.0f) return 1.0f;
        if (t < 0.5f) return 0.5f * std::pow(2.0f, 20.0f * t - 10.0f);
        return 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
    case Ease::InCirc:
        // The floor of 0 keeps the root from becoming NaN when t lies slightly past 1.
        return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
    case Ease::OutCirc: {
        const float u = t - 1.0f;
        return std::sqrt(std::max(0.0f, 1.0f - u * u));
    }
    case Ease::InOutCirc: {
        if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(std::max(0.0f, 1.0f - 4.0f * t * t)));
        const float u = 2.0f * t - 2.0f;
        return 0.5f * (std::sqrt(std::max(0.0f, 1.0f - u * u)) + 1.0f);
    }
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic: {
        // A NaN must be replaced here: it would pass the amplitude test in ElasticShift and spread
        // into the result.
        const float amplitude = std::isnan(params.OvershootOrAmplitude) ? 1.0f : params.OvershootOrAmplitude;
        return Elastic(ease, t, amplitude, params.Period);
    }
    case Ease::InBack:
        // Dips below 0 first: with the default overshoot, t = 0.5 gives about -0.088.
        return t * t * ((back + 1.0f) * t - back);
    case Ease::OutBack: {
        const float u = t - 1.0f;
        return u * u * ((back + 1.0f) * u + back) + 1.0f;
    }
    case Ease::InOutBack: {
        // Each half is scaled by 0.5, so the overshoot is enlarged to compensate; with the default
        // both InBack and this one dip about 0.1 below 0.
        const float s = back * 1.525f;
        if (t < 0.5f) {
            const float u = 2.0f * t;
            return 0.5f * (u * u * ((s + 1.0f) * u - s));
        }
        const float u = 2.0f * t - 2.0f;
        return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
    }
    case Ease::InBounce:
        return InBounce(t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? InBounce(2.0f * t) * 0.5f : OutBounce(2.0f * t - 1.0f) * 0.5f + 0.5f;
    case Ease::Flash:
    case Ease::InFlash:
    case Ease::OutFlash:
    case Ease::InOutFlash:
        return FlashEase(ease, t, params.OvershootOrAmplitude);
    case Ease::INTERNAL_Zero:
        return 1.0f;
    case Ease::INTERNAL_Custom: {
        if (!curve || curve->IsEmpty()) return t;
        // Time is stretched to the last key's time: with a last key at 2, t = 0.5 reads the curve
        // at 1. The curve's value is returned as it is, so its end need not be 1.
        return curve->Evaluate(t * curve->Keys().back().Time);
    }
    }
    // Reached by a number outside the enumerators that was cast without EaseFromInt.
    return EvaluateEase(DefaultEase, t, params, curve);
}

} // namespace engine
