/*
 * Exercises the block pool that BulletMemory hands out, first by direct Allocate and Free calls
 * and then through a running scene. The direct test frees a block and asks for the same size again
 * to see whether the address comes back. The scene test hides, shows and moves colliders and
 * compares two readings of KeptBlocks. That baseline is read within the test, so blocks kept from
 * earlier use of the pool do not upset the comparison.
 */
#include "PhysicsFixture.h"

#include "engine/physics/BulletMemory.h"
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using namespace engine;
using namespace physics_test;

} // namespace

TEST(BulletMemory, BlocksAreAlignedWholeAndSmallOnesComeBackForTheirSize) {
    struct Case {
        size_t size;
        size_t alignment;
        bool reused; // a freed block is handed out again for the same size
    };
    // The sizes sit on both sides of the limit: 1024 bytes at 16-byte alignment must come back,
    // 1025 bytes or 64-byte alignment need not.
    const Case cases[] = {{0, 16, true}, {1, 16, true}, {48, 16, true}, {1024, 16, true},
                          {1025, 16, false}, {64, 64, false}, {100000, 16, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " bytes, aligned to " << c.alignment);
        BlockPool& pool = BulletMemory::Pool();
        void* a = pool.Allocate(c.size, c.alignment);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(a) % c.alignment, 0u);
        std::memset(a, 0xab, c.size); // the whole block is usable (the address checker sees an overrun)
        pool.Free(a);
        void* b = pool.Allocate(c.size, c.alignment);
        if (c.reused) {
            // Without reuse nothing is compared, because a fresh allocation may land on the same
            // address by chance.
            EXPECT_EQ(a, b);
        }
        std::memset(b, 0xcd, c.size);
        pool.Free(b);
    }
    BulletMemory::Pool().Free(nullptr);
}

TEST(BulletMemory, HidingAndShowingCollidersTakesNoNewBlocks) {
    Engine engine;
    MakeBox("floor", {0, -1, 0}, {20, 1, 20});
    SphereCollider* coin = MakeSphere("coin", {0, 0.5f, 0}, 0.3f, true);
    BoxCollider* door = MakeBox("door", {3, 0, 0}, {1, 2, 0.2f});
    engine.RunFrames(2);
    std::vector<Collider*> hits;
    const auto cycle = [&](int frame) {
        coin->GetGameObject().SetActive(false);
        engine.RunFrames(1);
        coin->GetGameObject().SetActive(true);
        coin->GetTransform().SetPosition({0.1f * static_cast<float>(frame), 0.5f, 0}); // placed when shown
        door->GetTransform().SetPosition({3, 0, 0.01f * static_cast<float>(frame)}); // a static that moves
        engine.RunFrames(1);
        Physics::OverlapSphere(coin->GetTransform().Position(), 0.1f, hits);
        EXPECT_NE(std::find(hits.begin(), hits.end(), coin), hits.end()) << "the shown coin is in the world";
    };
    for (int frame = 0; frame < 3; ++frame)
        cycle(frame);
    // Three warm-up cycles let the pool reach its working size; the 17 that follow must leave this
    // count as it is.
    const size_t kept = BulletMemory::Pool().KeptBlocks();
    for (int frame = 3; frame < 20; ++frame)
        cycle(frame);
    EXPECT_EQ(BulletMemory::Pool().KeptBlocks(), kept);
}
