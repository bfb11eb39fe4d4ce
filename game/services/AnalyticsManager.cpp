/*
 * Relays analytics calls through ForEach to the controllers gathered in OnSingletonInit, which has
 * to run before Start for them to receive their settings.
 */
#include "game/services/AnalyticsManager.h"

#include "engine/core/Log.h"

namespace Orvane {

void AnalyticsManager::OnSingletonInit() {
    controllers = GetGameObject().GetComponents<IAnalyticsController>();
}

void AnalyticsManager::Start() {
    // Without settings no controller's Initialize is called.
    if (!kGameSetting) {
        engine::Log::Error("AnalyticsManager에 GameSetting.asset이 등록되어 있지 않습니다.");
        return;
    }
    ForEach([&](IAnalyticsController& c) { c.Initialize(*kGameSetting); });
}

// Calls the controllers one after another, skipping null entries; with an empty list an event
// simply has no effect.
template <typename F> void AnalyticsManager::ForEach(F&& f) {
    for (IAnalyticsController* c : controllers)
        if (c) f(*c);
}

void AnalyticsManager::LevelEvent(int stage, int score) {
    ForEach([&](IAnalyticsController& c) { c.LevelEvent(stage, score); });
}

void AnalyticsManager::AdStartTimerEvent(std::string_view timerName) {
    ForEach([&](IAnalyticsController& c) { c.AdStartTimerEvent(timerName); });
}

void AnalyticsManager::AdPauseTimerEvent(std::string_view timerName) {
    ForEach([&](IAnalyticsController& c) { c.AdPauseTimerEvent(timerName); });
}

void AnalyticsManager::AdResumeTimerEvent(std::string_view timerName) {
    ForEach([&](IAnalyticsController& c) { c.AdResumeTimerEvent(timerName); });
}

} // namespace Orvane
