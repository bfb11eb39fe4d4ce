// The game-analytics back end: progression events named by stage and the ad timers.
#pragma once

#include "engine/scene/Component.h"
#include "game/services/IAnalyticsController.h"

#include <string>

namespace Orvane {

enum class TrackingConsent { Authorized, Denied, NotDetermined, Restricted };

class ProgressionAnalyticsController : public engine::Component, public IAnalyticsController {
public:
    // "Level_" and the stage with at least three digits: 7 gives "Level_007", 1234 "Level_1234".
    static std::string LevelName(int stage);
    static constexpr std::string_view ProgressPart = "Level_Progress";

    void Initialize(const GameSetting& setting) override;
    void LoginEvent() override {}
    void LevelEvent(int stage, int score) override;
    void PurchaseEvent(float, float, std::string_view, std::string_view, int, std::string_view,
                       std::string_view, std::string_view) override {}
    void AdStartTimerEvent(std::string_view timerName) override;
    void AdPauseTimerEvent(std::string_view timerName) override;
    void AdResumeTimerEvent(std::string_view timerName) override;

    // The platform's answer to the app-tracking question; a refusal starts no tracking.
    void OnTrackingConsent(TrackingConsent consent);
    void InitializeProgressionAnalytics();
};

} // namespace Orvane
