/*
 * Places a watching unit from its record and switches it between watching and blacked out. Init
 * writes pose, marker size and sweep first and shows the object last, so a sweep started by
 * showing it already has this record's angles. Derived units steer the marker with FollowGround
 * and take a blackout through BlackOutInRange, which reports the lost target back through the
 * virtual OnTriggerTarget.
 */
#include "game/level_objects/BaseCamUnit.h"

#include "engine/scene/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/data/GameDataManager.h"
#include "game/enemies/BaseVisionCircle.h"
#include "game/player/PlayerUnit.h"
#include "game/stage/BaseCamData.h"
#include "game/stage/MapUnit.h"
#include "game/ui/widgets/VelmoraTweenRotation.h"

namespace {
constexpr float GroundRayLength = 50.0f;
}

void BaseCamUnit::OnRelease() {
    GetGameObject().SetActive(false);
}

void BaseCamUnit::Init(const BaseCamData* data) {
    if (!data) return;
    GetTransform().SetPosition(data->BaseCamPos);
    GetTransform().SetEulerAngles(data->BaseCamEuler);
    // The scale is a diameter: a VisionRadius of 3 gives 6 along x and z, while 0.01 keeps the
    // marker flat.
    if (engine::Transform* marker = TransTargetPoint.Get())
        marker->SetLocalScale(engine::Vector3(2 * data->VisionRadius, 0.01f, 2 * data->VisionRadius));
    if (VelmoraTweenRotation* head = DctRotHead.Get()) {
        head->StartAngle = engine::Vector3(data->CamHeadRotX, data->CamHeadRotStartY, 0);
        // Turns the head to the start angle at once, so a reused unit does not show the angle its
        // last sweep ended on.
        head->GetTransform().SetLocalEulerAngles(head->StartAngle);
        head->EndAngle = engine::Vector3(data->CamHeadRotX, data->CamHeadRotEndY, 0);
        head->Duration = data->CamPatrolDuration;
    }
    // Clears a blackout left from an earlier use; the call is virtual, so a derived override runs
    // here too.
    OnBlackOutControl(false);
    if (BaseVisionCircle* circle = VisionCircle.Get()) circle->Init(this);
    GetGameObject().SetActive(true);
}

void BaseCamUnit::OnTriggerTarget(bool /*found*/) {}

void BaseCamUnit::OnTriggerStayTarget() {}

void BaseCamUnit::OnBlackOutControl(bool on) {
    if (engine::ParticleSystem* fx = FxBlackOut.Get()) {
        fx->Stop(true);
        fx->GetGameObject().SetActive(on);
        if (on) fx->Play(true);
    }
    if (engine::Transform* marker = TransTargetPoint.Get()) marker->GetGameObject().SetActive(!on);
}

engine::Vector3 BaseCamUnit::GetHeadGroundPosition() const {
    const VelmoraTweenRotation* head = DctRotHead.Get();
    engine::Vector3 at = head ? head->GetTransform().Position() : GetTransform().Position();
    // The ground is taken to lie at height zero, whatever the unit's own height.
    at.y = 0;
    return at;
}

void BaseCamUnit::FollowGround(engine::Vector3 direction) {
    engine::Transform* eye = TransVisionPoint.Get();
    engine::Transform* marker = TransTargetPoint.Get();
    if (!eye || !marker) return;
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(eye->Position(), direction, hit, GroundRayLength,
                                 engine::LayerMask::GetMask({"Ground"})))
        marker->SetPosition(hit.Point);
}

void BaseCamUnit::BlackOutInRange(bool on) {
    // Switching off skips the range test, so a unit blacked out near the agent recovers even after
    // the agent has moved away.
    if (!on) {
        // Named with its class to bypass the virtual call; an override of OnBlackOutControl can
        // therefore call this method without recursing.
        BaseCamUnit::OnBlackOutControl(false);
        return;
    }
    if (!IsInBlackOutRange()) return;
    BaseCamUnit::OnBlackOutControl(true);
    OnTriggerTarget(false);
}

bool BaseCamUnit::IsInBlackOutRange() const {
    return PlayerUnit::IsWithinSkillReach(GetTransform().Position());
}
