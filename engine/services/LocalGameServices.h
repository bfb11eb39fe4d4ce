// Game services kept on this machine: sign-in, best scores per leaderboard, achievement progress and the
// last play time live in one file of the save folder ("game_services.json").
#pragma once

#include "engine/services/GameServices.h"

#include <filesystem>
#include <map>

namespace engine {

class LocalGameServices final : public GameServices {
public:
    static constexpr std::string_view DefaultFileName = "game_services.json";
    static constexpr std::string_view LocalUserId = "local-player";

    explicit LocalGameServices(std::filesystem::path folder, std::string_view fileName = DefaultFileName);

    void Activate() override;
    bool IsSignedIn() const override { return signedIn_; }
    void SignIn(Done done) override;
    void ShowLeaderboards() override;
    void ShowAchievements() override;
    void ReportScore(int64_t score, std::string_view leaderboardId, Done done) override;
    void LoadScores(std::string_view leaderboardId,
                    std::function<void(const std::vector<LeaderboardScore>&)> done) override;
    void LoadAchievements(
        std::function<void(const std::optional<std::vector<AchievementProgress>>&)> done) override;
    void ReportAchievementProgress(std::string_view achievementId, double percent, Done done) override;
    void
    LoadPlayerStats(std::function<void(int status, std::optional<int> daysSinceLastPlayed)> done) override;

    // The player refuses (or allows again) the sign-in; for tests and trying the signed-out paths.
    void SetRefuseSignIn(bool refuse) { refuseSignIn_ = refuse; }
    // How often a platform screen was asked for (the local platform has none to draw).
    int ScreensShown() const { return screensShown_; }

private:
    void Load();
    bool Save() const;

    std::filesystem::path file_;
    bool activated_ = false;
    bool signedIn_ = false;
    bool refuseSignIn_ = false;
    int screensShown_ = 0;
    std::map<std::string, LeaderboardScore, std::less<>> bestScores_;
    std::map<std::string, double, std::less<>> achievements_;
    std::optional<int64_t> lastPlayedUnix_;
    std::optional<int> daysSinceLastPlayed_;
};

} // namespace engine
