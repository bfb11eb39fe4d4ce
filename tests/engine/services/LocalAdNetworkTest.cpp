/*
 * Drives the simulated advertisement network by hand through its timed flows: initialising,
 * loading, showing, clicking and closing. The network never calls back from inside a request;
 * events are queued and delivered by Tick, so the tests advance time and then compare the list of
 * event names. Failures arrive as events too, with an error code appended to the name. The last
 * tests turn to the recording network, which raises events at once through Emit, and to
 * subscribers that come and go while an event is being delivered.
 */
#include "engine/services/LocalAdNetwork.h"

#include "engine/core/Log.h"
#include "engine/services/RecordingAdNetwork.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

constexpr std::string_view Rewarded = "Rewarded_Android";
constexpr std::string_view Interstitial = "Interstitial_Android";

struct AdFixture : ::testing::Test {
    // The tests wait 0.1 s beyond the first three values: 0.6 s for initialising, 1.1 s for a load
    // and 3.1 s for the close button.
    AdFixture() : network(LocalAdNetworkTiming{0.5f, 1.0f, 3.0f, 0.001, {"gold", 1}}) {
        network.Subscribe([this](const AdEvent& e) {
            events.push_back(
                std::string(AdEventTypeName(e.Type)) +
                (e.Error == AdErrorCode::None ? "" : ":" + std::string(AdErrorCodeName(e.Error))));
        });
        network.SetSdkKey("secret-key-value");
        network.Initialize();
        Run(0.6f);
        // Drops what initialising raised, so each test's list starts with its own events.
        events.clear();
    }
    // Advances in ticks of 0.1 s. The sum is a float and may land just under the limit, which adds
    // a tick, so tests should rely on the least time passed and not on an exact number of ticks.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.1f)
            network.Tick(0.1f);
    }

    LocalAdNetwork network;
    std::vector<std::string> events;
};

TEST_F(AdFixture, RewardedFlowRaisesLoadedDisplayedRewardAndHiddenInOrder) {
    network.LoadRewarded(Rewarded);
    EXPECT_FALSE(network.IsRewardedReady(Rewarded));
    Run(1.1f);
    EXPECT_TRUE(network.IsRewardedReady(Rewarded));

    network.ShowRewarded(Rewarded);
    EXPECT_TRUE(network.Panel().Showing);
    EXPECT_EQ(network.Panel().Format, AdFormat::Rewarded);
    // Showing an advertisement uses it up straight away, not when it closes.
    EXPECT_FALSE(network.IsRewardedReady(Rewarded));
    EXPECT_FALSE(network.PressClose()); // the close button is not there yet
    Run(3.1f);
    EXPECT_TRUE(network.Panel().CloseButtonShown());
    EXPECT_TRUE(network.PressClose());
    EXPECT_FALSE(network.Panel().Showing);
    // A tick of zero length delivers the queued events without moving time on.
    network.Tick(0.0f);

    // The reward comes before the hidden event, so a listener that acts on hiding already knows
    // whether one was earned.
    EXPECT_EQ(events, (std::vector<std::string>{"RewardedLoaded", "RewardedDisplayed", "RewardedRevenuePaid",
                                                "RewardedReceivedReward", "RewardedHidden"}));
}

TEST_F(AdFixture, InterstitialFlowWithClickAndNoReward) {
    network.LoadInterstitial(Interstitial);
    Run(1.1f);
    network.ShowInterstitial(Interstitial);
    network.Tick(0.1f);
    network.PressAd();
    // The click does not close the panel; the close button still has to appear first.
    Run(3.1f);
    network.PressClose();
    network.Tick(0.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"InterstitialLoaded", "InterstitialDisplayed",
                                                "InterstitialRevenuePaid", "InterstitialClicked",
                                                "InterstitialHidden"}));
}

TEST_F(AdFixture, FailuresWhenToldToFail) {
    network.SetFailLoads(AdFormat::Rewarded, true);
    network.LoadRewarded(Rewarded);
    // The failure arrives after the load time, as NoFill.
    Run(1.1f);
    EXPECT_FALSE(network.IsRewardedReady(Rewarded));

    network.SetFailLoads(AdFormat::Rewarded, false);
    network.SetFailDisplays(AdFormat::Rewarded, true);
    network.LoadRewarded(Rewarded);
    Run(1.1f);
    network.ShowRewarded(Rewarded);
    network.Tick(0.0f);
    EXPECT_FALSE(network.Panel().Showing);
    EXPECT_FALSE(network.IsRewardedReady(Rewarded)); // a failed display uses the advertisement up

    network.ShowInterstitial(Interstitial); // never loaded
    // An empty placement is refused with its own error, distinct from the advertisement that was
    // never loaded above.
    network.LoadInterstitial("");
    network.Tick(0.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"RewardedLoadFailed:NoFill", "RewardedLoaded",
                                                "RewardedDisplayFailed:DisplayFailed",
                                                "InterstitialDisplayFailed:AdNotReady",
                                                "InterstitialLoadFailed:InvalidPlacement"}));
}

TEST_F(AdFixture, SecondShowWhilePanelIsUpFails) {
    network.LoadInterstitial(Interstitial);
    network.LoadRewarded(Rewarded);
    Run(1.1f);
    network.ShowInterstitial(Interstitial);
    network.ShowRewarded(Rewarded);
    network.Tick(0.0f);
    EXPECT_EQ(network.Panel().Format, AdFormat::Interstitial);
    // Refusing a show because another panel is up leaves the loaded advertisement ready, unlike
    // the failed display in the test above.
    EXPECT_TRUE(network.IsRewardedReady(Rewarded));
    EXPECT_EQ(events.back(), "RewardedDisplayFailed:AlreadyShowing");
}

TEST_F(AdFixture, EventsNeverRunInsideTheCallThatCausedThem) {
    // The manager reloads from inside the hidden event; that load must not complete at once.
    network.Subscribe([this](const AdEvent& e) {
        // Runs while the hidden event is being delivered, so the network has to accept a new load
        // in the middle of Tick.
        if (e.Type == AdEventType::InterstitialHidden) network.LoadInterstitial(Interstitial);
    });
    network.LoadInterstitial(Interstitial);
    Run(1.1f);
    network.ShowInterstitial(Interstitial);
    // The show has already queued its displayed event, but nothing reaches the list until the next
    // tick.
    EXPECT_TRUE(events.size() == 1u); // only the load so far
    Run(3.1f);
    network.PressClose();
    network.Tick(0.0f);
    // The tick above had zero length, so the load begun by the handler has had no time to finish.
    EXPECT_FALSE(network.IsInterstitialReady(Interstitial));
    Run(1.1f);
    EXPECT_TRUE(network.IsInterstitialReady(Interstitial));
    EXPECT_EQ(events.back(), "InterstitialLoaded");
}

TEST_F(AdFixture, BannerLoadsShowsAndHides) {
    network.CreateBanner("Banner_Android", BannerPosition::TopCenter);
    network.SetBannerBackgroundColor("Banner_Android", Color(0, 0, 0, 1));
    // Asking to show before the load is done is remembered: the banner appears by itself once
    // loaded.
    network.ShowBanner("Banner_Android");
    EXPECT_FALSE(network.BannerShown());
    Run(1.1f);
    EXPECT_TRUE(network.BannerShown());
    EXPECT_EQ(network.BannerBackground().a, 1.0f);
    network.PressBanner();
    network.HideBanner("Banner_Android");
    // The banner disappears at once, while the events from the press and the hide wait for the
    // tick below.
    EXPECT_FALSE(network.BannerShown());
    network.Tick(0.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"BannerLoaded", "BannerRevenuePaid", "BannerClicked",
                                                "BannerExpanded", "BannerCollapsed"}));

    network.SetFailLoads(AdFormat::Banner, true);
    // Creating the banner again under the same name starts a new load, which now fails.
    network.CreateBanner("Banner_Android", BannerPosition::TopCenter);
    Run(1.1f);
    EXPECT_EQ(events.back(), "BannerLoadFailed:NoFill");
}

TEST(LocalAdNetwork, LoadsBeforeInitialisationFailAndTheKeyIsNeverLogged) {
    LogCapture log;
    LocalAdNetwork network;
    std::vector<AdEvent> events;
    network.Subscribe([&](const AdEvent& e) { events.push_back(e); });
    network.LoadRewarded(Rewarded);
    network.SetSdkKey("do-not-print-me");
    network.Initialize();
    // The second call must not start another initialisation; the two events expected below allow
    // for only one SdkInitialized.
    network.Initialize();
    // Initialising takes time, so the state changes only during the ticks.
    EXPECT_FALSE(network.IsInitialized());
    for (int i = 0; i < 10; ++i)
        network.Tick(0.1f);
    EXPECT_TRUE(network.IsInitialized());
    ASSERT_EQ(events.size(), 2u);
    // The load made too early fails through an event as well, delivered ahead of the
    // initialisation.
    EXPECT_EQ(events[0].Type, AdEventType::RewardedLoadFailed);
    EXPECT_EQ(events[0].Error, AdErrorCode::NotInitialized);
    EXPECT_EQ(events[1].Type, AdEventType::SdkInitialized);
    EXPECT_FALSE(log.Contains("do-not-print-me"));
}

TEST(RecordingAdNetwork, RecordsCallsAndRaisesEmittedEvents) {
    RecordingAdNetwork network;
    int hidden = 0;
    const int id =
        network.Subscribe([&](const AdEvent& e) { hidden += e.Type == AdEventType::RewardedHidden; });
    network.SetSdkKey("k");
    network.LoadRewarded(Rewarded);
    network.Emit(AdEventType::RewardedHidden, Rewarded);
    network.Unsubscribe(id);
    network.Emit(AdEventType::RewardedHidden, Rewarded);
    // Both emits raise the same event, but the second comes after the handler was removed.
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(network.SdkKey, "k");
    // The call list names SetSdkKey without its value, while a load is recorded with its
    // placement. Subscribing and emitting leave no entry.
    EXPECT_EQ(network.Calls, (std::vector<std::string>{"SetSdkKey", "LoadRewarded Rewarded_Android"}));
}

} // namespace
} // namespace engine

namespace engine {
namespace {

TEST(AdNetworkEvents, HandlerRemovedByAnEarlierHandlerDoesNotRunForThatEvent) {
    // The first subscriber tears down the owner of the second one (as a scene change would); the second
    // must not be called on its destroyed owner.
    RecordingAdNetwork network;
    std::vector<std::string> calls;
    // Captured by reference because the id is known only once Subscribe has returned, after the
    // first handler was made.
    int second = 0;
    network.Subscribe([&](const AdEvent&) {
        calls.push_back("first");
        // Runs again on the second emit, when the id is already gone, and must then do nothing.
        network.Unsubscribe(second);
    });
    second = network.Subscribe([&](const AdEvent&) { calls.push_back("second"); });
    int self = 0;
    self = network.Subscribe([&](const AdEvent&) {
        calls.push_back("self");
        network.Unsubscribe(self); // removing itself while it runs
        // The handler goes on using its captures after removing itself, so the network has to keep
        // it alive until it returns.
        network.Subscribe([&](const AdEvent&) { calls.push_back("added"); });
    });
    network.Emit(AdEventType::InterstitialHidden);
    network.Emit(AdEventType::InterstitialHidden);
    // The first emit runs first and self: second was removed before its turn, and the handler
    // added during the event waits for the next one. The second emit runs first and added.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "self", "first", "added"}));
}

} // namespace
} // namespace engine
