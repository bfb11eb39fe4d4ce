/*
 * Interpolates a value over time with cubic Hermite segments between keyframes. AddKey keeps the
 * keys sorted with no two at the same time, and Evaluate relies on both for its binary search and
 * its division.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    for (const Keyframe& k : keys)
        AddKey(k);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // A single key avoids dividing by a zero duration.
    if (timeStart == timeEnd) return AnimationCurve{{timeStart, valueStart, 0.0f, 0.0f}};
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve{{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{{timeStart, valueStart, 0.0f, 0.0f}};
    return AnimationCurve{{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}};
}

int AnimationCurve::AddKey(Keyframe key) {
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.Time,
                               [](const Keyframe& k, float t) { return k.Time < t; });
    // An equal time replaces the key, which keeps every segment longer than zero.
    if (it != keys_.end() && it->Time == key.Time) {
        *it = key;
    } else {
        it = keys_.insert(it, key);
    }
    return static_cast<int>(it - keys_.begin());
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().Time) return keys_.front().Value;
    if (time >= keys_.back().Time) return keys_.back().Value;
    // The early returns leave a time strictly inside the curve, so a key exists on both sides.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.Time; });
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    const float dt = k1.Time - k0.Time;
    // An infinite tangent makes a step: the earlier value holds until the next key.
    if (std::isinf(k0.OutTangent) || std::isinf(k1.InTangent)) return k0.Value;
    const float s = (time - k0.Time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are per unit of time, hence the factor dt. Linear(0, 0, 2, 10) has slope 5; at time
    // 0.5, s is 0.25 and the terms 1.40625 + 1.5625 - 0.46875 give 2.5.
    return h00 * k0.Value + h10 * dt * k0.OutTangent + h01 * k1.Value + h11 * dt * k1.InTangent;
}

} // namespace engine
