/*
 * Copies the main camera's orientation each frame.
 */
#include "game/ui/widgets/Billboard.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

void Billboard::Update() {
    const engine::Camera* cam = engine::Camera::Main();
    if (!cam) return;
    const engine::Transform& view = cam->GetTransform();
    engine::Transform& t = GetTransform();
    // Aiming along the camera's view, not at its position, keeps the object parallel to the screen
    // even off centre.
    t.LookAt(t.Position() + view.Forward(), view.Up());
}
