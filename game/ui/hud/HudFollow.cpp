/*
 * Looks both cameras up afresh on every call and remembers no target, so an element that has to
 * track a moving point needs a new call for each move.
 */
#include "game/ui/hud/HudFollow.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/ui/hud/GameUIManager.h"

void HudFollow::PlaceOver(engine::Component& element, engine::Vector3 worldPoint, float offsetX,
                          SceneFieldCheck& fields) {
    const engine::Camera* mainCamera = fields.Require(engine::Camera::Main(), element, "main camera");
    // Never makes the manager: a HUD element outside the game scene has none to ask.
    const GameUIManager* ui = GameUIManager::IsValid() ? GameUIManager::Instance() : nullptr;
    const engine::Camera* uiCamera =
        fields.Require(ui ? ui->UICam.Get() : nullptr, element, "GameUIManager.UICam");
    if (!mainCamera || !uiCamera) return;

    engine::Transform& transform = element.GetTransform();
    transform.SetPosition(uiCamera->ScreenToWorldPoint(mainCamera->WorldToScreenPoint(worldPoint)));
    const engine::Vector3 local = transform.LocalPosition();
    // Read back after the world move, so offsetX counts in the parent's units: local x 120 with
    // offsetX 15 ends at 135.
    transform.SetLocalPosition({local.x + offsetX, local.y, 0.0f});
}
