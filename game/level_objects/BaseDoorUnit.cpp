/*
 * Opens and closes a two-panel door, animated or at once. OpenDoor and CloseDoor first load both
 * ends of the run through SetPanelRuns; SnapPanels and RunDoorTweens then work from the ends
 * stored in the tweens. The callback is moved along this path and ends up with a single owner.
 */
#include "game/level_objects/BaseDoorUnit.h"

#include "engine/core/GuardedCall.h"
#include "engine/scene/Transform.h"
#include "game/sound/GameSoundManager.h"
#include "game/stage/DoorData.h"
#include "game/ui/widgets/VelmoraTweenPosition.h"

#include <utility>

using engine::Vector3;

void BaseDoorUnit::CleanupFields() {
    CleanFields(DctPosDoorLeft, DctPosDoorRight);
    BaseBehaviour::CleanupFields();
}

void BaseDoorUnit::Init(const DoorData* data) {
    if (!data) return;
    GetTransform().SetPosition(data->DoorPos);
    GetTransform().SetEulerAngles(data->DoorEuler);
    GetTransform().SetLocalScale(data->DoorScale);
    GetGameObject().SetActive(true);
}

void BaseDoorUnit::OnRelease() {
    // Init leaves the panels as they are, so closing here is what keeps a reused door from
    // appearing open.
    CloseDoor(false);
    GetGameObject().SetActive(false);
}

void BaseDoorUnit::SetPanelRuns(Vector3 leftFrom, Vector3 leftTo, Vector3 rightFrom, Vector3 rightTo) {
    if (VelmoraTweenPosition* left = DctPosDoorLeft.Get()) {
        // The old run is killed before its ends change, so it cannot carry on towards the new
        // ones.
        left->KillTween();
        left->StartPosition = leftFrom;
        left->EndPosition = leftTo;
    }
    if (VelmoraTweenPosition* right = DctPosDoorRight.Get()) {
        right->KillTween();
        right->StartPosition = rightFrom;
        right->EndPosition = rightTo;
    }
}

void BaseDoorUnit::SnapPanels(std::function<void()> callback) {
    for (VelmoraTweenPosition* panel : {DctPosDoorLeft.Get(), DctPosDoorRight.Get()})
        if (panel) {
            panel->KillTween();
            // Relies on SetPanelRuns having stored the target: after a snap open the left panel
            // stands at local (1, 0, 0), the right one at (-1, 0, 0).
            panel->GetTransform().SetLocalPosition(panel->EndPosition);
        }
    if (callback) engine::GuardedCall("a door's callback", callback);
}

void BaseDoorUnit::OpenDoor(bool animated, std::function<void()> callback) {
    SetPanelRuns(Vector3::Zero(), LeftOpenPosition, Vector3::Zero(), RightOpenPosition);
    if (!animated) return SnapPanels(std::move(callback));
    RunDoorTweens(std::move(callback));
    if (GameSoundManager* sound = GameSoundManager::Instance()) sound->PlaySound(SoundType::OpenDoor, 0);
}

void BaseDoorUnit::CloseDoor(bool animated, std::function<void()> callback) {
    SetPanelRuns(LeftOpenPosition, Vector3::Zero(), RightOpenPosition, Vector3::Zero());
    if (!animated) return SnapPanels(std::move(callback));
    RunDoorTweens(std::move(callback));
}

void BaseDoorUnit::RunDoorTweens(std::function<void()> callback) {
    VelmoraTweenPosition* left = DctPosDoorLeft.Get();
    VelmoraTweenPosition* right = DctPosDoorRight.Get();
    if (left) left->RunTween(std::move(callback));
    // With a left panel the callback has already been moved away, so the right one gets an empty
    // function; the conditional moves the callback only when the left is missing.
    if (right) right->RunTween(left ? std::function<void()>{} : std::move(callback));
    // Neither move above has happened when both panels are missing, so the callback is still
    // intact here.
    if (!left && !right && callback) engine::GuardedCall("a door's callback", callback);
}
