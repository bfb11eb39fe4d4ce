// An enemy's route and its post: the patrol loop walked on tweens between the start and destination
// points, and the look-around sweep at the post, with the walk back to either when the unit stands elsewhere.
#pragma once

#include "engine/core/Vector3.h"
#include "engine/tween/TweenHandle.h"

class EnemyUnit;

class EnemyPatrol {
public:
    explicit EnemyPatrol(EnemyUnit& unit) : unit_(unit) {}

    // One loop of the route, built from where the unit stands; the next loop starts at its end.
    void RunPatrol();
    // The sweep at the post, after a walk back there when the unit stands elsewhere.
    void LookAround();
    // The record's points on the ground; the unit's own position without a record.
    engine::Vector3 GetPatrolStartPos() const;
    engine::Vector3 GetPatrolDestPos() const;
    void FacePatrolStart();
    void FacePatrolDest();
    void OnPatrolLoopEnd();

private:
    void FaceYawTowards(engine::Vector3 point);
    // A turn of the route's ends: from the yaw it starts at, in the flag's direction, to the facing.
    engine::TweenHandle PatrolEndTurn(float facing, bool clockwise, float duration);

    EnemyUnit& unit_;
    // Progress of the running end turn, from its start yaw by its signed angle.
    float TurnStartYaw = 0.0f;
    float TurnAngle = 0.0f;
    float TurnProgress = 0.0f;
};
