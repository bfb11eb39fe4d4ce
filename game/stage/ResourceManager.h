// The floor's pools and layouts. Minimal for now (the list of floor layouts); the stage runtime's own
// work completes it.
#pragma once

#include "engine/scene/Handle.h"
#include "game/core/MonoSingleton.h"
#include "game/stage/FloorConfig.h"

#include <vector>

class ResourceManager : public MonoSingleton<ResourceManager> {
public:
    // Entry n - 1 is floor layout n.
    std::vector<engine::Handle<FloorConfig>> FloorConfigList;

    // Floor layout n (from 1); none when n is outside the list.
    FloorConfig* GetLoadedFloorConfigData(int n) const;
};
