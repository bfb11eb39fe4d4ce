/*
 * Feeds NaN and infinities into the frame delta and the time scale. A bad delta becomes a frame of
 * zero length, a bad scale leaves the old one in place, and each rejected value logs one error.
 */
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;

TEST(TimeGuard, NonFiniteFrameDeltasCountAsZero) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), inf, -inf}) {
        SCOPED_TRACE(bad);
        Engine engine;
        LogCapture log;
        // A normal frame first, so that the zero deltas below must come from the bad one.
        engine.Step(0.1f);
        engine.Step(bad);
        EXPECT_EQ(Time::DeltaTime(), 0.0f);
        EXPECT_EQ(Time::UnscaledDeltaTime(), 0.0f);
        // The bad frame still counts as a frame, though it adds no time.
        EXPECT_EQ(Time::FrameCount(), 2);
        engine.Step(0.1f);
        // 0.1 + 0 + 0.1: one NaN added to either clock would have spoiled it for good.
        EXPECT_NEAR(Time::GetTime(), 0.2f, 1e-5f);
        EXPECT_NEAR(Time::UnscaledTime(), 0.2f, 1e-5f);
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
}

TEST(TimeGuard, NonFiniteTimeScalesKeepThePreviousScale) {
    Engine engine;
    LogCapture log;
    Time::SetTimeScale(0.5f);
    Time::SetTimeScale(std::numeric_limits<float>::quiet_NaN());
    Time::SetTimeScale(std::numeric_limits<float>::infinity());
    EXPECT_EQ(Time::TimeScale(), 0.5f);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    engine.Step(0.1f);
    EXPECT_NEAR(Time::DeltaTime(), 0.05f, 1e-6f);
}
