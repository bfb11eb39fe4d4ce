// The two ends of a shot's trail: each follows a transform (a muzzle, a chest) or, without one, stays at
// a fixed world point. A destroyed transform counts as none, so the end falls back to its point.
#pragma once

#include "engine/core/Vector3.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

class AttackLinePoints {
public:
    engine::Handle<engine::Transform> StartTrans;
    engine::Vector3 StartPoint = engine::Vector3::Zero();
    engine::Handle<engine::Transform> EndTrans;
    engine::Vector3 EndPoint = engine::Vector3::Zero();

    engine::Vector3 GetStartPosition() const;
    engine::Vector3 GetEndPosition() const;
    // Pins the end at a world point, no longer following a transform.
    void SetEndPoint(engine::Vector3 point);
};
