/*
 * Sends events to the attribution service and receives its conversion reports. The login, level
 * and purchase methods turn their values into text and go through TrackingEvent, which looks the
 * service up on each call and drops the event when none is installed. Reports travel the other
 * way: from the service to the process-wide forwarder, on to the registered controller, and
 * through AttributionLog into the service's own log.
 */
#include "game/services/AttributionController.h"

#include "engine/core/Log.h"
#include "game/core/GameSetting.h"
#include "game/services/ServiceBackends.h"

#include <fmt/format.h>

namespace Orvane {

namespace {

engine::Attribution* Service() {
    return ServiceBackends::Current().Attribution.get();
}

// Joins the pairs in their stored order, so a=1 and b=2 become "a=1, b=2". The separator depends
// on whether any text exists yet, which keeps it off the front; no pairs give an empty string.
std::string Describe(const engine::EventParameters& data) {
    std::string text;
    for (const auto& [key, value] : data)
        text += fmt::format("{}{}={}", text.empty() ? "" : ", ", key, value);
    return text;
}

// The service keeps a plain pointer to its listener for the process; this one outlives every controller
// and passes reports to the controller that registered last, while it lives.
class ConversionForwarder final : public engine::ConversionListener {
public:
    // A handle and not a pointer: once the controller is gone, Get returns null and the reports
    // are dropped.
    engine::Handle<AttributionController> Target;
    void OnConversionData(const engine::EventParameters& data) override {
        if (auto* c = Target.Get()) c->OnConversionData(data);
    }
    void OnConversionDataFail(std::string_view error) override {
        if (auto* c = Target.Get()) c->OnConversionDataFail(error);
    }
    void OnAppOpenAttribution(const engine::EventParameters& data) override {
        if (auto* c = Target.Get()) c->OnAppOpenAttribution(data);
    }
    void OnAppOpenAttributionFailure(std::string_view error) override {
        if (auto* c = Target.Get()) c->OnAppOpenAttributionFailure(error);
    }
};

// Created on first use and the same object ever after, so a later controller changes only the
// target and the listener pointer held by the service stays valid.
ConversionForwarder& Forwarder() {
    static ConversionForwarder forwarder;
    return forwarder;
}

} // namespace

void AttributionController::Initialize(const GameSetting& setting) {
    engine::Attribution* service = Service();
    if (!service) return;
    std::string devKey, appId;
    if (setting.SharedInfo) {
        devKey = setting.SharedInfo->attributionDevKey;
        appId = setting.SharedInfo->itunesAppID;
    }
    // Debug output needs both the scene's switch and ServicesDebugLogging.
    service->SetDebug(IsDebug && ServicesDebugLogging);
    // Stays null when the scene did not ask for conversion data, and the service then gets no
    // listener.
    ConversionForwarder* listener = nullptr;
    if (GetConversionData) {
        // The target is set before the service starts, so a report sent during the start already
        // finds its controller.
        Forwarder().Target = engine::Handle<AttributionController>(this);
        listener = &Forwarder();
    }
    service->Initialize(devKey, appId, listener);
    service->Start();
}

// Missing parameters do not stop the event; it is sent with an empty set.
void AttributionController::TrackingEvent(std::string_view name,
                                          const std::optional<engine::EventParameters>& parameters) {
    if (engine::Attribution* service = Service())
        service->TrackEvent(name, parameters ? *parameters : engine::EventParameters{});
}

void AttributionController::LoginEvent() {
    TrackingEvent("af_login", std::nullopt);
}

// Stage 3 with score 1200 sends af_level=3 and af_score=1200, both as text.
void AttributionController::LevelEvent(int stage, int score) {
    TrackingEvent("af_level_achieved", engine::EventParameters{{"af_level", fmt::format("{}", stage)},
                                                               {"af_score", fmt::format("{}", score)}});
}

// Numbers are formatted without regard to the locale, so a price of 4.99 is sent as "4.99" on
// every device.
void AttributionController::PurchaseEvent(float revenue, float price, std::string_view currency,
                                          std::string_view contentId, int quantity,
                                          std::string_view contentType, std::string_view orderId,
                                          std::string_view receiptId) {
    engine::EventParameters parameters{{"af_revenue", fmt::format("{}", revenue)},
                                       {"af_price", fmt::format("{}", price)},
                                       {"af_currency", std::string(currency)},
                                       {"af_content_id", std::string(contentId)},
                                       {"af_quantity", fmt::format("{}", quantity)}};
    // The last three values are optional: an empty one is left out, not sent as a blank parameter.
    if (!contentType.empty()) parameters.emplace_back("af_content_type", contentType);
    if (!orderId.empty()) parameters.emplace_back("af_order_id", orderId);
    if (!receiptId.empty()) parameters.emplace_back("af_receipt_id", receiptId);
    TrackingEvent("af_purchase", parameters);
}

// Conversion reports describe where an install came from: written to the log in debug builds only.
void AttributionController::OnConversionData(const engine::EventParameters& data) {
    // The test comes first, so the report is not even turned into text when logging is off.
    if (ServicesDebugLogging) AttributionLog("didReceiveConversionData", Describe(data));
}

void AttributionController::OnConversionDataFail(std::string_view error) {
    if (ServicesDebugLogging) AttributionLog("didReceiveConversionDataWithError", error);
}

void AttributionController::OnAppOpenAttribution(const engine::EventParameters& data) {
    if (ServicesDebugLogging) AttributionLog("onAppOpenAttribution", Describe(data));
}

void AttributionController::OnAppOpenAttributionFailure(std::string_view error) {
    if (ServicesDebugLogging) AttributionLog("onAppOpenAttributionFailure", error);
}

void AttributionController::AttributionLog(std::string_view tag, std::string_view text) {
    if (engine::Attribution* service = Service()) service->LogLine(tag, text);
}

} // namespace Orvane
