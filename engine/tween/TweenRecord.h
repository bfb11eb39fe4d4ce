// One pooled tween or sequence as the manager keeps it. Internal to the tween module.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

enum class TweenKind : uint8_t {
    Value,    // through a getter and a setter
    Position, // a transform's world (or local) position
    LocalScale,
    RotationEuler, // euler angles by a rotate mode
    RotationQuat,  // spherical interpolation
    Jump,
    PunchPosition,
    PunchScale,
    Wait, // no value; only its time and callbacks matter
    Sequence,
};

enum class ValueKind : uint8_t { Float, Int, Vector2, Vector3, Color, Alpha };
enum class TweenIdKind : uint8_t { None, String, Int };

// Four floats wide enough for every tweened value.
struct TweenValue {
    float v[4] = {0, 0, 0, 0};

    static TweenValue Of(float x, float y = 0, float z = 0, float w = 0) { return {{x, y, z, w}}; }
    static TweenValue Of(Vector2 a) { return Of(a.x, a.y); }
    static TweenValue Of(Vector3 a) { return Of(a.x, a.y, a.z); }
    static TweenValue Of(Color c) { return Of(c.r, c.g, c.b, c.a); }
    Vector2 AsVector2() const { return {v[0], v[1]}; }
    Vector3 AsVector3() const { return {v[0], v[1], v[2]}; }
    Color AsColor() const { return {v[0], v[1], v[2], v[3]}; }
};

struct FloatAccess {
    std::function<float()> Get;
    std::function<void(float)> Set;
};
struct IntAccess {
    std::function<int()> Get;
    std::function<void(int)> Set;
};
struct Vector2Access {
    std::function<Vector2()> Get;
    std::function<void(Vector2)> Set;
};
struct Vector3Access {
    std::function<Vector3()> Get;
    std::function<void(Vector3)> Set;
};
struct ColorAccess {
    std::function<Color()> Get;
    std::function<void(Color)> Set;
};
using TweenAccess =
    std::variant<std::monostate, FloatAccess, IntAccess, Vector2Access, Vector3Access, ColorAccess>;

inline constexpr uint32_t NoTweenIndex = 0xffffffffu;

// A length or point of time from a caller: negative, NaN or infinite reads as 0, so no tween waits or
// runs for ever, and none writes NaN into what it animates.
inline float TimeOrZero(float seconds) {
    return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f;
}

struct SequenceItem {
    double Time = 0;
    uint32_t Child = NoTweenIndex; // a nested tween, or NoTweenIndex for a callback
    std::function<void()> Callback;
    bool Fired = false;
};

struct TweenRecord {
    // Pool bookkeeping. The serial is unique for the process, so a handle never sees a later occupant.
    uint32_t Serial = 0;
    uint32_t Index = 0;
    bool Live = false;
    bool Killed = false;
    uint32_t Epoch = 0; // bumped by Restart, so a callback that restarts its tween stops the old pass
    uint32_t Parent = NoTweenIndex;

    TweenKind Kind = TweenKind::Wait;
    ValueKind Values = ValueKind::Float;
    TweenAccess Access;
    Handle<Transform> TargetTransform;
    bool Local = false; // transform kinds: local space

    // Identity.
    TweenIdKind IdKind = TweenIdKind::None;
    int IntId = 0;
    std::string StringId;
    uint32_t TargetSlot = ObjectRegistry::EmptySlot, TargetGeneration = 0;
    uint32_t OwnerSlot = ObjectRegistry::EmptySlot, OwnerGeneration = 0; // the target's scene object
    // Links of the manager's per-slot lists (of the target's slot, and of the owner's when it differs).
    uint32_t TargetNext = NoTweenIndex, TargetPrev = NoTweenIndex;
    uint32_t OwnerNext = NoTweenIndex, OwnerPrev = NoTweenIndex;

    // Settings.
    float Delay = 0;
    double Duration = 0; // one loop; for a sequence, the span of its items
    int Loops = 1;       // -1 endless
    LoopType Loop = LoopType::Restart;
    Ease EaseType = Ease::Unset;
    EaseParams EaseShape;
    AnimationCurve Curve;
    RotateMode Rotate = RotateMode::Fast;
    bool Unscaled = false, Relative = false, Snapping = false, Paused = false;
    float JumpPower = 0;
    int Jumps = 1;
    int Vibrato = 10;
    float Elasticity = 1;

    // Values, captured when the tween first plays (or at From).
    TweenValue Start, End, Change;
    Quaternion StartRotation, EndRotation;

    // Play state. Position is the time since the tween began, its delay included; -1 while a nested
    // tween has not been reached in the current pass of its sequence.
    double Position = 0;
    bool Started = false, StartupDone = false, Completed = false;
    int64_t LastLoop = 0;
    int64_t ZeroDurationLoops = 0;

    std::function<void()> OnStart, OnUpdate, OnStepComplete, OnComplete, OnKill;
    uint8_t CallbacksWritten = 0; // a bit per callback slot, set when the slot is assigned

    // Sequence.
    std::vector<SequenceItem> Items;
    double LastItemTime = 0;
    double SequenceTime = 0; // local time of the last render within the loop
};

using TweenCallbackSlot = std::function<void()> TweenRecord::*;

inline uint8_t CallbackBit(TweenCallbackSlot slot) {
    if (slot == &TweenRecord::OnStart) return 1;
    if (slot == &TweenRecord::OnUpdate) return 2;
    if (slot == &TweenRecord::OnStepComplete) return 4;
    if (slot == &TweenRecord::OnComplete) return 8;
    return 16;
}

// The tween was given a target (its owner) that has since been destroyed.
inline bool TargetDestroyed(const TweenRecord& r) {
    return r.TargetSlot != ObjectRegistry::EmptySlot &&
           !ObjectRegistry::IsAlive(r.TargetSlot, r.TargetGeneration);
}

inline void SetCallback(TweenRecord& r, TweenCallbackSlot slot, std::function<void()> callback) {
    r.*slot = std::move(callback);
    r.CallbacksWritten |= CallbackBit(slot);
}

} // namespace engine
