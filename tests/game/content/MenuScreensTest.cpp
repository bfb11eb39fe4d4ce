// The game scene's menus, headless and drawn: the character panel with its turning copy, the weapon
// choice, the goods shop bought from by touch (also from the failure popup), the stage maps in play and
// on the failure popup, and a supply stop.
#include "SceneRun.h"

#include "engine/input/Input.h"
#include "engine/platform/FrameDrawer.h"
#include "engine/platform/FrameImage.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Engine.h"
#include "engine/ui/RectTransform.h"
#include "game/content/GameScene.h"
#include "game/core/CommonUtil.h"
#include "game/data/GameDataManager.h"
#include "game/player/PlayerUnit.h"
#include "game/services/ServiceBackends.h"
#include "game/stage/GameMainManager.h"
#include "game/stage/MapUnit.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/menus/CharacterPanel.h"
#include "game/ui/menus/CharaterRotateCtrl.h"
#include "game/ui/menus/GoodsShopFrame.h"
#include "game/ui/menus/GoodsSlotItem.h"
#include "game/ui/menus/StageInfoFrame.h"
#include "game/ui/menus/SubStageInfoItem.h"
#include "game/ui/menus/SupplyEquipFrame.h"
#include "game/ui/menus/SupplyPanel.h"
#include "game/ui/menus/SupplySlotItem.h"
#include "game/ui/menus/SupplyWeaponFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using engine::Color32;
using engine::Vector2;

int Diff(Color32 a, Color32 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

class MenuScreensTest : public SceneRun {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartScreen());
        // Only the frames looked at are drawn.
        drawer = engine->FindSystem<engine::FrameDrawer>();
        drawer->SetDrawEachFrame(false);
        BuildScene();
        hud = scene.Hud.Get();
        data = scene.Data.Get();
    }
    engine::FrameImage Capture() {
        drawer->DrawFrame();
        return platform->Capture();
    }

    // The screen point (from the bottom left) at the middle of a rect, or at a share of its size.
    static Vector2 At(const engine::Component& c, Vector2 share = {0.5f, 0.5f}) {
        const auto corners = c.GetComponent<engine::RectTransform>()->GetWorldCorners();
        return {corners[0].x + (corners[2].x - corners[0].x) * share.x,
                corners[0].y + (corners[2].y - corners[0].y) * share.y};
    }
    static Vector2 At(const engine::GameObject& go, Vector2 share = {0.5f, 0.5f}) {
        return At(*go.GetComponent<engine::RectTransform>(), share);
    }
    void Tap(Vector2 at) {
        engine::Input::InjectTouch(1, engine::TouchPhase::Began, at);
        Frames(1);
        engine::Input::InjectTouch(1, engine::TouchPhase::Ended, at);
        Frames(1);
    }
    Color32 Pixel(const engine::FrameImage& frame, Vector2 at) const {
        const int x = std::clamp(static_cast<int>(at.x), 0, frame.Width - 1);
        const int y = std::clamp(frame.Height - 1 - static_cast<int>(at.y), 0, frame.Height - 1);
        return frame.At(x, y);
    }
    void Save(const char* name) const { platform->SaveScreenshot(name); } // kept in the build folder

    GameUIManager* hud = nullptr;
    GameDataManager* data = nullptr;
    engine::FrameDrawer* drawer = nullptr;
};

TEST_F(MenuScreensTest, CharacterPanelWeaponChoiceAndAShopPurchaseByTouch) {
    Frames(60);
    // A stage's first sub-stage: the character panel over the weapon choice.
    CharacterPanel& panel = *hud->PnCharacter.Get();
    SupplyPanel& supply = *hud->PnSupply.Get();
    ASSERT_TRUE(panel.GetGameObject().ActiveSelf());
    ASSERT_TRUE(supply.GetGameObject().ActiveSelf());
    EXPECT_TRUE(hud->IsEnablePopup());
    ASSERT_TRUE(panel.PreviewUnit());
    engine::FrameImage frame = Capture();
    Save("menus_character_panel.png");
    const engine::GameObject& window = panel.RotateCtrl->GetGameObject();
    // The window's corner shows the preview's backdrop, its middle the agent's cool body.
    EXPECT_LE(Diff(Pixel(frame, At(window, {0.04f, 0.96f})), {51, 61, 84, 255}), 6);
    const Color32 body = Pixel(frame, At(window, {0.5f, 0.45f}));
    EXPECT_GT(body.b, body.r + 60) << int(body.r) << "," << int(body.g) << "," << int(body.b);
    const Color32 select = Pixel(frame, At(*panel.GoSelectBtn.Get()));
    EXPECT_GT(select.g, 150);

    // Select keeps the saved agent and shows the weapon choice.
    Tap(At(*panel.GoSelectBtn.Get()));
    EXPECT_FALSE(panel.GetGameObject().ActiveSelf());
    EXPECT_EQ(data->CurrAllyCharacter(), 1);
    Frames(150);
    frame = Capture();
    Save("menus_weapon_choice.png");
    SupplyWeaponFrame& weapons = *supply.FrameWeapon.Get();
    SupplySlotItem& katana = *weapons.SlotList[0].Get();
    SupplySlotItem& pistol = *weapons.SlotList[1].Get();
    SupplySlotItem& rifle = *weapons.SlotList[2].Get();
    EXPECT_LE(Diff(Pixel(frame, At(*katana.ImgSlotBG.Get(), {0.005f, 0.5f})), {0, 156, 41, 255}), 8) << "grade 1";
    EXPECT_LE(Diff(Pixel(frame, At(*rifle.ImgSlotBG.Get(), {0.005f, 0.5f})), {170, 79, 242, 255}), 8) << "grade 3";
    ASSERT_TRUE(rifle.GoBuyBtnDim->ActiveSelf());

    // The dimmed rifle opens the shop; ten diamonds buy its 2000 gold.
    Tap(At(*rifle.GoBuyBtnDim.Get()));
    GoodsShopFrame& shop = *hud->GoodsInfo.Get();
    ASSERT_TRUE(shop.GetGameObject().ActiveSelf());
    data->SetDiamond(10);
    GoodsSlotItem& stack = *shop.GoodsItems[1].Get();
    ASSERT_TRUE(stack.GoDiamondPurchaseBtn->ActiveSelf());
    ASSERT_FALSE(stack.GoPurchaseDim->ActiveSelf());
    Frames(2);
    const engine::FrameImage before = Capture();
    Tap(At(*stack.GoDiamondPurchaseBtn.Get()));
    EXPECT_EQ(data->Diamond(), 0);
    EXPECT_EQ(data->Gold(), 2000);
    Frames(90);
    frame = Capture();
    Save("menus_shop.png");
    EXPECT_EQ(hud->DctTxtGold->TxtValue->GetText(), CommonUtil::FormatKM(2000));
    EXPECT_EQ(hud->DctTxtDiamond->TxtValue->GetText(), "0");
    // The slot's dim now covers it: its button reads darker than before.
    const Vector2 button = At(*stack.GoDiamondPurchaseBtn.Get(), {0.9f, 0.5f});
    EXPECT_GT(Diff(Pixel(before, button), Pixel(frame, button)), 40);
    EXPECT_TRUE(stack.GoPurchaseDim->ActiveSelf());
    // A touch on the dimmed button buys nothing.
    Tap(At(*stack.GoDiamondPurchaseBtn.Get()));
    EXPECT_EQ(data->Gold(), 2000);

    // Shop closed; the pistol bought by touch closes the weapon choice.
    hud->OnClickGoodShopControl(false);
    Frames(2);
    Tap(At(*pistol.DctScaleBuyBtn.Get()));
    EXPECT_EQ(data->CurrWeapon(), WeaponType::Pistol);
    EXPECT_EQ(data->Gold(), 1850);
    Frames(30);
    EXPECT_FALSE(supply.GetGameObject().ActiveSelf());
    EXPECT_FALSE(hud->IsEnablePopup());
}

TEST_F(MenuScreensTest, StageMapInPlayAndASupplyStop) {
    Frames(30);
    hud->PnCharacter->GetGameObject().SetActive(false);
    hud->PnSupply->GetGameObject().SetActive(false);
    GameMainManager& main = *scene.Main.Get();
    ASSERT_TRUE(main.IsGamePlaying);
    main.OnOpenStartDoor();
    StageInfoFrame& map = *hud->InGameStageInfo.Get();
    ASSERT_TRUE(map.GetGameObject().ActiveInHierarchy());
    Frames(40); // dropped into place, the highlight not yet begun
    engine::FrameImage frame = Capture();
    Save("menus_stage_map.png");
    EXPECT_EQ(map.TxtStage->GetText(), "STAGE\n1");
    std::vector<SubStageInfoItem*> rows;
    for (const auto& row : map.SubItemList)
        if (row && row->GetGameObject().ActiveSelf()) rows.push_back(row.Get());
    ASSERT_EQ(rows.size(), 4u); // F1/F2/S1/F3
    const auto rowPixel = [&](const engine::FrameImage& f, int i) {
        return Pixel(f, At(*rows[i]->GetComponent<engine::RectTransform>(), {0.05f, 0.5f}));
    };
    EXPECT_LE(Diff(rowPixel(frame, 0), {255, 255, 255, 255}), 6) << "current, before its highlight";
    EXPECT_LE(Diff(rowPixel(frame, 2), {255, 255, 255, 255}), 6) << "a supply to come";
    Frames(60);
    frame = Capture();
    EXPECT_LE(Diff(rowPixel(frame, 0), {255, 211, 19, 255}), 12) << "lit up";
    Frames(60);
    frame = Capture();
    EXPECT_FALSE(map.IsUnfolded());
    EXPECT_GT(Diff(rowPixel(frame, 0), {255, 211, 19, 255}), 40) << "folded away";

    // The stop after the second floor.
    data->SetGold(0);
    data->SetCurrSubStage(3);
    main.OnSubStageStart();
    Frames(150);
    SupplyPanel& supply = *hud->PnSupply.Get();
    ASSERT_TRUE(supply.IsSupply());
    frame = Capture();
    Save("menus_supply_stop.png");
    SupplyEquipFrame& equip = *supply.FrameEquip.Get();
    EXPECT_EQ(equip.TxtAdsReward->GetText(), "+100");
    int shown = 0;
    for (const auto& slot : equip.SlotList) {
        if (!slot->GetGameObject().ActiveSelf()) continue;
        ++shown;
        const Color32 edge = Pixel(frame, At(*slot->ImgSlotBG.Get(), {0.005f, 0.5f}));
        EXPECT_LE(Diff(edge, slot->ImgSlotBG->GetColor().ToBytes()), 8);
    }
    EXPECT_GT(shown, 0);
    // Continue ends the stop once the panel has closed.
    const int subStage = data->CurrSubStage();
    equip.OnClickContinue();
    Frames(150);
    EXPECT_FALSE(supply.GetGameObject().ActiveSelf());
    EXPECT_EQ(data->CurrSubStage(), subStage + 1);
}

TEST_F(MenuScreensTest, TheShopOpenedFromTheFailurePopupSellsOnTopAndClosesBackToIt) {
    Frames(30);
    hud->PnCharacter->GetGameObject().SetActive(false);
    hud->PnSupply->GetGameObject().SetActive(false);
    MapUnit& map = *scene.Map.Get();
    map.OnPushDoorButton(DoorType::Green);
    Frames(2);
    PlayerUnit& agent = *map.CurrPlayer.Get();
    agent.OnDamage(agent.CurrHp + 100.0f, false, false);
    for (int i = 0; i < 60 * 5 && hud->ShownResult != false; ++i)
        Frames(1);
    ASSERT_EQ(hud->ShownResult, std::optional<bool>(false));
    Frames(30);
    // The lost stage's map on the popup.
    ASSERT_TRUE(hud->ResultStageInfo);
    StageInfoFrame& stageMap = *hud->ResultStageInfo.Get();
    EXPECT_TRUE(stageMap.GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(stageMap.TxtStage->GetText(), "STAGE\n1");
    Capture();
    Save("menus_failure_popup.png");

    // Short of diamonds, the revive opens the shop, over the popup.
    data->SetDiamond(0);
    data->SetGold(5000);
    engine::Transform* retry = hud->GoResFail->GetTransform().Find("Retry");
    ASSERT_TRUE(retry);
    Tap(At(retry->GetGameObject()));
    GoodsShopFrame& shop = *hud->GoodsInfo.Get();
    ASSERT_TRUE(shop.GetGameObject().ActiveSelf());
    Frames(2);
    Capture();
    Save("menus_shop_over_failure.png");
    GoodsSlotItem& diamonds = *shop.GoodsItems[3].Get(); // ten diamonds for 5000 gold
    ASSERT_TRUE(diamonds.GoGoldPurchaseBtn->ActiveSelf());
    Tap(At(*diamonds.GoGoldPurchaseBtn.Get()));
    EXPECT_EQ(data->Gold(), 0);
    EXPECT_EQ(data->Diamond(), 10);
    Frames(90);

    // Closed, the shop leads back to the popup, whose revive now goes through.
    engine::Transform* close = shop.GetTransform().Find("Close");
    ASSERT_TRUE(close);
    Tap(At(close->GetGameObject()));
    EXPECT_FALSE(shop.GetGameObject().ActiveSelf());
    EXPECT_TRUE(hud->GoResultUI->ActiveSelf());
    EXPECT_TRUE(hud->GoResFail->ActiveSelf());
    Tap(At(retry->GetGameObject()));
    EXPECT_EQ(data->Diamond(), 0);
    for (int i = 0; i < 60 * 3 && hud->ShownResult.has_value(); ++i)
        Frames(1);
    EXPECT_FALSE(hud->ShownResult.has_value());
    EXPECT_FALSE(agent.IsDied());
}

} // namespace
