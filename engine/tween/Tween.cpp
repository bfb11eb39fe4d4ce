#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

float NonNegative(float duration) {
    return duration > 0 ? duration : 0.0f;
}

template <typename Access, typename Getter, typename Setter>
TweenHandle MakeValue(ValueKind kind, Getter getter, Setter setter, TweenValue end, float duration) {
    if (!getter || !setter) {
        Log::Error("A value tween needs both a getter and a setter");
        return {};
    }
    TweenManager& m = TweenManager::Instance();
    const uint32_t index = m.Create(TweenKind::Value);
    TweenRecord& r = m.At(index);
    r.Values = kind;
    r.Access = Access{std::move(getter), std::move(setter)};
    r.End = end;
    r.Duration = NonNegative(duration);
    return {index, r.Serial};
}

TweenHandle MakeTransform(TweenKind kind, Transform& transform, TweenValue end, float duration, bool local) {
    TweenManager& m = TweenManager::Instance();
    const uint32_t index = m.Create(kind);
    TweenRecord& r = m.At(index);
    r.TargetTransform = Handle<Transform>(&transform);
    m.SetTarget(r, &transform);
    r.End = end;
    r.Duration = NonNegative(duration);
    r.Local = local;
    return {index, r.Serial};
}

TweenHandle MakeRotation(Transform& transform, Quaternion end, float duration, bool local) {
    TweenHandle h = MakeTransform(TweenKind::RotationQuat, transform, {}, duration, local);
    TweenManager::Instance().At(h.Index()).EndRotation = end;
    return h;
}

TweenHandle MakeEulerRotation(Transform& transform, Vector3 end, float duration, RotateMode mode,
                              bool local) {
    TweenHandle h = MakeTransform(TweenKind::RotationEuler, transform, TweenValue::Of(end), duration, local);
    TweenManager::Instance().At(h.Index()).Rotate = mode;
    return h;
}

TweenHandle MakeJump(Transform& transform, Vector3 end, float power, int jumps, float duration, bool snapping,
                     bool local) {
    TweenHandle h = MakeTransform(TweenKind::Jump, transform, TweenValue::Of(end), duration, local);
    TweenRecord& r = TweenManager::Instance().At(h.Index());
    r.JumpPower = power;
    r.Jumps = jumps > 0 ? jumps : 1;
    r.Snapping = snapping;
    return h;
}

TweenHandle MakePunch(TweenKind kind, Transform& transform, Vector3 punch, float duration, int vibrato,
                      float elasticity, bool snapping) {
    TweenHandle h = MakeTransform(kind, transform, TweenValue::Of(punch), duration, true);
    TweenRecord& r = TweenManager::Instance().At(h.Index());
    r.Vibrato = vibrato > 0 ? vibrato : 1;
    r.Elasticity = elasticity;
    r.Snapping = snapping;
    return h;
}

} // namespace

TweenHandle Tween::ToValue(std::function<float()> getter, std::function<void(float)> setter, float end,
                           float duration) {
    return MakeValue<FloatAccess>(ValueKind::Float, std::move(getter), std::move(setter), TweenValue::Of(end),
                                  duration);
}

TweenHandle Tween::ToValue(std::function<int()> getter, std::function<void(int)> setter, int end,
                           float duration) {
    return MakeValue<IntAccess>(ValueKind::Int, std::move(getter), std::move(setter),
                                TweenValue::Of(static_cast<float>(end)), duration);
}

TweenHandle Tween::ToValue(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                           float duration) {
    return MakeValue<Vector2Access>(ValueKind::Vector2, std::move(getter), std::move(setter),
                                    TweenValue::Of(end), duration);
}

TweenHandle Tween::ToValue(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                           float duration) {
    return MakeValue<Vector3Access>(ValueKind::Vector3, std::move(getter), std::move(setter),
                                    TweenValue::Of(end), duration);
}

TweenHandle Tween::ToValue(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                           float duration) {
    return MakeValue<ColorAccess>(ValueKind::Color, std::move(getter), std::move(setter), TweenValue::Of(end),
                                  duration);
}

TweenHandle Tween::ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                           float duration) {
    return MakeValue<ColorAccess>(ValueKind::Alpha, std::move(getter), std::move(setter),
                                  TweenValue::Of(endAlpha), duration);
}

TweenHandle Tween::Move(Transform& transform, Vector3 end, float duration, bool snapping) {
    return MakeTransform(TweenKind::Position, transform, TweenValue::Of(end), duration, false)
        .SetSnapping(snapping);
}

TweenHandle Tween::LocalMove(Transform& transform, Vector3 end, float duration, bool snapping) {
    return MakeTransform(TweenKind::Position, transform, TweenValue::Of(end), duration, true)
        .SetSnapping(snapping);
}

TweenHandle Tween::Scale(Transform& transform, Vector3 end, float duration) {
    return MakeTransform(TweenKind::LocalScale, transform, TweenValue::Of(end), duration, true);
}

TweenHandle Tween::Scale(Transform& transform, float end, float duration) {
    return Scale(transform, Vector3(end, end, end), duration);
}

TweenHandle Tween::Rotate(Transform& transform, Vector3 end, float duration, RotateMode mode) {
    return MakeEulerRotation(transform, end, duration, mode, false);
}

TweenHandle Tween::LocalRotate(Transform& transform, Vector3 end, float duration, RotateMode mode) {
    return MakeEulerRotation(transform, end, duration, mode, true);
}

TweenHandle Tween::Rotate(Transform& transform, Quaternion end, float duration) {
    return MakeRotation(transform, end, duration, false);
}

TweenHandle Tween::LocalRotate(Transform& transform, Quaternion end, float duration) {
    return MakeRotation(transform, end, duration, true);
}

TweenHandle Tween::Jump(Transform& transform, Vector3 end, float power, int jumps, float duration,
                        bool snapping) {
    return MakeJump(transform, end, power, jumps, duration, snapping, false);
}

TweenHandle Tween::LocalJump(Transform& transform, Vector3 end, float power, int jumps, float duration,
                             bool snapping) {
    return MakeJump(transform, end, power, jumps, duration, snapping, true);
}

TweenHandle Tween::PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato,
                                 float elasticity, bool snapping) {
    return MakePunch(TweenKind::PunchPosition, transform, punch, duration, vibrato, elasticity, snapping);
}

TweenHandle Tween::PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato,
                              float elasticity) {
    return MakePunch(TweenKind::PunchScale, transform, punch, duration, vibrato, elasticity, false);
}

TweenHandle Tween::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    return Wait(delay).OnComplete(std::move(callback)).SetUpdate(ignoreTimeScale);
}

TweenHandle Tween::Wait(float duration) {
    TweenManager& m = TweenManager::Instance();
    const uint32_t index = m.Create(TweenKind::Wait);
    TweenRecord& r = m.At(index);
    r.Duration = NonNegative(duration);
    return {index, r.Serial};
}

TweenHandle Tween::Sequence() {
    TweenManager& m = TweenManager::Instance();
    const uint32_t index = m.Create(TweenKind::Sequence);
    return {index, m.At(index).Serial};
}

int Tween::Kill(std::string_view id, bool complete) {
    TweenManager* m = TweenManager::ExistingInstance();
    return m ? m->KillById(id, complete) : 0;
}

int Tween::Kill(int id, bool complete) {
    TweenManager* m = TweenManager::ExistingInstance();
    return m ? m->KillById(id, complete) : 0;
}

int Tween::KillAll(const Object& target, bool complete) {
    TweenManager* m = TweenManager::ExistingInstance();
    return m ? m->KillByTarget(target, complete) : 0;
}

int Tween::KillAll(bool complete) {
    TweenManager* m = TweenManager::ExistingInstance();
    return m ? m->KillAll(complete) : 0;
}

bool Tween::IsTweening(std::string_view id) {
    const TweenManager* m = TweenManager::ExistingInstance();
    return m && m->IsTweening(id);
}

bool Tween::IsTweening(int id) {
    const TweenManager* m = TweenManager::ExistingInstance();
    return m && m->IsTweening(id);
}

bool Tween::IsTweening(const Object& target) {
    const TweenManager* m = TweenManager::ExistingInstance();
    return m && m->IsTweeningTarget(target);
}

int Tween::ActiveCount() {
    const TweenManager* m = TweenManager::ExistingInstance();
    return m ? m->ActiveCount() : 0;
}

} // namespace engine
