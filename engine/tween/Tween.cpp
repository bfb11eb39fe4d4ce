/*
 * Makes tween records in the TweenManager and hands back handles built from a record's index and
 * serial. The public makers choose a kind and pass through a few shared helpers, which create the
 * record, set its target and store the end value and options. No start value is read and nothing
 * on the target is written here; the record only describes the work. The kill and query calls ask
 * a manager that already exists, and answer 0 or false when there is none.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// A fresh record owned by owner (none when null), or nullptr when the owner is already destroyed.
TweenRecord* MakeOwned(TweenKind kind, const Object* owner) {
    // Checked before Create, so a refused tween leaves no record behind.
    if (owner && !owner->IsAlive()) {
        Log::Warning("No tween made: its owner has been destroyed");
        return nullptr;
    }
    TweenManager& m = TweenManager::Instance();
    // The record stays in the manager; callers fill it through the pointer at once and keep only
    // its index and serial.
    TweenRecord& r = m.At(m.Create(kind));
    if (owner) m.SetTarget(r, owner);
    return &r;
}

// Access must be the accessor type that belongs to kind. TweenApplier picks the variant
// alternative by r.Values alone, so a mismatched pair would throw there. Alpha is the one kind
// that shares its accessor, ColorAccess, with another.
template <typename Access, typename Getter, typename Setter>
TweenHandle MakeValue(const Object* owner, ValueKind kind, Getter getter, Setter setter, TweenValue end,
                      float duration) {
    // An empty std::function tests false. Refusing it here means later steps can call both without
    // checking, and no record has been made yet.
    if (!getter || !setter) {
        Log::Error("A value tween needs both a getter and a setter");
        return {};
    }
    TweenRecord* made = MakeOwned(TweenKind::Value, owner);
    if (!made) return {};
    TweenRecord& r = *made;
    r.Values = kind;
    r.Access = Access{std::move(getter), std::move(setter)};
    r.End = end;
    r.Duration = TimeOrZero(duration);
    return {r.Index, r.Serial};
}

// Shared by all the transform kinds. The meaning of end depends on the kind: a destination for
// moves and scales, the swing vector for punches, angles or a turn for euler rotations, and unused
// for quaternion ones, whose end is set afterwards. An empty handle means the transform was
// already destroyed.
TweenHandle MakeTransform(TweenKind kind, Transform& transform, TweenValue end, float duration, bool local) {
    TweenRecord* made = MakeOwned(kind, &transform);
    if (!made) return {};
    TweenRecord& r = *made;
    // Held as a handle besides being the owner, so the applier can look the transform up at each
    // step and stop when it is gone.
    r.TargetTransform = Handle<Transform>(&transform);
    r.End = end;
    r.Duration = TimeOrZero(duration);
    r.Local = local;
    return {r.Index, r.Serial};
}

// The end goes into EndRotation, not End, because it is interpolated as a rotation and not
// component by component.
TweenHandle MakeRotation(Transform& transform, Quaternion end, float duration, bool local) {
    TweenHandle h = MakeTransform(TweenKind::RotationQuat, transform, {}, duration, local);
    // An empty handle has no record behind it, so it must be returned before its index is used.
    if (h.IsEmpty()) return h;
    TweenManager::Instance().At(h.Index()).EndRotation = end;
    return h;
}

// The mode decides how the angles are read at the first play. From 350 to 10 degrees, Fast turns
// by +20 and FastBeyond360 by -340.
TweenHandle MakeEulerRotation(Transform& transform, Vector3 end, float duration, RotateMode mode,
                              bool local) {
    TweenHandle h = MakeTransform(TweenKind::RotationEuler, transform, TweenValue::Of(end), duration, local);
    if (h.IsEmpty()) return h;
    TweenManager::Instance().At(h.Index()).Rotate = mode;
    return h;
}

TweenHandle MakeJump(Transform& transform, Vector3 end, float power, int jumps, float duration, bool snapping,
                     bool local) {
    TweenHandle h = MakeTransform(TweenKind::Jump, transform, TweenValue::Of(end), duration, local);
    if (h.IsEmpty()) return h;
    TweenRecord& r = TweenManager::Instance().At(h.Index());
    r.JumpPower = power;
    // The arc's phase is progress times this count, so 0 would leave the path flat; anything below
    // 1 becomes one jump.
    r.Jumps = jumps > 0 ? jumps : 1;
    r.Snapping = snapping;
    return h;
}

// Punches work on the local position or scale, so local is always true, and the punch vector
// travels in the end value.
TweenHandle MakePunch(TweenKind kind, Transform& transform, Vector3 punch, float duration, int vibrato,
                      float elasticity, bool snapping) {
    TweenHandle h = MakeTransform(kind, transform, TweenValue::Of(punch), duration, true);
    if (h.IsEmpty()) return h;
    TweenRecord& r = TweenManager::Instance().At(h.Index());
    // Vibrato times the duration gives the number of half-swings, so it is kept at 1 or more.
    // Elasticity is stored as given and limited to 0 to 1 when the offset is computed.
    r.Vibrato = vibrato > 0 ? vibrato : 1;
    r.Elasticity = elasticity;
    r.Snapping = snapping;
    return h;
}

} // namespace

TweenHandle Tween::ToValue(const Object* owner, std::function<float()> getter,
                           std::function<void(float)> setter, float end, float duration) {
    return MakeValue<FloatAccess>(owner, ValueKind::Float, std::move(getter), std::move(setter),
                                  TweenValue::Of(end), duration);
}

// The end is carried as a float, like the other kinds, which holds whole numbers exactly up to
// 16777216 in magnitude. The applier rounds to the nearest int before it calls the setter.
TweenHandle Tween::ToValue(const Object* owner, std::function<int()> getter, std::function<void(int)> setter,
                           int end, float duration) {
    return MakeValue<IntAccess>(owner, ValueKind::Int, std::move(getter), std::move(setter),
                                TweenValue::Of(static_cast<float>(end)), duration);
}

TweenHandle Tween::ToValue(const Object* owner, std::function<Vector2()> getter,
                           std::function<void(Vector2)> setter, Vector2 end, float duration) {
    return MakeValue<Vector2Access>(owner, ValueKind::Vector2, std::move(getter), std::move(setter),
                                    TweenValue::Of(end), duration);
}

TweenHandle Tween::ToValue(const Object* owner, std::function<Vector3()> getter,
                           std::function<void(Vector3)> setter, Vector3 end, float duration) {
    return MakeValue<Vector3Access>(owner, ValueKind::Vector3, std::move(getter), std::move(setter),
                                    TweenValue::Of(end), duration);
}

TweenHandle Tween::ToValue(const Object* owner, std::function<Color()> getter,
                           std::function<void(Color)> setter, Color end, float duration) {
    return MakeValue<ColorAccess>(owner, ValueKind::Color, std::move(getter), std::move(setter),
                                  TweenValue::Of(end), duration);
}

// Uses the colour accessor but stores only the alpha, in the first component of the end value. The
// getter is therefore called at every step as well as at the start, to fetch the other channels.
TweenHandle Tween::ToAlpha(const Object& owner, std::function<Color()> getter,
                           std::function<void(Color)> setter, float endAlpha, float duration) {
    return MakeValue<ColorAccess>(&owner, ValueKind::Alpha, std::move(getter), std::move(setter),
                                  TweenValue::Of(endAlpha), duration);
}

// A null owner is how the helpers are told that the tween has none.
TweenHandle Tween::ToAlpha(UnownedTag, std::function<Color()> getter, std::function<void(Color)> setter,
                           float endAlpha, float duration) {
    return MakeValue<ColorAccess>(nullptr, ValueKind::Alpha, std::move(getter), std::move(setter),
                                  TweenValue::Of(endAlpha), duration);
}

// Works in world space, while LocalMove differs only in the flag that makes the applier read and
// write the local position.
TweenHandle Tween::Move(Transform& transform, Vector3 end, float duration, bool snapping) {
    return MakeTransform(TweenKind::Position, transform, TweenValue::Of(end), duration, false)
        .SetSnapping(snapping);
}

TweenHandle Tween::LocalMove(Transform& transform, Vector3 end, float duration, bool snapping) {
    return MakeTransform(TweenKind::Position, transform, TweenValue::Of(end), duration, true)
        .SetSnapping(snapping);
}

// The applier uses the local scale for this kind whatever the local flag says.
TweenHandle Tween::Scale(Transform& transform, Vector3 end, float duration) {
    return MakeTransform(TweenKind::LocalScale, transform, TweenValue::Of(end), duration, true);
}

TweenHandle Tween::Scale(Transform& transform, float end, float duration) {
    return Scale(transform, Vector3(end, end, end), duration);
}

// For the axis-add modes the angles are a turn to add and not an orientation to reach, so 0, 90, 0
// adds a quarter turn about y.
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

// The arcs are added to the y component of the world position; LocalJump adds them to the local y.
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

// Takes no snapping option, as rounding a scale to whole numbers would turn a small swing into
// jumps.
TweenHandle Tween::PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato,
                              float elasticity) {
    return MakePunch(TweenKind::PunchScale, transform, punch, duration, vibrato, elasticity, false);
}

namespace {

// A wait has only a duration. It passes through the applier without reading or writing a value, so
// just its timing and callbacks matter.
TweenHandle MakeWait(const Object* owner, float duration) {
    TweenRecord* r = MakeOwned(TweenKind::Wait, owner);
    if (!r) return {};
    r->Duration = TimeOrZero(duration);
    return {r->Index, r->Serial};
}

// Starts without a duration, as nothing has been put into the sequence yet.
TweenHandle MakeSequence(const Object* owner) {
    TweenRecord* r = MakeOwned(TweenKind::Sequence, owner);
    return r ? TweenHandle(r->Index, r->Serial) : TweenHandle();
}

} // namespace

// The callback is the wait's completion callback, so it is tied to the owner: if the owner is
// destroyed during the delay, the call does not happen.
TweenHandle Tween::DelayedCall(const Object& owner, float delay, std::function<void()> callback,
                               bool ignoreTimeScale) {
    return Wait(owner, delay).OnComplete(std::move(callback)).SetUpdate(ignoreTimeScale);
}

// With no owner, the callback must not rely on an object that could be destroyed before the delay
// ends, unless it checks for that itself.
TweenHandle Tween::DelayedCall(UnownedTag, float delay, std::function<void()> callback,
                               bool ignoreTimeScale) {
    return Wait(Unowned, delay).OnComplete(std::move(callback)).SetUpdate(ignoreTimeScale);
}

TweenHandle Tween::Wait(const Object& owner, float duration) {
    return MakeWait(&owner, duration);
}

TweenHandle Tween::Wait(UnownedTag, float duration) {
    return MakeWait(nullptr, duration);
}

TweenHandle Tween::Sequence(const Object& owner) {
    return MakeSequence(&owner);
}

TweenHandle Tween::Sequence(UnownedTag) {
    return MakeSequence(nullptr);
}

// ExistingInstance may return null, for example when no manager has been made; there is then
// nothing to kill.
int Tween::Kill(std::string_view id, bool complete) {
    TweenManager* m = TweenManager::ExistingInstance();
    return m ? m->KillById(id, complete) : 0;
}

int Tween::Kill(int id, bool complete) {
    TweenManager* m = TweenManager::ExistingInstance();
    return m ? m->KillById(id, complete) : 0;
}

// Matches by target and not by id, so it also reaches tweens that were never given an id.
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

// Like the other queries, this reports on the manager without asking for one to be made.
int Tween::ActiveCount() {
    const TweenManager* m = TweenManager::ExistingInstance();
    return m ? m->ActiveCount() : 0;
}

} // namespace engine
