#include "engine/tween/Ease.h"
#include "engine/tween/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::AnimationCurve;
using engine::Ease;
using engine::EvaluateEase;

namespace {

struct EaseCase {
    Ease ease;
    int number; // as stored in scene data
    float at0, atHalf, at1;
};

// Values of the standard formulas (back overshoot 1.70158, elastic amplitude 1 and period 0.3 or 0.45,
// three flashes).
const EaseCase kEases[] = {
    {Ease::Unset, 0, 0, 0.75f, 1}, // the default, OutQuad
    {Ease::Linear, 1, 0, 0.5f, 1},
    {Ease::InSine, 2, 0, 1 - std::sqrt(0.5f), 1},
    {Ease::OutSine, 3, 0, std::sqrt(0.5f), 1},
    {Ease::InOutSine, 4, 0, 0.5f, 1},
    {Ease::InQuad, 5, 0, 0.25f, 1},
    {Ease::OutQuad, 6, 0, 0.75f, 1},
    {Ease::InOutQuad, 7, 0, 0.5f, 1},
    {Ease::InCubic, 8, 0, 0.125f, 1},
    {Ease::OutCubic, 9, 0, 0.875f, 1},
    {Ease::InOutCubic, 10, 0, 0.5f, 1},
    {Ease::InQuart, 11, 0, 0.0625f, 1},
    {Ease::OutQuart, 12, 0, 0.9375f, 1},
    {Ease::InOutQuart, 13, 0, 0.5f, 1},
    {Ease::InQuint, 14, 0, 0.03125f, 1},
    {Ease::OutQuint, 15, 0, 0.96875f, 1},
    {Ease::InOutQuint, 16, 0, 0.5f, 1},
    {Ease::InExpo, 17, 0, 0.03125f, 1}, // 2^(10(t-1))
    {Ease::OutExpo, 18, 0, 0.96875f, 1},
    {Ease::InOutExpo, 19, 0, 0.5f, 1},
    {Ease::InCirc, 20, 0, 1 - std::sqrt(0.75f), 1},
    {Ease::OutCirc, 21, 0, std::sqrt(0.75f), 1},
    {Ease::InOutCirc, 22, 0, 0.5f, 1},
    {Ease::InElastic, 23, 0, -0.015625f, 1}, // -2^-5 sin(-0.575 * 2pi / 0.3)
    {Ease::OutElastic, 24, 0, 1.015625f, 1},
    {Ease::InOutElastic, 25, 0, 0.5f, 1},
    {Ease::InBack, 26, 0, 0.25f * (2.70158f * 0.5f - 1.70158f), 1},
    {Ease::OutBack, 27, 0, 1 + 0.25f * (1.70158f - 2.70158f * 0.5f), 1},
    {Ease::InOutBack, 28, 0, 0.5f, 1},
    {Ease::InBounce, 29, 0, 0.234375f, 1},
    {Ease::OutBounce, 30, 0, 0.765625f, 1}, // 7.5625 (0.5 - 1.5/2.75)^2 + 0.75
    {Ease::InOutBounce, 31, 0, 0.5f, 1},
    {Ease::Flash, 32, 0, 0.5f, 1},     // second of three passes, going down, halfway
    {Ease::InFlash, 33, 0, 0.75f, 1},  // on the way down: 1 - InQuad(0.5)
    {Ease::OutFlash, 34, 0, 0.25f, 1}, // on the way down: 1 - OutQuad(0.5)
    {Ease::InOutFlash, 35, 0, 0.5f, 1},
    {Ease::INTERNAL_Zero, 36, 1, 1, 1},
    {Ease::INTERNAL_Custom, 37, 0, 0.5f, 1}, // no curve: linear
};

} // namespace

TEST(Ease, EachEaseMatchesItsFormulaAtStartMiddleAndEnd) {
    for (const EaseCase& c : kEases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(static_cast<int>(c.ease), c.number);
        EXPECT_EQ(engine::EaseFromInt(c.number), c.ease);
        EXPECT_NEAR(EvaluateEase(c.ease, 0.0f), c.at0, 1e-5f);
        EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.atHalf, 1e-5f);
        EXPECT_NEAR(EvaluateEase(c.ease, 1.0f), c.at1, 1e-5f);
    }
}

TEST(Ease, NumbersOutsideTheListReadAsTheDefault) {
    EXPECT_EQ(engine::EaseFromInt(-1), Ease::Unset);
    EXPECT_EQ(engine::EaseFromInt(38), Ease::Unset);
}

TEST(Ease, ShapeParametersChangeBackElasticAndFlash) {
    // No overshoot: InBack is a cubic.
    EXPECT_NEAR(EvaluateEase(Ease::InBack, 0.5f, {0.0f, 0.0f}), 0.125f, 1e-6f);
    // Two flashes end back at the start.
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 1.0f, {2.0f, 0.0f}), 0.0f, 1e-6f);
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.5f, {2.0f, 0.0f}), 1.0f, 1e-6f);
    // A larger amplitude swings further past the end.
    EXPECT_GT(EvaluateEase(Ease::OutElastic, 0.1f, {2.0f, 0.0f}), EvaluateEase(Ease::OutElastic, 0.1f));
}

TEST(AnimationCurve, HermiteSegmentsThroughTheKeys) {
    const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(linear.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(linear.Evaluate(1.5f), 3.0f);
    const AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.25f), 0.15625f); // 3s^2 - 2s^3
    // Clamped outside the keys.
    EXPECT_FLOAT_EQ(smooth.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(smooth.Evaluate(3.0f), 1.0f);
    EXPECT_FLOAT_EQ(AnimationCurve{}.Evaluate(0.3f), 0.0f);
}

TEST(AnimationCurve, KeysStayInTimeOrderAndAnInfiniteTangentSteps) {
    AnimationCurve c;
    c.AddKey(1.0f, 10.0f);
    c.AddKey(0.0f, 0.0f);
    EXPECT_EQ(c.AddKey(1.0f, 20.0f), 1); // replaces the key at the same time
    ASSERT_EQ(c.Length(), 2);
    EXPECT_FLOAT_EQ(c.Keys()[1].Value, 20.0f);
    AnimationCurve step{{0, 1, 0, INFINITY}, {1, 5, 0, 0}};
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_FLOAT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, EasesByCurveOverItsOwnTimeSpan) {
    // Keys from 0 to 2 s: normalised time 0.5 reads the curve at 1 s.
    const AnimationCurve curve = AnimationCurve::Linear(0, 0, 2, 1);
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::INTERNAL_Custom, 0.5f, {}, &curve), 0.5f);
    const AnimationCurve bump{{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}};
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::INTERNAL_Custom, 0.5f, {}, &bump), 1.0f);
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::INTERNAL_Custom, 1.0f, {}, &bump), 0.0f);
}
