// Size classes of 16 bytes up to a limit; larger blocks (the library's growing arrays) go to the system.
#include "engine/physics/BulletMemory.h"

#include <LinearMath/btAlignedAllocator.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>
#include <type_traits>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define BULLET_MEMORY_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define BULLET_MEMORY_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define BULLET_MEMORY_POISON(p, n) ((void)(p), (void)(n))
#define BULLET_MEMORY_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {

namespace {

constexpr size_t Granule = 16;
constexpr size_t PooledLimit = 1024;
constexpr int SystemClass = -1;

// Sits just before every block handed out.
struct alignas(Granule) Header {
    int32_t SizeClass = SystemClass;
    uint32_t Offset = 0;     // from the start of the system block to the handed-out block
    Header* Next = nullptr;  // the free list, while the block is free
};
static_assert(sizeof(Header) == Granule);

struct Pools {
    std::mutex Lock;
    std::array<Header*, PooledLimit / Granule + 1> Free{};
    size_t Kept = 0;
};

// Never destroyed (nothing to destroy), so physics objects that die at exit can still come back.
constinit Pools pools;
static_assert(std::is_trivially_destructible_v<Pools>);

Pools& ThePools() { return pools; }

void* AllocateAligned(size_t size, int alignment) { return BulletMemory::Allocate(size, alignment); }
void FreeAligned(void* block) { BulletMemory::Free(block); }

} // namespace

void BulletMemory::Install() {
    static std::once_flag once;
    std::call_once(once, [] { btAlignedAllocSetCustomAligned(AllocateAligned, FreeAligned); });
}

size_t BulletMemory::KeptBlocks() {
    Pools& pools = ThePools();
    std::lock_guard lock(pools.Lock);
    return pools.Kept;
}

void* BulletMemory::Allocate(size_t size, int alignment) {
    const size_t align = std::max<size_t>(Granule, static_cast<size_t>(std::max(alignment, 1)));
    const size_t rounded = (std::max<size_t>(size, 1) + Granule - 1) / Granule * Granule;
    if (align == Granule && rounded <= PooledLimit) {
        const int sizeClass = static_cast<int>(rounded / Granule);
        Pools& pools = ThePools();
        {
            std::lock_guard lock(pools.Lock);
            if (Header* h = pools.Free[sizeClass]) {
                pools.Free[sizeClass] = h->Next;
                h->Next = nullptr;
                BULLET_MEMORY_UNPOISON(h + 1, rounded);
                return h + 1;
            }
            ++pools.Kept;
        }
        auto* base = static_cast<unsigned char*>(std::aligned_alloc(Granule, Granule + rounded));
        if (!base) return nullptr;
        auto* h = new (base) Header{sizeClass, static_cast<uint32_t>(Granule), nullptr};
        return h + 1;
    }
    // The header goes in the last granule of the leading space, which is a whole number of alignments.
    const size_t lead = align;
    auto* base = static_cast<unsigned char*>(std::aligned_alloc(align, (lead + rounded + align - 1) / align * align));
    if (!base) return nullptr;
    new (base + lead - Granule) Header{SystemClass, static_cast<uint32_t>(lead), nullptr};
    return base + lead;
}

void BulletMemory::Free(void* block) {
    if (!block) return;
    Header* h = static_cast<Header*>(block) - 1;
    if (h->SizeClass == SystemClass) {
        std::free(static_cast<unsigned char*>(block) - h->Offset);
        return;
    }
    Pools& pools = ThePools();
    BULLET_MEMORY_POISON(block, static_cast<size_t>(h->SizeClass) * Granule);
    std::lock_guard lock(pools.Lock);
    h->Next = pools.Free[h->SizeClass];
    pools.Free[h->SizeClass] = h;
}

} // namespace engine
