/*
 * Checks an axis-aligned box that is built from its centre and full size, while Extents holds half
 * the size. The tests go from point queries through resizing and growing to containment and
 * overlap, with boxes small enough to work out by hand.
 */
#include "engine/core/Bounds.h"

#include <gtest/gtest.h>

using engine::Bounds;
using engine::Vector3;

TEST(Bounds, ClosestPointClampsToTheBox) {
    const Bounds b{{0, 0, 0}, {2, 4, 6}};
    struct Case {
        Vector3 p, closest;
        float sqrDistance;
    };
    // The box spans ±1, ±2 and ±3. The point (-3, 5, 0) is 2 outside in x and 3 in y, so the
    // squared distance is 4 + 9 = 13.
    const Case cases[] = {{{0.5f, 1, -2}, {0.5f, 1, -2}, 0}, // inside: itself
                          {{5, 0, 0}, {1, 0, 0}, 16},
                          {{-3, 5, 0}, {-1, 2, 0}, 13},
                          {{2, 3, 4}, {1, 2, 3}, 3},
                          {{1, 2, 3}, {1, 2, 3}, 0}}; // corner
    for (const Case& c : cases) {
        EXPECT_EQ(b.ClosestPoint(c.p), c.closest);
        EXPECT_FLOAT_EQ(b.SqrDistance(c.p), c.sqrDistance);
    }
}

TEST(Bounds, SizeMinMaxAndSetMinMax) {
    Bounds b{{1, 1, 1}, {2, 2, 2}};
    EXPECT_EQ(b.Extents, Vector3(1, 1, 1));
    EXPECT_EQ(b.Min(), Vector3(0, 0, 0));
    EXPECT_EQ(b.Max(), Vector3(2, 2, 2));
    b.SetMinMax({-1, 0, 0}, {3, 2, 4});
    EXPECT_EQ(b.Center, Vector3(1, 1, 2));
    EXPECT_EQ(b.Size(), Vector3(4, 2, 4));
    // The amount is added to the full size, so each face moves out by 1 and 4 becomes 6.
    b.Expand(2.0f);
    EXPECT_EQ(b.Size(), Vector3(6, 4, 6));
}

TEST(Bounds, EncapsulateGrowsOnlyAsNeeded) {
    Bounds b{{0, 0, 0}, {2, 2, 2}};
    b.Encapsulate(Vector3{0.5f, 0, 0});
    EXPECT_EQ(b.Size(), Vector3(2, 2, 2));
    // Just the +x face moves, to 3; the opposite face stays at -1, so the centre shifts.
    b.Encapsulate(Vector3{3, 0, 0});
    EXPECT_EQ(b.Min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.Max(), Vector3(3, 1, 1));
    // The added box is centred at y = 5 with half-size 0.5, which puts its top at 5.5.
    b.Encapsulate(Bounds{{0, 5, 0}, {1, 1, 1}});
    EXPECT_EQ(b.Max(), Vector3(3, 5.5f, 1));
}

TEST(Bounds, ContainsAndIntersectsIncludeFaces) {
    const Bounds b{{0, 0, 0}, {2, 2, 2}};
    EXPECT_TRUE(b.Contains({1, 1, 1}));
    EXPECT_TRUE(b.Contains({0, 0, 0}));
    EXPECT_FALSE(b.Contains({1.001f, 0, 0}));
    EXPECT_TRUE(b.Intersects(Bounds{{2, 0, 0}, {2, 2, 2}})); // touching faces
    EXPECT_TRUE(b.Intersects(Bounds{{0.5f, 0.5f, 0.5f}, {0.1f, 0.1f, 0.1f}}));
    EXPECT_FALSE(b.Intersects(Bounds{{2.01f, 0, 0}, {2, 2, 2}}));
}
