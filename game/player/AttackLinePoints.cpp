/*
 * Reads each end from its transform while that exists and from its stored point otherwise.
 */
#include "game/player/AttackLinePoints.h"

engine::Vector3 AttackLinePoints::GetStartPosition() const {
    const engine::Transform* t = StartTrans.Get();
    return t ? t->Position() : StartPoint;
}

engine::Vector3 AttackLinePoints::GetEndPosition() const {
    const engine::Transform* t = EndTrans.Get();
    return t ? t->Position() : EndPoint;
}

void AttackLinePoints::SetEndPoint(engine::Vector3 point) {
    // Without the reset GetEndPosition would still prefer the transform and ignore the point.
    EndTrans.Reset();
    EndPoint = point;
}
