// Entry points of the tweening library: make tweens, sequences and waits on the current engine, and
// find them again by id or target. Every maker returns a handle to chain settings on:
//   Tween::Move(transform, end, 1).SetEase(Ease::OutCubic).SetId("Patrol", id).OnComplete(fn);
// A new tween first plays on the engine's next tween update, never inside the call that makes it.
// Every tween has an owner and is killed when the owner is destroyed (its kill callback runs then;
// nothing else of it runs after): a transform tween's owner is its transform's object, the other
// makers take the owner first, or Unowned spelled out for one that nothing's death should end.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Unowned.h"
#include "engine/tween/TweenHandle.h"

#include <functional>
#include <string_view>
#include <type_traits>

namespace engine {

class Object;
class Transform;

class Tween {
public:
    // Values through a getter and a setter: float, int, Vector2, Vector3 or Color, as the getter returns
    // (so a float getter with an integer end value still tweens a float). The start value is read when
    // the tween first plays. An owner already destroyed gets no tween (an empty handle).
    template <typename Getter, typename Setter>
    static TweenHandle To(const Object& owner, Getter getter, Setter setter,
                          std::decay_t<std::invoke_result_t<Getter&>> end, float duration) {
        return MakeTo(&owner, std::move(getter), std::move(setter), end, duration);
    }
    template <typename Getter, typename Setter>
    static TweenHandle To(UnownedTag, Getter getter, Setter setter,
                          std::decay_t<std::invoke_result_t<Getter&>> end, float duration) {
        return MakeTo(nullptr, std::move(getter), std::move(setter), end, duration);
    }
    // Only the alpha; the colour's other channels are read again at every step.
    static TweenHandle ToAlpha(const Object& owner, std::function<Color()> getter,
                               std::function<void(Color)> setter, float endAlpha, float duration);
    static TweenHandle ToAlpha(UnownedTag, std::function<Color()> getter, std::function<void(Color)> setter,
                               float endAlpha, float duration);

    // Transform tweens; the transform is the target.
    static TweenHandle Move(Transform& transform, Vector3 end, float duration, bool snapping = false);
    static TweenHandle LocalMove(Transform& transform, Vector3 end, float duration, bool snapping = false);
    static TweenHandle Scale(Transform& transform, Vector3 end, float duration);
    static TweenHandle Scale(Transform& transform, float end, float duration);
    // To euler angles in degrees by a rotate mode; for the axis-add modes `end` is the turn to add.
    static TweenHandle Rotate(Transform& transform, Vector3 end, float duration,
                              RotateMode mode = RotateMode::Fast);
    static TweenHandle LocalRotate(Transform& transform, Vector3 end, float duration,
                                   RotateMode mode = RotateMode::Fast);
    // The shorter arc to a rotation.
    static TweenHandle Rotate(Transform& transform, Quaternion end, float duration);
    static TweenHandle LocalRotate(Transform& transform, Quaternion end, float duration);
    // Moves to `end` in `jumps` arcs, each rising `power` above the straight path.
    static TweenHandle Jump(Transform& transform, Vector3 end, float power, int jumps, float duration,
                            bool snapping = false);
    static TweenHandle LocalJump(Transform& transform, Vector3 end, float power, int jumps, float duration,
                                 bool snapping = false);
    // Swings the local position or scale out along `punch` and back to where it was. Vibrato is swings
    // per second; elasticity (0 to 1) how far the backward swings go past the rest value.
    static TweenHandle PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                                     float elasticity = 1.0f, bool snapping = false);
    static TweenHandle PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                                  float elasticity = 1.0f);

    // A wait that runs the callback when it ends.
    static TweenHandle DelayedCall(const Object& owner, float delay, std::function<void()> callback,
                                   bool ignoreTimeScale = false);
    static TweenHandle DelayedCall(UnownedTag, float delay, std::function<void()> callback,
                                   bool ignoreTimeScale = false);
    // A wait with no value, for its id and callbacks.
    static TweenHandle Wait(const Object& owner, float duration);
    static TweenHandle Wait(UnownedTag, float duration);
    static TweenHandle Sequence(const Object& owner);
    static TweenHandle Sequence(UnownedTag);

    // Kill without completing (or completing first, when asked). Each returns how many it killed.
    static int Kill(std::string_view id, bool complete = false);
    static int Kill(const char* id, bool complete = false) { return Kill(std::string_view(id), complete); }
    static int Kill(int id, bool complete = false);
    // Every tween whose target is this object; for a scene object also those of its transform and
    // components; sequences that animate it die whole.
    static int KillAll(const Object& target, bool complete = false);
    static int KillAll(bool complete = false);

    // Whether a live tween has this id, playing, paused or still in its delay.
    static bool IsTweening(std::string_view id);
    static bool IsTweening(const char* id) { return IsTweening(std::string_view(id)); }
    static bool IsTweening(int id);
    static bool IsTweening(const Object& target);
    static int ActiveCount();

private:
    template <typename Getter, typename Setter>
    static TweenHandle MakeTo(const Object* owner, Getter getter, Setter setter,
                              std::decay_t<std::invoke_result_t<Getter&>> end, float duration) {
        using T = std::decay_t<std::invoke_result_t<Getter&>>;
        static_assert(std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, Vector2> ||
                          std::is_same_v<T, Vector3> || std::is_same_v<T, Color>,
                      "tweened values are float, int, Vector2, Vector3 or Color");
        return ToValue(owner, std::function<T()>(std::move(getter)),
                       std::function<void(T)>(std::move(setter)), end, duration);
    }
    static TweenHandle ToValue(const Object* owner, std::function<float()> getter,
                               std::function<void(float)> setter, float end, float duration);
    static TweenHandle ToValue(const Object* owner, std::function<int()> getter,
                               std::function<void(int)> setter, int end, float duration);
    static TweenHandle ToValue(const Object* owner, std::function<Vector2()> getter,
                               std::function<void(Vector2)> setter, Vector2 end, float duration);
    static TweenHandle ToValue(const Object* owner, std::function<Vector3()> getter,
                               std::function<void(Vector3)> setter, Vector3 end, float duration);
    static TweenHandle ToValue(const Object* owner, std::function<Color()> getter,
                               std::function<void(Color)> setter, Color end, float duration);
};

} // namespace engine
