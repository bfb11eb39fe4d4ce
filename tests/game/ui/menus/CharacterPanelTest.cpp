/*
 * Drives the character panel through its button handlers and checks what it shows, what it charges
 * and what it leaves in the saved data and the scene. Build wires a hidden panel by hand on top of
 * the menus' scene, Open shows it through the HUD, and ShowAlly steps forward to the ally a test
 * wants. Balances are set before opening, since the buttons depend on them. The later tests follow
 * the turning model copy and the flight of the skill panel over counted frames.
 */
#include "MenusFixture.h"

#include "engine/core/Quaternion.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/LayerMask.h"
#include "engine/tween/Tween.h"
#include "game/content/GameLayers.h"
#include "game/core/CommonUtil.h"
#include "game/level_objects/LightUnit.h"
#include "game/player/PlayerUnit.h"
#include "game/ui/menus/CharacterPanel.h"
#include "game/ui/menus/CharaterRotateCtrl.h"

#include <cmath>
#include <string>

namespace {

using menus_test::MenusTest;

// Both pointers are empty until Build has run, so each test calls it first.
struct CharacterPanelTest : MenusTest {
    CharacterPanel* panel = nullptr;
    engine::Transform* unitParent = nullptr;

    // The order matters: Start creates the pools, map and HUD that the rest writes into, and the
    // panel's object stays inactive until Open, so every field is set before the panel is first
    // shown.
    void Build() {
        Start();
        // Has to run before the test that looks up the UI layer by name.
        GameLayers::Register();
        // List positions 0 to 3 hold allies 1 to 4. The builder captures the number by value,
        // because it runs after the loop variable is gone.
        for (int ally = 1; ally <= 4; ++ally)
            pools->ResPrefabBundle.GoResPlayerList.emplace_back(
                "Agent" + std::to_string(ally), [ally](engine::Transform* parent) {
                    engine::GameObject* go = engine::GameObject::Create("Agent" + std::to_string(ally), parent);
                    // The unit and the controller are there so that the preview test can see them
                    // missing from the copy; the Body child lets it check that the layer reaches
                    // children too.
                    go->AddComponent<PlayerUnit>();
                    go->AddComponent<engine::CharacterController>();
                    Child(go, "Body");
                    return go;
                });
        pools->ResPrefabBundle.GoResLightList.emplace_back("Light", [](engine::Transform* parent) {
            engine::GameObject* go = engine::GameObject::Create("Light", parent);
            auto* unit = go->AddComponent<LightUnit>();
            unit->PointLight = go->AddComponent<engine::Light>();
            // The prefab hands out its light switched off, so whoever uses it has to activate it.
            go->SetActive(false);
            return go;
        });
        map->TransStartPoint = &engine::GameObject::Create("StartPoint")->GetTransform();

        engine::GameObject* root = engine::GameObject::Create("PnCharacter");
        root->SetActive(false);
        panel = root->AddComponent<CharacterPanel>();
        panel->TxtName = Add<engine::Text>(root, "Name");
        panel->TxtGoldPrice = Add<engine::Text>(root, "GoldPrice");
        panel->TxtDiamondPrice = Add<engine::Text>(root, "DiamondPrice");
        panel->TxtSkillTitle = Add<engine::Text>(root, "SkillTitle");
        panel->TxtSkillPanelTitle = Add<engine::Text>(root, "SkillPanelTitle");
        panel->TxtSkillPanelContents = Add<engine::Text>(root, "SkillPanelContents");
        panel->BarHp = Add<SlicedFilledImage>(root, "BarHp");
        panel->BarDef = Add<SlicedFilledImage>(root, "BarDef");
        panel->GoPrevBtn = Child(root, "Prev");
        panel->GoNextBtn = Child(root, "Next");
        panel->GoGoldBuyBtn = Child(root, "GoldBuy");
        panel->GoDiamondBuyBtn = Child(root, "DiamondBuy");
        // The dim sits inside its buy button, so its own flag means nothing while that button is
        // hidden.
        panel->GoGoldBuyBtnDim = Child(panel->GoGoldBuyBtn.Get(), "Dim");
        panel->GoDiamondBuyBtnDim = Child(panel->GoDiamondBuyBtn.Get(), "Dim");
        panel->GoSelectBtn = Child(root, "Select");
        panel->GoSkillBtn = Child(root, "SkillButton");
        // 300 units below the anchor set two lines down: the skill panel's whole flight, with its
        // middle at -150.
        panel->GoSkillBtn->GetTransform().SetPosition({0, -300, 0});
        panel->GoSkillPanelTweenBackup = Child(root, "SkillAnchor");
        panel->GoSkillPanelTweenBackup->GetTransform().SetPosition({0, 0, 0});
        panel->GoSkillContentsPanel = Child(root, "SkillPanel");
        panel->GoSkillContentsPanel->SetActive(false);
        unitParent = &Child(root, "UnitParent")->GetTransform();
        panel->TransUnitParent = unitParent;
        panel->RotateCtrl = Add<CharaterRotateCtrl>(root, "RotateArea");
        panel->ImgSkillIcon = Add<engine::Image>(root, "SkillIcon");
        panel->ImgSkillPanelIcon = Add<engine::Image>(root, "SkillPanelIcon");
        // From here on the HUD's select-character handler opens this panel.
        hud->PnCharacter = panel;
    }
    void Open() { hud->OnClickSelectCharacter(); }
    // Dereferences the handle unchecked, so the object must exist.
    bool On(const engine::Handle<engine::GameObject>& go) const { return go->ActiveSelf(); }
    // Moves forward only and stops at the last ally, when Next is hidden, so it cannot reach one
    // that lies before the current one. From ally 1 it reaches ally 2 in two steps, as the shop
    // order is 1, 3, 2, 4. It reports nothing if the ally is not found; check ShownAllyIndex where
    // that matters.
    void ShowAlly(int ally) {
        while (panel->ShownAllyIndex() != ally && panel->GoNextBtn->ActiveSelf()) panel->OnClickNext();
    }
};

// Prices are tried one below, at and one above: ally 2 costs 2000 gold, ally 3 costs 40 diamonds.
// A balance equal to the price leaves the button undimmed.
TEST_F(CharacterPanelTest, ButtonsFollowOwnershipPriceTypeAndBalance) {
    Build();
    struct Case {
        const char* Name;
        int Ally, Gold, Diamond;
        bool Select, GoldBtn, GoldDim, DiamondBtn, DiamondDim;
    };
    const Case cases[] = {
        {"free: owned", 1, 0, 0, true, false, false, false, false},
        {"gold short", 2, 1999, 0, false, true, true, false, false},
        {"gold equal", 2, 2000, 0, false, true, false, false, false},
        {"gold above", 2, 2001, 0, false, true, false, false, false},
        {"diamonds short", 3, 0, 39, false, false, false, true, true},
        {"diamonds equal", 3, 0, 40, false, false, false, true, false},
        {"another price type shows the gold button", 4, 100, 0, false, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        data->SetGold(c.Gold);
        data->SetDiamond(c.Diamond);
        Open();
        ShowAlly(c.Ally);
        ASSERT_EQ(panel->ShownAllyIndex(), c.Ally);
        EXPECT_EQ(On(panel->GoSelectBtn), c.Select);
        EXPECT_EQ(On(panel->GoGoldBuyBtn), c.GoldBtn);
        EXPECT_EQ(On(panel->GoDiamondBuyBtn), c.DiamondBtn);
        // The dim counts only while its button is shown, hence the conjunction.
        EXPECT_EQ(c.GoldBtn && On(panel->GoGoldBuyBtnDim), c.GoldDim);
        EXPECT_EQ(c.DiamondBtn && On(panel->GoDiamondBuyBtnDim), c.DiamondDim);
        // Closing lets the next case open afresh from the saved ally 1, which ShowAlly needs as
        // its starting point.
        panel->OnClickExit();
    }
}

// The order comes from SHOP_ORDER, not from the index: allies 1 to 4 carry 1, 3, 2 and 4, so ally
// 3 follows ally 1. Neither end wraps around.
TEST_F(CharacterPanelTest, PreviousAndNextStepThroughTheShopOrder) {
    Build();
    Open();
    EXPECT_EQ(panel->ShownAllyIndex(), 1);
    EXPECT_EQ(panel->TxtName->GetText(), "Rook");
    // The table holds a backslash and an n as two characters; the panel has to turn them into a
    // real line break.
    EXPECT_EQ(panel->TxtSkillPanelContents->GetText(), "Run\nfaster");
    EXPECT_FLOAT_EQ(panel->BarHp->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(panel->BarDef->fillAmount(), 0.4f);
    EXPECT_EQ(panel->ImgSkillIcon->GetSprite(), pools->ResUITexBundle.SprSkillIconList[0]);
    EXPECT_FALSE(On(panel->GoPrevBtn));
    EXPECT_TRUE(On(panel->GoNextBtn));
    panel->OnClickPrev();
    EXPECT_EQ(panel->ShownAllyIndex(), 1) << "the first has no previous";
    // Entry 0 is the ally shown on opening, so the loop begins at 1.
    const int order[] = {1, 3, 2, 4};
    for (int step = 1; step < 4; ++step) {
        panel->OnClickNext();
        EXPECT_EQ(panel->ShownAllyIndex(), order[step]);
    }
    EXPECT_FALSE(On(panel->GoNextBtn));
    EXPECT_TRUE(On(panel->GoPrevBtn));
    panel->OnClickNext();
    EXPECT_EQ(panel->ShownAllyIndex(), 4);
    panel->OnClickPrev();
    EXPECT_EQ(panel->ShownAllyIndex(), 2);
    EXPECT_EQ(panel->TxtGoldPrice->GetText(), "2000");
}

TEST_F(CharacterPanelTest, BuyingWithExactFundsThenSelectingSavesTheAllyAndRebuildsTheAgent) {
    Build();
    // Gives the map an agent beforehand, so that selecting has one to replace.
    map->InitPlayer();
    // Good only for the null check below; selecting rebuilds the agent, so the pointer must not be
    // used afterwards.
    const PlayerUnit* before = map->CurrPlayer.Get();
    ASSERT_TRUE(before);
    data->SetGold(2000);
    Open();
    ShowAlly(2);
    panel->OnClickBuyGold();
    EXPECT_EQ(data->Gold(), 0);
    EXPECT_TRUE(data->HasAllyCharacter(2));
    EXPECT_TRUE(On(panel->GoSelectBtn));
    EXPECT_FALSE(On(panel->GoGoldBuyBtn));
    EXPECT_EQ(data->CurrAllyCharacter(), 1) << "buying does not select";
    panel->OnClickSelect();
    EXPECT_EQ(data->CurrAllyCharacter(), 2);
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
    ASSERT_TRUE(map->CurrPlayer);
    // The prefab's name tells which ally the new agent was built from.
    EXPECT_EQ(map->CurrPlayer->GetGameObject().Name(), "Agent2");
}

TEST_F(CharacterPanelTest, AShortBalanceOrAnUnpayablePriceTypeBuysNothing) {
    Build();
    struct Case {
        const char* Name;
        int Ally, Gold, Diamond;
        bool Diamonds;
    };
    // Each case is rich in the currency that is not asked for, so only the intended reason can
    // refuse: 1999 gold against 2000, 39 diamonds against 40, and for ally 4 a price type that
    // neither currency pays.
    const Case cases[] = {{"gold short", 2, 1999, 1000, false},
                          {"diamonds short", 3, 5000, 39, true},
                          {"price type 3", 4, 5000, 5000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        data->SetGold(c.Gold);
        data->SetDiamond(c.Diamond);
        Open();
        ShowAlly(c.Ally);
        // Silences the opening, the stepping and the previous case, whose refusal sound would
        // otherwise satisfy the check below.
        StopSounds();
        // Ally 4 shows the gold button despite its price type, so its case presses that one.
        c.Diamonds ? panel->OnClickBuyDiamond() : panel->OnClickBuyGold();
        EXPECT_TRUE(Playing(SoundType::LeakGold));
        EXPECT_EQ(data->Gold(), c.Gold);
        EXPECT_EQ(data->Diamond(), c.Diamond);
        EXPECT_FALSE(data->HasAllyCharacter(c.Ally));
        EXPECT_TRUE(panel->GetGameObject().ActiveSelf());
        panel->OnClickExit();
    }
    // Exit keeps the saved ally.
    EXPECT_EQ(data->CurrAllyCharacter(), 1);
    ASSERT_TRUE(map->CurrPlayer);
    EXPECT_EQ(map->CurrPlayer->GetGameObject().Name(), "Agent1");
}

TEST_F(CharacterPanelTest, TheCopyIsAnInertModelUnderAWarmLightThatTurnsAndFollowsDrags) {
    Build();
    Open();
    engine::Transform* copy = panel->PreviewUnit();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Parent(), unitParent);
    EXPECT_EQ(copy->LocalScale(), engine::Vector3(423, 423, 423));
    EXPECT_FALSE(copy->GetGameObject().GetComponent<PlayerUnit>());
    EXPECT_FALSE(copy->GetGameObject().GetComponent<engine::CharacterController>());
    const int ui = engine::LayerMask::NameToLayer("UI");
    EXPECT_EQ(copy->GetGameObject().Layer(), ui);
    EXPECT_EQ(copy->GetChild(0)->GetGameObject().Layer(), ui);
    const engine::Light* light = copy->GetGameObject().GetComponentInChildren<engine::Light>();
    ASSERT_TRUE(light);
    EXPECT_FLOAT_EQ(light->Range(), 10.0f);
    // Brightness grows with the square of the scale, about 290,992 here. The tolerance of 1 covers
    // rounding, as neighbouring floats of that size are 1/32 apart.
    EXPECT_NEAR(light->Intensity(), (423 / 1.7f) * (423 / 1.7f) * 4.7f, 1.0f);
    EXPECT_EQ(engine::RenderSettings::Instance().AmbientLight(), engine::Color::White());

    // It spins until touched.
    const engine::Quaternion start = copy->LocalRotation();
    Seconds(1.0f);
    // 90 degrees a second is 1.5 degrees a frame, so the tolerance allows two frames. The angle
    // has no sign: the direction of the spin is not checked.
    EXPECT_NEAR(engine::Quaternion::Angle(start, copy->LocalRotation()), 90.0f, 3.0f);
    engine::PointerEventData e;
    e.Position = {300, 500};
    // Pressing stops the spin and sets the point from which the first drag is measured.
    panel->RotateCtrl->OnPointerDown(e);
    const engine::Quaternion held = copy->LocalRotation();
    Seconds(0.5f);
    EXPECT_NEAR(engine::Quaternion::Angle(held, copy->LocalRotation()), 0.0f, 0.01f);
    // 10 pixels left at 0.5 degrees a pixel: 5 degrees of yaw up; back right: where it was.
    panel->RotateCtrl->Sensivility = 0.5f;
    // The pointer also moves 20 pixels vertically, which must not tilt the model.
    e.Position = {290, 520};
    panel->RotateCtrl->OnDrag(e);
    // The yaw multiplies from the left, so it turns about the parent's vertical axis rather than
    // the model's own.
    const engine::Quaternion turned = engine::Quaternion::Euler(0, 5, 0) * held;
    EXPECT_NEAR(engine::Quaternion::Angle(turned, copy->LocalRotation()), 0.0f, 0.05f);
    // Measured from the last drag at 290, not from the press: 10 pixels right is 5 degrees back.
    e.Position = {300, 400};
    panel->RotateCtrl->OnDrag(e);
    EXPECT_NEAR(engine::Quaternion::Angle(held, copy->LocalRotation()), 0.0f, 0.05f);

    // Hidden: the copy goes and the game's ambient colour comes back.
    panel->GetGameObject().SetActive(false);
    // A frame for the copy's removal to finish before the children are counted.
    Frames(1);
    EXPECT_FALSE(panel->PreviewUnit());
    EXPECT_EQ(unitParent->ChildCount(), 0);
    EXPECT_EQ(engine::RenderSettings::Instance().AmbientLight(), CommonUtil::ColorFrom255(144, 157, 181, 255));
}

// A full flight takes 0.3 s, so the waits of 0.35 s let it end with a little to spare.
TEST_F(CharacterPanelTest, SkillPanelFliesOpenAndBackFromWhereItStands) {
    Build();
    Frames(1); // the HUD's start writes the balances, which refreshes an open panel
    Open();
    engine::GameObject* skill = panel->GoSkillContentsPanel.Get();
    // Closed, the panel waits at the button, where its flight begins.
    EXPECT_EQ(skill->GetTransform().Position(), panel->GoSkillBtn->GetTransform().Position());
    StopSounds();
    panel->OnContentsPanelControl(true);
    EXPECT_TRUE(skill->ActiveSelf());
    EXPECT_TRUE(Playing(SoundType::Click));
    Seconds(0.35f);
    EXPECT_NEAR(skill->GetTransform().Position().y, 0.0f, 0.01f);
    EXPECT_NEAR(skill->GetTransform().LocalScale().x, 1.0f, 0.01f);
    // Fully open: opening again does nothing, not even a sound.
    StopSounds();
    panel->OnContentsPanelControl(true);
    EXPECT_FALSE(Playing(SoundType::Click));
    // Closed half-way and opened again: the way back takes only its share of 0.3 s.
    panel->OnContentsPanelControl(false);
    Frames(9); // 0.15 s: half the way down
    const float y = skill->GetTransform().Position().y;
    // 300 units in 18 frames average about 17 a frame, so the tolerance is a little more than one
    // frame of movement.
    EXPECT_NEAR(y, -150.0f, 20.0f);
    panel->OnContentsPanelControl(true);
    Frames(10); // 0.167 s covers the remaining half
    // Ten frames would not finish a flight of the full 0.3 s, so arriving here proves the
    // shortened time.
    EXPECT_NEAR(skill->GetTransform().Position().y, 0.0f, 0.01f);
    // Closed all the way: hidden at the end.
    panel->OnContentsPanelControl(false);
    Seconds(0.35f);
    EXPECT_FALSE(skill->ActiveSelf());
}

TEST_F(CharacterPanelTest, AnAllyWithoutARowShowsNoButtonsAndEmptyBars) {
    Build();
    // The table ends at ally 4, so the saved 9 finds neither a row nor a place in the shop order;
    // that is why Prev and Next are hidden as well.
    data->SetCurrAllyCharacter(9);
    Open();
    ASSERT_EQ(panel->ShownAllyIndex(), 9);
    EXPECT_EQ(panel->TxtName->GetText(), "");
    EXPECT_EQ(panel->TxtGoldPrice->GetText(), "0");
    EXPECT_FALSE(On(panel->GoSelectBtn));
    EXPECT_FALSE(On(panel->GoGoldBuyBtn));
    EXPECT_FALSE(On(panel->GoDiamondBuyBtn));
    EXPECT_FALSE(On(panel->GoPrevBtn));
    EXPECT_FALSE(On(panel->GoNextBtn));
    EXPECT_FLOAT_EQ(panel->BarHp->fillAmount(), 0.0f);
    EXPECT_FLOAT_EQ(panel->BarDef->fillAmount(), 0.0f);
    const int gold = data->Gold();
    // The handler is called although its button is hidden: it must cope with the missing row by
    // itself.
    panel->OnClickBuyGold();
    EXPECT_EQ(data->Gold(), gold);
}

} // namespace
