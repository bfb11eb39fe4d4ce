/*
 * Forwards level and ad-timer events to the installed game-analytics service, which is looked up
 * on each call; without one the event is dropped. Initialize starts the service except on iPhone,
 * where the start is left to OnTrackingConsent.
 */
#include "game/services/ProgressionAnalyticsController.h"

#include "engine/scene/Time.h"
#include "engine/services/GameAnalytics.h"
#include "game/services/ServiceBackends.h"

#include <fmt/format.h>

#include <cstdlib>

namespace Orvane {

namespace {
engine::GameAnalytics* Service() {
    return ServiceBackends::Current().GameAnalytics.get();
}
} // namespace

std::string ProgressionAnalyticsController::LevelName(int stage) {
    // Widened first because the magnitude of the lowest int does not fit in an int. The sign is
    // written apart from the padded digits, so -7 gives "Level_-007".
    const long long magnitude = std::llabs(static_cast<long long>(stage));
    return fmt::format("Level_{}{:03d}", stage < 0 ? "-" : "", magnitude);
}

void ProgressionAnalyticsController::Initialize(const GameSetting&) {
    if (engine::Application::GetPlatform() != engine::RuntimePlatform::IPhone)
        InitializeProgressionAnalytics();
}

void ProgressionAnalyticsController::InitializeProgressionAnalytics() {
    if (engine::GameAnalytics* service = Service()) service->Initialize();
}

void ProgressionAnalyticsController::OnTrackingConsent(TrackingConsent consent) {
    // NotDetermined passes this test as Authorized does; the two refusals are what keep the
    // service from being started here.
    if (consent == TrackingConsent::Denied || consent == TrackingConsent::Restricted) return;
    InitializeProgressionAnalytics();
}

void ProgressionAnalyticsController::LevelEvent(int stage, int score) {
    engine::GameAnalytics* service = Service();
    if (!service) return;
    const std::string level = LevelName(stage);
    // The score picks the phase: stage 7 with score 0 sends Start for "Level_007" with no score,
    // and with score 120 it sends Complete with 120.
    if (score <= 0)
        service->ProgressionEvent(engine::ProgressionStatus::Start, level, ProgressPart, std::nullopt);
    else
        service->ProgressionEvent(engine::ProgressionStatus::Complete, level, ProgressPart, score);
}

void ProgressionAnalyticsController::AdStartTimerEvent(std::string_view timerName) {
    if (engine::GameAnalytics* service = Service()) service->StartTimer(timerName);
}

void ProgressionAnalyticsController::AdPauseTimerEvent(std::string_view timerName) {
    if (engine::GameAnalytics* service = Service()) service->PauseTimer(timerName);
}

void ProgressionAnalyticsController::AdResumeTimerEvent(std::string_view timerName) {
    if (engine::GameAnalytics* service = Service()) service->ResumeTimer(timerName);
}

} // namespace Orvane
