/*
 * Checks float colours against their byte form, and then interpolation and arithmetic. Bytes map
 * to 0..1 by dividing by 255, and the way back rounds and clamps, while plain arithmetic leaves
 * values above 1 as they are.
 */
#include "engine/core/Color.h"

#include <gtest/gtest.h>

using engine::Color;
using engine::Color32;

TEST(Color, FromBytesDividesBy255) {
    const Color c = Color::FromBytes(255, 128, 0);
    EXPECT_EQ(c.r, 1.0f);
    EXPECT_FLOAT_EQ(c.g, 128.0f / 255.0f);
    EXPECT_EQ(c.b, 0.0f);
    EXPECT_EQ(c.a, 1.0f);
    // Alpha is opaque when left out; given as 51, it becomes 51 / 255 = 0.2.
    EXPECT_EQ(Color::FromBytes(0, 0, 0, 51).a, 0.2f);
}

TEST(Color, ToBytesRoundsAndClamps) {
    struct Case {
        Color in;
        Color32 out;
    };
    // Values outside 0..1 end at 0 or 255. 0.5 * 255 = 127.5 goes to the even neighbour, 128.
    const Case cases[] = {
        {Color::FromBytes(12, 34, 56, 78), {12, 34, 56, 78}},
        {{2.0f, -1.0f, 0.5f, 1.0f}, {255, 0, 128, 255}},
        {{127.5f / 255.0f, 128.5f / 255.0f, 0.0f, 0.0f}, {128, 128, 0, 0}}, // halves to even
        {Color::Clear(), {0, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.in.ToBytes(), c.out);
}

TEST(Color, LerpAndArithmetic) {
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 3.0f), Color::White());
    EXPECT_EQ(Color::LerpUnclamped(Color::Black(), Color::Gray(), 2.0f), Color::White());
    // Addition covers alpha too and does not clamp, hence 1 + 1 = 2.
    EXPECT_EQ(Color::Red() + Color::Green(), Color(1, 1, 0, 2));
    EXPECT_EQ(Color::White() * Color::Cyan(), Color::Cyan());
    EXPECT_EQ(Color::White() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Color::Red().WithAlpha(0.25f), Color(1, 0, 0, 0.25f));
    EXPECT_EQ(Color::Grey(), Color::Gray());
    // Yellow() is not the plain mix of full red and green.
    EXPECT_NE(Color::Yellow(), Color(1, 1, 0, 1));
}
