// The physics library's heap: small blocks come back through free lists kept per size, so adding and
// removing objects in play (a shown coin, a re-inserted door) allocates nothing once the floor was built.
#pragma once

#include <cstddef>

namespace engine {

class BulletMemory {
public:
    // Routes every allocation of the physics library here. Done once, before its first allocation
    // (the first physics world), and never undone: blocks from another allocator cannot come back here.
    static void Install();

    // Blocks handed out from the free lists and never returned to the system, for tests.
    static size_t KeptBlocks();

    static void* Allocate(size_t size, int alignment);
    static void Free(void* block);
};

} // namespace engine
