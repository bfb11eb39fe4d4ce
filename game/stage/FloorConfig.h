// The scene component that holds one floor layout.
#pragma once

#include "engine/scene/Component.h"
#include "game/stage/FloorConfigData.h"

class FloorConfig : public engine::Component {
public:
    FloorConfigData ConfigData;
};
