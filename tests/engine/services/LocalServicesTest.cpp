/*
 * Exercises the file-backed local services and the recording fakes, checking what they save,
 * return and log. The persistence tests fill a throwaway folder through one object, let it go, and
 * then ask a second object on the same folder, so a value kept only in memory fails them.
 * Time-dependent tests hold a FixedClock, which makes timestamps and due times exact numbers.
 * Checks on messages need a LogCapture that is already alive when the call runs.
 */
#include "../store/TempFolder.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/services/LinkOpener.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/services/LocalGameServices.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/RecordingServices.h"
#include "engine/services/SdlVibrator.h"
#include "engine/services/SecretSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace engine {
namespace {

using testing::TempFolder;

// getline drops the line end, and a newline at the very end of the text adds no empty element, so
// six terminated records give exactly six entries.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Pins the engine clock for one test. The override reads Now through the captured pointer, so a
// test moves time simply by changing the member. The object must stay where it was built, since a
// copy would not be the one the clock reads.
struct FixedClock {
    explicit FixedClock(int64_t now) : Now(now) {
        Clock::SetOverride([this] { return Now; });
    }
    // Without this reset the clock would go on calling a lambda whose object is gone.
    ~FixedClock() { Clock::SetOverride({}); }
    int64_t Now;
};

TEST(SecretSettings, EnvironmentFirstThenFileAndTheValueIsNeverLogged) {
    TempFolder folder;
    folder.Write("secrets.json", R"({"ad_sdk_key": "from-file-secret"})");
    const auto file = folder.Path() / "secrets.json";
    // Created before the first read, so the checks at the end cover the successful lookups as well
    // as the failed ones.
    LogCapture log;
    ::setenv("STEALTH_TEST_AD_KEY", "from-env-secret", 1);
    EXPECT_EQ(SecretSettings::Read("ad_sdk_key", "STEALTH_TEST_AD_KEY", file), "from-env-secret");
    ::unsetenv("STEALTH_TEST_AD_KEY");
    EXPECT_EQ(SecretSettings::Read("ad_sdk_key", "STEALTH_TEST_AD_KEY", file), "from-file-secret");
    // The variable is unset by now and the file has no such entry, so neither source can answer.
    EXPECT_FALSE(SecretSettings::Read("attribution_key", "STEALTH_TEST_AD_KEY", file).has_value());
    // The closing quote and brace are missing. A parser message that quoted the bad text would
    // leak the value, which is what the last log check looks for.
    folder.Write("secrets.json", R"({"ad_sdk_key": "broken-secret)");
    EXPECT_FALSE(SecretSettings::Read("ad_sdk_key", "", file).has_value());
    EXPECT_FALSE(log.Contains("secret\""));
    // The environment value and the file value both begin with this prefix, so one check covers
    // the two.
    EXPECT_FALSE(log.Contains("from-"));
    EXPECT_FALSE(log.Contains("broken-secret"));
}

TEST(LocalAnalytics, EachEventIsOneJsonLineAndTheKeyStaysOut) {
    TempFolder folder;
    FixedClock clock(1700000000);
    EventLogFile log(folder.Path() / EventLogFile::DefaultFileName);
    LocalGameAnalytics analytics(log);
    LocalAttribution attribution(log);
    LocalSocialService social(log);
    analytics.Initialize();
    analytics.ProgressionEvent(ProgressionStatus::Complete, "Level_012", "Level_Progress", 3);
    attribution.Initialize("dev-key-secret", "app.id", nullptr);
    attribution.TrackEvent("af_level_achieved", {{"af_level", "12"}, {"af_score", "3"}});
    bool ready = false;
    social.Initialize([&] { ready = true; });
    social.ActivateApp();
    EXPECT_TRUE(ready);

    const auto lines = Lines(folder.Read(EventLogFile::DefaultFileName));
    // Three services with one initialization and one event each make six lines, which puts the
    // events at indices 1, 3 and 5.
    ASSERT_EQ(lines.size(), 6u);
    // The whole line is compared, so the alphabetical key order and the lack of spaces are part of
    // the expected format.
    EXPECT_EQ(lines[1], R"({"event":"progression","progression":["Level_012","Level_Progress"],"score":3,)"
                        R"("service":"analytics","status":"Complete","unix":1700000000})");
    // Parameters are an array of pairs, not an object, and appear in the order the caller gave
    // them.
    EXPECT_EQ(lines[3], R"({"event":"af_level_achieved","parameters":[["af_level","12"],["af_score","3"]],)"
                        R"("service":"attribution","unix":1700000000})");
    EXPECT_EQ(lines[5], R"({"event":"activate_app","service":"social","unix":1700000000})");
    // Searches the complete file, including the initialization lines that are not compared above.
    EXPECT_EQ(folder.Read(EventLogFile::DefaultFileName).find("dev-key-secret"), std::string::npos);
}

// What a signed-in player's services hand back.
std::vector<LeaderboardScore> LoadedScores(LocalGameServices& services, const std::string& board) {
    // Depends on the callback running before LoadScores returns, because it writes to a local of
    // this function. An empty result does not tell an empty board from a callback that never ran.
    std::vector<LeaderboardScore> scores;
    services.LoadScores(board, [&](const auto& s) { scores = s; });
    return scores;
}

// An empty optional means either that the service passed no list or that the callback was not
// called. A test that must tell these apart needs its own flag.
std::optional<std::vector<AchievementProgress>> LoadedAchievements(LocalGameServices& services) {
    std::optional<std::vector<AchievementProgress>> achievements;
    services.LoadAchievements([&](const auto& a) { achievements = a; });
    return achievements;
}

TEST(LocalGameServices, ScoresAchievementsAndLastPlayKeptInTheSaveFolder) {
    TempFolder folder;
    FixedClock clock(1700000000);
    {
        LocalGameServices services(folder.Path());
        services.Activate();
        // Starts as true so that only a callback reporting failure can make the check pass.
        bool reported = true;
        services.ReportScore(10, "best", [&](bool ok) { reported = ok; });
        EXPECT_FALSE(reported); // signed out
        services.SignIn({});
        services.ReportScore(10, "best", {});
        // The lower score comes second: if the last report won, the value read back would be 7 and
        // not 10.
        services.ReportScore(7, "best", {});
        // 150 is out of range on purpose; it has to come back as 100 percent and completed.
        services.ReportAchievementProgress("first_floor", 150.0, {});
    }
    // Three days and five seconds, 259205 seconds, must count as 3 whole days. The clock moves
    // only after the first object is gone, so the last play stays at the earlier time.
    clock.Now += 3 * 86400 + 5;
    LocalGameServices services(folder.Path());
    services.Activate();
    services.SignIn({});
    const std::vector<LeaderboardScore> scores = LoadedScores(services, "best");
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].Value, 10);
    const std::optional<std::vector<AchievementProgress>> achievements = LoadedAchievements(services);
    ASSERT_TRUE(achievements && achievements->size() == 1u);
    EXPECT_TRUE((*achievements)[0].Completed);
    EXPECT_EQ((*achievements)[0].Percent, 100.0);
    std::optional<int> days;
    services.LoadPlayerStats([&](int status, std::optional<int> d) {
        EXPECT_EQ(status, 0);
        days = d;
    });
    EXPECT_EQ(days, 3);
}

TEST(LocalGameServices, ReportsBeforeActivationKeepWhatTheFileHeld) {
    TempFolder folder;
    {
        LocalGameServices services(folder.Path());
        services.Activate();
        services.SignIn({});
        services.ReportScore(50, "best", {});
        services.ReportAchievementProgress("first_floor", 40.0, {});
    }
    {
        // Sign-in and reports do not need the activation; they must not write over the file unread.
        LocalGameServices services(folder.Path());
        services.SignIn({});
        // 20 is below the stored 50, while "other" is a board the file does not hold yet, so both
        // a known and a new board are reported before any activation.
        services.ReportScore(20, "best", {});
        services.ReportScore(5, "other", {});
    }
    LocalGameServices services(folder.Path());
    services.Activate();
    services.SignIn({});
    const std::vector<LeaderboardScore> scores = LoadedScores(services, "best");
    ASSERT_EQ(scores.size(), 1u);
    // Had the second object started from an empty state, this would read 20 and the achievement
    // below would be missing.
    EXPECT_EQ(scores[0].Value, 50);
    const std::optional<std::vector<AchievementProgress>> achievements = LoadedAchievements(services);
    ASSERT_TRUE(achievements && achievements->size() == 1u);
    EXPECT_EQ((*achievements)[0].Percent, 40.0);
}

TEST(LocalGameServices, RefusedSignInLoadsNoAchievements) {
    TempFolder folder;
    LocalGameServices services(folder.Path());
    services.SetRefuseSignIn(true);
    bool signedIn = true;
    services.SignIn([&](bool ok) { signedIn = ok; });
    EXPECT_FALSE(signedIn);
    // Proves the callback ran; without it the expectation inside the lambda could be skipped
    // unnoticed.
    bool called = false;
    services.LoadAchievements([&](const auto& a) {
        called = true;
        EXPECT_FALSE(a.has_value());
    });
    EXPECT_TRUE(called);
}

TEST(LocalNotifications, ScheduledCancelledAndListedAcrossStarts) {
    TempFolder folder;
    FixedClock clock(1000);
    int later = 0;
    {
        LocalNotifications notifications(folder.Path());
        notifications.Initialize(true);
        // With the clock at 1000 the three fall due at 87400, 1060 and 1030.
        later = notifications.Schedule("Game", "come back", std::chrono::hours(24), "a", "b", "c");
        const int soon = notifications.Schedule("Game", "soon", std::chrono::seconds(60), "", "", "");
        const int dropped = notifications.Schedule("Game", "dropped", std::chrono::seconds(30), "", "", "");
        EXPECT_TRUE(notifications.Cancel(dropped));
        // The first cancel removed the entry, so the same id is now unknown and the result is
        // false.
        EXPECT_FALSE(notifications.Cancel(dropped));
        const auto list = notifications.List();
        ASSERT_EQ(list.size(), 2u);
        // The list is expected soonest first: this one was scheduled after the 24-hour one but is
        // due earlier.
        EXPECT_EQ(list[0].Id, soon);
        EXPECT_EQ(list[1].Extra3, "c");
    }
    clock.Now += 120; // the 60-second one is due and delivered at the next start
    LogCapture log;
    LocalNotifications notifications(folder.Path());
    notifications.Initialize(true);
    EXPECT_TRUE(log.Contains("soon"));
    const auto list = notifications.List();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Id, later);
    // Ids must keep growing across starts, or a new notification could share an id with one still
    // pending.
    EXPECT_GT(notifications.Schedule("Game", "new", std::chrono::seconds(5), "", "", ""), later);
    notifications.CancelAll();
    // A new object knows only what is in the folder, so the cancellation must have been saved as
    // well.
    EXPECT_TRUE(LocalNotifications(folder.Path()).List().empty());
}

TEST(LocalNotifications, ListedFromTheSaveFolderBeforeAnyOtherCall) {
    TempFolder folder;
    FixedClock clock(1000);
    int id = 0;
    {
        LocalNotifications notifications(folder.Path());
        id = notifications.Schedule("Game", "come back", std::chrono::hours(1), "", "", "");
    }
    // Neither object is initialized here: Schedule has to save, and List has to load, without that
    // call.
    const auto list = LocalNotifications(folder.Path()).List();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Id, id);
    EXPECT_EQ(list[0].Message, "come back");
}

TEST(LinkOpener, OnlyWebLinksAreOpened) {
    // The scheme is matched without regard to case and a port is allowed. An empty host is
    // refused, as is a space or line break within the text.
    const struct {
        const char* url;
        bool web;
    } cases[] = {
        {"https://store.example.com/store/apps/details?id=com.game", true},
        {"HTTP://example.com", true},
        {"http://example.com:8080/x", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path", false},
        {"https://exa mple.com", false},
        {"https://example.com/\n", false},
        {"mailto:someone@example.com", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LinkOpener::IsWebLink(c.url), c.web) << c.url;

    LogCapture log;
    SdlLinkOpener opener;
    // The real opener is given only a link it refuses, so the test does not start a browser.
    EXPECT_FALSE(opener.OpenUrl("file:///etc/passwd"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Refusing"));
    RecordingLinkOpener fake;
    EXPECT_TRUE(fake.OpenUrl("https://example.com"));
    EXPECT_EQ(fake.Opened, std::vector<std::string>{"https://example.com"});
}

TEST(SdlVibrator, PatternPlaysOnceOrLoopsUntilCancelled) {
    SdlVibrator vibrator;
    const int64_t pattern[] = {100, 200, 100, 200};
    vibrator.Vibrate(pattern, -1);
    EXPECT_TRUE(vibrator.PatternPlaying());
    // Seven ticks of 0.1 s make 700 ms, one tick more than the pattern lasts, which leaves room
    // for float rounding.
    for (int i = 0; i < 7; ++i)
        vibrator.Tick(0.1f);
    EXPECT_FALSE(vibrator.PatternPlaying()); // 600 ms in all

    vibrator.Vibrate(pattern, 0);
    // Five seconds is more than eight passes of the 600 ms pattern, so only a loop can still be
    // playing.
    for (int i = 0; i < 50; ++i)
        vibrator.Tick(0.1f);
    EXPECT_TRUE(vibrator.PatternPlaying());
    vibrator.Cancel();
    EXPECT_FALSE(vibrator.PatternPlaying());

    const int64_t zeros[] = {100, 0, 0};
    vibrator.Vibrate(zeros, 1); // a loop of nothing plays once instead of spinning
    for (int i = 0; i < 3; ++i)
        vibrator.Tick(0.1f);
    EXPECT_FALSE(vibrator.PatternPlaying());
    // Index 9 lies beyond the four entries; such a repeat index means playing once, so the pattern
    // ends after 600 ms.
    vibrator.Vibrate(pattern, 9);
    for (int i = 0; i < 7; ++i)
        vibrator.Tick(0.1f);
    EXPECT_FALSE(vibrator.PatternPlaying());
}

TEST(RecordingServices, RecordCallsInOrder) {
    RecordingVibrator vibrator;
    const int64_t pattern[] = {0, 50};
    vibrator.Vibrate(30);
    vibrator.Vibrate(pattern, -1);
    vibrator.Cancel();
    // A pattern is recorded in brackets followed by its repeat index, which keeps it distinct from
    // a single duration.
    EXPECT_EQ(vibrator.Calls, (std::vector<std::string>{"Vibrate 30", "Vibrate [0 50] -1", "Cancel"}));
    RecordingAttribution attribution;
    attribution.TrackEvent("af_login", {});
    attribution.TrackEvent("af_level_achieved", {{"af_level", "7"}, {"af_score", "0"}});
    EXPECT_EQ(attribution.Calls,
              (std::vector<std::string>{"Track af_login", "Track af_level_achieved af_level=7 af_score=0"}));
}

} // namespace
} // namespace engine
