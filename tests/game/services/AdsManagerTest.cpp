/*
 * Checks how the ads manager drives a recording ad network: the calls made by setup, the relay of
 * network events to subscribers, the timing of retries and the banner's shown state. Start
 * configures a manager, initializes it and plays the network's ready report, on which the enabled
 * kinds are loaded. A test then emits events into the recorder and steps the engine, since retries
 * come as frames pass. Order is read from ads->Calls, and Watch ties a raised event to its place
 * in that list.
 */
#include "ServicesFixture.h"

#include "game/services/AdsManager.h"

#include <stdexcept>
#include <string>
#include <vector>

using engine::AdErrorCode;
using engine::AdEventType;
using Orvane::AdsManager;

namespace {

struct AdsManagerTest : ServicesFixture {
    std::shared_ptr<Orvane::GameSetting> setting = std::make_shared<Orvane::GameSetting>();
    // Entries read name@calls in the order raised, as written by Watch.
    std::vector<std::string> raised;

    // Settings and flags go in through the callback given to Make, ahead of AdsInitialize, because
    // without settings the manager makes no network call. On return the loads of the enabled kinds
    // are already recorded, so tests interested only in later calls clear ads->Calls first.
    AdsManager* Start(bool interstitial, bool rewarded, bool banner) {
        setting->SharedInfo = std::make_shared<Orvane::GameSettingSharedInfo>();
        setting->SharedInfo->adSdkKey = "deployment-key";
        AdsManager* manager = Make<AdsManager>("Orvane.AdsManager", [&](AdsManager& m) {
            m.kGameSetting = setting;
            m.kIsInterstitialActive = interstitial;
            m.kIsRewardVideoActive = rewarded;
            m.kIsBannerActive = banner;
        });
        manager->AdsInitialize();
        // The flag goes up before the event, so whatever the event triggers already finds the
        // network initialized.
        ads->Initialized = true;
        ads->Emit(AdEventType::SdkInitialized);
        return manager;
    }
    // Records the raise of an event, with the network calls made before it.
    void Watch(AdEventHandler& event, const char* name) {
        // The count is taken when the event is raised, not when Watch is called. It therefore
        // shows whether a reload came before or after the event. The lambda keeps the name
        // pointer, so the name must outlive the event, as string literals do.
        event += [this, name] { raised.push_back(fmt::format("{}@{}", name, ads->Calls.size())); };
    }
    int CountCalls(std::string_view call) const {
        // The whole recorded text must match, so counting a load needs the unit name as well.
        return static_cast<int>(std::count(ads->Calls.begin(), ads->Calls.end(), call));
    }
    // Seconds (on unscaled frames of 10 ms) until the network is asked for `call` again.
    float SecondsUntilNext(std::string_view call) {
        const int before = CountCalls(call);
        float waited = 0.0f;
        // Without a new call the loop gives up at about 120 s, twice the longest retry delay, so a
        // missing retry fails the comparison instead of hanging the test.
        while (CountCalls(call) == before && waited < 120.0f) {
            engine->Step(0.01f);
            waited += 0.01f;
        }
        return waited;
    }
};

struct KindsCase {
    bool Interstitial, Rewarded, Banner;
    std::vector<std::string> Calls;
};

// The lists are compared whole and in order, so a disabled kind may not add even one call, and
// nothing may be loaded before Initialize.
TEST_F(AdsManagerTest, KindsEnabledInTheSceneAreSetUpWhenTheNetworkIsReady) {
    const KindsCase cases[] = {
        {true,
         true,
         true,
         {"SetSdkKey", "Initialize", "LoadInterstitial Interstitial_Android", "LoadRewarded Rewarded_Android",
          "CreateBanner top Banner_Android", "SetBannerBackgroundColor 0 0 0 1 Banner_Android"}},
        {false, true, false, {"SetSdkKey", "Initialize", "LoadRewarded Rewarded_Android"}},
        {false, false, false, {"SetSdkKey", "Initialize"}},
    };
    for (const KindsCase& c : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", c.Interstitial, c.Rewarded, c.Banner));
        ads->Calls.clear();
        AdsManager* manager = Start(c.Interstitial, c.Rewarded, c.Banner);
        EXPECT_EQ(ads->Calls, c.Calls);
        EXPECT_EQ(ads->SdkKey, "deployment-key");
        // The recorder claims both ads are ready in all three cases, so a false answer for a
        // disabled kind has to come from the manager's own state.
        ads->InterstitialReady = ads->RewardedReady = true;
        EXPECT_EQ(manager->IsInterstitialReady(), c.Interstitial);
        EXPECT_EQ(manager->IsRewardedAdReady(), c.Rewarded);
        EXPECT_EQ(manager->IsBannerReady(), c.Banner);
        ads->InterstitialReady = ads->RewardedReady = false;
        Restart();
        // The next case needs a recorder without the Initialized flag and subscriptions left by
        // this one. It must be installed again, because the backends would otherwise still hold
        // the old object.
        ads = std::make_shared<engine::RecordingAdNetwork>();
        ServiceBackends::Install({ads, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, save});
    }
}

TEST_F(AdsManagerTest, DisabledKindOnlyLogsWhenShown) {
    // Capture begins before Start, so the last check, that the SDK key is not logged, covers
    // initialization too.
    engine::LogCapture log;
    AdsManager* manager = Start(false, false, false);
    int notReady = 0;
    manager->OnRewardVideoNotReady += [&] { ++notReady; };
    manager->ShowRewardedAd();
    manager->ShowInterstitial();
    manager->ShowBanner();
    EXPECT_TRUE(log.Contains("리워드 비디오 광고를 활성화 했는지 확인 하세요."));
    EXPECT_TRUE(log.Contains("전면 광고를 활성화 했는지 확인 하세요."));
    EXPECT_TRUE(log.Contains("배너 광고를 활성화 했는지 확인 하세요."));
    // A disabled kind is a setup matter and does not count as an ad that is not ready, so the
    // event for that stays silent.
    EXPECT_EQ(notReady, 0);
    EXPECT_EQ(ads->Calls, (std::vector<std::string>{"SetSdkKey", "Initialize"}));
    EXPECT_FALSE(log.Contains("deployment-key"));
}

// Calls are cleared first, so the numbers count from zero. The interstitial load is call 1 and its
// event follows, giving InterstitialHidden@1. The reward causes no load, and RewardedHidden is
// raised while the count is still 1, before the rewarded load becomes call 2.
TEST_F(AdsManagerTest, ClosingReloadsInterstitialBeforeItsEventAndRewardedAfter) {
    AdsManager* manager = Start(true, true, false);
    Watch(manager->OnInterstitialHidden, "InterstitialHidden");
    Watch(manager->OnRewardVideoHidden, "RewardedHidden");
    Watch(manager->OnRewardVideoAdReceivedReward, "Reward");
    ads->Calls.clear();
    ads->Emit(AdEventType::InterstitialHidden, "Interstitial_Android");
    ads->Emit(AdEventType::RewardedReceivedReward, "Rewarded_Android");
    ads->Emit(AdEventType::RewardedHidden, "Rewarded_Android");
    EXPECT_EQ(ads->Calls, (std::vector<std::string>{"LoadInterstitial Interstitial_Android",
                                                    "LoadRewarded Rewarded_Android"}));
    EXPECT_EQ(raised, (std::vector<std::string>{"InterstitialHidden@1", "Reward@1", "RewardedHidden@1"}));
}

TEST_F(AdsManagerTest, SubscriberThatThrowsStopsNeitherTheOthersNorTheFrame) {
    AdsManager* manager = Start(true, false, false);
    // The throwing subscriber is added first; if it came last, the other would have run anyway and
    // the test would prove nothing.
    manager->OnInterstitialHidden += [] { throw std::runtime_error("broken subscriber"); };
    Watch(manager->OnInterstitialHidden, "InterstitialHidden");
    engine::LogCapture log;
    EXPECT_NO_THROW(ads->Emit(AdEventType::InterstitialHidden, "Interstitial_Android"));
    EXPECT_EQ(raised.size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "broken subscriber"));
}

TEST_F(AdsManagerTest, EventsOfAKindThatIsNotSetUpAreNotRelayed) {
    AdsManager* manager = Start(false, true, false);
    Watch(manager->OnInterstitialLoadFailed, "InterstitialLoadFailed");
    ads->Emit(AdEventType::InterstitialLoadFailed, "", AdErrorCode::NoFill);
    // One second is ten times the first retry delay, so a retry wrongly scheduled for the disabled
    // kind would show up here.
    Run(1.0f);
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(CountCalls("LoadInterstitial Interstitial_Android"), 0);
}

TEST_F(AdsManagerTest, FailedLoadsRetryWithDoublingDelaysUntilOneSucceeds) {
    struct Case {
        AdEventType Failure;
        AdEventType Success;
        const char* Load;
    };
    const Case cases[] = {
        {AdEventType::InterstitialLoadFailed, AdEventType::InterstitialLoaded,
         "LoadInterstitial Interstitial_Android"},
        {AdEventType::InterstitialDisplayFailed, AdEventType::InterstitialLoaded,
         "LoadInterstitial Interstitial_Android"},
        {AdEventType::RewardedLoadFailed, AdEventType::RewardedLoaded, "LoadRewarded Rewarded_Android"},
        {AdEventType::RewardedDisplayFailed, AdEventType::RewardedLoaded, "LoadRewarded Rewarded_Android"},
    };
    // One manager serves all four cases, and both failure types of a kind wait for the same load
    // call.
    Start(true, true, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::AdEventTypeName(c.Failure));
        for (float expected : {0.1f, 0.2f, 0.4f, 0.8f, 1.6f}) {
            // The unit name is left empty, so the kind has to be recognized from the event type
            // alone.
            ads->Emit(c.Failure, "", AdErrorCode::NetworkError);
            // The tolerance is one and a half frames: a retry can only happen on a 10 ms step, and
            // summing the steps adds a little rounding.
            EXPECT_NEAR(SecondsUntilNext(c.Load), expected, 0.015f);
        }
        // A sixth failure in a row would wait 3.2 s. After a success the count starts over and the
        // wait is 0.1 s again.
        ads->Emit(c.Success);
        ads->Emit(c.Failure, "", AdErrorCode::NetworkError);
        EXPECT_NEAR(SecondsUntilNext(c.Load), 0.1f, 0.015f);
        // Clears the failure just counted, so the next case, which may use the same kind, also
        // starts at 0.1 s.
        ads->Emit(c.Success);
    }
}

TEST_F(AdsManagerTest, RetryDelayDoublesUpToItsCap) {
    // The delay is 0.1 s doubled for each failure after the first. Ten failures give 0.1 * 512 =
    // 51.2 s; eleven would give 102.4 s and are held at 60 s. The 400 row checks that a very long
    // run of failures still lands on the cap.
    const std::pair<int, float> cases[] = {{1, 0.1f},   {2, 0.2f},   {4, 0.8f},
                                           {10, 51.2f}, {11, 60.0f}, {400, 60.0f}};
    for (auto [failures, delay] : cases)
        EXPECT_NEAR(AdsManager::RetryDelayAfter(failures), delay, 1e-3f) << failures;
}

// At 20 s after the first failure nothing is reported; at 31 s the next failure is. A display
// failure counts in the same window as load failures.
TEST_F(AdsManagerTest, RewardedFailuresPastTheWindowAreReportedAndStillRetried) {
    AdsManager* manager = Start(false, true, false);
    int gaveUp = 0;
    manager->OnRewardVideoTryAgainFailed += [&] { ++gaveUp; };
    ads->Emit(AdEventType::RewardedLoadFailed, "", AdErrorCode::NoFill);
    Run(20.0f);
    ads->Emit(AdEventType::RewardedLoadFailed, "", AdErrorCode::NoFill);
    EXPECT_EQ(gaveUp, 0);
    Run(11.0f);
    // Taken after the wait, so retries of the first two failures are already in the number and the
    // one added below belongs to the third.
    const int loads = CountCalls("LoadRewarded Rewarded_Android");
    ads->Emit(AdEventType::RewardedDisplayFailed, "", AdErrorCode::DisplayFailed);
    EXPECT_EQ(gaveUp, 1);
    Run(1.0f);
    EXPECT_EQ(CountCalls("LoadRewarded Rewarded_Android"), loads + 1); // the kind recovers once loads work

    ads->Emit(AdEventType::RewardedLoaded);
    ads->Emit(AdEventType::RewardedLoadFailed, "", AdErrorCode::NoFill);
    EXPECT_EQ(gaveUp, 1); // a success starts the window afresh
}

TEST_F(AdsManagerTest, RetriesRunOnUnscaledTime) {
    Start(true, false, false);
    // With the time scale at zero scaled time stands still, so a retry timed on it would never
    // come.
    engine->SetTimeScale(0.0f);
    ads->Emit(AdEventType::InterstitialLoadFailed, "", AdErrorCode::NoFill);
    EXPECT_NEAR(SecondsUntilNext("LoadInterstitial Interstitial_Android"), 0.1f, 0.015f);
}

TEST_F(AdsManagerTest, BannerFollowsItsShownState) {
    AdsManager* manager = Start(false, false, true);
    ads->Calls.clear();
    manager->ShowBanner();
    manager->ShowBanner();
    EXPECT_TRUE(manager->IsBannerShown());
    manager->HideBanner();
    manager->HideBanner();
    EXPECT_FALSE(manager->IsBannerShown());
    manager->ShowBanner();
    // The failure itself marks the banner as not shown. No HideBanner call is sent for it, and the
    // repeated show and hide requests above add none either, which leaves three calls.
    ads->Emit(AdEventType::BannerLoadFailed, "Banner_Android", AdErrorCode::NoFill);
    EXPECT_FALSE(manager->IsBannerShown());
    EXPECT_EQ(ads->Calls, (std::vector<std::string>{"ShowBanner Banner_Android", "HideBanner Banner_Android",
                                                    "ShowBanner Banner_Android"}));
}

TEST_F(AdsManagerTest, InitializeIsDoneOnce) {
    AdsManager* manager = Start(true, false, false);
    manager->AdsInitialize();
    // The ready report is repeated too, because loads hang on it: a second report may not load the
    // interstitial again.
    ads->Emit(AdEventType::SdkInitialized);
    EXPECT_EQ(CountCalls("Initialize"), 1);
    EXPECT_EQ(CountCalls("LoadInterstitial Interstitial_Android"), 1);
}

TEST_F(AdsManagerTest, NothingStartsWithoutSettings) {
    engine::LogCapture log;
    AdsManager* manager = Make<AdsManager>("Orvane.AdsManager", [](AdsManager&) {});
    manager->AdsInitialize();
    EXPECT_TRUE(ads->Calls.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GameSetting"));
}

} // namespace
