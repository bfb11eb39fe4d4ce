/*
 * Pins down the conventions and tolerances that callers of the vector types rely on: axis
 * handedness, approximate equality, angles in degrees, and defined results for zero-length or
 * overshooting input. The tests share no state and compare against values worked out by hand.
 * EXPECT_EQ on vectors goes through their tolerant operator==, so it does not prove bitwise
 * equality.
 */
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

#include <gtest/gtest.h>

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

TEST(Vector3, CrossFollowsLeftHandedAxes) {
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
}

TEST(Vector3, EqualityIsApproximate) {
    // A difference of 1e-6 still counts as equal while 1e-4 does not, so the tolerance lies
    // between the two.
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1.000001f, 2, 3));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1.0001f, 2, 3));
    EXPECT_TRUE(Vector3::Approximately({1, 2, 3}, {1.000005f, 2, 3}));
}

TEST(Vector3, NormalizedOfTinyVectorIsZero) {
    // A vector this short yields zero instead of being scaled up to length 1, so callers must
    // expect a zero direction.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).Normalized(), Vector3::Zero());
    EXPECT_EQ(Vector3::Zero().Normalized(), Vector3::Zero());
    EXPECT_EQ(Vector3(0, 3, 4).Normalized(), Vector3(0, 0.6f, 0.8f));
    Vector3 v{0, 0, -5};
    v.Normalize();
    EXPECT_EQ(v, Vector3::Back());
    EXPECT_EQ(Vector2(1e-6f, 0).Normalized(), Vector2::Zero());
}

TEST(Vector3, SignedAngleIsPositiveForClockwiseTurnSeenFromAbove) {
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Left(), Vector3::Up()), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3::Forward(), Vector3::Back()), 180.0f, 1e-3f);
    EXPECT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Forward()), 0.0f);
    // In 2D the sign runs the other way round: a counter-clockwise turn from right to up is
    // positive.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Up(), Vector2::Right()), -90.0f, 1e-4f);
}

TEST(Vector3, ProjectionsAndReflection) {
    const Vector3 v{3, 4, 5};
    // The axis need not be unit length: dot 8 over squared length 4 gives 2, and 2 * (0, 2, 0) is
    // (0, 4, 0).
    EXPECT_EQ(Vector3::Project(v, {0, 2, 0}), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::Up()), Vector3(3, 0, 5));
    EXPECT_EQ(Vector3::Project(v, Vector3::Zero()), Vector3::Zero());
    EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::Up()), Vector3(1, 1, 0));
}

TEST(Vector3, MoveTowardsAndClampMagnitude) {
    EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), {10, 0, 0}, 3.0f), Vector3(3, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), {1, 0, 0}, 3.0f), Vector3(1, 0, 0));
    // Length 50 is scaled by 5 / 50; the shorter vector below stays untouched.
    EXPECT_EQ(Vector3::ClampMagnitude({0, 30, 40}, 5.0f), Vector3(0, 3, 4));
    EXPECT_EQ(Vector3::ClampMagnitude({0, 3, 0}, 5.0f), Vector3(0, 3, 0));
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 0, 0}, 2.0f), Vector3(10, 0, 0));
    EXPECT_EQ(Vector3::LerpUnclamped({0, 0, 0}, {10, 0, 0}, 2.0f), Vector3(20, 0, 0));
}

TEST(Vector3, SmoothDampReachesTarget) {
    Vector3 position;
    Vector3 velocity;
    const Vector3 target{4, 0, -3};
    // 300 frames of 1/60 s are 5 seconds, 25 times the smoothing time. The velocity must be handed
    // back on each call, as it carries the motion between frames.
    for (int frame = 0; frame < 300; ++frame)
        position =
            Vector3::SmoothDamp(position, target, velocity, 0.2f, engine::Mathf::Infinity, 1.0f / 60.0f);
    EXPECT_TRUE(Vector3::Approximately(position, target, 1e-3f));
}

TEST(Vector3, ConversionsAndIndexing) {
    const Vector3 v{1, 2, 3};
    EXPECT_EQ(Vector2(v), Vector2(1, 2));
    EXPECT_EQ(Vector3(Vector2(1, 2)), Vector3(1, 2, 0));
    EXPECT_EQ(Vector4(v, 7).w, 7.0f);
    EXPECT_EQ(Vector4(v, 7).XYZ(), v);
    Vector3 w = v;
    w[2] = 9;
    EXPECT_EQ(w[0] + w[1] + w[2], 12.0f);
    EXPECT_EQ(2.0f * v, v * 2.0f);
    EXPECT_EQ(-v + v, Vector3::Zero());
}
