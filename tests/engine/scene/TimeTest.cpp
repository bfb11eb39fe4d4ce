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
        SeenDelta = Time::deltaTime();
    }
};
} // namespace

TEST(Time, FixedStepsFollowScaledTime) {
    Engine engine;
    auto* c = GameObject::Create("c")->AddComponent<FixedCounter>();
    engine.RunFrames(60);
    EXPECT_EQ(c->Fixed, 50);
    EXPECT_FLOAT_EQ(c->SeenDelta, 0.02f);
    Time::SetTimeScale(0);
    engine.RunFrames(60);
    EXPECT_EQ(c->Fixed, 50);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_NEAR(Time::unscaledTime(), 2.0f, 1e-4f);
    EXPECT_NEAR(Time::time(), 1.0f, 1e-4f);
    Time::SetTimeScale(0.5f);
    engine.RunFrames(60);
    EXPECT_EQ(c->Fixed, 75);
}

TEST(Time, LongFramesAreCappedByTheMaximumDelta) {
    Engine engine;
    engine.Step(5.0f);
    EXPECT_NEAR(Time::deltaTime(), 1.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 5.0f, 1e-5f);
    EXPECT_EQ(Time::frameCount(), 1);
}

TEST(Time, HeadlessRunsAreDeterministic) {
    auto run = [] {
        Engine engine;
        auto* c = GameObject::Create("c")->AddComponent<FixedCounter>();
        engine.RunFrames(123);
        return std::pair(c->Fixed, Time::time());
    };
    EXPECT_EQ(run(), run());
}
