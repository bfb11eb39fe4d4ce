// Keeps a screen undrawn while another screen covers it: the character panel's window shows the
// preview camera's picture, which every canvas draws over, so the screens under the panel must not
// draw there. The covered screen stays open; only its group's alpha changes.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/CanvasGroup.h"

class MenuCover : public engine::Component {
public:
    // The screen on top; while it is shown, the group under it is not drawn.
    engine::Handle<engine::GameObject> Cover;
    engine::Handle<engine::CanvasGroup> Group;

    void LateUpdate() override;
};
