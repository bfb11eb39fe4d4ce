/*
 * Checks the frame clock against the fixed-step loop. Frames advance by 1/60 s and fixed steps by
 * 0.02 s of scaled time, so the number of fixed updates shows how much scaled time has passed.
 */
#include "engine/scene/Time.h"
#include "engine/scene/Engine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
class FixedCounter : public Component {
public:
    int Fixed = 0;
    float SeenDelta = 0;
    void FixedUpdate() override {
        ++Fixed;
        // Inside a fixed update the delta is the fixed step, not the frame's own length.
        SeenDelta = Time::DeltaTime();
    }
};
} // namespace

TEST(Time, FixedStepsFollowScaledTime) {
    Engine engine;
    auto* c = GameObject::Create("c")->AddComponent<FixedCounter>();
    engine.RunFrames(60);
    // 60 frames are 1 s, and 1 / 0.02 = 50.
    EXPECT_EQ(c->Fixed, 50);
    EXPECT_FLOAT_EQ(c->SeenDelta, 0.02f);
    Time::SetTimeScale(0);
    engine.RunFrames(60);
    EXPECT_EQ(c->Fixed, 50);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_NEAR(Time::UnscaledTime(), 2.0f, 1e-4f);
    EXPECT_NEAR(Time::GetTime(), 1.0f, 1e-4f);
    Time::SetTimeScale(0.5f);
    engine.RunFrames(60);
    // Half speed turns 1 s into 0.5 s of scaled time, which adds 25 steps to the 50.
    EXPECT_EQ(c->Fixed, 75);
}

TEST(Time, LongFramesAreCappedByTheMaximumDelta) {
    Engine engine;
    engine.Step(5.0f);
    EXPECT_NEAR(Time::DeltaTime(), 1.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(Time::UnscaledDeltaTime(), 1.0f / 3.0f, 1e-5f);
    // The clock itself takes the capped delta, so the rest of the 5 s is dropped, not caught up
    // later.
    EXPECT_NEAR(Time::UnscaledTime(), 1.0f / 3.0f, 1e-5f);
    EXPECT_EQ(Time::FrameCount(), 1);
}

TEST(Time, HeadlessRunsAreDeterministic) {
    auto run = [] {
        Engine engine;
        auto* c = GameObject::Create("c")->AddComponent<FixedCounter>();
        engine.RunFrames(123);
        // The time is read while this run's engine still exists. The exact comparison below also
        // needs each new engine to start its clock from zero.
        return std::pair(c->Fixed, Time::GetTime());
    };
    EXPECT_EQ(run(), run());
}
