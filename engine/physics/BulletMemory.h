// The physics library's heap: its blocks come back through kept free lists, so adding and removing
// objects in play (a shown coin, a re-inserted door) allocates nothing once the floor was built.
#pragma once

#include "engine/core/BlockPool.h"

namespace engine {

class BulletMemory {
public:
    // Routes every allocation of the physics library to Pool(). Done once, before its first allocation
    // (the first physics world), and never undone: blocks from another allocator cannot come back here.
    static void Install();
    static BlockPool& Pool();
};

} // namespace engine
