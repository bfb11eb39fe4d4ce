// The attribution back end: named events with text parameters (login, level, purchase) and the
// service's conversion reports, which only debug builds write to the service's log.
#pragma once

#include "engine/scene/Component.h"
#include "engine/services/Attribution.h"
#include "game/services/IAnalyticsController.h"

#include <optional>

namespace Orvane {

class AttributionController : public engine::Component, public IAnalyticsController {
public:
    // Scene settings.
    bool IsDebug = false;
    bool GetConversionData = false;

    void Initialize(const GameSetting& setting) override;
    void TrackingEvent(std::string_view name, const std::optional<engine::EventParameters>& parameters);
    void LoginEvent() override;
    void LevelEvent(int stage, int score) override;
    void PurchaseEvent(float revenue, float price, std::string_view currency, std::string_view contentId,
                       int quantity, std::string_view contentType, std::string_view orderId,
                       std::string_view receiptId) override;
    void AdStartTimerEvent(std::string_view) override {}
    void AdPauseTimerEvent(std::string_view) override {}
    void AdResumeTimerEvent(std::string_view) override {}

    // What the service reports through its conversion listener.
    void OnConversionData(const engine::EventParameters& data);
    void OnConversionDataFail(std::string_view error);
    void OnAppOpenAttribution(const engine::EventParameters& data);
    void OnAppOpenAttributionFailure(std::string_view error);
    void AttributionLog(std::string_view tag, std::string_view text);
};

} // namespace Orvane
