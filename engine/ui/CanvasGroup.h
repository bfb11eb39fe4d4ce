// Settings shared by a subtree: alpha, whether its selectables take input, and whether its graphics
// are hit by pointers. Groups combine with the groups above them unless ignoreParentGroups is set.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float Alpha = 1.0f;
    bool Interactable = true;
    bool BlocksRaycasts = true;
    bool IgnoreParentGroups = false;

    // Combined over the enabled groups on object and above it.
    static float GroupAlpha(const GameObject& object);
    static bool GroupsAllowInteraction(const GameObject& object);
    static bool GroupsBlockRaycasts(const GameObject& object);
};

} // namespace engine
