/*
 * Checks the rules that decide whether an interstitial may be shown, by a count of requests or by
 * the time since the last view. Start makes a controller after a restart of the scene, while the
 * save and the fixture's clock carry on, so calling it twice acts like closing and reopening the
 * game. Tests move the clock through now and compare both the answers and the saved values, whose
 * names begin with the project key.
 */
#include "ServicesFixture.h"

#include "engine/core/Log.h"
#include "game/services/VelmoraInterstitialAdsController.h"

#include <string>
#include <vector>

namespace {

constexpr int64_t Day = 86400;

struct InterstitialFrequencyTest : ServicesFixture {
    // The table rows give first day, free requests, stage interval and time interval in seconds.
    // The scene value goes into CurrData and counts only when no row applies yet.
    VelmoraInterstitialAdsController* Start(AdsIntervalType type, std::vector<AdsData> table,
                                            AdsData scene = {}) {
        Restart();
        return Make<VelmoraInterstitialAdsController>("Interstitials",
                                                      [&](VelmoraInterstitialAdsController& c) {
                                                          c.ProjectKey = "proj";
                                                          c.AdsType = type;
                                                          c.DataList = std::move(table);
                                                          c.CurrData = scene;
                                                      });
    }
    std::vector<bool> Requests(VelmoraInterstitialAdsController* c, int count) {
        std::vector<bool> answers;
        for (int i = 0; i < count; ++i)
            answers.push_back(c->IsInterstitialAds(true));
        return answers;
    }
};

TEST_F(InterstitialFrequencyTest, StageModePatternsPerDay) {
    struct Case {
        int FreeCnt, IntervalStage;
        std::vector<bool> Answers;
    };
    // With 2 free and an interval of 3, the count goes 2, 1, 0: two refusals, then an allowed one
    // that sets it to 3 - 1 = 2, and the same pattern repeats. An interval of 0 behaves like 1
    // here, allowing all requests after the free one.
    const Case cases[] = {
        {2, 3, {false, false, true, false, false, true, false}},
        {0, 1, {true, true, true}},
        {1, 0, {false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("free {} every {}", c.FreeCnt, c.IntervalStage));
        // Without this the next case would take up the count saved by the last one, as it runs on
        // the same day.
        save->DeleteAll();
        auto* controller = Start(AdsIntervalType::Stage, {{1, c.FreeCnt, c.IntervalStage, 0.0f}});
        EXPECT_EQ(Requests(controller, static_cast<int>(c.Answers.size())), c.Answers);
    }
}

// The first run uses one of two free requests. Reopened an hour later, one refusal is left before
// the allowed request, so the pattern runs on across the restart. A new day raises the day number
// to 2 and loads that row's count anew.
TEST_F(InterstitialFrequencyTest, CountersCarryOverTheSameDayAndRestartOnALaterOne) {
    const std::vector<AdsData> table = {{1, 2, 3, 0.0f}, {2, 0, 2, 0.0f}};
    auto* controller = Start(AdsIntervalType::Stage, table);
    EXPECT_EQ(Requests(controller, 1), (std::vector<bool>{false}));
    EXPECT_EQ(save->GetInt("proj_days"), 1);
    EXPECT_EQ(save->GetString("proj_last"), "2026-03-10");

    now += 3600; // started again the same day
    controller = Start(AdsIntervalType::Stage, table);
    EXPECT_EQ(save->GetInt("proj_days"), 1);
    EXPECT_EQ(Requests(controller, 2), (std::vector<bool>{false, true}));

    now += Day; // the next day: the second row, no free requests
    controller = Start(AdsIntervalType::Stage, table);
    EXPECT_EQ(save->GetInt("proj_days"), 2);
    EXPECT_EQ(save->GetString("proj_last"), "2026-03-11");
    EXPECT_EQ(controller->CurrData.FreeCnt, 0);
    // No free requests and an interval of 2: allowed at once, then every second time.
    EXPECT_EQ(Requests(controller, 3), (std::vector<bool>{true, false, true}));
}

TEST_F(InterstitialFrequencyTest, ClockSetBackCountsNoNewDay) {
    const std::vector<AdsData> table = {{1, 3, 1, 0.0f}};
    auto* controller = Start(AdsIntervalType::Stage, table);
    Requests(controller, 2);
    // The date is now 8 March, earlier than the saved 10 March. It neither counts as a new day nor
    // overwrites the saved date, otherwise turning the clock back and forth would add days. Two of
    // the three free requests stay used.
    now -= 2 * Day;
    controller = Start(AdsIntervalType::Stage, table);
    EXPECT_EQ(save->GetInt("proj_days"), 1);
    EXPECT_EQ(save->GetString("proj_last"), "2026-03-10");
    EXPECT_EQ(Requests(controller, 2), (std::vector<bool>{false, true})); // the day's count carried on
    // Two days back and three forward make 11 March, one day after the saved date, so the day
    // number rises by one and not by three.
    now += 3 * Day;
    Start(AdsIntervalType::Stage, table);
    EXPECT_EQ(save->GetInt("proj_days"), 2);
}

TEST_F(InterstitialFrequencyTest, FirstRowFromALaterDayLeavesTheSceneValue) {
    // It is day 1 and the table begins at day 3, so the scene's row stays in force: one free
    // request, then an interval of 2.
    auto* controller = Start(AdsIntervalType::Stage, {{3, 0, 1, 0.0f}}, {0, 1, 2, 0.0f});
    EXPECT_EQ(controller->CurrData.Day, 0);
    EXPECT_EQ(Requests(controller, 3), (std::vector<bool>{false, true, false}));
}

TEST_F(InterstitialFrequencyTest, TimeModeWaitsForTheIntervalSinceTheLastView) {
    auto* controller = Start(AdsIntervalType::Time, {{1, 0, 0, 60.0f}});
    controller->SetLastAdsViewDateTimeToNow();
    struct Step {
        int64_t After;
        bool Answer;
    };
    // The interval is 60 s. The request at 200 s is allowed although the one at 61 s was too,
    // because asking does not renew the view time; only SetLastAdsViewDateTimeToNow does.
    for (Step s : {Step{59, false}, Step{61, true}, Step{200, true}}) {
        now = StartUnix + s.After;
        EXPECT_EQ(controller->IsInterstitialAds(true), s.Answer) << s.After;
    }
    EXPECT_EQ(save->GetInt("proj_remain"), -1);
    controller->SetLastAdsViewDateTimeToNow();
    // The clock still stands at 200 s past nine, so the stamp reads 09:03:20 and the wait begins
    // again.
    EXPECT_EQ(save->GetString("proj_view"), "2026-03-10T09:03:20");
    EXPECT_FALSE(controller->IsInterstitialAds(true));
}

// A stamp that cannot be read gives no interval, and one in the future would block ads until the
// clock caught up. Both are replaced by the current time, so the request is refused once and
// allowed 61 s later.
TEST_F(InterstitialFrequencyTest, ViewTimeThatCannotCountIsTakenAsNow) {
    const std::pair<const char*, const char*> cases[] = {
        {"unreadable", "03/10/2026 09:00:00"},
        {"ahead of a clock set back", "2026-03-11T09:00:00"},
    };
    for (auto [name, text] : cases) {
        SCOPED_TRACE(name);
        save->DeleteAll();
        auto* controller = Start(AdsIntervalType::Time, {{1, 0, 0, 60.0f}});
        // Written after Start, so the bad value is met by the request itself and not during
        // startup.
        save->SetString("proj_view", text);
        EXPECT_FALSE(controller->IsInterstitialAds(true));
        EXPECT_EQ(save->GetString("proj_view"), "2026-03-10T09:00:00");
        now += 61;
        EXPECT_TRUE(controller->IsInterstitialAds(true));
        // The clock belongs to the fixture and is not reset by Start, so the next row would begin
        // 61 s late.
        now = StartUnix;
    }
}

// With one free request the query says no three times and the count stays 1. After a real request
// uses it up, the query says yes but leaves 0, where a consuming request would have stored 2 - 1 =
// 1.
TEST_F(InterstitialFrequencyTest, QueryWithoutConsumingChangesNothing) {
    auto* controller = Start(AdsIntervalType::Stage, {{1, 1, 2, 0.0f}});
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(controller->IsInterstitialAds(false));
    EXPECT_EQ(save->GetInt("proj_remain"), 1);
    controller->IsInterstitialAds(true);
    EXPECT_TRUE(controller->IsInterstitialAds(false));
    EXPECT_EQ(save->GetInt("proj_remain"), 0);
}

TEST_F(InterstitialFrequencyTest, NoDayTableAnswersFalseAndTouchesNoKey) {
    engine::LogCapture log;
    auto* controller = Start(AdsIntervalType::Stage, {});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Invalid Interstitial Ads Controller Data!!"));
    EXPECT_FALSE(controller->IsInterstitialAds(true));
    EXPECT_FALSE(controller->IsInterstitialAds(false));
    controller->SetLastAdsViewDateTimeToNow();
    controller->SubtractRemainPlayCountForAds();
    // The last two names are those that would arise from an empty prefix, so a write that skipped
    // the project key is caught as well.
    for (const char* key : {"proj_view", "proj_last", "proj_days", "proj_remain", "_view", "_remain"})
        EXPECT_FALSE(save->HasKey(key)) << key;
}

// The first project ends at 1 - 1 = 0. The second shares the same save but starts from its own
// five free requests, refuses one and keeps 4, leaving the first count untouched.
TEST_F(InterstitialFrequencyTest, ProjectKeysKeepSeparateCounters) {
    auto* first = Start(AdsIntervalType::Stage, {{1, 0, 1, 0.0f}});
    EXPECT_TRUE(first->IsInterstitialAds(true));
    Restart();
    auto* other = Make<VelmoraInterstitialAdsController>("Other", [](VelmoraInterstitialAdsController& c) {
        c.ProjectKey = "other";
        c.DataList = {{1, 5, 1, 0.0f}};
    });
    EXPECT_FALSE(other->IsInterstitialAds(true));
    EXPECT_EQ(save->GetInt("other_remain"), 4);
    EXPECT_EQ(save->GetInt("proj_remain"), 0);
}

} // namespace
