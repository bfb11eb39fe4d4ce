#include "game/level_objects/BaseDoorUnit.h"

#include "engine/tween/Tween.h"
#include "game/stage/DoorData.h"

void BaseDoorUnit::CaptureClosedPlaces() {
    if (engine::GameObject* left = TransLeftDoor.Get()) leftClosed_ = left->GetTransform().LocalPosition();
    if (engine::GameObject* right = TransRightDoor.Get())
        rightClosed_ = right->GetTransform().LocalPosition();
}

void BaseDoorUnit::SnapClosed() {
    if (engine::GameObject* left = TransLeftDoor.Get()) {
        engine::Tween::KillAll(left->GetTransform());
        left->GetTransform().SetLocalPosition(leftClosed_);
    }
    if (engine::GameObject* right = TransRightDoor.Get()) {
        engine::Tween::KillAll(right->GetTransform());
        right->GetTransform().SetLocalPosition(rightClosed_);
    }
}

void BaseDoorUnit::Init(const DoorData* data) {
    if (data) {
        GetTransform().SetPosition(data->DoorPos);
        GetTransform().SetEulerAngles(data->DoorEuler);
        GetTransform().SetLocalScale(data->DoorScale);
    }
    GetGameObject().SetActive(true);
}

void BaseDoorUnit::OnRelease() {
    SnapClosed();
    GetGameObject().SetActive(false);
}
