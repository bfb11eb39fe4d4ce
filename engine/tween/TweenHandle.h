// A small value that names one tween or sequence. Safe to keep and use after the tween has died:
// every call on a dead or empty handle does nothing (queries answer "not active").
#pragma once

#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace engine {

class Object;
class AnimationCurve;
struct TweenRecord;

class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(uint32_t index, uint32_t serial) : index_(index), serial_(serial) {}

    // Alive: not yet completed-and-removed nor killed. A tween in its delay or paused is active.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsEmpty() const { return serial_ == 0; }
    // Time played after the delay, every loop included.
    float Elapsed() const;
    // One loop, or every loop (an endless tween answers one loop).
    float Duration(bool includeLoops = false) const;
    int CompletedLoops() const;

    // Settings. Each returns the handle so calls chain.
    TweenHandle SetEase(Ease ease, EaseParams params = {}) const;
    TweenHandle SetEase(Ease ease, float overshootOrAmplitude, float period = 0.0f) const;
    TweenHandle SetEase(const AnimationCurve& curve) const;
    // -1 loops without end; 0 is taken as 1.
    TweenHandle SetLoops(int loops, LoopType type = LoopType::Restart) const;
    TweenHandle SetDelay(float seconds) const;
    // true: unscaled time (runs at time scale 0).
    TweenHandle SetUpdate(bool ignoreTimeScale) const;
    // The end value is an offset from the start value.
    TweenHandle SetRelative(bool relative = true) const;
    // Plays from the given end value to the present value, which is applied at once.
    TweenHandle From(bool relative = false) const;
    TweenHandle SetSnapping(bool snapping = true) const;
    // A string id and an integer id never match each other; setting one clears the other.
    TweenHandle SetId(std::string_view id) const;
    TweenHandle SetId(const char* id) const { return SetId(std::string_view(id)); }
    TweenHandle SetId(int id) const;
    // The id prefix followed by the number in decimal ("Patrol" and 12 give "Patrol12").
    TweenHandle SetId(std::string_view prefix, int number) const;
    // The tween dies when its target is destroyed, and KillAll(target) finds it.
    TweenHandle SetTarget(const Object* target) const;

    TweenHandle OnStart(std::function<void()> callback) const;
    TweenHandle OnUpdate(std::function<void()> callback) const;
    TweenHandle OnStepComplete(std::function<void()> callback) const;
    TweenHandle OnComplete(std::function<void()> callback) const;
    TweenHandle OnKill(std::function<void()> callback) const;

    // Control.
    void Pause() const;
    void Play() const;
    void Restart(bool includeDelay = true) const;
    // Jumps to the end (the end of the current loop when endless), runs the completion and removes it.
    void Complete() const;
    void Kill(bool complete = false) const;

    // Sequence building, before the sequence first plays. The nested tweens then play only as part of
    // it; their ids are not looked up.
    TweenHandle Append(TweenHandle tween) const;
    TweenHandle Join(TweenHandle tween) const;
    TweenHandle Insert(float time, TweenHandle tween) const;
    TweenHandle AppendInterval(float seconds) const;
    TweenHandle PrependInterval(float seconds) const;
    TweenHandle AppendCallback(std::function<void()> callback) const;
    TweenHandle PrependCallback(std::function<void()> callback) const;
    TweenHandle InsertCallback(float time, std::function<void()> callback) const;

    bool operator==(const TweenHandle& o) const { return index_ == o.index_ && serial_ == o.serial_; }
    bool operator!=(const TweenHandle& o) const { return !(*this == o); }

    uint32_t Index() const { return index_; }
    uint32_t Serial() const { return serial_; }

private:
    TweenRecord* Record() const;

    uint32_t index_ = 0;
    uint32_t serial_ = 0;
};

} // namespace engine
