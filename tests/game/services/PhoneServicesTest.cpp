/*
 * Drives the notification, vibration and game services code and compares what reaches the back
 * ends with exact call lists. Notifications are queued in their manager and handed over only when
 * the engine reports a loss of focus, so those tests queue first and then send focus events. The
 * managers are fetched after the back ends are set up, because fetching them already makes calls
 * such as Initialize or Activate. Two tests install their own set of back ends over the fixture's.
 */
#include "ServicesFixture.h"

#include "engine/core/Log.h"
#include "game/services/NotificationManager.h"
#include "game/services/SocialManager.h"
#include "game/services/Vibration.h"

#include <stdexcept>
#include <string>
#include <vector>

using Orvane::NotificationManager;
using Orvane::SocialManager;
using namespace std::chrono_literals;

namespace {

// A notification service that fails from its n-th schedule on.
class FailingNotifications final : public engine::Notifications {
public:
    // Counts from 1: with 2 the first schedule is stored and the second throws. Raising it to 10
    // later lets the service recover.
    int FailFrom = 2;
    std::vector<std::string> Scheduled;
    void Initialize(bool) override {}
    std::string OpenedFromNotification() const override { return {}; }
    int Schedule(std::string_view, std::string_view message, std::chrono::seconds, std::string_view,
                 std::string_view, std::string_view) override {
        // Only stored messages count, so a failed call does not move the number on and a retry of
        // the same record throws again while FailFrom is unchanged.
        if (static_cast<int>(Scheduled.size()) + 1 >= FailFrom)
            throw std::runtime_error("service unavailable");
        Scheduled.emplace_back(message);
        return static_cast<int>(Scheduled.size());
    }
    bool Cancel(int) override { return false; }
    void CancelAll() override {}
    std::vector<engine::ScheduledNotification> List() const override { return {}; }
};

struct PhoneServicesTest : ServicesFixture {
    // Queues one record with all its extra strings and one with them empty, in a fixed order that
    // the tests compare against.
    NotificationManager* Notifier() {
        NotificationManager* manager = NotificationManager::Instance();
        manager->AddNotification("first", 60s, "a", "b", "c");
        manager->AddNotification("second", 3600s, "", "", "");
        return manager;
    }
};

TEST_F(PhoneServicesTest, QueuedNotificationsAreHandedOverInOrderOnceWhenFocusIsLost) {
    engine->GetApplication().ProductName = "Shadow Run";
    // Set before the manager is fetched, because the manager already holds the value when Notifier
    // returns.
    notifications->Opened = "daily";
    NotificationManager* manager = Notifier();
    EXPECT_EQ(manager->openedFromNotification, "daily");
    engine->SendApplicationFocus(false);
    // The second loss finds an empty queue; a queue not emptied by the first loss would show here
    // as two more Schedule calls.
    engine->SendApplicationFocus(false);
    // The product name goes out as the title and the delays as seconds, so 3600s becomes 3600. The
    // three empty strings leave the bare separators at the end.
    EXPECT_EQ(notifications->Calls,
              (std::vector<std::string>{"Initialize true", "Schedule Shadow Run|first|60|a|b|c",
                                        "Schedule Shadow Run|second|3600|||"}));
    EXPECT_TRUE(manager->NotificatinoInforList.empty());
}

TEST_F(PhoneServicesTest, RegainingFocusRestartsTheServiceAndDropsTheQueue) {
    NotificationManager* manager = Notifier();
    // The gain comes before any loss, so the queued records are thrown away, and the loss that
    // follows has nothing left to schedule.
    engine->SendApplicationFocus(true);
    engine->SendApplicationFocus(false);
    EXPECT_EQ(notifications->Calls, (std::vector<std::string>{"Initialize true", "Initialize true"}));
    EXPECT_TRUE(manager->NotificatinoInforList.empty());
}

TEST_F(PhoneServicesTest, FailingServiceKeepsTheRecordsNotYetScheduled) {
    auto failing = std::make_shared<FailingNotifications>();
    // The entries are matched by position, in the order the fixture uses: the sixth is the
    // notification service, the seventh the vibrator and the last the save store.
    ServiceBackends::Install({nullptr, nullptr, nullptr, nullptr, nullptr, failing, nullptr, nullptr, save});
    NotificationManager* manager = Notifier();
    engine::LogCapture log;
    engine->SendApplicationFocus(false);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "service unavailable"));
    EXPECT_EQ(failing->Scheduled, (std::vector<std::string>{"first"}));
    // The exception must stop neither the engine nor the queue's bookkeeping: "first" has left the
    // queue and "second" is still in it.
    ASSERT_EQ(manager->NotificatinoInforList.size(), 1u);
    failing->FailFrom = 10;
    engine->SendApplicationFocus(false);
    // The next loss of focus retries only what was left, so "first" is not scheduled twice.
    EXPECT_EQ(failing->Scheduled, (std::vector<std::string>{"first", "second"}));
}

TEST_F(PhoneServicesTest, VibrationReachesTheVibratorWhenThereIsOne) {
    const int64_t pattern[] = {0, 100, 50, 200};
    for (bool present : {true, false}) {
        SCOPED_TRACE(present);
        // The fake is shared by both passes. Clearing it makes the second pass prove that nothing
        // reaches a vibrator that is no longer installed.
        vibrator->Calls.clear();
        ServiceBackends::Install({nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                  present ? vibrator : nullptr, nullptr, save});
        EXPECT_EQ(Vibration::HasVibrator(), present);
        Vibration::Cancel();
        Vibration::Vibrate(40);
        Vibration::Vibrate(pattern, -1);
        Vibration::Vibrate(pattern, 0);
        const std::vector<std::string> expected = {"Cancel", "Vibrate 40", "Vibrate [0 100 50 200] -1",
                                                   "Vibrate [0 100 50 200] 0"};
        EXPECT_EQ(vibrator->Calls, present ? expected : std::vector<std::string>{});
    }
}

TEST_F(PhoneServicesTest, GameServicesSignInBeforeTheirScreens) {
    SocialManager* social = SocialManager::Instance();
    // Fetching the manager activates the service but does not sign in; that waits for the first
    // screen.
    EXPECT_EQ(gameServices->Calls, (std::vector<std::string>{"Activate"}));
    gameServices->SignInSucceeds = false;
    // A failed sign-in shows no screen and is not remembered, so the next request signs in again.
    // Once that succeeds, the leaderboard opens without a third SignIn.
    social->ShowLeaderboardUI();
    gameServices->SignInSucceeds = true;
    social->ShowAchievementsUI();
    social->ShowLeaderboardUI();
    EXPECT_EQ(gameServices->Calls, (std::vector<std::string>{"Activate", "SignIn", "SignIn",
                                                             "ShowAchievements", "ShowLeaderboards"}));
}

TEST_F(PhoneServicesTest, GameServicesResultsGoToTheLog) {
    SocialManager* social = SocialManager::Instance();
    int reported = 0;
    social->CallBack = [&] { ++reported; };
    engine::LogCapture log;
    social->Initialize();
    social->AchievementReportProgress("first_win", 100.0);
    // From here on reports fail, so the score logs False while the achievement sent before has
    // logged success.
    gameServices->ReportsSucceed = false;
    social->LeaderboardReportScore(1200, "best");
    gameServices->Scores = {{"player-42", 1200, "1,200", "2026-03-10 09:00:00"}};
    social->LeaderboardLoadScores("best");
    social->HasDaysSinceLastPlayed();
    gameServices->DaysSinceLastPlayed = 3;
    social->HasDaysSinceLastPlayed();

    EXPECT_EQ(reported, 1);
    for (const char* line : {"Authenticated, checking achievements", "Error: no achievements found",
                             "Successfully reported achievement progress", "LeaderboardReportScore / False",
                             "Got 1 scores", "It has been 3 days"})
        EXPECT_TRUE(log.Contains(line)) << line;
    // Other players' ids are written only by debug builds.
    EXPECT_EQ(log.Contains("Leaderboard:\n\tplayer-42 1,200 2026-03-10 09:00:00\n"), ServicesDebugLogging);
    // The first HasDaysSinceLastPlayed call came before the fake was given 3 days and must not
    // write a line about zero days.
    EXPECT_FALSE(log.Contains("It has been 0 days"));
}

} // namespace
