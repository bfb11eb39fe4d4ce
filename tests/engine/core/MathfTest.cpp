/*
 * Checks scalar helpers for rounding, wrapping, angles, interpolation and smoothing, mostly
 * through small tables of inputs and results. The cases sit on the edges where such helpers tend
 * to differ: halves, negative input, the step across 360 degrees, equal ends and a zero time step.
 */
#include "engine/core/Mathf.h"

#include <gtest/gtest.h>

using engine::Mathf;

TEST(Mathf, RoundSendsHalvesToEven) {
    struct Case {
        float in;
        int out;
    };
    // Halves go to the even neighbour and not away from zero, so 22.5 gives 22 but 37.5 gives 38,
    // and -2.5 gives -2.
    const Case cases[] = {{22.5f, 22}, {37.5f, 38}, {-0.5f, 0},   {0.5f, 0},    {1.5f, 2},   {2.5f, 2},
                          {-1.5f, -2}, {-2.5f, -2}, {2.4999f, 2}, {2.5001f, 3}, {-2.6f, -3}, {7.0f, 7}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::Round(c.in), static_cast<float>(c.out)) << c.in;
    }
}

TEST(Mathf, FloorCeilAndSign) {
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(2.0001f), 3);
    // Zero counts as positive: Sign gives 1 here, not 0.
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0001f), -1.0f);
}

TEST(Mathf, RepeatAndPingPongWrap) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    // Repeat stays in 0..length for negative input as well: -4 + 2 * 3 = 2. PingPong runs up and
    // back over twice the length, so 4 with length 3 is one past the turn and gives 2.
    const Case cases[] = {
        {0.0f, 3.0f, 0.0f, 0.0f},  {1.0f, 3.0f, 1.0f, 1.0f},  {3.0f, 3.0f, 0.0f, 3.0f},
        {4.0f, 3.0f, 1.0f, 2.0f},  {6.0f, 3.0f, 0.0f, 0.0f},  {7.5f, 3.0f, 1.5f, 1.5f},
        {-1.0f, 3.0f, 2.0f, 1.0f}, {-4.0f, 3.0f, 2.0f, 2.0f}, {370.0f, 360.0f, 10.0f, 350.0f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-5f) << c.t;
        EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-5f) << c.t;
    }
}

TEST(Mathf, DeltaAngleTakesTheShortWayAcross360) {
    struct Case {
        float current, target, delta;
    };
    // The difference is wrapped to the short way round: 10 - 350 = -340 becomes 20. An exact half
    // turn comes out as +180, also for 540, which is 180 after one full turn.
    const Case cases[] = {{350.0f, 10.0f, 20.0f}, {10.0f, 350.0f, -20.0f}, {0.0f, 180.0f, 180.0f},
                          {0.0f, 540.0f, 180.0f}, {-90.0f, 90.0f, 180.0f}, {720.0f, 45.0f, 45.0f},
                          {30.0f, -30.0f, -60.0f}};
    for (const Case& c : cases)
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f);
}

TEST(Mathf, LerpAngleCrosses360) {
    // The result is not wrapped back into 0..360: 350 plus half of the 20 degree gap is 360, and a
    // full step gives 370, not 10.
    EXPECT_NEAR(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(10.0f, 350.0f, 0.5f), 0.0f, 1e-4f);
    EXPECT_NEAR(Mathf::LerpAngle(350.0f, 10.0f, 2.0f), 370.0f, 1e-4f); // t clamped
}

TEST(Mathf, LerpClampsAndInverseLerpHandlesEqualEnds) {
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    // Equal ends would divide by zero; the result is 0 even though the value lies above both.
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 3.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-0.5f, 0.0f, 1.0f), 0.0f);
}

TEST(Mathf, MoveTowardsStopsAtTarget) {
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f, 1e-4f);
    // The step of 50 exceeds the gap of 20, so the target itself is returned, as 10 and not as
    // 370.
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f, 1e-4f);
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
    float value = 0.0f;
    float velocity = 0.0f;
    float previous = value;
    // 300 frames of 1/60 s make 5 s. SmoothDamp updates velocity by reference, so the same
    // variable has to be passed on from frame to frame. The value must not fall back or pass the
    // target in between.
    for (int frame = 0; frame < 300; ++frame) {
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_LE(value, 10.0f);
        ASSERT_GE(value, previous);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    EXPECT_NEAR(velocity, 0.0f, 1e-2f);
}

TEST(Mathf, SmoothDampRespectsMaxSpeedAndZeroDeltaTime) {
    float velocity = 0.0f;
    float value = 0.0f;
    for (int frame = 0; frame < 60; ++frame)
        value = Mathf::SmoothDamp(value, 100.0f, velocity, 0.1f, 5.0f, 1.0f / 60.0f);
    EXPECT_LE(value, 5.0f + 1e-3f); // one second at most 5 units per second
    // With no time passed the current value comes back unchanged, although velocity is not zero by
    // now.
    EXPECT_EQ(Mathf::SmoothDamp(3.0f, 100.0f, velocity, 0.1f, 5.0f, 0.0f), 3.0f);
}

TEST(Mathf, Approximately) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    // The tolerance grows with the size of the numbers: 0.05 is accepted at 100000, while 0.001 is
    // too much at 1.
    EXPECT_TRUE(Mathf::Approximately(100000.0f, 100000.05f));
}
