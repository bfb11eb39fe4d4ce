// Keeps its object turned the way the main camera looks, so a sprite or label in the world always faces
// the screen.
#pragma once

#include "engine/scene/Component.h"

class Billboard : public engine::Component {
public:
    void Update() override;
};
