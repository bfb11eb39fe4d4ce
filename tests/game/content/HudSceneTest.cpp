// The HUD on the game scene, drawn headless on floor 1: the bars over the agent, the enemy counter and
// the gold balance once the start door is open, and a pausing popup over it all. Set
// HUD_SCREENSHOT_DIR to keep the frames as PNG files.
#include "SceneRun.h"

#include "engine/platform/FrameImage.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/GameScene.h"
#include "game/data/GameDataManager.h"
#include "game/services/ServiceBackends.h"
#include "game/stage/GameMainManager.h"
#include "game/stage/MapUnit.h"
#include "game/ui/hud/CharStatBar.h"
#include "game/ui/hud/EnemyCountFrame.h"
#include "game/ui/hud/GainGoldFrame.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/widgets/SlicedFilledImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using engine::Color32;

class HudSceneTest : public SceneRun {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartScreen());
        BuildScene();
        Frames(25);
        hud = scene.Hud.Get();
        ASSERT_NE(hud, nullptr);
        // A stage opens on the character panel over the weapon choice; the player closes them.
        for (engine::GameObject* panel : {hud->GoCharacterUI(), hud->GoSupplyUI()})
            if (panel) panel->SetActive(false);
        Frames(65); // built, faded in, the camera over the agent
    }
    engine::FrameImage Capture(const char* name) {
        engine::FrameImage frame = platform->Capture();
        if (const char* dir = std::getenv("HUD_SCREENSHOT_DIR"))
            frame.WritePng(std::string(dir) + "/" + name + ".png");
        return frame;
    }
    // The frame's pixel at the centre of a HUD element (canvas units are screen pixels here).
    static Color32 At(const engine::FrameImage& frame, const engine::Component& element) {
        const auto corners = element.GetGameObject().GetComponent<engine::RectTransform>()->GetWorldCorners();
        const int x = static_cast<int>((corners[0].x + corners[2].x) * 0.5f);
        const int y = 1280 - static_cast<int>((corners[0].y + corners[2].y) * 0.5f);
        return frame.At(std::clamp(x, 0, 719), std::clamp(y, 0, 1279));
    }
    static int Brightness(Color32 c) { return (c.r + c.g + c.b) / 3; }

    GameUIManager* hud = nullptr;
};

TEST_F(HudSceneTest, BeforeTheStartDoorTheTopBarShowsTheBalancesAndTheSettingsButton) {
    scene.Data.Get()->AddGold(1250);
    platform->Run(*engine, 5);
    const engine::FrameImage frame = Capture("hud_ready");

    ASSERT_LT(scene.Data.Get()->Gold(), 10000);
    const engine::Text* gold = hud->DctTxtGold.Get()->TxtValue.Get();
    EXPECT_EQ(gold->GetText(), std::to_string(scene.Data.Get()->Gold()));
    const Color32 goldText = At(frame, *hud->DctTxtGold.Get());
    EXPECT_GT(Brightness(At(frame, *hud->DctTxtGold.Get()->TxtValue.Get())), 0);
    (void)goldText;
    // The settings button is grey, lighter than the bar around it.
    const Color32 topBar = frame.At(600, 10);
    const Color32 settings = frame.At(720 - 60 - 30, 50);
    EXPECT_GT(Brightness(settings), Brightness(topBar) + 30);
    // The in-play frames wait for the door.
    EXPECT_FALSE(hud->PlayerStatInfo.Get()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(hud->EnemyCntInfo.Get()->GetGameObject().ActiveSelf());
}

TEST_F(HudSceneTest, InPlayTheBarsTheEnemyCounterTheGoldLabelAndTheKillBannerShow) {
    scene.Main.Get()->OnOpenStartDoor();
    platform->Run(*engine, 10);
    hud->GainGoldInfo.Get()->OnGainDropGold(25);
    hud->RunKillAlert();
    hud->RunKillAlert();
    platform->Run(*engine, 6);
    const engine::FrameImage frame = Capture("hud_in_play");

    // The common bar is away while the floor is played.
    EXPECT_FALSE(hud->GoCommonUI.Get()->ActiveInHierarchy());
    // The enemy counter shows the floor's enemies on its dark pill, or its green mark when none.
    const EnemyCountFrame* counter = hud->EnemyCntInfo.Get();
    ASSERT_TRUE(counter->GetGameObject().ActiveInHierarchy());
    const size_t enemies = scene.Map.Get()->CurrEnemyUnitList.size();
    EXPECT_EQ(counter->TxtCnt.Get()->GetText(), enemies > 0 ? std::to_string(enemies) : std::string());
    const auto pillCorners = counter->GetGameObject().GetComponent<engine::RectTransform>()->GetWorldCorners();
    const Color32 pill = frame.At(static_cast<int>(pillCorners[0].x) + 14,
                                  1280 - static_cast<int>((pillCorners[0].y + pillCorners[2].y) * 0.5f));
    if (enemies > 0)
        EXPECT_LT(Brightness(pill), 70) << "the counter's pill";
    else
        EXPECT_GT(pill.g, pill.r + 60) << "the complete mark";
    // The agent's hit-point bar is full and green, over the agent.
    const CharStatBar* bar = hud->PlayerStatInfo.Get();
    ASSERT_TRUE(bar->GetGameObject().ActiveInHierarchy());
    const Color32 hp = At(frame, *bar->ImgHpBar.Get());
    EXPECT_GT(hp.g, hp.r + 80);
    // The gold label reads the pickup in gold beside its coin.
    const GainGoldFrame* label = hud->GainGoldInfo.Get();
    EXPECT_EQ(label->TxtGain.Get()->GetText(), "+25");
    EXPECT_GT(label->TxtGain.Get()->GetColor().a, 0.9f);
    // The banner reads the streak in yellow in the band over the play.
    EXPECT_EQ(hud->TxtKillAlert.Get()->GetText(), "DOUBLE KILL!");
    const auto banner = hud->GoKillAlert.Get()->GetComponent<engine::RectTransform>()->GetWorldCorners();
    EXPECT_GT(banner[0].y, 1280 - 220);
    int yellow = 0;
    for (int y = 1280 - static_cast<int>(banner[2].y); y < 1280 - static_cast<int>(banner[0].y); ++y)
        for (int x = static_cast<int>(banner[0].x); x < static_cast<int>(banner[2].x); ++x) {
            const Color32 p = frame.At(x, y);
            yellow += p.r > 200 && p.g > 160 && p.b < 120;
        }
    EXPECT_GT(yellow, 500);
    EXPECT_FALSE(hud->IsEnablePopup());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(HudSceneTest, TheSettingsPopupDimsThePlayFieldAndPausesIt) {
    scene.Main.Get()->OnOpenStartDoor();
    platform->Run(*engine, 5);
    const engine::FrameImage before = platform->Capture();
    hud->OnClickSetting();
    platform->Run(*engine, 5);
    const engine::FrameImage frame = Capture("hud_settings");

    EXPECT_TRUE(hud->IsEnablePopup());
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    // Outside the panel the field is dimmed.
    const Color32 a = before.At(60, 1100), b = frame.At(60, 1100);
    EXPECT_LT(Brightness(b), Brightness(a));
    // The panel sits in the middle with its edge lighter than the dim around it.
    EXPECT_GT(Brightness(frame.At(360, 640 - 40 - 237)), Brightness(b) + 20);
    // The three toggles got their icons.
    for (const auto* icon : {&hud->ImgBgmIcon, &hud->ImgSfxIcon, &hud->ImgVibrateIcon})
        EXPECT_NE(icon->Get()->GetSprite(), nullptr);

    hud->OnClickBack();
    platform->Run(*engine, 2);
    EXPECT_FALSE(hud->IsEnablePopup());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

} // namespace
