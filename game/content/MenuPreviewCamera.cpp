/*
 * Each late update fits the camera's picture to the window's screen rectangle and then places the
 * camera in front of the target. If the panel is hidden or a handle is empty, it switches the
 * camera off and stops there.
 */
#include "game/content/MenuPreviewCamera.h"

#include "engine/scene/GameObject.h"
#include "game/ui/menus/CharacterPanel.h"

#include <algorithm>

void MenuPreviewCamera::LateUpdate() {
    engine::Camera* cam = GetComponent<engine::Camera>();
    if (!cam) return;
    const engine::GameObject* panel = Panel.Get();
    const bool shown = panel && panel->ActiveInHierarchy() && Window && Target;
    cam->SetEnabled(shown);
    if (!shown) return;
    const auto corners = Window->GetWorldCorners();
    cam->SetPixelRect({corners[0].x, corners[0].y, std::max(1.0f, corners[2].x - corners[0].x),
                       std::max(1.0f, corners[2].y - corners[0].y)});
    // A target scale of 1.7 / PreviewScale gives k = 1: distance 9, far plane 27. Twice that scale
    // doubles both, so the copy fills the same share of the window.
    const float k = Target->LossyScale().y * CharacterPanel::PreviewScale / ReferenceScale;
    const engine::Vector3 at = Target->Position();
    GetTransform().SetPosition({at.x, at.y + LookHeight * k, at.z - Distance * k});
    GetTransform().SetEulerAngles({0.0f, 0.0f, 0.0f});
    cam->SetNearClipPlane(0.1f * k);
    cam->SetFarClipPlane(Distance * k * 3.0f);
}
