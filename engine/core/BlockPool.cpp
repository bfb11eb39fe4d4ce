// Size classes of 16 bytes; each block carries a 16-byte header that names its class.
#include "engine/core/BlockPool.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define BLOCK_POOL_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define BLOCK_POOL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define BLOCK_POOL_POISON(p, n) ((void)(p), (void)(n))
#define BLOCK_POOL_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {

namespace {
constexpr int32_t SystemClass = -1;
}

// Sits just before every block handed out.
struct alignas(16) BlockPool::Header {
    int32_t SizeClass = SystemClass;
    uint32_t Offset = 0;    // from the start of the system block to the handed-out block
    Header* Next = nullptr; // the free list, while the block is free
};

void* BlockPool::Allocate(size_t size, size_t alignment) {
    static_assert(sizeof(Header) == Granule);
    const size_t align = std::max(Granule, alignment);
    const size_t rounded = (std::max<size_t>(size, 1) + Granule - 1) / Granule * Granule;
    if (align == Granule && rounded <= PooledLimit) {
        const auto sizeClass = static_cast<int32_t>(rounded / Granule);
        {
            std::lock_guard lock(lock_);
            if (Header* h = free_[static_cast<size_t>(sizeClass)]) {
                BLOCK_POOL_UNPOISON(h + 1, rounded);
                free_[static_cast<size_t>(sizeClass)] = h->Next;
                h->Next = nullptr;
                return h + 1;
            }
            ++kept_;
        }
        void* base = std::aligned_alloc(Granule, Granule + rounded);
        if (!base) return nullptr;
        return new (base) Header{sizeClass, static_cast<uint32_t>(Granule), nullptr} + 1;
    }
    // The header goes in the last granule of the leading space, a whole number of alignments.
    auto* base = static_cast<unsigned char*>(std::aligned_alloc(align, (align + rounded + align - 1) / align * align));
    if (!base) return nullptr;
    new (base + align - Granule) Header{SystemClass, static_cast<uint32_t>(align), nullptr};
    return base + align;
}

void BlockPool::Free(void* block) {
    if (!block) return;
    Header* h = static_cast<Header*>(block) - 1;
    if (h->SizeClass == SystemClass) {
        std::free(static_cast<unsigned char*>(block) - h->Offset);
        return;
    }
    const auto sizeClass = static_cast<size_t>(h->SizeClass);
    std::lock_guard lock(lock_);
    h->Next = free_[sizeClass];
    free_[sizeClass] = h;
    // The header stays readable: the leak checker follows the free list through it.
    BLOCK_POOL_POISON(h + 1, sizeClass * Granule);
}

size_t BlockPool::KeptBlocks() {
    std::lock_guard lock(lock_);
    return kept_;
}

} // namespace engine
