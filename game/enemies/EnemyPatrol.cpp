/*
 * Moves an enemy along its route, or sweeps its view at its post, with tweens on the unit's
 * transform. RunPatrol builds one sequence (walk, turn, walk back, turn) whose end calls
 * OnPatrolLoopEnd, which builds the next. LookAround walks the unit to its post first if needed,
 * then calls itself again to start an endless sweep. The tweens run under the ids "Patrol" and
 * "LookAround", by which EnemyUnit::SetState stops them when the unit leaves the state.
 */
#include "game/enemies/EnemyPatrol.h"

#include "engine/core/Quaternion.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/core/GameConst.h"
#include "game/data/GameDataManager.h"
#include "game/enemies/EnemyUnit.h"

#include <cmath>

using engine::Transform;
using engine::Tween;
using engine::Vector3;

namespace {

// Below this distance the unit counts as standing on its point, so a normal loop starts without
// the walk back and its slow turn. The points lie at height 0 and the height counts in the
// distance.
constexpr float AtPointDistance = 0.00001f;
constexpr float WalkBackTurnSeconds = 3.0f;

// Degrees in [0, 360).
float Wrap360(float degrees) {
    // fmod keeps the sign, so -90 stays -90 and becomes 270 below. A tiny negative value plus 360
    // can round to 360 itself, which the last line turns into 0 to keep the range half open.
    float r = std::fmod(degrees, 360.0f);
    if (r < 0.0f) r += 360.0f;
    return r >= 360.0f ? 0.0f : r;
}

} // namespace

Vector3 EnemyPatrol::GetPatrolStartPos() const {
    if (!unit_.CurrEnemyData) return unit_.GetTransform().Position();
    const Vector3 p = unit_.CurrEnemyData->EnemyPatrolStartPos;
    return {p.x, 0.0f, p.z};
}

Vector3 EnemyPatrol::GetPatrolDestPos() const {
    if (!unit_.CurrEnemyData) return unit_.GetTransform().Position();
    const Vector3 p = unit_.CurrEnemyData->EnemyPatrolDestPos;
    return {p.x, 0.0f, p.z};
}

void EnemyPatrol::FaceYawTowards(Vector3 point) {
    Transform& t = unit_.GetTransform();
    engine::Quaternion look;
    // A point where the unit stands gives no direction: the unit keeps its rotation.
    if (!engine::Quaternion::TryLookRotation(point - t.Position(), look)) return;
    t.SetLocalEulerAngles({0.0f, look.EulerAngles().y, 0.0f});
}

void EnemyPatrol::FacePatrolStart() {
    FaceYawTowards(GetPatrolStartPos());
}

void EnemyPatrol::FacePatrolDest() {
    FaceYawTowards(GetPatrolDestPos());
}

void EnemyPatrol::OnPatrolLoopEnd() {
    FacePatrolDest();
    RunPatrol();
}

// The turn is taken from the yaw the unit has when the turn starts, always in the flag's direction and
// ending on the facing asked for: half a turn when the unit arrives facing along its route.
engine::TweenHandle EnemyPatrol::PatrolEndTurn(float facing, bool clockwise, float duration) {
    return Tween::To(
               unit_, [] { return 0.0f; },
               [this](float progress) {
                   // Both end turns share these fields, which works because the sequence runs them
                   // one after the other.
                   TurnProgress = progress;
                   unit_.GetTransform().SetEulerAngles({0.0f, TurnStartYaw + TurnAngle * progress, 0.0f});
               },
               1.0f, duration)
        .OnStart([this, facing, clockwise] {
            TurnStartYaw = unit_.GetTransform().EulerAngles().y;
            const float ahead = Wrap360(facing - TurnStartYaw);
            // From yaw 90 to a facing of 270, ahead is 180: clockwise turns by +180, the other way
            // by 180 - 360 = -180. When the unit already faces the right way, the angle stays 0
            // rather than a full circle back.
            TurnAngle = clockwise ? ahead : (ahead == 0.0f ? 0.0f : ahead - 360.0f);
            TurnProgress = 0.0f;
        });
}

void EnemyPatrol::RunPatrol() {
    Tween::Kill(unit_.TweenId("Patrol"));
    unit_.SetState(EnemyState::Patrol);
    if (!unit_.CurrEnemyData) return;
    Transform& t = unit_.GetTransform();
    engine::TweenHandle sequence = Tween::Sequence(unit_).SetId("Patrol", unit_.GetInstanceID());
    const float pace = unit_.WalkPace();
    const Vector3 start = GetPatrolStartPos();
    const Vector3 dest = GetPatrolDestPos();
    const float yaw = unit_.CurrEnemyData->EnemyStartEuler.y;

    const float toStart = Vector3::Distance(t.Position(), start);
    if (toStart > AtPointDistance) {
        // The facing is set when the leg starts and not while the sequence is built, since the
        // unit still stands elsewhere at that point. The time is distance times pace: 4 units at a
        // pace of 0.5 take 2 seconds.
        sequence.Append(Tween::Move(t, start, toStart * pace).OnStart([this] { FacePatrolStart(); }));
        sequence.Append(
            Tween::Rotate(t, Vector3(0.0f, yaw, 0.0f), WalkBackTurnSeconds, engine::RotateMode::Fast));
    }
    const float length = Vector3::Distance(start, dest);
    const float turnSeconds = GameConst::TurnSecondsPerDegree * 180.0f;
    const bool clockwiseAtDest = unit_.IsTurnClockwiseOnDest;
    const bool clockwiseAtStart = unit_.IsTurnClockwiseOnStart;
    // With a yaw of 90 and both flags clockwise these are 270 and 450; PatrolEndTurn wraps the
    // difference, so the second turn is again 180 degrees.
    const float yawAtDest = clockwiseAtDest ? yaw + 180.0f : yaw - 180.0f;
    const float yawAtStart = clockwiseAtStart ? yawAtDest + 180.0f : yawAtDest - 180.0f;
    sequence.Append(Tween::Move(t, dest, length * pace).OnStart([this] { FacePatrolDest(); }));
    sequence.Append(PatrolEndTurn(yawAtDest, clockwiseAtDest, turnSeconds));
    sequence.Append(Tween::Move(t, start, length * pace).OnStart([this] { FacePatrolStart(); }));
    sequence.Append(PatrolEndTurn(yawAtStart, clockwiseAtStart, turnSeconds));
    sequence.OnComplete([this] { OnPatrolLoopEnd(); });
}

void EnemyPatrol::LookAround() {
    Tween::Kill(unit_.TweenId("LookAround"));
    unit_.SetState(EnemyState::LookAround);
    if (!unit_.CurrEnemyData) return;
    Transform& t = unit_.GetTransform();
    const float angle = unit_.TableData ? unit_.TableData->INP_PATROL_ANGLE : 45.0f;
    const GameDataManager* data = GameDataManager::Instance();
    const float secondsPerDegree = data ? data->EnemyLookAroundSpeed() : 0.0f;
    const float yaw = unit_.CurrEnemyData->EnemyStartEuler.y;
    const bool clockwise = unit_.CurrEnemyData->IsTurnClockwiseOnStart;
    // The sweep is centred on the start yaw and the flag picks the side it begins on: a yaw of 90
    // with an angle of 60 runs from 60 to 120 clockwise, or from 120 to 60.
    const float sweepStart = clockwise ? yaw - angle / 2 : yaw + angle / 2;
    const float sweepEnd = clockwise ? yaw + angle / 2 : yaw - angle / 2;

    const Vector3 post = GetPatrolStartPos();
    const float toPost = Vector3::Distance(t.Position(), post);
    if (toPost > AtPointDistance) {
        // The walk, the turn and the sweep share one id, so leaving the state stops whichever step
        // is running.
        Tween::Move(t, post, toPost * unit_.WalkPace())
            .SetId("LookAround", unit_.GetInstanceID())
            .OnStart([this] {
                FacePatrolStart();
                unit_.CrossFade("walk");
            })
            .OnComplete([this, sweepStart] {
                unit_.CrossFade("idle");
                Tween::Rotate(unit_.GetTransform(), Vector3(0.0f, sweepStart, 0.0f), WalkBackTurnSeconds,
                              engine::RotateMode::Fast)
                    .SetId("LookAround", unit_.GetInstanceID())
                    .OnComplete([this] {
                        // Putting the unit exactly on the post makes the next call find no
                        // distance left and go on to the sweep instead of walking again.
                        unit_.GetTransform().SetPosition(GetPatrolStartPos());
                        LookAround();
                    });
            });
        return;
    }
    t.SetEulerAngles({0.0f, sweepStart, 0.0f});
    // This is the time of one pass over the whole angle; the yoyo loop takes as long again to come
    // back.
    const float halfSweep = angle * secondsPerDegree;
    // A sweep of no angle or no time holds still: an endless loop of zero length would only flicker.
    if (angle == 0.0f || !(halfSweep > 0.0f)) {
        unit_.CrossFade("idle");
        return;
    }
    Tween::Rotate(t, Vector3(0.0f, sweepEnd, 0.0f), halfSweep, engine::RotateMode::Fast)
        .SetId("LookAround", unit_.GetInstanceID())
        .SetEase(engine::Ease::InOutQuart)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .OnStart([this] { unit_.CrossFade("idle"); });
}
