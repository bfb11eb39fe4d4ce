/*
 * Checks a 2D rectangle given by position and size, covering containment, edges, overlap and
 * conversion to and from normalised coordinates. The minimum edges belong to the rectangle and the
 * maximum edges do not, and rectangles that merely touch do not overlap.
 */
#include "engine/core/Rect.h"

#include <gtest/gtest.h>

using engine::Rect;
using engine::Vector2;

TEST(Rect, ContainsIncludesMinEdgesAndExcludesMaxEdges) {
    const Rect r{10, 20, 30, 40};
    struct Case {
        Vector2 p;
        bool inside;
    };
    // The rectangle covers x from 10 to 40 and y from 20 to 60, so x = 40 and y = 60 are already
    // outside.
    const Case cases[] = {{{10, 20}, true},      {{25, 40}, true},  {{39.999f, 59.999f}, true},
                          {{40, 30}, false},     {{20, 60}, false}, {{9.999f, 30}, false},
                          {{20, 19.999f}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(r.Contains(c.p), c.inside) << c.p.x << ", " << c.p.y;
    // Negative sizes are read as extending the other way.
    EXPECT_TRUE(Rect(10, 10, -5, -5).Contains({7, 7}));
}

TEST(Rect, EdgesCentreAndMinMax) {
    // MinMaxRect takes two corners, not a size: the width is 3 - (-1) = 4 and the height 4 - (-2)
    // = 6.
    const Rect r = Rect::MinMaxRect(-1, -2, 3, 4);
    EXPECT_EQ(r.XMin(), -1.0f);
    EXPECT_EQ(r.XMax(), 3.0f);
    EXPECT_EQ(r.YMin(), -2.0f);
    EXPECT_EQ(r.YMax(), 4.0f);
    EXPECT_EQ(r.Center(), Vector2(1, 1));
    EXPECT_EQ(r.Size(), Vector2(4, 6));
    EXPECT_EQ(r.Position(), Vector2(-1, -2));
}

TEST(Rect, OverlapsNeedsSharedInterior) {
    const Rect a{0, 0, 10, 10};
    EXPECT_TRUE(a.Overlaps({5, 5, 10, 10}));
    EXPECT_TRUE(a.Overlaps({2, 2, 1, 1}));
    EXPECT_FALSE(a.Overlaps({10, 0, 5, 5})); // touching edge
    EXPECT_FALSE(a.Overlaps({20, 20, 5, 5}));
}

TEST(Rect, NormalizedPointConversions) {
    const Rect r{10, 20, 100, 50};
    // Half the width gives 10 + 50 = 60, and the full height gives 20 + 50 = 70.
    EXPECT_EQ(Rect::NormalizedToPoint(r, {0.5f, 1.0f}), Vector2(60, 70));
    // Normalised input is clamped to 0..1 first, so (2, -1) counts as (1, 0). The way back clamps
    // its result too.
    EXPECT_EQ(Rect::NormalizedToPoint(r, {2.0f, -1.0f}), Vector2(110, 20));
    EXPECT_EQ(Rect::PointToNormalized(r, {60, 70}), Vector2(0.5f, 1.0f));
    EXPECT_EQ(Rect::PointToNormalized(r, {0, 1000}), Vector2(0, 1));
}
