/*
 * Verifies that an engine system may be created from within another system's hook during a frame.
 * Maker asks for Counting after each update, and Counting counts the frame beginnings it sees.
 */
#include "engine/scene/Engine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
struct Counting : EngineSystem {
    int Frames = 0;
    int Priority() const override { return -10; }
    void BeginFrame() override { ++Frames; }
};
struct Maker : EngineSystem {
    int Frames = 0;
    void AfterUpdate() override {
        ++Frames;
        Engine::Instance().GetOrAddSystem<Counting>();
    }
};
} // namespace

TEST(EngineSystem, SystemMadeInsideAnotherSystemsHookJoinsCleanly) {
    Engine engine;
    auto& maker = engine.GetOrAddSystem<Maker>();
    engine.Step();
    auto* counting = engine.FindSystem<Counting>();
    ASSERT_NE(counting, nullptr);
    // It was created after this frame's BeginFrame had passed, so its first count comes in the
    // next frame: 3 against Maker's 1 + 3 = 4.
    EXPECT_EQ(counting->Frames, 0);
    engine.RunFrames(3);
    EXPECT_EQ(maker.Frames, 4);
    EXPECT_EQ(counting->Frames, 3);
}
