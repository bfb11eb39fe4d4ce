/*
 * Sends sign-in, leaderboard and achievement requests to the installed platform and handles the
 * results in completions. A request does nothing when no platform is installed. Completions that
 * need the manager reach it through a handle, and those that need the platform look it up again.
 * Initialize signs in directly and the two screens sign in on demand, while the score and
 * achievement calls go to the platform without a sign-in check.
 */
#include "game/services/SocialManager.h"

#include "engine/core/Log.h"
#include "engine/services/GameServices.h"
#include "game/services/ServiceBackends.h"

#include <fmt/format.h>

namespace Orvane {

using engine::Log;

namespace {
engine::GameServices* Platform() {
    return ServiceBackends::Current().GameServices.get();
}
} // namespace

void SocialManager::ActivateGameServices() {
    if (engine::GameServices* platform = Platform()) platform->Activate();
}

void SocialManager::Initialize() {
    engine::GameServices* platform = Platform();
    if (!platform) return;
    // Completions may arrive after the manager is gone: they hold a handle, not the manager.
    platform->SignIn([self = engine::Handle<SocialManager>(this)](bool success) {
        if (SocialManager* manager = self.Get()) manager->OnAuthenticated(success);
    });
}

void SocialManager::OnAuthenticated(bool success) {
    if (!success) {
        Log::Info("Failed to authenticate");
        return;
    }
    Log::Info("Authenticated, checking achievements");
    if (engine::GameServices* platform = Platform())
        platform->LoadAchievements([](const std::optional<std::vector<engine::AchievementProgress>>& list) {
            // An unset list is told apart from an empty one, which takes the other branch and logs
            // 0 achievements.
            if (!list)
                Log::Info("Error: no achievements found");
            else
                Log::Info("Got {} achievements", list->size());
        });
}

void SocialManager::WhenSignedIn(std::function<void()> then) {
    engine::GameServices* platform = Platform();
    if (!platform) return;
    // When already signed in, `then` runs before this method returns; otherwise it runs from the
    // sign-in's completion. Callers must not count on either order.
    if (platform->IsSignedIn()) {
        then();
        return;
    }
    // The completion owns `then`, because the parameter is gone once this method returns. A failed
    // sign-in drops it without a log line.
    platform->SignIn([then = std::move(then)](bool success) {
        if (success) then();
    });
}

void SocialManager::ShowLeaderboardUI() {
    WhenSignedIn([] {
        // Looked up again rather than captured: the sign-in may end later, when another set of
        // back ends could be installed.
        if (engine::GameServices* platform = Platform()) platform->ShowLeaderboards();
    });
}

void SocialManager::ShowAchievementsUI() {
    WhenSignedIn([] {
        if (engine::GameServices* platform = Platform()) platform->ShowAchievements();
    });
}

void SocialManager::LeaderboardReportScore(int64_t score, std::string_view leaderboardId) {
    if (engine::GameServices* platform = Platform())
        platform->ReportScore(score, leaderboardId, [](bool success) {
            Log::Info("LeaderboardReportScore / {}", success ? "True" : "False");
        });
}

void SocialManager::LeaderboardLoadScores(std::string_view leaderboardId) {
    engine::GameServices* platform = Platform();
    if (!platform) return;
    platform->LoadScores(leaderboardId, [](const std::vector<engine::LeaderboardScore>& scores) {
        if (scores.empty()) {
            Log::Info("No scores loaded");
            return;
        }
        Log::Info("Got {} scores", scores.size());
        // The list names other players: debug builds only.
        if (!ServicesDebugLogging) return;
        // The rows are gathered into one string so that the board is logged in a single call.
        std::string text = "Leaderboard:\n";
        for (const engine::LeaderboardScore& s : scores)
            text += fmt::format("\t{} {} {}\n", s.UserId, s.FormattedValue, s.Date);
        Log::Info("{}", text);
    });
}

void SocialManager::AchievementReportProgress(std::string_view achievementId, double progress) {
    engine::GameServices* platform = Platform();
    if (!platform) return;
    // Progress is passed on as given, with no clamping or scaling here, so it must already be in
    // the platform's range.
    platform->ReportAchievementProgress(achievementId, progress,
                                        [self = engine::Handle<SocialManager>(this)](bool success) {
                                            if (SocialManager* manager = self.Get())
                                                manager->OnAchievementReported(success);
                                        });
}

void SocialManager::OnAchievementReported(bool success) {
    if (!success) {
        Log::Info("Failed to report achievement");
        return;
    }
    // Calling an empty std::function throws, so an unset CallBack is skipped. It is read when the
    // report completes, so a callback replaced in the meantime is the one that runs.
    if (CallBack) CallBack();
    Log::Info("Successfully reported achievement progress");
}

void SocialManager::HasDaysSinceLastPlayed() {
    if (engine::GameServices* platform = Platform())
        platform->LoadPlayerStats([](int status, std::optional<int> days) {
            // Both conditions must hold: a status of 0 without a day count logs nothing, and
            // neither does a positive status with one.
            if (status <= 0 && days) Log::Info("It has been {} days", *days);
        });
}

} // namespace Orvane
