// The game-services platform: activated once when the manager is created; sign-in, the leaderboard
// and achievement screens, score and achievement reports and the player's statistics, with every
// result written to the log only.
#pragma once

#include "game/core/OrvaneMonoSingleton.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace Orvane {

class SocialManager : public MonoSingleton<SocialManager> {
public:
    // Runs after an achievement report succeeds.
    std::function<void()> CallBack;

    void Initialize();
    void ShowLeaderboardUI();
    void ShowAchievementsUI();
    void LeaderboardReportScore(int64_t score, std::string_view leaderboardId);
    void LeaderboardLoadScores(std::string_view leaderboardId);
    void AchievementReportProgress(std::string_view achievementId, double progress);
    void HasDaysSinceLastPlayed();

protected:
    void OnSingletonInit() override { ActivateGameServices(); }

private:
    void ActivateGameServices();
    void OnAuthenticated(bool success);
    void OnAchievementReported(bool success);
    // Signs in when needed, then runs `then` only when signed in.
    void WhenSignedIn(std::function<void()> then);
};

} // namespace Orvane
