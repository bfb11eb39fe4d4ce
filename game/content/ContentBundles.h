// The game's two bundles, filled with every template, effect, material and icon of the content.
#pragma once

#include "game/stage/ResourcePrefabBundle.h"
#include "game/stage/ResourceUITexBundle.h"

namespace ContentBundles {
// Every list in the order its getters read it: the key field of entry n is n (doors, buttons and
// bullets: their DoorType or BulletType).
ResourcePrefabBundle MakePrefabBundle();
ResourceUITexBundle MakeUITexBundle();
} // namespace ContentBundles
