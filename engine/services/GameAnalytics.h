// The game-analytics service: progression events and named ad timers.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class ProgressionStatus { Start, Complete, Fail };

class GameAnalytics {
public:
    virtual ~GameAnalytics() = default;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    // A progression with two parts ("Level_012", "Level_Progress") and, when given, a score.
    virtual void ProgressionEvent(ProgressionStatus status, std::string_view part1, std::string_view part2,
                                  std::optional<int> score) = 0;
    virtual void StartTimer(std::string_view name) = 0;
    virtual void PauseTimer(std::string_view name) = 0;
    virtual void ResumeTimer(std::string_view name) = 0;
};

} // namespace engine
