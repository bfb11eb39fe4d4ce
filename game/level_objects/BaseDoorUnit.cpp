#include "game/level_objects/BaseDoorUnit.h"

#include "engine/tween/Tween.h"
#include "game/sound/GameSoundManager.h"
#include "game/stage/DoorData.h"

namespace {
constexpr float PanelSlideDuration = 0.5f;
}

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

void BaseDoorUnit::OpenDoor(bool animated, std::function<void()> onComplete) {
    if (animated)
        if (GameSoundManager* sound = GameSoundManager::Instance()) sound->PlaySound(SoundType::OpenDoor, 0);
    // Each panel slides a panel's width away from the doorway along the door's own x axis.
    MovePanels(leftClosed_ + engine::Vector3::Left(), rightClosed_ + engine::Vector3::Right(), animated,
               std::move(onComplete));
}

void BaseDoorUnit::CloseDoor(bool animated, std::function<void()> onComplete) {
    MovePanels(leftClosed_, rightClosed_, animated, std::move(onComplete));
}

void BaseDoorUnit::MovePanels(engine::Vector3 left, engine::Vector3 right, bool animated,
                              std::function<void()> onComplete) {
    engine::GameObject* leftPanel = TransLeftDoor.Get();
    engine::GameObject* rightPanel = TransRightDoor.Get();
    for (engine::GameObject* panel : {leftPanel, rightPanel})
        if (panel) engine::Tween::KillAll(panel->GetTransform());
    if (!animated || (!leftPanel && !rightPanel)) {
        if (leftPanel) leftPanel->GetTransform().SetLocalPosition(left);
        if (rightPanel) rightPanel->GetTransform().SetLocalPosition(right);
        if (onComplete) onComplete();
        return;
    }
    // The callback rides on the last panel's tween.
    if (leftPanel) {
        auto tween = engine::Tween::LocalMove(leftPanel->GetTransform(), left, PanelSlideDuration);
        if (!rightPanel) tween.OnComplete(std::move(onComplete));
    }
    if (rightPanel)
        engine::Tween::LocalMove(rightPanel->GetTransform(), right, PanelSlideDuration)
            .OnComplete(std::move(onComplete));
}
