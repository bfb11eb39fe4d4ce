// The game-services platform: sign-in, leaderboards, achievements and the player's statistics.
// Completion callbacks may run inside the call.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct LeaderboardScore {
    std::string UserId;
    int64_t Value = 0;
    std::string FormattedValue;
    std::string Date; // "YYYY-MM-DD HH:MM:SS", local time
};

struct AchievementProgress {
    std::string Id;
    double Percent = 0.0; // 0 to 100
    bool Completed = false;
};

class GameServices {
public:
    using Done = std::function<void(bool success)>;

    virtual ~GameServices() = default;
    // Makes the platform the game's services platform (debug logging on).
    virtual void Activate() = 0;
    virtual bool IsSignedIn() const = 0;
    virtual void SignIn(Done done) = 0;
    virtual void ShowLeaderboards() = 0;
    virtual void ShowAchievements() = 0;
    virtual void ReportScore(int64_t score, std::string_view leaderboardId, Done done) = 0;
    virtual void LoadScores(std::string_view leaderboardId,
                            std::function<void(const std::vector<LeaderboardScore>&)> done) = 0;
    // None when the achievements cannot be loaded (for example while signed out).
    virtual void
    LoadAchievements(std::function<void(const std::optional<std::vector<AchievementProgress>>&)> done) = 0;
    virtual void ReportAchievementProgress(std::string_view achievementId, double percent, Done done) = 0;
    // Status 0 or below is success; the days are none when the platform does not know them.
    virtual void
    LoadPlayerStats(std::function<void(int status, std::optional<int> daysSinceLastPlayed)> done) = 0;
};

} // namespace engine
