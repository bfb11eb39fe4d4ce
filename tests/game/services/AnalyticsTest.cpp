/*
 * Checks what the analytics, attribution and social controllers send to their recorded services.
 * Start builds one object holding the manager and, if asked, two controllers, then activates it,
 * upon which the manager starts the controllers it found and later passes game events on to them.
 * Tests compare the recorded calls as text, so parameter order and number format count as well.
 * The consent and social tests use a controller on its own object, without a manager.
 */
#include "ServicesFixture.h"

#include "engine/core/Log.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AttributionController.h"
#include "game/services/ProgressionAnalyticsController.h"
#include "game/services/SocialServiceController.h"

#include <string>
#include <vector>

using Orvane::AnalyticsManager;
using Orvane::AttributionController;
using Orvane::ProgressionAnalyticsController;

namespace {

struct AnalyticsTest : ServicesFixture {
    std::shared_ptr<Orvane::GameSetting> setting = std::make_shared<Orvane::GameSetting>();
    // Set by Start only when controllers are asked for; without them it keeps its earlier value.
    AttributionController* attributionController = nullptr;

    // The manager's object with both controllers, as the scene holds it.
    AnalyticsManager* Start(bool withSetting = true, bool withControllers = true,
                            bool conversionData = false) {
        setting->SharedInfo = std::make_shared<Orvane::GameSettingSharedInfo>();
        setting->SharedInfo->itunesAppID = "app-id";
        setting->SharedInfo->attributionDevKey = "attribution-key";
        engine::GameObject* object = engine::GameObject::Create("Orvane.AnalyticsManager");
        // Adding a component to an active object would let it start at once. The object stays
        // inactive until the settings and the conversion flag are in place, and one frame is
        // stepped after activation so that startup has run before a test looks at the calls.
        object->SetActive(false);
        if (withControllers) {
            object->AddComponent<ProgressionAnalyticsController>();
            attributionController = object->AddComponent<AttributionController>();
            attributionController->GetConversionData = conversionData;
        }
        auto* manager = object->AddComponent<AnalyticsManager>();
        if (withSetting) manager->kGameSetting = setting;
        object->SetActive(true);
        engine->Step();
        return manager;
    }
};

TEST_F(AnalyticsTest, LevelNamesPadToThreeDigits) {
    // Padding sets a minimum width and cuts nothing: 7 becomes 007, while 1234 keeps its four
    // digits.
    const std::pair<int, const char*> cases[] = {
        {7, "Level_007"}, {12, "Level_012"}, {123, "Level_123"}, {1234, "Level_1234"}, {0, "Level_000"}};
    for (auto [stage, name] : cases)
        EXPECT_EQ(ProgressionAnalyticsController::LevelName(stage), name);
}

TEST_F(AnalyticsTest, PlayBeginningStartsEveryControllerAndEventsFanOut) {
    AnalyticsManager* manager = Start();
    EXPECT_EQ(manager->Controllers().size(), 2u);
    EXPECT_EQ(analytics->Calls, (std::vector<std::string>{"Initialize"}));
    // Conversion data is off by default here, so the service is initialized without a listener.
    // Start must come last, after the debug flag and the ids are set.
    EXPECT_EQ(attribution->Calls,
              (std::vector<std::string>{"SetDebug false", "Initialize app-id no-listener", "Start"}));
    EXPECT_EQ(attribution->DeveloperKey, "attribution-key");

    // A score of 0 reports the start of the level, and a score above 0 its completion with the
    // score attached: (12, 0) gives Start, (12, 3) gives Complete with 3.
    manager->LevelEvent(12, 0);
    manager->LevelEvent(12, 3);
    manager->AdStartTimerEvent("rewarded");
    EXPECT_EQ(
        analytics->Calls,
        (std::vector<std::string>{"Initialize", "Progression Start Level_012 Level_Progress",
                                  "Progression Complete Level_012 Level_Progress 3", "StartTimer rewarded"}));
    // The timer event came after the level events, yet the last attribution call is still the
    // level one, so the timer reaches the analytics service alone.
    EXPECT_EQ(attribution->Calls.back(), "Track af_level_achieved af_level=12 af_score=3");
}

// Content type, order id and receipt id are left out when empty, name and all, so the service gets
// no blank parameters. The two calls cover this from both sides: the first sets only the content
// type, the second only the two ids.
TEST_F(AnalyticsTest, PurchaseSendsOptionalTextsOnlyWhenSet) {
    Start();
    attributionController->PurchaseEvent(0.99f, 1.5f, "USD", "gold_pack", 2, "currency", "", "");
    EXPECT_EQ(attribution->Calls.back(), "Track af_purchase af_revenue=0.99 af_price=1.5 af_currency=USD "
                                         "af_content_id=gold_pack af_quantity=2 af_content_type=currency");
    attributionController->PurchaseEvent(1.0f, 1.0f, "EUR", "x", 1, "", "order-1", "receipt-1");
    EXPECT_EQ(attribution->Calls.back(),
              "Track af_purchase af_revenue=1 af_price=1 af_currency=EUR af_content_id=x "
              "af_quantity=1 af_order_id=order-1 af_receipt_id=receipt-1");
    attributionController->LoginEvent();
    EXPECT_EQ(attribution->Calls.back(), "Track af_login");
}

TEST_F(AnalyticsTest, ManagerWithoutSettingOrControllersStartsNothing) {
    // The error is logged while Start runs, so the capture has to exist before it.
    engine::LogCapture log;
    Start(false);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "AnalyticsManager에 GameSetting.asset이 등록되어 있지 않습니다."));
    EXPECT_TRUE(analytics->Calls.empty());
    Restart();
    AnalyticsManager* bare = Start(true, false);
    // With no controllers to pass it to, the event must simply have no effect.
    bare->LevelEvent(1, 1);
    EXPECT_TRUE(analytics->Calls.empty());
    EXPECT_TRUE(attribution->Calls.empty());
}

TEST_F(AnalyticsTest, RefusedTrackingConsentStartsNoAnalytics) {
    using Orvane::TrackingConsent;
    // An undecided player counts as allowed; only an outright denial or a restriction holds
    // analytics back.
    const std::pair<TrackingConsent, bool> cases[] = {{TrackingConsent::Authorized, true},
                                                      {TrackingConsent::NotDetermined, true},
                                                      {TrackingConsent::Denied, false},
                                                      {TrackingConsent::Restricted, false}};
    auto* controller =
        engine::GameObject::Create("Progression")->AddComponent<ProgressionAnalyticsController>();
    for (auto [consent, starts] : cases) {
        // The same controller takes all four answers in turn. Clearing the list makes each row
        // judge its own calls, and the second row expects calls again although the first already
        // started the service.
        analytics->Calls.clear();
        controller->OnTrackingConsent(consent);
        EXPECT_EQ(!analytics->Calls.empty(), starts) << static_cast<int>(consent);
    }
}

TEST_F(AnalyticsTest, ConversionDataReachesTheLogOnlyInDebugBuilds) {
    Start(true, true, true);
    // Stops the test here if no listener was registered, as the next line calls through it.
    ASSERT_NE(attribution->Listener, nullptr);
    attribution->Listener->OnConversionData({{"af_status", "Non-organic"}, {"media_source", "partner"}});
    // The prefix is checked because Initialize and Start are recorded before, so a last call
    // exists even when nothing was logged.
    const bool logged = !attribution->Calls.empty() && attribution->Calls.back().starts_with("Log ");
    EXPECT_EQ(logged, ServicesDebugLogging);
    if (ServicesDebugLogging) {
        EXPECT_EQ(attribution->Calls.back(),
                  "Log didReceiveConversionData af_status=Non-organic, media_source=partner");
    }

    // The service may report after the controller is gone.
    Restart();
    const size_t calls = attribution->Calls.size();
    // The recorder still holds the listener after the controller is destroyed. The late report has
    // to be dropped without touching the controller, which the unchanged call count confirms.
    attribution->Listener->OnConversionDataFail("timeout");
    EXPECT_EQ(attribution->Calls.size(), calls);
}

TEST_F(AnalyticsTest, SocialServiceActivatesTheAppOnceReadyAndOnEveryResume) {
    engine::GameObject::Create("Social")->AddComponent<SocialServiceController>();
    EXPECT_EQ(social->Calls, (std::vector<std::string>{"Initialize"}));
    // Readiness is set before the completion callback runs, as with the real order of events. That
    // callback gives the first ActivateApp; pausing adds nothing, and the return from the pause
    // gives the second.
    social->Initialized = true;
    social->Done();
    engine->SendApplicationPause(true);
    engine->SendApplicationPause(false);
    EXPECT_EQ(social->Calls, (std::vector<std::string>{"Initialize", "ActivateApp", "ActivateApp"}));
}

} // namespace
