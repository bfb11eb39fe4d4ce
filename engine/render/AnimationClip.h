// An animation clip as the game sees it: a length, a loop flag and events at normalised times.
// (Poses are not modelled; the drawer shows objects at their transforms.)
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Animator;

struct AnimationEvent {
    // Point in the clip, 0 at its start and 1 at its end.
    float NormalizedTime = 0.0f;
    std::string FunctionName;
    std::string StringParameter;
    int IntParameter = 0;
    float FloatParameter = 0.0f;

    // Filled in on delivery.
    const engine::Animator* Animator = nullptr;
    std::string StateName;
    int Layer = 0;
};

// Components on the animator's object that want its events implement this and dispatch by name.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

class AnimationClip {
public:
    AnimationClip(std::string name, float length, bool loop)
        : name_(std::move(name)), length_(length), loop_(loop) {}
    static std::shared_ptr<AnimationClip> Create(std::string name, float length, bool loop = false) {
        return std::make_shared<AnimationClip>(std::move(name), length, loop);
    }

    const std::string& Name() const { return name_; }
    // Seconds.
    float Length() const { return length_; }
    void SetLength(float l) { length_ = l; }
    bool IsLooping() const { return loop_; }
    void SetLooping(bool l) { loop_ = l; }

    // Kept in time order (events at the same time keep the order they were added); the time is
    // clamped into [0, 1].
    void AddEvent(AnimationEvent e);
    void AddEvent(float normalizedTime, std::string functionName);
    const std::vector<AnimationEvent>& Events() const { return events_; }
    void ClearEvents() { events_.clear(); }

private:
    std::string name_;
    float length_;
    bool loop_;
    std::vector<AnimationEvent> events_;
};

} // namespace engine
