/*
 * Keeps best scores, achievement progress and the last play time in memory and mirrors them to one
 * JSON file. The constructor loads the file; after that, queries read only the maps, and an
 * accepted improvement rewrites the whole file through Save. Sign-in is a flag that is not stored,
 * so each new object starts signed out, and score and achievement calls depend on it. Callbacks
 * run before the method returns, and an empty one is skipped.
 */
#include "engine/services/LocalGameServices.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using nlohmann::json;

std::string DateText(int64_t unixSeconds) {
    const LocalDate d = Clock::ToLocal(unixSeconds);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", d.Year, d.Month, d.Day, d.Hour, d.Minute,
                       d.Second);
}

} // namespace

LocalGameServices::LocalGameServices(std::filesystem::path folder, std::string_view fileName)
    : file_(folder / fileName) {
    AtomicFile::EnsureFolder(folder);
    // Read at once: sign-in and reports work before the activation, and each report rewrites the file.
    Load();
}

void LocalGameServices::Activate() {
    if (activated_) return;
    activated_ = true;
    const int64_t now = Clock::NowUnixSeconds();
    // Must come before lastPlayedUnix_ is overwritten below. Whole days are counted, rounding
    // down: 200000 seconds give 2. On a first run, or when the clock now stands before the stored
    // time, the number of days stays empty.
    if (lastPlayedUnix_ && *lastPlayedUnix_ <= now)
        daysSinceLastPlayed_ = static_cast<int>((now - *lastPlayedUnix_) / 86400);
    lastPlayedUnix_ = now;
    Save();
    Log::Debug("Local game services: activated");
}

void LocalGameServices::SignIn(Done done) {
    // A refusal also signs out a player who was signed in.
    signedIn_ = !refuseSignIn_;
    if (done) done(signedIn_);
}

void LocalGameServices::ShowLeaderboards() {
    ++screensShown_;
    Log::Info("Local game services: leaderboards ({} boards)", bestScores_.size());
}

void LocalGameServices::ShowAchievements() {
    ++screensShown_;
    Log::Info("Local game services: achievements ({} known)", achievements_.size());
}

void LocalGameServices::ReportScore(int64_t score, std::string_view leaderboardId, Done done) {
    bool ok = signedIn_ && !leaderboardId.empty();
    if (ok) {
        auto it = bestScores_.find(leaderboardId);
        // Only a higher score replaces the stored one. With 500 kept, a report of 300 or 500
        // succeeds without touching the file.
        if (it == bestScores_.end() || score > it->second.Value) {
            bestScores_[std::string(leaderboardId)] = {std::string(LocalUserId), score, std::to_string(score),
                                                       DateText(Clock::NowUnixSeconds())};
            ok = Save();
        }
    }
    if (done) done(ok);
}

void LocalGameServices::LoadScores(std::string_view leaderboardId,
                                   std::function<void(const std::vector<LeaderboardScore>&)> done) {
    std::vector<LeaderboardScore> scores;
    auto it = bestScores_.find(leaderboardId);
    // The list holds at most one entry, the local player's best; it is empty when signed out or
    // when the board is unknown.
    if (signedIn_ && it != bestScores_.end()) scores.push_back(it->second);
    if (done) done(scores);
}

void LocalGameServices::LoadAchievements(
    std::function<void(const std::optional<std::vector<AchievementProgress>>&)> done) {
    // Left without a value when signed out, which callers can tell from the empty list of a
    // signed-in player with no progress.
    std::optional<std::vector<AchievementProgress>> list;
    if (signedIn_) {
        list.emplace();
        for (const auto& [id, percent] : achievements_)
            list->push_back({id, percent, percent >= 100.0});
    }
    if (done) done(list);
}

void LocalGameServices::ReportAchievementProgress(std::string_view achievementId, double percent, Done done) {
    // NaN is refused here because clamp would pass it through, and JSON has no number for it.
    bool ok = signedIn_ && !achievementId.empty() && !std::isnan(percent);
    if (ok) {
        const double clamped = std::clamp(percent, 0.0, 100.0);
        auto it = achievements_.find(achievementId);
        // Progress never goes down: after 60, a report of 40 succeeds and changes nothing, while
        // 130 is stored as 100.
        if (it == achievements_.end() || clamped > it->second) {
            achievements_[std::string(achievementId)] = clamped;
            ok = Save();
        }
    }
    if (done) done(ok);
}

void LocalGameServices::LoadPlayerStats(std::function<void(int, std::optional<int>)> done) {
    // Status 0 means signed in and 1 signed out. Even with status 0 the days may be empty, as
    // before Activate.
    if (done) done(signedIn_ ? 0 : 1, signedIn_ ? daysSinceLastPlayed_ : std::nullopt);
}

void LocalGameServices::Load() {
    bool missing = false;
    auto text = AtomicFile::Read(file_, missing);
    if (missing) return;
    // An unreadable file becomes null and bad JSON a discarded value. Neither is an object, so
    // both are moved aside, and the next Save starts a new file.
    json root = text ? json::parse(*text, nullptr, false) : json();
    if (!root.is_object()) {
        const auto aside = AtomicFile::MoveAside(file_);
        Log::Error("The game services file {} was unusable; moved aside to {}", file_.string(),
                   aside.string());
        return;
    }
    if (auto it = root.find("last_played"); it != root.end() && it->is_number_integer())
        lastPlayedUnix_ = it->get<int64_t>();
    if (auto it = root.find("scores"); it != root.end() && it->is_object()) {
        for (const auto& [id, entry] : it->items()) {
            // A malformed entry is skipped without losing the others.
            if (!entry.is_object() || !entry.contains("value") || !entry["value"].is_number_integer())
                continue;
            const int64_t value = entry["value"].get<int64_t>();
            const std::string date =
                entry.contains("date") && entry["date"].is_string() ? entry["date"].get<std::string>() : "";
            // Only the value and date come from the file; the user id and score text are rebuilt.
            bestScores_[id] = {std::string(LocalUserId), value, std::to_string(value), date};
        }
    }
    if (auto it = root.find("achievements"); it != root.end() && it->is_object())
        for (const auto& [id, percent] : it->items())
            if (percent.is_number()) achievements_[id] = std::clamp(percent.get<double>(), 0.0, 100.0);
}

// Writes the state in memory, not a change to the old file, so whatever Load skipped is gone after
// the next save.
bool LocalGameServices::Save() const {
    json scores = json::object();
    for (const auto& [id, score] : bestScores_)
        scores[id] = {{"value", score.Value}, {"date", score.Date}};
    json achievements = json::object();
    for (const auto& [id, percent] : achievements_)
        achievements[id] = percent;
    json root = {{"scores", scores}, {"achievements", achievements}};
    if (lastPlayedUnix_) root["last_played"] = *lastPlayedUnix_;
    return AtomicFile::Write(file_, root.dump(1, '\t', false, json::error_handler_t::replace),
                             FileSync::Data);
}

} // namespace engine
