// The game's two bundles, filled with every template, effect, material and icon of the content.
#pragma once

#include "game/stage/ResourcePrefabBundle.h"
#include "game/stage/ResourceUITexBundle.h"

#include <vector>

namespace ContentBundles {
// Every list in the order its getters read it: the key field of entry n is n (doors, buttons and
// bullets: their DoorType or BulletType).
ResourcePrefabBundle MakePrefabBundle();
ResourceUITexBundle MakeUITexBundle();

// Templates 1 to count, each from make(n): a bundle list in the order its getter reads it.
template <class Make> std::vector<ObjectTemplate> Numbered(int count, Make make) {
    std::vector<ObjectTemplate> list;
    for (int n = 1; n <= count; ++n)
        list.push_back(make(n));
    return list;
}
} // namespace ContentBundles
