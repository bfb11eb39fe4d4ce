/*
 * Checks rotations as quaternions: how Euler angles are read and reported, how looking along a
 * direction works, and how rotations blend, step and combine. Angles are in degrees, with x as
 * pitch, y as yaw and z as roll. One rotation can have several Euler triples and two quaternions
 * of opposite sign, so many checks compare rotated vectors or the angle between rotations. Near
 * supplies the tolerant vector comparison and prints both vectors on failure.
 */
#include "engine/core/Quaternion.h"

#include <gtest/gtest.h>

using engine::Quaternion;
using engine::Vector3;

namespace {

::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float eps = 1e-4f) {
    if (Vector3::Approximately(actual, expected, eps)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") != (" << expected.x << ", "
           << expected.y << ", " << expected.z << ")";
}

} // namespace

TEST(Quaternion, EulerConventionsTable) {
    struct Case {
        Vector3 euler;
        Vector3 input;
        Vector3 output;
    };
    // Each row rotates one input vector. With euler (0, 90, 90), roll takes right to up, and the
    // yaw about the up axis then leaves it there. A pitch of 45 splits forward evenly between down
    // and forward, sin 45 = 0.7071.
    const Case cases[] = {
        {{0, 90, 0}, Vector3::Forward(), Vector3::Right()}, // yaw +90 turns clockwise seen from above
        {{0, -90, 0}, Vector3::Forward(), Vector3::Left()},
        {{90, 0, 0}, Vector3::Forward(), Vector3::Down()}, // pitch +90 looks down
        {{0, 0, 90}, Vector3::Right(), Vector3::Up()},     // roll +90 turns right into up
        {{0, 180, 0}, Vector3::Forward(), Vector3::Back()},
        // z first, then x, then y: roll leaves forward alone, pitch takes it down, yaw cannot move down.
        {{90, 90, 90}, Vector3::Forward(), Vector3::Down()},
        // right: roll 90 -> up; pitch 90 -> forward; yaw 90 -> right.
        {{90, 90, 90}, Vector3::Right(), Vector3::Right()},
        // up: roll 90 -> left; pitch leaves it; yaw 90 -> forward.
        {{90, 90, 90}, Vector3::Up(), Vector3::Forward()},
        {{0, 90, 90}, Vector3::Right(), Vector3::Up()},
        {{45, 0, 0}, Vector3::Forward(), Vector3(0, -0.70710678f, 0.70710678f)},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.output))
            << "euler (" << c.euler.x << ", " << c.euler.y << ", " << c.euler.z << ")";
}

TEST(Quaternion, EulerProductOrderIsYThenXThenZ) {
    // The rightmost factor acts first, so this product rolls by 10, then pitches by 20, then yaws
    // by 30. Swapping factors would give a different rotation.
    const Quaternion composed = Quaternion::AngleAxis(30, Vector3::Up()) *
                                Quaternion::AngleAxis(20, Vector3::Right()) *
                                Quaternion::AngleAxis(10, Vector3::Forward());
    EXPECT_LT(Quaternion::Angle(Quaternion::Euler(20, 30, 10), composed), 1e-3f);
}

TEST(Quaternion, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    // Angles are read back in the range from 0 up to but not including 360: -90 becomes 270, 450
    // becomes 90 and 360 becomes 0.
    const Case cases[] = {
        {{0, -90, 0}, {0, 270, 0}}, {{0, 0, 0}, {0, 0, 0}},
        {{-30, 0, 0}, {330, 0, 0}}, {{10, 20, 30}, {10, 20, 30}},
        {{0, 360, 0}, {0, 0, 0}},   {{0, 450, 0}, {0, 90, 0}},
        {{0, 0, -1}, {0, 0, 359}},  {{-10, -20, -30}, {350, 340, 330}},
    };
    for (const Case& c : cases) {
        const Vector3 e = Quaternion::Euler(c.in).EulerAngles();
        EXPECT_TRUE(Near(e, c.out, 1e-3f)) << c.in.x << ", " << c.in.y << ", " << c.in.z;
        // The range is checked exactly as well, since the tolerance above would let a value just
        // below 0 or at 360 pass.
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
        }
    }
}

TEST(Quaternion, EulerRoundTripOverManyAngles) {
    // Triples are not unique (e.g. (180, 0, 0) == (0, 180, 180)), so compare the rotations.
    const float steps[] = {-720,  -270,    -180, -135,    -90, -89.99f, -45, -1,  0,        0.001f, 1,  30,
                           89.9f, 89.999f, 90,   90.001f, 135, 180,     225, 270, 359.999f, 360,    405};
    // 23 steps on three axes make 12167 triples. Those with x at or close to ±90 matter most:
    // there yaw and roll turn about nearly the same axis, so the split between them is no longer
    // unique.
    for (float x : steps)
        for (float y : steps)
            for (float z : steps) {
                const Quaternion q = Quaternion::Euler(x, y, z);
                const Vector3 e = q.EulerAngles();
                for (int i = 0; i < 3; ++i)
                    ASSERT_TRUE(e[i] >= 0.0f && e[i] < 360.0f) << x << " " << y << " " << z;
                ASSERT_LT(Quaternion::Angle(Quaternion::Euler(e), q), 0.01f) << x << " " << y << " " << z;
            }
}

TEST(Quaternion, AngleIsPreciseForSmallDifferences) {
    // Taking the arc cosine of a float dot product fails for such angles: the cosine of half of
    // 0.05 degrees is so near 1 that rounding alone shifts the result by more than this tolerance.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 0.05f, 0)), 0.05f, 1e-3f);
    // The angle is measured the short way round, so a yaw of 270 counts as 90.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 270, 0)), 90.0f, 1e-3f);
    EXPECT_EQ(Quaternion::Angle(Quaternion::Identity(), Quaternion::Identity()), 0.0f);
}

TEST(Quaternion, LookRotationKnownCases) {
    struct Case {
        Vector3 forward;
        Vector3 euler;
    };
    // Directions need not have unit length, as (1, 0, 1) shows. Straight up and down are parallel
    // to the up axis, which then cannot fix the roll; the result must still be a plain pitch of
    // 270 or 90.
    const Case cases[] = {
        {Vector3::Forward(), {0, 0, 0}}, {Vector3::Right(), {0, 90, 0}}, {Vector3::Back(), {0, 180, 0}},
        {Vector3::Left(), {0, 270, 0}},  {{1, 0, 1}, {0, 45, 0}},        {Vector3::Up(), {270, 0, 0}},
        {Vector3::Down(), {90, 0, 0}},   {{0, -1, 1}, {45, 0, 0}},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::LookRotation(c.forward);
        EXPECT_TRUE(Near(q * Vector3::Forward(), c.forward.Normalized()));
        EXPECT_LT(Quaternion::Angle(q, Quaternion::Euler(c.euler)), 0.01f)
            << c.forward.x << ", " << c.forward.y << ", " << c.forward.z;
    }
}

TEST(Quaternion, LookRotationKeepsUpright) {
    const Quaternion q = Quaternion::LookRotation({3, 2, -1});
    const Vector3 up = q * Vector3::Up();
    EXPECT_GT(up.y, 0.0f);
    // A right axis that stays horizontal means no roll, and up.y above 0 rules out the upside-down
    // solution.
    EXPECT_NEAR(Vector3::Dot(q * Vector3::Right(), Vector3::Up()), 0.0f, 1e-5f); // no roll
}

TEST(Quaternion, ZeroDirectionGivesIdentityOrKeepsRotation) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
    Quaternion kept = Quaternion::Euler(0, 45, 0);
    // On a zero direction the call returns false and leaves the rotation passed in as it was, so a
    // caller can go on using its old one.
    EXPECT_FALSE(Quaternion::TryLookRotation(Vector3::Zero(), kept));
    EXPECT_EQ(kept, Quaternion::Euler(0, 45, 0));
    EXPECT_TRUE(Quaternion::TryLookRotation(Vector3::Right(), kept));
    EXPECT_EQ(kept, Quaternion::Euler(0, 90, 0));
}

TEST(Quaternion, FromToRotationIncludingOpposite) {
    struct Case {
        Vector3 from, to;
    };
    // For opposite vectors the cross product is zero and gives no axis, so a perpendicular one has
    // to be chosen. The check looks at where the first vector lands and accepts whichever axis was
    // taken.
    const Case cases[] = {{Vector3::Forward(), Vector3::Right()},
                          {Vector3::Up(), {1, 1, 0}},
                          {Vector3::Forward(), Vector3::Back()},
                          {Vector3::Up(), Vector3::Down()},
                          {{1, 2, 3}, {1, 2, 3}}};
    for (const Case& c : cases)
        EXPECT_TRUE(Near(Quaternion::FromToRotation(c.from, c.to) * c.from.Normalized(), c.to.Normalized()));
}

TEST(Quaternion, SlerpHalfwayAndClamped) {
    const Quaternion a = Quaternion::Identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_EQ(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    EXPECT_EQ(Quaternion::Slerp(a, b, 2.0f), b);
    // Without the clamp, t = 2 carries the turn on past b, from 90 to 180 degrees.
    EXPECT_EQ(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0));
    // Lerp agrees with Slerp here because t = 0.5 is the midpoint by symmetry.
    EXPECT_EQ(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    // Across the double cover: -b is the same rotation and the short way is still taken.
    const Quaternion negB{-b.x, -b.y, -b.z, -b.w};
    // Without a sign flip the blend would go the long way, 270 degrees backwards, and end halfway
    // at yaw 225 instead of 45.
    EXPECT_EQ(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0));
}

TEST(Quaternion, RotateTowardsStepsAndStops) {
    const Quaternion from = Quaternion::Identity();
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 30.0f), Quaternion::Euler(0, 30, 0));
    // A step larger than the 90 degrees left ends on the target and does not turn beyond it.
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 200.0f), to);
}

TEST(Quaternion, InverseUndoesAndProductComposes) {
    const Quaternion q = Quaternion::Euler(12, 34, 56);
    EXPECT_EQ(Quaternion::Inverse(q) * q, Quaternion::Identity());
    const Vector3 v{1, 2, 3};
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
    const Quaternion p = Quaternion::Euler(0, 90, 0);
    // The product applies its right factor first: p * q turns v by q and then by p.
    EXPECT_TRUE(Near((p * q) * v, p * (q * v)));
    // A zero quaternion has no length to divide by, and a zero axis below has no direction; both
    // fall back to identity.
    EXPECT_EQ(Quaternion(0, 0, 0, 0).Normalized(), Quaternion::Identity());
    EXPECT_EQ(Quaternion::AngleAxis(30, Vector3::Zero()), Quaternion::Identity());
}
