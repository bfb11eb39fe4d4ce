// A headless run of the game's advertisement flow on the local ad network: the panel is drawn in the
// window and closed by a player's touch, and the flow that asked for the advertisement goes on.
#include "../HeadlessRun.h"

#include "engine/platform/Platform.h"
#include "engine/scene/Engine.h"
#include "engine/services/LocalAdNetwork.h"
#include "engine/services/LocalAdNetworkPanel.h"
#include "engine/store/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/AdsManager.h"
#include "game/services/GameAdsHelper.h"
#include "game/services/LocalServices.h"
#include "game/services/ServiceBackends.h"
#include "game/services/VelmoraInterstitialAdsController.h"
#include "game/ui/hud/GameUIManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Sets up the whole advertisement flow on a real window: local network, panel, ads manager, helper
// and game UI. The flow's callbacks write into a list, so tests can check both which one ran and
// how often.
struct RewardedAdHeadlessTest : HeadlessRun {
    // SetUp replaces this object with the network that LocalServices::Install returns, which is
    // the one the tests must press.
    std::shared_ptr<engine::LocalAdNetwork> network = std::make_shared<engine::LocalAdNetwork>(
        engine::LocalAdNetworkTiming{0.1f, 0.2f, 1.0f, 0.001, {"reward", 1}});
    engine::LocalAdNetworkPanel* panel = nullptr;
    GameAdsHelper* helper = nullptr;
    engine::GameObject* indicator = nullptr;
    std::vector<std::string> flow;

    void SetUp() override {
        // A failed ASSERT inside StartScreen returns only from that function; the wrapper ends
        // SetUp too, before anything uses the missing window.
        ASSERT_NO_FATAL_FAILURE(StartScreen());
        const LocalServices local =
            LocalServices::Install(folder.Path(), std::make_shared<engine::SaveStore>(folder.Path()),
                                   {0.1f, 0.2f, 1.0f, 0.001, {"reward", 1}});
        network = local.AdNetwork;
        panel = local.Panel;
        auto setting = std::make_shared<Orvane::GameSetting>();
        setting->SharedInfo = std::make_shared<Orvane::GameSettingSharedInfo>();
        engine::GameObject* managers = engine::GameObject::Create("Managers");
        // Kept inactive while components are added and filled in, so that they come to life
        // together with their fields set.
        managers->SetActive(false);
        auto* ads = managers->AddComponent<Orvane::AdsManager>();
        ads->kGameSetting = setting;
        ads->kIsInterstitialActive = ads->kIsRewardVideoActive = true;
        auto* rules = managers->AddComponent<VelmoraInterstitialAdsController>();
        rules->ProjectKey = "headless";
        rules->DataList = {{1, 0, 1, 0.0f}};
        helper = managers->AddComponent<GameAdsHelper>();
        indicator = engine::GameObject::Create("Indicator");
        indicator->SetActive(false);
        managers->AddComponent<GameUIManager>()->GoIndicator = engine::Handle<engine::GameObject>(indicator);
        managers->SetActive(true);
        // Called after activation, when the ads manager and the controller with the rules are
        // already running.
        helper->Init();
    }

    // Converts at 60 frames a second. Adding 0.5 rounds to the nearest frame, so a product just
    // under a whole number does not lose one: 1.1 s gives 66 frames.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    // Sends the click through SDL's event queue, so it takes the same way as a player's. SDL
    // expects window coordinates, hence the conversion from screen points.
    void PushMouse(engine::Vector2 screen, bool down) {
        const engine::Vector2 w = platform->ScreenToWindow(screen);
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = SDL_GetWindowID(platform->Window());
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<int>(w.x);
        e.button.y = static_cast<int>(w.y);
        // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a
        // negative value on an error.
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // A frame passes between press and release, so the press is handled before the release
    // arrives, and one more lets the click take effect.
    void Tap(engine::Vector2 screen) {
        PushMouse(screen, true);
        Frames(1);
        PushMouse(screen, false);
        Frames(1);
    }
    // Where the close button sits on the screen (y up).
    engine::Vector2 CloseButtonPoint() const {
        // Corners 0 and 2 lie diagonally opposite, so their mean is the centre of the button.
        const auto corners = panel->CloseButton()->GetComponent<engine::RectTransform>()->GetWorldCorners();
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
    // Asks the hierarchy, so a view under an inactive parent counts as hidden too.
    bool PanelShown() const { return panel->View()->ActiveInHierarchy(); }
};

TEST_F(RewardedAdHeadlessTest, RewardedAdIsWatchedClosedByATouchAndTheFlowGoesOn) {
    // A game screen under the advertisement.
    auto* gameCanvas = engine::RectTransform::Create("GameCanvas");
    gameCanvas->GetGameObject().AddComponent<engine::Canvas>();
    auto* gameButton = engine::RectTransform::Create("GameButton", gameCanvas);
    // Stretched over the whole canvas, so a touch that slips through the advertisement anywhere
    // would be counted in gamePresses.
    gameButton->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    gameButton->SetSizeDelta({0.0f, 0.0f});
    gameButton->GetGameObject().AddComponent<engine::Image>();
    int gamePresses = 0;
    gameButton->GetGameObject().AddComponent<engine::Button>()->OnClick.AddListener(*gameButton,
                                                                                    [&] { ++gamePresses; });
    int adPresses = 0;
    Orvane::AdsManager::Instance()->OnRewardVideoClicked += [&] { ++adPresses; };

    // Gives the first advertisement time to load; without one ready the request below could not
    // show the panel.
    Seconds(0.5f);
    ASSERT_TRUE(helper->IsRewardedReady());

    // One entry for a reward earned and one for none; exactly one of them may run.
    helper->OnRewardedAd({{true, [this] { flow.push_back("doubled reward"); }},
                          {false, [this] { flow.push_back("normal reward"); }}});
    Frames(1);
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(indicator->ActiveSelf());
    EXPECT_EQ(panel->Countdown()->GetText(), "Reward in 1");
    // No way to close is offered while the reward is still counting down.
    EXPECT_FALSE(panel->CloseButton()->GetGameObject().ActiveSelf());
    // The placeholder covers the screen in the window's frame.
    const engine::Color32 centre = platform->Capture().At(360, 640 - 80);
    // Compares only the hue, blue over red, so the test does not depend on an exact shade.
    EXPECT_GT(centre.b, centre.r);

    Tap({360, 300}); // a press on the advertisement, not a close
    EXPECT_EQ(adPresses, 1);
    EXPECT_EQ(gamePresses, 0);
    // Past the one second of the countdown. The reward is given while the panel is still open, and
    // only now does the close button appear.
    Seconds(1.1f);
    EXPECT_EQ(flow, (std::vector<std::string>{"doubled reward"}));
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(panel->CloseButton()->GetGameObject().ActiveSelf());

    Tap(CloseButtonPoint());
    Frames(1);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(indicator->ActiveSelf());
    // Closing must neither run the entry for no reward nor give the reward a second time.
    EXPECT_EQ(flow, (std::vector<std::string>{"doubled reward"}));
    Seconds(0.4f);
    EXPECT_TRUE(helper->IsRewardedReady()); // the next one is loaded
    EXPECT_EQ(gamePresses, 0);
    // The same point that hit the advertisement before, now reaching the game's button below it.
    Tap({360, 300});
    EXPECT_EQ(gamePresses, 1); // the game takes touches again
}

TEST_F(RewardedAdHeadlessTest, InterstitialClosedThroughTheNetworkLetsTheResultShow) {
    Seconds(0.5f);
    // Both entries write the same word, because the result has to show whether or not the
    // advertisement counted.
    helper->OnInterstitialAd(
        {{true, [this] { flow.push_back("result"); }}, {false, [this] { flow.push_back("result"); }}});
    Frames(1);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(panel->Countdown()->GetText(), "");
    Seconds(1.1f);
    // Unlike the reward, the result waits for the close, however long the advertisement has been
    // up.
    EXPECT_TRUE(flow.empty());
    // Closes through the network instead of a touch; true means there was an open advertisement to
    // close.
    EXPECT_TRUE(network->PressClose());
    Frames(2);
    EXPECT_EQ(flow, (std::vector<std::string>{"result"}));
    EXPECT_FALSE(PanelShown());
}

} // namespace
