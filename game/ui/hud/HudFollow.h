// Keeps a HUD element over a point of the play field: the point as the main camera sees it, taken back
// into the world through the interface camera, on the element's own plane.
#pragma once

#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "game/ui/hud/SceneFieldCheck.h"

class HudFollow {
public:
    // Moves the element's transform over worldPoint, local z 0 and offsetX added to the local x. Without
    // the main camera or the interface camera it stays where it is (the missing one logged once).
    static void PlaceOver(engine::Component& element, engine::Vector3 worldPoint, float offsetX,
                          SceneFieldCheck& fields);
};
