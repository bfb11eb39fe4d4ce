// The settings popup's toggles with the saved settings behind them, and the shop badge that follows
// the balances while the ready buttons are up.
#include "../../stage/FlowFixture.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteShapes.h"

#include <functional>

namespace {

using engine::GameObject;

// Adds three loose images and six icons to the flow scene. Icons lie in pairs, on before off, so a
// setting whose pair starts at index 2 uses 2 for on and 3 for off.
struct SettingsTest : stage_test::FlowTest {
    engine::Image* bgm = nullptr;
    engine::Image* sfx = nullptr;
    engine::Image* vibrate = nullptr;

    void SetUp() override {
        // Comes first because the lines below already use the pools and the HUD.
        Start({});
        Frames(1);
        // Music on, off; effects on, off; vibration on, off.
        for (int i = 0; i < 6; ++i) pools->ResUITexBundle.SprGameSettingIconList.push_back(engine::SpriteShapes::Square(4 + i));
        bgm = GameObject::Create("Bgm")->AddComponent<engine::Image>();
        sfx = GameObject::Create("Sfx")->AddComponent<engine::Image>();
        vibrate = GameObject::Create("Vibrate")->AddComponent<engine::Image>();
        hud->ImgBgmIcon = bgm;
        hud->ImgSfxIcon = sfx;
        hud->ImgVibrateIcon = vibrate;
    }
    // The tests compare shared pointers, so a match means the very same sprite object; the six
    // squares differ in size to keep the icons distinct.
    const std::shared_ptr<engine::Sprite>& Icon(int i) const {
        return pools->ResUITexBundle.SprGameSettingIconList[static_cast<size_t>(i)];
    }
};

// The flags say muted or off, so true goes with the second icon of a pair. Effects starting
// unmuted go to true and icon 3 on the first click, then to false and icon 2. Each case works from
// whatever value was saved and ends on it.
TEST_F(SettingsTest, EachToggleFlipsItsSavedSettingAndItsIcon) {
    struct Case {
        const char* Name;
        std::function<void()> Click;
        std::function<bool()> Flag;
        engine::Image* Image;
        int OnIcon;
    } cases[] = {
        {"music", [&] { hud->OnClickMuteToggleBGM(); }, [&] { return data->IsBgmMute(); }, bgm, 0},
        {"effects", [&] { hud->OnClickMuteToggleSFX(); }, [&] { return data->IsSfxMute(); }, sfx, 2},
        {"vibration", [&] { hud->OnClickMuteToggleVibrate(); }, [&] { return data->IsVibrateOff(); }, vibrate, 4},
    };
    for (const Case& c : cases) {
        const bool before = c.Flag();
        c.Click();
        EXPECT_EQ(c.Flag(), !before) << c.Name;
        EXPECT_EQ(c.Image->GetSprite(), Icon(c.OnIcon + (before ? 0 : 1))) << c.Name;
        c.Click();
        EXPECT_EQ(c.Flag(), before) << c.Name;
        EXPECT_EQ(c.Image->GetSprite(), Icon(c.OnIcon + (before ? 1 : 0))) << c.Name;
    }
}

TEST_F(SettingsTest, TurningVibrationOnVibratesOnceAndTurningItOffDoesNot) {
    data->SetIsVibrateOff(true);
    // Drops whatever was recorded so far, so the list holds only what the clicks below cause.
    vibrator->Calls.clear();
    hud->OnClickMuteToggleVibrate();
    EXPECT_FALSE(data->IsVibrateOff());
    EXPECT_EQ(vibrator->Calls, std::vector<std::string>{"Vibrate 300"});
    hud->OnClickMuteToggleVibrate();
    EXPECT_TRUE(data->IsVibrateOff());
    // The same single entry as before: the second click added nothing.
    EXPECT_EQ(vibrator->Calls, std::vector<std::string>{"Vibrate 300"});
}

TEST_F(SettingsTest, TheShopBadgeFollowsTheBalancesOnlyWhileTheReadyButtonsAreUp) {
    GameObject* ready = GameObject::Create("ReadyStateBtns");
    GameObject* badge = GameObject::Create("ShopNotification");
    hud->GoReadyStateBtns = ready;
    hud->GoShopNotification = badge;
    // The badge is expected to hide at the end because no ally can be bought; with one affordable
    // the last check would not hold.
    ASSERT_FALSE(data->GetPurchaseAbleAllyChar());

    // The badge starts active, the opposite of what a refresh would set, so its staying on proves
    // it was not touched. The gold handler is tried in this half and the diamond handler in the
    // other.
    ready->SetActive(false);
    hud->OnChangeGold();
    EXPECT_TRUE(badge->ActiveSelf()) << "left alone while the ready buttons are away";
    ready->SetActive(true);
    hud->OnChangeDiamond();
    EXPECT_FALSE(badge->ActiveSelf()) << "no ally to buy";
}

} // namespace
