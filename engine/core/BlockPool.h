// A heap of kept blocks: small blocks come back through free lists kept per size, so a system that
// makes and drops objects in play allocates nothing once its peak was reached. Safe across threads.
#pragma once

#include <array>
#include <cstddef>
#include <mutex>

namespace engine {

class BlockPool {
public:
    // Blocks up to this size (at most 16-byte aligned) are kept; larger ones go back to the system.
    static constexpr size_t PooledLimit = 1024;

    constexpr BlockPool() = default;
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    // Null when the system has no memory.
    void* Allocate(size_t size, size_t alignment = 16);
    void Free(void* block);
    // Blocks ever taken from the system for the free lists.
    size_t KeptBlocks();

private:
    struct Header;
    static constexpr size_t Granule = 16;

    std::mutex lock_;
    std::array<Header*, PooledLimit / Granule + 1> free_{};
    size_t kept_ = 0;
};

} // namespace engine
