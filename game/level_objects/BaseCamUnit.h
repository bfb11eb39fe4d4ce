// Base of the security camera and the turret: placed from its record, its head sweeping on a rotation
// tween, a ground marker sized by the vision radius that carries the vision circle, and the blackout look.
#pragma once

#include "engine/core/Vector3.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

struct BaseCamData;
class BaseVisionCircle;
class VelmoraTweenRotation;

namespace engine {
class Transform;
}

class BaseCamUnit : public engine::Component {
public:
    // Set on the template; code never assigns them. Any of them may be unset.
    // The head's sweep; it must carry IsAlwaysPlay so that showing the unit starts it.
    engine::Handle<VelmoraTweenRotation> DctRotHead;
    engine::Handle<BaseVisionCircle> VisionCircle;
    // The eye, where the ground ray starts.
    engine::Handle<engine::Transform> TransVisionPoint;
    // The ground marker; its scale sizes the vision circle lying on it.
    engine::Handle<engine::Transform> TransTargetPoint;
    engine::Handle<engine::ParticleSystem> FxBlackOut;

    // Hides the unit.
    virtual void OnRelease();
    // No record: nothing. Otherwise placed, marker sized, head set to its sweep, blackout off, the circle
    // owned and white, and shown.
    virtual void Init(const BaseCamData* data);
    // The agent came into sight (true) or went out of it; nothing here.
    virtual void OnTriggerTarget(bool found);
    // On: the blackout effect plays from its start and the marker hides; off: the reverse.
    virtual void OnBlackOutControl(bool on);
    // The agent is still in sight (every physics step); nothing here.
    virtual void OnTriggerStayTarget();

    // The head's ground point, or the unit's own without a head.
    engine::Vector3 GetHeadGroundPosition() const;

protected:
    // Moves the marker to where a ray from the eye along the direction meets the "Ground" layer within
    // 50 units; no hit leaves it where it was.
    void FollowGround(engine::Vector3 direction);
    // Whether a blackout started now reaches this unit: within the current ally's skill range of the
    // agent (inclusive). False without an agent or an ally row.
    bool IsInBlackOutRange() const;
    // The blackout as the watchers take it: off always; on only within range, and then the target is
    // dropped as if the agent went out of sight.
    void BlackOutInRange(bool on);
};
