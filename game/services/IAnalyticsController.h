// One analytics back end as the analytics manager fans events out to it.
#pragma once

#include <string>
#include <string_view>

namespace Orvane {

class GameSetting;

// The handlers are pure virtual, so a back end overrides the events it has no use for with empty
// bodies.
class IAnalyticsController {
public:
    virtual ~IAnalyticsController() = default;
    virtual void Initialize(const GameSetting& setting) = 0;
    virtual void LoginEvent() = 0;
    // An implementation may read the phase from the score: ProgressionAnalyticsController reports
    // a start for zero or less and a completion above zero.
    virtual void LevelEvent(int stage, int score) = 0;
    virtual void PurchaseEvent(float revenue, float price, std::string_view currency,
                               std::string_view contentId, int quantity, std::string_view contentType,
                               std::string_view orderId, std::string_view receiptId) = 0;
    virtual void AdStartTimerEvent(std::string_view timerName) = 0;
    virtual void AdPauseTimerEvent(std::string_view timerName) = 0;
    virtual void AdResumeTimerEvent(std::string_view timerName) = 0;
};

} // namespace Orvane
