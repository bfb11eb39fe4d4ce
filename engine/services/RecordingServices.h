// Test doubles of the phone services: each records its calls as text, in order, and answers as told.
#pragma once

#include "engine/services/Attribution.h"
#include "engine/services/GameAnalytics.h"
#include "engine/services/GameServices.h"
#include "engine/services/LinkOpener.h"
#include "engine/services/Notifications.h"
#include "engine/services/SocialService.h"
#include "engine/services/Vibrator.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <string>
#include <vector>

namespace engine {

// Records analytics calls as text. Initialize sets Initialized, but events are recorded without it
// too, so a test can check the order of calls around the start.
class RecordingGameAnalytics final : public GameAnalytics {
public:
    void Initialize() override { Initialized = true, Calls.push_back("Initialize"); }
    bool IsInitialized() const override { return Initialized; }
    void ProgressionEvent(ProgressionStatus status, std::string_view part1, std::string_view part2,
                          std::optional<int> score) override {
        // Indexed by the numeric value of the status, so the order must match the enum, and a new
        // status needs a name here.
        static constexpr const char* names[] = {"Start", "Complete", "Fail"};
        // Complete with parts "w1" and "l2" and score 50 gives "Progression Complete w1 l2 50";
        // without a score the text ends after "l2".
        Calls.push_back(fmt::format("Progression {} {} {}{}", names[static_cast<int>(status)], part1, part2,
                                    score ? fmt::format(" {}", *score) : std::string()));
    }
    void StartTimer(std::string_view name) override { Calls.push_back(fmt::format("StartTimer {}", name)); }
    void PauseTimer(std::string_view name) override { Calls.push_back(fmt::format("PauseTimer {}", name)); }
    void ResumeTimer(std::string_view name) override { Calls.push_back(fmt::format("ResumeTimer {}", name)); }

    bool Initialized = false;
    std::vector<std::string> Calls;
};

// Records attribution calls and keeps what Initialize was given. Start does not call the listener;
// a test that needs conversion data calls it through Listener, which is not owned and must still
// be alive then.
class RecordingAttribution final : public Attribution {
public:
    void SetDebug(bool debug) override { Calls.push_back(fmt::format("SetDebug {}", debug)); }
    void Initialize(std::string_view developerKey, std::string_view appId,
                    ConversionListener* listener) override {
        // Kept apart from Calls, whose entry shows only the app id and whether there was a
        // listener.
        DeveloperKey = developerKey;
        Listener = listener;
        Calls.push_back(fmt::format("Initialize {} {}", appId, listener ? "listener" : "no-listener"));
    }
    void Start() override { Calls.push_back("Start"); }
    void TrackEvent(std::string_view name, const EventParameters& parameters) override {
        std::vector<std::string> Pairs;
        for (const auto& [k, v] : parameters)
            Pairs.push_back(k + "=" + v);
        // Parameters a=1 and b=2 on "buy" give "Track buy a=1 b=2"; with none, the separating
        // space is left out as well.
        Calls.push_back(fmt::format("Track {}{}{}", name, Pairs.empty() ? "" : " ", fmt::join(Pairs, " ")));
    }
    void LogLine(std::string_view tag, std::string_view text) override {
        Calls.push_back(fmt::format("Log {} {}", tag, text));
    }

    std::string DeveloperKey;
    ConversionListener* Listener = nullptr;
    std::vector<std::string> Calls;
};

// Records social calls and leaves completion to the test: Initialize does not set Initialized, so
// the test sets it and runs Done when the service should count as ready.
class RecordingSocialService final : public SocialService {
public:
    // The completion is kept for the test to run (or not).
    void Initialize(std::function<void()> done) override {
        // A further Initialize replaces the completion kept from the one before.
        Done = std::move(done), Calls.push_back("Initialize");
    }
    bool IsInitialized() const override { return Initialized; }
    void ActivateApp() override { Calls.push_back("ActivateApp"); }

    bool Initialized = false;
    std::function<void()> Done;
    std::vector<std::string> Calls;
};

// Records each request first and then answers through its callback before returning, using the
// public fields below as the answers. Set these fields before the code under test makes its call.
// Apart from SignIn, which updates SignedIn, the answers do not depend on one another.
class RecordingGameServices final : public GameServices {
public:
    void Activate() override { Calls.push_back("Activate"); }
    bool IsSignedIn() const override { return SignedIn; }
    void SignIn(Done done) override {
        Calls.push_back("SignIn");
        // Set before the callback, so code that asks IsSignedIn from inside it sees the new state.
        SignedIn = SignInSucceeds;
        if (done) done(SignInSucceeds);
    }
    void ShowLeaderboards() override { Calls.push_back("ShowLeaderboards"); }
    void ShowAchievements() override { Calls.push_back("ShowAchievements"); }
    void ReportScore(int64_t score, std::string_view id, Done done) override {
        Calls.push_back(fmt::format("ReportScore {} {}", score, id));
        // Answers as told even while SignedIn is false; a test of the signed-out path must set
        // ReportsSucceed itself.
        if (done) done(ReportsSucceed);
    }
    void LoadScores(std::string_view id,
                    std::function<void(const std::vector<LeaderboardScore>&)> done) override {
        Calls.push_back(fmt::format("LoadScores {}", id));
        if (done) done(Scores);
    }
    void LoadAchievements(
        std::function<void(const std::optional<std::vector<AchievementProgress>>&)> done) override {
        Calls.push_back("LoadAchievements");
        if (done) done(Achievements);
    }
    void ReportAchievementProgress(std::string_view id, double percent, Done done) override {
        Calls.push_back(fmt::format("ReportAchievementProgress {} {}", id, percent));
        if (done) done(ReportsSucceed);
    }
    void LoadPlayerStats(std::function<void(int, std::optional<int>)> done) override {
        Calls.push_back("LoadPlayerStats");
        if (done) done(StatsStatus, DaysSinceLastPlayed);
    }

    bool SignedIn = false;
    bool SignInSucceeds = true;
    bool ReportsSucceed = true;
    std::vector<LeaderboardScore> Scores;
    // Without a value by default, which is what LocalGameServices answers when signed out; assign
    // an empty list for a player with no progress.
    std::optional<std::vector<AchievementProgress>> Achievements;
    int StatsStatus = 0;
    std::optional<int> DaysSinceLastPlayed;
    std::vector<std::string> Calls;
};

// Records notification calls and keeps a working list of pending ones, so that Cancel and List
// give real answers. It reads no clock and delivers nothing: entries leave only through Cancel,
// CancelAll or the test.
class RecordingNotifications final : public Notifications {
public:
    void Initialize(bool flag) override { Calls.push_back(fmt::format("Initialize {}", flag)); }
    std::string OpenedFromNotification() const override { return Opened; }
    int Schedule(std::string_view title, std::string_view message, std::chrono::seconds delay,
                 std::string_view e1, std::string_view e2, std::string_view e3) override {
        // The bars keep empty texts visible: title "Hi", no message, 60 seconds and first extra
        // "a" give "Schedule Hi||60|a||".
        Calls.push_back(fmt::format("Schedule {}|{}|{}|{}|{}|{}", title, message, delay.count(), e1, e2, e3));
        // The delay is stored as given, so tests can compare exact numbers; a negative one is not
        // raised to zero.
        Pending.push_back({nextId_, std::string(title), std::string(message), delay.count(), std::string(e1),
                           std::string(e2), std::string(e3)});
        return nextId_++;
    }
    bool Cancel(int id) override {
        // Recorded before the lookup, so a cancel of an unknown id appears in Calls too, though it
        // returns false.
        Calls.push_back(fmt::format("Cancel {}", id));
        return std::erase_if(Pending, [id](const auto& n) { return n.Id == id; }) > 0;
    }
    void CancelAll() override { Calls.push_back("CancelAll"), Pending.clear(); }
    std::vector<ScheduledNotification> List() const override { return Pending; }

    std::string Opened;
    // Due times here are the delays in seconds.
    std::vector<ScheduledNotification> Pending;
    std::vector<std::string> Calls;

private:
    // Ids start at 1 and are not reset by CancelAll, so one object does not give the same id
    // twice.
    int nextId_ = 1;
};

// Records vibration requests; both overloads share the word "Vibrate", and the brackets tell a
// pattern from a single duration.
class RecordingVibrator final : public Vibrator {
public:
    void Vibrate(int64_t ms) override { Calls.push_back(fmt::format("Vibrate {}", ms)); }
    void Vibrate(std::span<const int64_t> pattern, int repeat) override {
        // Pattern 0, 100, 50 with repeat -1 gives "Vibrate [0 100 50] -1". The numbers are copied
        // into the text, so the span need not outlive the call.
        Calls.push_back(fmt::format("Vibrate [{}] {}", fmt::join(pattern, " "), repeat));
    }
    void Cancel() override { Calls.push_back("Cancel"); }
    std::vector<std::string> Calls;
};

// Records the addresses it is asked to open and opens none of them.
class RecordingLinkOpener final : public LinkOpener {
public:
    bool OpenUrl(std::string_view url) override {
        Opened.emplace_back(url);
        // Success needs both the switch and an address that IsWebLink accepts; a refused address
        // has already been recorded above.
        return Succeeds && IsWebLink(url);
    }
    bool Succeeds = true;
    std::vector<std::string> Opened;
};

} // namespace engine
