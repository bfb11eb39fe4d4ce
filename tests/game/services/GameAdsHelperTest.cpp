/*
 * Checks the helper that turns an ad request into exactly one answer, true or false, for the
 * caller. SetUp wires the ads manager, the UI manager with its indicator and the helper together,
 * then reports the network as ready. A request stores its callback map and shows the indicator
 * until an event of its own kind, a time-out or a resume without an ending event closes it.
 * Interstitials also have to pass the frequency controller, which tests add when they need it.
 * Answers are collected in outcomes as tag:result.
 */
#include "ServicesFixture.h"

#include "game/services/AdsManager.h"
#include "game/services/GameAdsHelper.h"
#include "game/services/VelmoraInterstitialAdsController.h"
#include "game/ui/hud/GameUIManager.h"

#include <string>
#include <vector>

using engine::AdErrorCode;
using engine::AdEventType;

namespace {

struct GameAdsHelperTest : ServicesFixture {
    GameAdsHelper* helper = nullptr;
    engine::GameObject* indicator = nullptr;
    std::vector<std::string> outcomes;

    void SetUp() override {
        // The base SetUp comes first, because the objects made below talk to the backends it
        // provides.
        ServicesFixture::SetUp();
        auto setting = std::make_shared<Orvane::GameSetting>();
        setting->SharedInfo = std::make_shared<Orvane::GameSettingSharedInfo>();
        Make<Orvane::AdsManager>("Orvane.AdsManager", [&](Orvane::AdsManager& m) {
            m.kGameSetting = setting;
            m.kIsInterstitialActive = m.kIsRewardVideoActive = m.kIsBannerActive = true;
        });
        indicator = engine::GameObject::Create("Indicator");
        // Starts hidden, so a visible indicator can only be the work of a request.
        indicator->SetActive(false);
        Make<GameUIManager>("GameUIManager", [&](GameUIManager& ui) {
            ui.GoIndicator = engine::Handle<engine::GameObject>(indicator);
        });
        helper = Make<GameAdsHelper>("GameAdsHelper", [](GameAdsHelper&) {});
        // Init comes after the two managers exist and before the network reports ready, so the
        // helper is in place before the first ad event.
        helper->Init();
        ads->Initialized = true;
        ads->Emit(AdEventType::SdkInitialized);
    }
    void AddFrequencyController(int freeCount) {
        Make<VelmoraInterstitialAdsController>("Interstitials", [&](VelmoraInterstitialAdsController& c) {
            // The key becomes the prefix of the saved values, hence test_view and test_remain in
            // the tests. The single row holds from day 1 with a stage interval of 1: once the free
            // requests are used up, every request is allowed.
            c.ProjectKey = "test";
            c.DataList = {{1, freeCount, 1, 0.0f}};
        });
    }
    // Both results are mapped, so a wrong answer shows up as the wrong text rather than as
    // nothing. The tag tells which request was answered.
    GameAdsHelper::CallbackMap Both(std::string tag) {
        return {{true, [this, tag] { outcomes.push_back(tag + ":true"); }},
                {false, [this, tag] { outcomes.push_back(tag + ":false"); }}};
    }
    bool Indicator() const { return indicator->ActiveSelf(); }
};

struct EventsCase {
    const char* Name;
    std::vector<AdEventType> Events;
    std::vector<std::string> Outcomes;
};

TEST_F(GameAdsHelperTest, RewardedRequestEndsWithTheFirstOutcomeOfItsKind) {
    // The list of outcomes is compared whole after all events. In the first row the close follows
    // the reward but finds no open request, so there is one answer and not two. Failures of the
    // interstitial and banner, which load in the background, must leave the rewarded request open.
    const EventsCase cases[] = {
        {"reward then close", {AdEventType::RewardedReceivedReward, AdEventType::RewardedHidden}, {"r:true"}},
        {"closed early", {AdEventType::RewardedHidden}, {"r:true"}},
        {"display failure", {AdEventType::RewardedDisplayFailed, AdEventType::RewardedHidden}, {"r:false"}},
        {"interstitial reload failure meanwhile",
         {AdEventType::InterstitialLoadFailed, AdEventType::InterstitialDisplayFailed,
          AdEventType::RewardedReceivedReward},
         {"r:true"}},
        {"banner failure meanwhile",
         {AdEventType::BannerLoadFailed, AdEventType::RewardedHidden},
         {"r:true"}},
    };
    for (const EventsCase& c : cases) {
        SCOPED_TRACE(c.Name);
        outcomes.clear();
        ads->RewardedReady = true;
        helper->OnRewardedAd(Both("r"));
        EXPECT_TRUE(Indicator());
        EXPECT_EQ(ads->Calls.back(), "ShowRewarded Rewarded_Android");
        for (AdEventType e : c.Events)
            ads->Emit(e, "", AdErrorCode::NoFill);
        EXPECT_EQ(outcomes, c.Outcomes);
        EXPECT_FALSE(Indicator());
        // The request is released together with the answer; a map left behind would be answered by
        // the next ad's events.
        EXPECT_FALSE(helper->CallbackDict.has_value());
    }
}

TEST_F(GameAdsHelperTest, RewardedRequestWithNothingLoadedFailsAtOnceAndStampsTheViewTime) {
    AddFrequencyController(0);
    // Removes a stamp that may already exist, so the time found below must have been written by
    // this request, even though no ad was shown.
    save->DeleteKey("test_view");
    helper->OnRewardedAd(Both("r"));
    EXPECT_EQ(outcomes, (std::vector<std::string>{"r:false"}));
    EXPECT_FALSE(Indicator());
    EXPECT_EQ(save->GetString("test_view"), "2026-03-10T09:00:00");
}

TEST_F(GameAdsHelperTest, AdThatNeverReportsEndsItsRequestAfterTheTimeOut) {
    ads->RewardedReady = true;
    helper->OnRewardedAd(Both("r"));
    engine->SetTimeScale(0.0f); // the time-out runs on unscaled time
    // Stops one second short of the limit, and the next run ends half a second past it. Frames of
    // 0.25 s keep the long wait to few steps.
    Run(GameAdsHelper::AdTimeoutSeconds - 1.0f, 0.25f);
    EXPECT_TRUE(outcomes.empty());
    Run(1.5f, 0.25f);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"r:false"}));
    EXPECT_FALSE(Indicator());
    ads->Emit(AdEventType::RewardedHidden); // late: no request any more
    EXPECT_EQ(outcomes.size(), 1u);
}

// On the return to the game, the ad's closing event may arrive a little later than the resume.
// Failing at once would lose a good result, so the request stays open for a short grace: the event
// after 0.5 s still gives true, while silence past the grace gives false.
TEST_F(GameAdsHelperTest, ResumeWithoutAnEndingEventFailsTheRequestAfterAGrace) {
    ads->RewardedReady = true;
    helper->OnRewardedAd(Both("a"));
    engine->SendApplicationPause(true);
    engine->SendApplicationPause(false);
    Run(0.5f);
    ads->Emit(AdEventType::RewardedHidden); // the close reported just after the return
    EXPECT_EQ(outcomes, (std::vector<std::string>{"a:true"}));

    helper->OnRewardedAd(Both("b"));
    // Losing and regaining focus is treated like a pause and resume.
    engine->SendApplicationFocus(false);
    engine->SendApplicationFocus(true);
    Run(GameAdsHelper::ResumeGraceSeconds + 0.1f);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"a:true", "b:false"}));
}

TEST_F(GameAdsHelperTest, TimeOutCountsOnlyUnpausedTime) {
    ads->RewardedReady = true;
    helper->OnRewardedAd(Both("r"));
    Run(10.0f, 0.25f);
    // A long advertisement watched with the game in the background: frames go on meanwhile.
    engine->SendApplicationPause(true);
    // The 10 s already spent plus this stretch lie well beyond the limit, so counting paused
    // frames would have failed the request here.
    Run(GameAdsHelper::AdTimeoutSeconds + 10.0f, 0.25f);
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(Indicator());
    engine->SendApplicationPause(false);
    Run(0.5f);
    ads->Emit(AdEventType::RewardedReceivedReward);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"r:true"}));

    // Paused and back without an end, the grace after the return still ends the request.
    helper->OnRewardedAd(Both("s"));
    engine->SendApplicationPause(true);
    Run(GameAdsHelper::AdTimeoutSeconds + 10.0f, 0.25f);
    engine->SendApplicationPause(false);
    Run(GameAdsHelper::ResumeGraceSeconds + 0.1f);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"r:true", "s:false"}));
}

// The replaced request is dropped without an answer: neither old:true nor old:false may appear.
TEST_F(GameAdsHelperTest, NewerRequestReplacesThePendingOne) {
    ads->RewardedReady = true;
    helper->OnRewardedAd(Both("old"));
    helper->OnRewardedAd(Both("new"));
    ads->Emit(AdEventType::RewardedHidden);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"new:true"}));
}

TEST_F(GameAdsHelperTest, CallbackMayStartTheNextRequest) {
    ads->RewardedReady = true;
    // The helper has to let go of the finished request before it runs the callback. If it cleared
    // the map or hid the indicator afterwards, it would wipe out the request begun inside the
    // callback.
    helper->OnRewardedAd({{true, [this] { helper->OnRewardedAd(Both("second")); }}});
    ads->Emit(AdEventType::RewardedHidden);
    EXPECT_TRUE(helper->CallbackDict.has_value());
    EXPECT_TRUE(Indicator());
    ads->Emit(AdEventType::RewardedHidden);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"second:true"}));
}

// A caller may map only the result it cares about. The request still ends and is released, but
// nothing is called.
TEST_F(GameAdsHelperTest, MapWithoutTheOutcomeEndsSilently) {
    ads->RewardedReady = true;
    helper->OnRewardedAd({{true, [this] { outcomes.push_back("granted"); }}});
    ads->Emit(AdEventType::RewardedDisplayFailed, "", AdErrorCode::DisplayFailed);
    EXPECT_TRUE(outcomes.empty());
    EXPECT_FALSE(helper->CallbackDict.has_value());
}

TEST_F(GameAdsHelperTest, InterstitialFollowsTheFrequencyRules) {
    ads->InterstitialReady = true;
    helper->OnInterstitialAd(Both("none")); // no frequency controller: no interstitial
    AddFrequencyController(1);
    helper->OnInterstitialAd(Both("free")); // the day's free request
    // Neither request is pending any more, so this failure must not add a third outcome.
    ads->Emit(AdEventType::InterstitialLoadFailed, "", AdErrorCode::NoFill);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"none:false", "free:false"}));
    EXPECT_EQ(std::count(ads->Calls.begin(), ads->Calls.end(), "ShowInterstitial Interstitial_Android"), 0);

    helper->OnInterstitialAd(Both("shown"));
    EXPECT_TRUE(Indicator());
    ads->Emit(AdEventType::RewardedLoadFailed, "", AdErrorCode::NoFill); // another kind's failure
    ads->Emit(AdEventType::InterstitialHidden);
    EXPECT_EQ(outcomes.back(), "shown:true");
    EXPECT_FALSE(Indicator());

    ads->InterstitialReady = false;
    helper->OnInterstitialAd(Both("unloaded")); // allowed, but none loaded: the count is used all the same
    EXPECT_EQ(outcomes.back(), "unloaded:false");
    // The stored count is the stage interval less one, here 1 - 1 = 0, so the following request
    // would be allowed as well.
    EXPECT_EQ(save->GetInt("test_remain"), 0);
}

} // namespace
