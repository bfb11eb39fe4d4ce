// A curve through key frames with Hermite segments, used as a custom ease.
#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
    float Time = 0.0f;
    float Value = 0.0f;
    float InTangent = 0.0f;  // slope arriving at the key
    float OutTangent = 0.0f; // slope leaving the key
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);

    // Straight line between two keys.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // Inserts a key in time order; a key at an existing time replaces it. Returns its index.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }
    const std::vector<Keyframe>& Keys() const { return keys_; }
    int Length() const { return static_cast<int>(keys_.size()); }
    bool IsEmpty() const { return keys_.empty(); }

    // The value at a time; clamped to the first and last keys outside them, 0 without keys. An infinite
    // tangent on either side of a segment holds the earlier key's value (a step).
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> keys_;
};

} // namespace engine
