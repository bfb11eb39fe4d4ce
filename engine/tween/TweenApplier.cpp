/*
 * Moves values between a tween record and its target. Capture reads the current value once, when
 * the tween first plays, and derives the change from it; Apply then turns a loop number and a
 * normalised time into an eased value and writes it. CaptureFrom does both with the ends swapped,
 * for tweens that run from a given value to the current one. Start, Change and the rotation fields
 * carry the state between these calls, so Apply needs a successful capture first. A false result
 * means that the tween cannot go on.
 */
#include "engine/tween/TweenApplier.h"

#include "engine/core/Mathf.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

TweenValue Add(const TweenValue& a, const TweenValue& b) {
    return {{a.v[0] + b.v[0], a.v[1] + b.v[1], a.v[2] + b.v[2], a.v[3] + b.v[3]}};
}
TweenValue Sub(const TweenValue& a, const TweenValue& b) {
    return {{a.v[0] - b.v[0], a.v[1] - b.v[1], a.v[2] - b.v[2], a.v[3] - b.v[3]}};
}
// The factor is not limited to 0 to 1: eases that overshoot and incremental loops go past the end
// on purpose.
TweenValue AddScaled(const TweenValue& a, const TweenValue& b, float s) {
    return {{a.v[0] + b.v[0] * s, a.v[1] + b.v[1] * s, a.v[2] + b.v[2] * s, a.v[3] + b.v[3] * s}};
}
// Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
void Snap(TweenValue& value) {
    for (float& f : value.v)
        f = std::round(f);
}

// The signed difference in (-180, 180].
float ShortestDelta(float delta) {
    // fmod keeps the sign and leaves less than one full turn, so a single correction is enough:
    // -340 becomes 20, and -180 becomes 180.
    delta = std::fmod(delta, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta <= -180.0f) delta += 360.0f;
    return delta;
}

// Height of the jump arcs (0 at each landing, 1 at each top) at eased progress e.
float JumpArc(float e, int jumps) {
    // Eases that overshoot can leave 0 to 1; the arc stays flat there.
    if (e <= 0.0f || e >= 1.0f) return 0.0f;
    // With 2 jumps, progress 0.25 gives phase 0.5, the top of the first arc; progress 0.5 gives
    // phase 1, the landing between them.
    const float phase = e * static_cast<float>(jumps);
    const float u = phase - std::floor(phase);
    return 4.0f * u * (1.0f - u);
}

// A punch swings out along the punch vector and back, in half-swings of falling strength; the swings
// away from the punch direction are scaled by the elasticity. It starts and ends at the rest value.
float PunchOffset(float e, int vibrato, double duration, float elasticity) {
    // Vibrato 10 over 0.5 seconds gives 5 half-swings with strengths 1, 0.8, 0.6, 0.4 and 0.2. At
    // progress 0.3 the phase is 1.5, the middle of the second, so with elasticity 1 the offset is
    // -0.8. The minimum of 2 gives even a very short punch one swing each way.
    const int halfSwings = std::max(2, static_cast<int>(static_cast<double>(vibrato) * duration));
    const float phase = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(halfSwings);
    const int k = static_cast<int>(std::floor(phase));
    if (k >= halfSwings) return 0.0f;
    const float strength = 1.0f - static_cast<float>(k) / static_cast<float>(halfSwings);
    const float direction = k % 2 == 0 ? 1.0f : -std::clamp(elasticity, 0.0f, 1.0f);
    return strength * direction * std::sin(Mathf::PI * (phase - static_cast<float>(k)));
}

} // namespace

// Tells which records suit CaptureFrom, which does not check this itself. Jumps, punches, axis-add
// rotations, waits and sequences are left out; for punches and axis-add turns End is an amount and
// not a state that could trade places with the start.
bool TweenApplier::IsSwappable(const TweenRecord& r) {
    return r.Kind == TweenKind::Value || r.Kind == TweenKind::Position || r.Kind == TweenKind::LocalScale ||
           r.Kind == TweenKind::RotationQuat ||
           (r.Kind == TweenKind::RotationEuler &&
            (r.Rotate == RotateMode::Fast || r.Rotate == RotateMode::FastBeyond360));
}

// Meant to run once per record: a relative end is turned into an absolute one in place while
// Relative stays set, so a second run would add the start again.
bool TweenApplier::Capture(TweenRecord& r) {
    if (TargetDestroyed(r)) return false;
    Transform* transform = nullptr;
    if (r.Kind != TweenKind::Value && r.Kind != TweenKind::Wait && r.Kind != TweenKind::Sequence) {
        transform = r.TargetTransform.Get();
        if (!transform) return false;
    }
    auto startFrom = [&r](const TweenValue& current) {
        // The end must be made absolute before the change is taken. From 2, a relative end of 3
        // becomes 5 with a change of 3.
        if (r.Relative) r.End = Add(current, r.End);
        r.Start = current;
        r.Change = Sub(r.End, r.Start);
    };
    switch (r.Kind) {
    case TweenKind::Value: {
        TweenValue current;
        switch (r.Values) {
        case ValueKind::Float:
            current = TweenValue::Of(std::get<FloatAccess>(r.Access).Get());
            break;
        case ValueKind::Int:
            current = TweenValue::Of(static_cast<float>(std::get<IntAccess>(r.Access).Get()));
            break;
        case ValueKind::Vector2:
            current = TweenValue::Of(std::get<Vector2Access>(r.Access).Get());
            break;
        case ValueKind::Vector3:
            current = TweenValue::Of(std::get<Vector3Access>(r.Access).Get());
            break;
        case ValueKind::Color:
            current = TweenValue::Of(std::get<ColorAccess>(r.Access).Get());
            break;
        case ValueKind::Alpha:
            current = TweenValue::Of(std::get<ColorAccess>(r.Access).Get().a);
            break;
        }
        // A getter may have killed the tween or destroyed its target.
        if (!r.Live || r.Killed || TargetDestroyed(r)) return false;
        startFrom(current);
        break;
    }
    case TweenKind::Position:
    case TweenKind::Jump:
        startFrom(TweenValue::Of(r.Local ? transform->LocalPosition() : transform->Position()));
        break;
    case TweenKind::LocalScale:
        startFrom(TweenValue::Of(transform->LocalScale()));
        break;
    case TweenKind::PunchPosition:
        // End holds the swing vector here, so it becomes the change directly and the start is the
        // rest value.
        r.Start = TweenValue::Of(transform->LocalPosition());
        r.Change = r.End;
        break;
    case TweenKind::PunchScale:
        r.Start = TweenValue::Of(transform->LocalScale());
        r.Change = r.End;
        break;
    case TweenKind::RotationEuler:
        if (r.Rotate == RotateMode::WorldAxisAdd) {
            // World-axis turns start from the world rotation whatever Local says, because Apply
            // writes the world rotation for them.
            r.StartRotation = transform->Rotation();
            r.Change = r.End;
        } else if (r.Rotate == RotateMode::LocalAxisAdd) {
            r.StartRotation = r.Local ? transform->LocalRotation() : transform->Rotation();
            r.Change = r.End;
        } else {
            r.Start = TweenValue::Of(r.Local ? transform->LocalEulerAngles() : transform->EulerAngles());
            if (r.Relative) {
                // A relative turn is kept whole, even in Fast mode: 720 means two full turns.
                r.Change = r.End;
                r.End = Add(r.Start, r.Change);
            } else {
                r.Change = Sub(r.End, r.Start);
                // Only the change is shortened. From 350 to 10 it becomes 20, so the angle runs to
                // 370, the same orientation as 10.
                if (r.Rotate == RotateMode::Fast)
                    for (int i = 0; i < 3; ++i)
                        r.Change.v[i] = ShortestDelta(r.Change.v[i]);
            }
        }
        break;
    case TweenKind::RotationQuat:
        r.StartRotation = r.Local ? transform->LocalRotation() : transform->Rotation();
        // Multiplying on the right turns about the object's own axes.
        if (r.Relative) r.EndRotation = r.StartRotation * r.EndRotation;
        break;
    case TweenKind::Wait:
    case TweenKind::Sequence:
        break;
    }
    // Set only on success; the early returns leave the record not started.
    r.StartupDone = true;
    return true;
}

bool TweenApplier::Apply(TweenRecord& r, int64_t loop, float normalized) {
    if (r.Kind == TweenKind::Wait || r.Kind == TweenKind::Sequence) return true;
    if (TargetDestroyed(r)) return false;
    // A curve with keys wins over the chosen ease.
    const Ease ease = r.Curve.IsEmpty() ? r.EaseType : Ease::INTERNAL_Custom;
    const float eased = EvaluateEase(ease, normalized, r.EaseShape, &r.Curve);
    // An incremental loop continues where the last one ended: in loop 2 at eased 0.5 the factor is
    // 2.5, so start 10 with change 4 gives 20.
    const float factor = (r.Loop == LoopType::Incremental ? static_cast<float>(loop) : 0.0f) + eased;
    if (r.Kind == TweenKind::Value) {
        TweenValue value = AddScaled(r.Start, r.Change, factor);
        if (r.Snapping) Snap(value);
        switch (r.Values) {
        case ValueKind::Float:
            std::get<FloatAccess>(r.Access).Set(value.v[0]);
            break;
        case ValueKind::Int:
            std::get<IntAccess>(r.Access).Set(static_cast<int>(std::lround(value.v[0])));
            break;
        case ValueKind::Vector2:
            std::get<Vector2Access>(r.Access).Set(value.AsVector2());
            break;
        case ValueKind::Vector3:
            std::get<Vector3Access>(r.Access).Set(value.AsVector3());
            break;
        case ValueKind::Color:
            std::get<ColorAccess>(r.Access).Set(value.AsColor());
            break;
        case ValueKind::Alpha: {
            // Only the alpha is tweened; the colour is whatever it is now.
            auto& access = std::get<ColorAccess>(r.Access);
            access.Set(access.Get().WithAlpha(value.v[0]));
            break;
        }
        }
        return true;
    }
    // Looked up again at each step, since the transform may have been destroyed since the last
    // one.
    Transform* transform = r.TargetTransform.Get();
    if (!transform) return false;
    switch (r.Kind) {
    case TweenKind::Position:
    case TweenKind::Jump: {
        TweenValue value = AddScaled(r.Start, r.Change, factor);
        // The arc uses the eased progress without the loop number, so every loop has its own full
        // set of jumps. It is added before snapping, so the height is rounded too.
        if (r.Kind == TweenKind::Jump) value.v[1] += r.JumpPower * JumpArc(eased, r.Jumps);
        if (r.Snapping) Snap(value);
        if (r.Local)
            transform->SetLocalPosition(value.AsVector3());
        else
            transform->SetPosition(value.AsVector3());
        break;
    }
    case TweenKind::LocalScale: {
        TweenValue value = AddScaled(r.Start, r.Change, factor);
        if (r.Snapping) Snap(value);
        transform->SetLocalScale(value.AsVector3());
        break;
    }
    case TweenKind::PunchPosition:
    case TweenKind::PunchScale: {
        // Swings around the captured rest value in every loop; the duration is needed for the
        // number of half-swings.
        TweenValue value =
            AddScaled(r.Start, r.Change, PunchOffset(eased, r.Vibrato, r.Duration, r.Elasticity));
        if (r.Snapping) Snap(value);
        if (r.Kind == TweenKind::PunchPosition)
            transform->SetLocalPosition(value.AsVector3());
        else
            transform->SetLocalScale(value.AsVector3());
        break;
    }
    case TweenKind::RotationEuler: {
        const Vector3 added = r.Change.AsVector3() * factor;
        if (r.Rotate == RotateMode::WorldAxisAdd) {
            // The added turn stands on the left to act about the world axes; on the right, as
            // below, it acts about the object's own.
            transform->SetRotation(Quaternion::Euler(added) * r.StartRotation);
            break;
        }
        const Quaternion q = r.Rotate == RotateMode::LocalAxisAdd
                                 ? r.StartRotation * Quaternion::Euler(added)
                                 : Quaternion::Euler(r.Start.AsVector3() + added);
        if (r.Local)
            transform->SetLocalRotation(q);
        else
            transform->SetRotation(q);
        break;
    }
    case TweenKind::RotationQuat: {
        // Unclamped, so back and elastic eases can swing past the end rotation.
        const Quaternion q = Quaternion::SlerpUnclamped(r.StartRotation, r.EndRotation, eased);
        if (r.Local)
            transform->SetLocalRotation(q);
        else
            transform->SetRotation(q);
        break;
    }
    default:
        break;
    }
    return true;
}

// Expects the value to start from in End, or in EndRotation for quaternion tweens. With a current
// value of 5 and 2 given, the tween runs from 2 to 5; when relative, from 7 to 5.
bool TweenApplier::CaptureFrom(TweenRecord& r, bool relative) {
    const TweenValue from = r.End;
    const Quaternion fromRotation = r.EndRotation;
    // Cleared so that Capture does not add the current value to End; the relative case is handled
    // below, on the start.
    r.Relative = false;
    if (!Capture(r)) return false;
    if (r.Kind == TweenKind::RotationQuat) {
        r.EndRotation = r.StartRotation;
        r.StartRotation = relative ? r.StartRotation * fromRotation : fromRotation;
    } else {
        const TweenValue current = r.Start;
        r.Start = relative ? Add(current, from) : from;
        r.End = current;
        r.Change = Sub(r.End, r.Start);
        // The change was taken anew after the swap, so the shorter way round has to be found
        // again.
        if (r.Kind == TweenKind::RotationEuler && r.Rotate == RotateMode::Fast)
            for (int i = 0; i < 3; ++i)
                r.Change.v[i] = ShortestDelta(r.Change.v[i]);
    }
    // Writes the first step at once, so the target does not show its old value until the next
    // update.
    return Apply(r, 0, 0.0f);
}

} // namespace engine
