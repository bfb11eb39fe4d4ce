#include "engine/physics/BulletMemory.h"

#include <LinearMath/btAlignedAllocator.h>

#include <algorithm>
#include <mutex>
#include <type_traits>

namespace engine {

namespace {

// Never destroyed (nothing to destroy), so physics objects that die at exit can still come back.
constinit BlockPool pool;
static_assert(std::is_trivially_destructible_v<BlockPool>);

void* AllocateAligned(size_t size, int alignment) {
    return pool.Allocate(size, static_cast<size_t>(std::max(alignment, 1)));
}
void FreeAligned(void* block) { pool.Free(block); }

} // namespace

void BulletMemory::Install() {
    static std::once_flag once;
    std::call_once(once, [] { btAlignedAllocSetCustomAligned(AllocateAligned, FreeAligned); });
}

BlockPool& BulletMemory::Pool() { return pool; }

} // namespace engine
