// The camera that shows the character panel's 3D copy through the panel's window: it draws only the
// "UI" layer into the window's screen rectangle, framing the copy by its world size, and is on only
// while the panel is shown.
#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

class MenuPreviewCamera : public engine::Component {
public:
    // The panel's window (an overlay rectangle: its world corners are screen pixels).
    engine::Handle<engine::RectTransform> Window;
    // Where the copy stands; its world scale times the copy's factor sizes the framing.
    engine::Handle<engine::Transform> Target;
    engine::Handle<engine::GameObject> Panel;
    // The copy's world scale at which the framing below holds.
    float ReferenceScale = 1.7f;
    float Distance = 9.0f;
    float LookHeight = 1.0f;

    void LateUpdate() override;
};
