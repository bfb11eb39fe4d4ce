// Templates of the floor's static pieces: ground kinds and walls.
#pragma once

#include "game/stage/ObjectTemplate.h"

struct ResourcePrefabBundle;

namespace FloorTemplates {
constexpr int GroundKinds = 3;
constexpr int WallKinds = 2;

// Ground kind n (1-based): a flat tile in the x-y plane, laid flat by its record's rotation, whose base
// texture tiles by its "_BaseMap_ST" block.
ObjectTemplate Ground(int groundIndex);
// Wall kind n (1-based): a block standing on its base, one unit wide, tall and deep before scaling.
ObjectTemplate Wall(int wallIndex);

// Puts every template of this file into its place in the bundle.
void AddTo(ResourcePrefabBundle& bundle);
} // namespace FloorTemplates
