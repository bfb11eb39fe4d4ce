/*
 * Checks that number parsing accepts a text only as a whole, and that formatted floats read back
 * unchanged.
 */
#include "engine/store/InvariantNumber.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(InvariantNumber, ParsesOnlyWholeTexts) {
    // An empty optional means refusal. "1e3" is a float but no int, and "99999999999" overflows an
    // int yet still fits a float.
    const struct {
        const char* text;
        std::optional<int> asInt;
        std::optional<float> asFloat;
    } cases[] = {
        {"12", 12, 12.0f},    {"-3", -3, -3.0f},
        {"+4", 4, 4.0f},      {"0.5", {}, 0.5f},
        {"1e3", {}, 1000.0f}, {"", {}, {}},
        {"1,5", {}, {}},      {"12abc", {}, {}},
        {" 1", {}, {}},       {"99999999999", {}, 1e11f},
        {"x", {}, {}},        {"+-4", {}, {}},
        {"-+4", {}, {}},      {"++4", {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InvariantNumber::ParseInt(c.text), c.asInt) << c.text;
        EXPECT_EQ(InvariantNumber::ParseFloat(c.text), c.asFloat) << c.text;
    }
}

TEST(InvariantNumber, FloatTextRoundTripsExactly) {
    // Covers the largest float, the smallest normal one, and 16777217, which as a float literal
    // rounds to 16777216.
    for (float f : {0.1f, 3.4028235e38f, 1.17549435e-38f, 16777217.0f, -2.5f}) {
        auto back = InvariantNumber::ParseFloat(InvariantNumber::FormatFloat(f));
        ASSERT_TRUE(back.has_value()) << f;
        EXPECT_EQ(*back, f);
    }
    EXPECT_EQ(InvariantNumber::FormatFloat(0.5f), "0.5");
}

} // namespace
} // namespace engine
