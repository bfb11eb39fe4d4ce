#include "game/ui/widgets/VelmoraTweenRoulette.h"
#include "engine/core/Random.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/widgets/VelmoraTweenRotation.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

namespace {

using Split = VelmoraTweenRoulette::RouletteSplitInfo;
using engine::Color;

// Three splits over the default swing of -45 to 45: x1 on the left, x2 in the middle, x3 on the right.
std::vector<Split> ThreeSplits() {
    return {
        {0, -45, -15, 1, Color(1, 0, 0, 1)},
        {1, -15, 15, 2, Color(0, 1, 0, 3)}, // alpha above range
        {2, 15, 45, 3, Color(0, 0, 1, -1)}, // alpha below range
    };
}

// The dial: an indicator turned by its rotator, and the roulette beside it.
struct RouletteTest : ::testing::Test {
    engine::Engine engine;
    engine::RectTransform* indicator = nullptr;
    VelmoraTweenRotation* rotator = nullptr;
    VelmoraTweenRoulette* roulette = nullptr;

    void SetUp() override {
        indicator = engine::RectTransform::Create("Indicator");
        rotator = indicator->GetGameObject().AddComponent<VelmoraTweenRotation>();
        auto* host = engine::GameObject::Create("Roulette");
        host->SetActive(false);
        roulette = host->AddComponent<VelmoraTweenRoulette>();
        roulette->RectTransIndicator = indicator;
        roulette->DctRotator = rotator;
        roulette->SplitInfoList = ThreeSplits();
        host->SetActive(true);
    }
    void PointAt(float z) { indicator->GetTransform().SetLocalEulerAngles({0, 180, z}); }
    float IndicatorAngle() const { return indicator->GetTransform().LocalEulerAngles().z; }
};

TEST_F(RouletteTest, EnablingRestsTheIndicatorAtTheSwingStart) {
    EXPECT_NEAR(IndicatorAngle(), 315, 1e-3f);
    EXPECT_EQ(roulette->GetCurrRouletteSplit(false).SplitIndex, 0);
}

struct LookupCase {
    const char* Name;
    std::vector<Split> Splits;
    float Angle; // the indicator's local z
    int Expected;
};

TEST_F(RouletteTest, LookupGivesTheFirstSplitHoldingTheIndicator) {
    const LookupCase cases[] = {
        {"inside the left split", ThreeSplits(), -30, 0},
        {"350 reads as -10", ThreeSplits(), 350, 1},
        // Edges both included, the earlier split winning (0 reads back exactly).
        {"a shared edge goes to the earlier split", {{0, 0, 30, 1}, {1, -30, 0, 2}}, 0, 0},
        {"... whichever edge it is", {{0, -30, 0, 1}, {1, 0, 30, 2}}, 0, 0},
        {"outside every split", ThreeSplits(), 90, 0},
        {"edges as 0..360 angles, reversed", {{0, 15, -15, 1}, {1, 345, 315, 2}}, -30, 1},
        {"edges beyond a turn", {{0, 0, 10, 1}, {1, 370, 400, 2}}, 20, 1},
        {"edges either side of 180 take the opposite arc", {{0, 100, 120, 1}, {1, 170, 190, 2}}, 0, 1},
        {"... and not the arc between them", {{0, 100, 120, 1}, {1, 170, 190, 2}}, 175, 0},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.Name);
        roulette->SplitInfoList = c.Splits;
        PointAt(c.Angle);
        EXPECT_EQ(roulette->GetCurrRouletteSplit(false).SplitIndex, c.Expected);
    }
}

TEST_F(RouletteTest, WithoutAnIndicatorTheFirstOrDefaultSplitIsGivenAndNothingStops) {
    roulette->RectTransIndicator = nullptr;
    roulette->RunRoulette([](int) {});
    engine.RunFrames(3);
    EXPECT_EQ(roulette->GetCurrRouletteSplit(true).SplitIndex, 0);
    EXPECT_TRUE(rotator->IsTweening()) << "the stop flag needs the indicator";

    roulette->SplitInfoList.clear();
    const Split fallback = roulette->GetCurrRouletteSplit(true);
    EXPECT_EQ(fallback, Split{});
    EXPECT_EQ(fallback.MultipleValue, 1);
}

// One linear swing from -45 to 45 passes the middle and the right split, reported once each; the
// starting split is not reported, and nothing is once the swing has ended.
TEST_F(RouletteTest, ReportsEachSplitEnteredDuringASwing) {
    rotator->Loop = 1;
    roulette->EaseType = engine::Ease::Linear;
    std::vector<int> values;
    roulette->RunRoulette([&](int v) { values.push_back(v); });
    engine.RunFrames(90);
    EXPECT_EQ(values, (std::vector<int>{2, 3}));
    EXPECT_NEAR(IndicatorAngle(), 45, 1e-3f);
    EXPECT_FALSE(rotator->IsTweening());

    std::vector<std::pair<int, Color>> colored;
    roulette->RunRoulette([&](int v, Color c) { colored.emplace_back(v, c); });
    engine.RunFrames(90);
    ASSERT_EQ(colored.size(), 2u);
    EXPECT_EQ(colored[0], std::make_pair(2, Color(0, 1, 0, 1))) << "alpha clamped to 1";
    EXPECT_EQ(colored[1], std::make_pair(3, Color(0, 0, 1, 0))) << "alpha clamped to 0";
    EXPECT_EQ(values.size(), 2u) << "a new spin replaces the earlier callback";
}

TEST_F(RouletteTest, StoppingMidSwingLeavesTheIndicatorAndEndsReporting) {
    roulette->EaseType = engine::Ease::Linear;
    int reports = 0;
    roulette->RunRoulette([&](int) { ++reports; });
    engine.RunFrames(24); // 0.4 s: half way, in the middle split
    const Split stopped = roulette->GetCurrRouletteSplit(true);
    const float angle = IndicatorAngle();
    EXPECT_EQ(stopped.SplitIndex, 1);
    EXPECT_EQ(reports, 1);
    engine.RunFrames(60);
    EXPECT_FLOAT_EQ(IndicatorAngle(), angle);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(roulette->GetCurrRouletteSplit(false), stopped);
}

struct DistributionCase {
    const char* Name;
    engine::Ease Ease;
    std::array<double, 3> Share; // of stops in each split
};

// Stopped at a random frame of the back-and-forth swing (one full period is 1.6 s), the indicator
// lands in each split for the share of time it spends there: equal shares with a linear swing, and
// with the default ease, which lingers near the ends, the middle split only acos(1/3)/pi less twice.
TEST_F(RouletteTest, ResultsOverManySpinsFollowTheTimeSpentInEachSplit) {
    const DistributionCase cases[] = {
        {"linear", engine::Ease::Linear, {1.0 / 3, 1.0 / 3, 1.0 / 3}},
        {"in-out sine", engine::Ease::InOutSine, {0.392, 0.216, 0.392}},
    };
    constexpr int Spins = 600;
    constexpr int FramesPerPeriod = 96;
    rotator->LoopType = engine::LoopType::Yoyo;
    for (const DistributionCase& c : cases) {
        SCOPED_TRACE(c.Name);
        roulette->EaseType = c.Ease;
        engine::Random random(2024);
        std::array<int, 3> hits{};
        for (int i = 0; i < Spins; ++i) {
            roulette->RunRoulette([](int) {});
            engine.RunFrames(1 + random.Range(0, FramesPerPeriod));
            ++hits[roulette->GetCurrRouletteSplit(true).SplitIndex];
        }
        for (int s = 0; s < 3; ++s)
            EXPECT_NEAR(hits[s] / double(Spins), c.Share[s], 0.05) << "split " << s;
    }
}

} // namespace
