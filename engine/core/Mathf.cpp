// Scalar math that is too long to sit inline.
#include "engine/core/Mathf.h"

namespace engine {

float Mathf::Round(float v) {
    // Explicit rather than std::nearbyint so the result never depends on the FPU rounding mode.
    const float f = std::floor(v);
    const float diff = v - f;
    if (diff < 0.5f) return f;
    if (diff > 0.5f) return f + 1.0f;
    // Only an exact half gets this far. For 37.5, f is 37 and odd, so 38 is returned; for -0.5, f
    // is -1 and fmod gives -1, which is why the test is against zero.
    return std::fmod(f, 2.0f) == 0.0f ? f : f + 1.0f;
}

float Mathf::Repeat(float t, float length) {
    // floor, unlike truncation, wraps negative input upwards: -30 with length 360 gives 330. The
    // clamp catches rounding that lands just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    // One full bounce takes two lengths: with length 3, t = 4 comes out as 2.
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 the wrapped difference is 340, which becomes -20; exactly 180 stays positive.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // The goal is current + delta, not target, so a step from 350 towards 10 with maxDelta 5 gives
    // 355.
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    if (deltaTime <= 0.0f) return current;
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Rational approximation of exp(-x), accurate enough for a spring and cheaper.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    // Pulling the target to within maxChange is what limits the speed; the real one is kept for
    // the overshoot test below.
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the real target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

bool Mathf::Approximately(float a, float b) {
    // The absolute floor lets two zeros pass the strict comparison.
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), 8.0f * std::numeric_limits<float>::min());
}

} // namespace engine
