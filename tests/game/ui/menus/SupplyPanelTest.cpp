/*
 * Builds a supply panel with a weapon frame and an offer frame, then opens it through
 * InitWeaponSelect or InitSupply and buys by calling the slots' click methods. Both ways of
 * opening fill the same kind of card, and a purchase shows up as changed gold, diamonds, weapon or
 * buffs in the shared data. Build calls Start, so tables are replaced before it and balances and
 * stages are set after it. Advertisement results come from the ads object, which the tests drive
 * themselves.
 */
#include "MenusFixture.h"

#include "engine/ui/Text.h"
#include "game/player/PlayerUnit.h"
#include "game/stage/GameMainManager.h"
#include "game/ui/menus/GoodsShopFrame.h"
#include "game/ui/menus/SupplyEquipFrame.h"
#include "game/ui/menus/SupplyPanel.h"
#include "game/ui/menus/SupplySlotItem.h"
#include "game/ui/menus/SupplyWeaponFrame.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace {

using menus_test::MenusTest;

struct SupplyPanelTest : MenusTest {
    SupplyPanel* panel = nullptr;
    SupplyWeaponFrame* weapons = nullptr;
    SupplyEquipFrame* equip = nullptr;
    engine::GameObject* adsButtons = nullptr;
    engine::GameObject* bottom = nullptr;

    // Makes one card for either frame. The background image and the card's scale tween sit on the
    // slot object itself; the texts, icons, dim and the other two tweens sit on children, so they
    // can be hidden or scaled alone.
    SupplySlotItem* MakeSlot(engine::GameObject* parent, int i) {
        auto* slot = Add<SupplySlotItem>(parent, "Slot" + std::to_string(i));
        engine::GameObject* go = &slot->GetGameObject();
        slot->TxtTitle = Add<engine::Text>(go, "Title");
        slot->TxtDesc = Add<engine::Text>(go, "Desc");
        slot->TxtPrice = Add<engine::Text>(go, "Price");
        slot->ImgIcon = Add<engine::Image>(go, "Icon");
        slot->ImgSlotBG = go->AddComponent<engine::Image>();
        slot->ImgPriceIcon = Add<engine::Image>(go, "PriceIcon");
        slot->GoBuyBtnDim = Child(go, "Dim");
        slot->DctScaleSlot = go->AddComponent<VelmoraTweenScale>();
        // A card grows from nothing when its tween runs, after a delay that depends on its place.
        slot->DctScaleSlot->StartScale = engine::Vector3::Zero();
        auto* buy = Add<VelmoraTweenScale>(go, "BuyButton");
        buy->StartScale = engine::Vector3::One();
        buy->EndScale = engine::Vector3::Zero();
        buy->Duration = 0.2f;
        slot->DctScaleBuyBtn = buy;
        auto* complete = Add<VelmoraTweenScale>(go, "Complete");
        // The mark grows over the same 0.2 s in which the buy button shrinks away.
        complete->StartScale = engine::Vector3::Zero();
        complete->Duration = 0.2f;
        slot->DctScaleComplete = complete;
        slot->ImgDecoList = {Add<engine::Image>(go, "Deco")};
        return slot;
    }

    // The panel with `weaponSlots` weapon cards and three offer cards, hidden.
    void Build(int weaponSlots = 5, bool closeTween = true) {
        Start();
        engine::GameObject* root = engine::GameObject::Create("PnSupply");
        panel = root->AddComponent<SupplyPanel>();
        if (closeTween) {
            auto* close = root->AddComponent<VelmoraTweenScale>();
            close->StartScale = engine::Vector3::One();
            close->EndScale = engine::Vector3::Zero();
            // Tests that wait for the panel to close allow 0.5 s, which has to stay longer than
            // this.
            close->Duration = 0.3f;
            panel->DctScaleClose = close;
        }
        weapons = Add<SupplyWeaponFrame>(root, "FrameWeapon");
        for (int i = 0; i < weaponSlots; ++i) weapons->SlotList.emplace_back(MakeSlot(&weapons->GetGameObject(), i));
        equip = Add<SupplyEquipFrame>(root, "FrameEquip");
        for (int i = 0; i < 3; ++i) equip->SlotList.emplace_back(MakeSlot(&equip->GetGameObject(), i));
        equip->TxtAdsReward = Add<engine::Text>(&equip->GetGameObject(), "AdsReward");
        adsButtons = Child(&equip->GetGameObject(), "AdsButtons");
        bottom = Child(&equip->GetGameObject(), "Bottom");
        equip->GoAdsEarnBtns = adsButtons;
        equip->GoBottomFrame = bottom;
        panel->FrameWeapon = weapons;
        panel->FrameEquip = equip;
        // Hidden only once every part is attached, so that an active panel later proves that an
        // Init call showed it.
        root->SetActive(false);
        // The interface reaches the panel through this field when a running stage opens its
        // offers.
        hud->PnSupply = panel;
    }

    // Slots count from 0 and weapon rows from 1, so WeaponSlot(1) holds weapon 2, the pistol.
    SupplySlotItem& WeaponSlot(int i) { return *weapons->SlotList[i].Get(); }
    SupplySlotItem& OfferSlot(int i) { return *equip->SlotList[i].Get(); }
    bool Shown(const SupplySlotItem& slot) const { return slot.GetGameObject().ActiveSelf(); }
    bool Dimmed(const SupplySlotItem& slot) const { return slot.GoBuyBtnDim->ActiveSelf(); }
};

TEST_F(SupplyPanelTest, WeaponChoiceFillsSlotIWithWeaponIPlusOneStepByStep) {
    struct Case {
        int Slots;
        std::vector<int> Weapons; // 0: hidden
    };
    // Four slots leave weapon 5 out; six slots leave the last card with no weapon row, so it must
    // be hidden.
    for (const Case& c : {Case{4, {1, 2, 3, 4}}, Case{6, {1, 2, 3, 4, 5, 0}}}) {
        SCOPED_TRACE(c.Slots);
        Build(c.Slots);
        panel->InitWeaponSelect();
        EXPECT_TRUE(panel->GetGameObject().ActiveSelf());
        EXPECT_TRUE(weapons->GetGameObject().ActiveSelf());
        EXPECT_FALSE(equip->GetGameObject().ActiveSelf());
        EXPECT_FALSE(panel->IsSupply());
        for (int i = 0; i < c.Slots; ++i) {
            SupplySlotItem& slot = WeaponSlot(i);
            EXPECT_EQ(Shown(slot), c.Weapons[i] != 0) << i;
            // A hidden card has no offer to compare, so its remaining checks are skipped.
            if (!c.Weapons[i]) continue;
            ASSERT_TRUE(slot.OfferWeapon());
            EXPECT_EQ(slot.OfferWeapon()->WEAPON_INDEX, c.Weapons[i]);
            // Each card starts as the one before it ends: card 2 waits 1.2 s.
            EXPECT_FLOAT_EQ(slot.DctScaleSlot->Delay, 0.6f * i);
            EXPECT_FLOAT_EQ(slot.DctScaleSlot->Duration, 0.6f);
        }
        // The slot sounds come one step apart: the second has not played at 0.5 s, and has at 0.7 s.
        Frames(1);
        EXPECT_TRUE(Playing(SoundType::MakeSupplySlot)) << "the first card's at once";
        // Clears the first card's sound; otherwise the next check could not tell it from the
        // second card's.
        StopSounds();
        // One frame and 0.55 s stay short of the second card's 0.6 s delay, and the next 0.1 s
        // passes it.
        Seconds(0.55f);
        EXPECT_FALSE(Playing(SoundType::MakeSupplySlot));
        Seconds(0.1f);
        EXPECT_TRUE(Playing(SoundType::MakeSupplySlot)) << "the second card's at 0.6 s";
    }
}

TEST_F(SupplyPanelTest, CardShowsPriceIconGradeAndDimByPriceTypeAndFunds) {
    Build();
    struct Case {
        const char* Name;
        int Weapon; // fills slot 0 with this weapon row
        int Gold, Diamond;
        const char* Price;
        bool PriceIcon, Dim;
        engine::Color Grade;
    };
    // The dim depends on the balance being below the price: 149 against 150 dims, 150 does not.
    // The first diamond case also holds 1000 gold, which must not count towards a diamond price.
    const Case cases[] = {
        {"gold below", 2, 149, 0, "150", true, true, hud->ColorSupplyGrade2},
        {"gold equal", 2, 150, 0, "150", true, false, hud->ColorSupplyGrade2},
        {"gold above", 2, 151, 0, "150", true, false, hud->ColorSupplyGrade2},
        {"diamonds below", 3, 1000, 4, "5", true, true, hud->ColorSupplyGrade3},
        {"diamonds equal", 3, 0, 5, "5", true, false, hud->ColorSupplyGrade3},
        {"advertisement", 4, 0, 0, "FREE", false, false, hud->ColorSupplyGrade4},
        {"free of price 0", 1, 0, 0, "FREE", false, false, hud->ColorSupplyGrade1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        data->SetGold(c.Gold);
        data->SetDiamond(c.Diamond);
        SupplySlotItem& slot = WeaponSlot(0);
        // The same slot serves every case, so InitWeapon must overwrite all that the last offer
        // left. The advertisement case, for one, has to hide the price icon that the diamond cases
        // showed.
        slot.InitWeapon(data->GetWeaponData(c.Weapon), 0, 0.1f);
        EXPECT_EQ(slot.TxtPrice->GetText(), c.Price);
        EXPECT_EQ(slot.ImgPriceIcon->GetGameObject().ActiveSelf(), c.PriceIcon);
        EXPECT_EQ(Dimmed(slot), c.Dim);
        EXPECT_EQ(slot.ImgSlotBG->GetColor(), c.Grade);
        EXPECT_EQ(slot.TxtTitle->GetColor(), hud->ColorSupplyText);
    }
    // Price icons and deco tints by price type.
    SupplySlotItem& slot = WeaponSlot(0);
    slot.InitWeapon(data->GetWeaponData(3), 0, 0.1f);
    EXPECT_EQ(slot.ImgPriceIcon->GetSprite(), pools->ResUITexBundle.SprDiamondIcon);
    EXPECT_EQ(slot.ImgDecoList[0]->GetColor(), hud->ColorDiamondDecoGlow);
    slot.InitWeapon(data->GetWeaponData(2), 0, 0.1f);
    EXPECT_EQ(slot.ImgPriceIcon->GetSprite(), pools->ResUITexBundle.SprGoldIcon);
    EXPECT_EQ(slot.ImgDecoList[0]->GetColor(), hud->ColorGoldDecoGlow);
    // The icon list counts from 0, so weapon 2 uses entry 1.
    EXPECT_EQ(slot.ImgIcon->GetSprite(), pools->ResUITexBundle.SprWeaponIconList[1]);
}

TEST_F(SupplyPanelTest, WeaponBoughtInTheChoiceClosesThePanelAndOnlyOnceWhileItCloses) {
    Build();
    data->SetGold(1000);
    panel->InitWeaponSelect();
    // The fifth card starts at 2.4 s and takes 0.6 s, so all cards are fully out.
    Seconds(3.0f);
    scene.AddAgent();

    WeaponSlot(1).OnClickBuy();
    EXPECT_EQ(data->CurrWeapon(), WeaponType::Pistol);
    // The pistol costs 150 of the 1000 gold.
    EXPECT_EQ(data->Gold(), 850);
    EXPECT_TRUE(WeaponSlot(1).IsBought());
    EXPECT_TRUE(Playing(SoundType::PurchaseWeapon_Pistol));
    EXPECT_TRUE(panel->IsClosing());
    // While the panel closes, no other card sells.
    WeaponSlot(4).OnClickBuy();
    WeaponSlot(1).OnClickBuy();
    EXPECT_EQ(data->CurrWeapon(), WeaponType::Pistol);
    EXPECT_EQ(data->Gold(), 850);
    Seconds(0.5f);
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());

    // Opened again, it starts from scale one and sells again.
    panel->InitWeaponSelect();
    EXPECT_EQ(panel->GetTransform().LocalScale(), engine::Vector3::One());
    EXPECT_FALSE(panel->IsClosing());
    EXPECT_FALSE(WeaponSlot(1).IsBought());
}

TEST_F(SupplyPanelTest, ShortFundsPlayLeakGoldAndTheDimOpensTheShop) {
    Build();
    auto* shop = engine::GameObject::Create("Shop");
    // Starts hidden, so that its active state shows whether a click on the dim opened it.
    shop->SetActive(false);
    hud->GoodsInfo = shop->AddComponent<GoodsShopFrame>();
    data->SetGold(100);
    panel->InitWeaponSelect();
    // 100 gold is short of 150: the click plays a sound but takes no gold, changes no weapon and
    // leaves the panel open.
    WeaponSlot(1).OnClickBuy();
    EXPECT_TRUE(Playing(SoundType::LeakGold));
    EXPECT_EQ(data->Gold(), 100);
    EXPECT_EQ(data->CurrWeapon(), WeaponType::Katana);
    EXPECT_FALSE(WeaponSlot(1).IsBought());
    EXPECT_TRUE(panel->GetGameObject().ActiveSelf());
    WeaponSlot(1).OnClickDim();
    EXPECT_TRUE(shop->ActiveSelf());
    // An advertisement offer has no dim to open anything.
    shop->SetActive(false);
    WeaponSlot(3).OnClickDim();
    EXPECT_FALSE(shop->ActiveSelf());
}

TEST_F(SupplyPanelTest, AdvertisementOfferIsBoughtOnlyWhenTheAdvertisementSucceeds) {
    Build();
    panel->InitWeaponSelect();
    ads->RewardedReady = true;
    WeaponSlot(3).OnClickBuy();
    // Ends the first attempt without a reward. The slot must stay unbought yet still take the
    // second click below.
    ads->Emit(engine::AdEventType::RewardedDisplayFailed, "", engine::AdErrorCode::DisplayFailed);
    EXPECT_FALSE(WeaponSlot(3).IsBought());
    EXPECT_EQ(data->CurrWeapon(), WeaponType::Katana);
    WeaponSlot(3).OnClickBuy();
    WatchRewardedAd();
    EXPECT_TRUE(WeaponSlot(3).IsBought());
    EXPECT_EQ(data->CurrWeapon(), WeaponType::Rpg);
}

TEST_F(SupplyPanelTest, SupplyStopOffersItsRowsBuffsAndStaysOpenAfterAWeapon) {
    Build();
    data->SetCurrStage(1);
    data->SetCurrSubStage(2); // S1: one of each fixed type, speed, armour and the pistol
    data->SetGold(1000);
    data->SetDiamond(10);
    panel->InitSupply();
    EXPECT_TRUE(panel->IsSupply());
    // The two frames take turns: a supply stop hides the weapon frame, and the weapon choice hides
    // this one.
    EXPECT_FALSE(weapons->GetGameObject().ActiveSelf());
    std::vector<int> offered;
    for (int i = 0; i < 3; ++i) {
        SupplySlotItem& slot = OfferSlot(i);
        ASSERT_TRUE(Shown(slot)) << i;
        EXPECT_FLOAT_EQ(slot.DctScaleSlot->Delay, 0.6f * i);
        // Weapons are recorded as 100 plus their index, so weapon 2 becomes 102 and cannot be
        // mistaken for buff 2.
        offered.push_back(slot.OfferWeapon() ? 100 + slot.OfferWeapon()->WEAPON_INDEX : slot.OfferBuff()->BUFF_INDEX);
    }
    // Sorting keeps the test free of the order in which the offers land on the cards.
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(offered, (std::vector<int>{1, 2, 102}));

    // Buys all three offers in a row. That works only because a weapon bought at a stop, unlike
    // one from the weapon choice, does not close the panel.
    for (int i = 0; i < 3; ++i) {
        SupplySlotItem& slot = OfferSlot(i);
        if (slot.OfferWeapon()) {
            // The weapon buff is a plain weapon offer: the weapon row's price and grade.
            EXPECT_EQ(slot.TxtPrice->GetText(), "150");
            EXPECT_EQ(slot.ImgSlotBG->GetColor(), hud->ColorSupplyGrade2);
            slot.OnClickBuy();
            EXPECT_EQ(data->CurrWeapon(), WeaponType::Pistol);
            EXPECT_TRUE(Playing(SoundType::PurchaseWeapon_Pistol));
        } else {
            slot.OnClickBuy();
            EXPECT_TRUE(data->ContainBuff(slot.OfferBuff()->BUFF_INDEX));
        }
        EXPECT_TRUE(slot.IsBought());
    }
    // Gold falls by 150 for the pistol and 100 for a buff, to 750; the other buff takes 3 of the
    // 10 diamonds.
    EXPECT_EQ(data->Gold(), 1000 - 150 - 100);
    EXPECT_EQ(data->Diamond(), 10 - 3);
    // Well past the 0.3 s close tween, so a close begun by the purchase would have hidden the
    // panel by now.
    Seconds(1.0f);
    EXPECT_TRUE(panel->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel->IsClosing());
}

TEST_F(SupplyPanelTest, PriceTypeZeroWithAPriceShowsItDimsAndChargesNothing) {
    // One supply row with one fixed type leaves a single possible offer, buff 4 in the first slot.
    tables["Tarnwick.TableSupply"] = R"({"1": {"SUPPLY_INDEX": 1, "FIX_BUFF_TYPE": "5"}})";
    Build();
    data->SetCurrSubStage(2);
    struct Case {
        int Gold;
        bool Dim;
    };
    // The shown price of 40 still decides the dim: 39 gold dims the card and 40 does not.
    for (const Case& c : {Case{39, true}, Case{40, false}}) {
        data->SetGold(c.Gold);
        panel->InitSupply();
        SupplySlotItem& slot = OfferSlot(0);
        ASSERT_TRUE(slot.OfferBuff());
        ASSERT_EQ(slot.OfferBuff()->BUFF_INDEX, 4);
        EXPECT_EQ(slot.TxtPrice->GetText(), "40");
        EXPECT_TRUE(slot.ImgPriceIcon->GetGameObject().ActiveSelf());
        EXPECT_EQ(slot.ImgPriceIcon->GetSprite(), pools->ResUITexBundle.SprGoldIcon);
        EXPECT_EQ(Dimmed(slot), c.Dim);
        EXPECT_EQ(slot.ImgSlotBG->GetColor(), engine::Color::White()) << "grade 0";
    }
    OfferSlot(0).OnClickBuy();
    EXPECT_TRUE(OfferSlot(0).IsBought());
    // The loop ended with 40 gold, exactly the shown price, and all of it is still there after the
    // purchase.
    EXPECT_EQ(data->Gold(), 40);
    EXPECT_TRUE(data->ContainBuff(4));
}

TEST_F(SupplyPanelTest, AGoldChangeUpdatesOnlyTheShownFramesDims) {
    Build();
    data->SetGold(0);
    panel->InitWeaponSelect();
    ASSERT_TRUE(Dimmed(WeaponSlot(1)));
    // No Init call follows, so the dim must react to the balance itself: 200 gold now covers the
    // price of 150.
    data->AddGold(200);
    EXPECT_FALSE(Dimmed(WeaponSlot(1)));
    panel->GetGameObject().SetActive(false);
    // A balance of 0 would dim the card if the panel were shown; while hidden it keeps its last
    // state.
    data->SetGold(0);
    EXPECT_FALSE(Dimmed(WeaponSlot(1))) << "hidden panel untouched";
}

TEST_F(SupplyPanelTest, AdvertisementGoldFollowsTheTuningList) {
    struct Case {
        const char* List;
        std::vector<const char*> Texts; // before the first advertisement and after each
        std::vector<int> Gold;          // the balance after each
        bool ButtonsHideAtEnd;
    };
    // The list's amounts are paid in turn: "100/250" gives 100, then 250 for a balance of 350,
    // then shows +0 and hides the buttons. An empty list still offers 300 after two
    // advertisements. An entry that is no number is passed over, so "50/x/70" pays 50 and then 70.
    const Case cases[] = {
        {"100/250", {"+100", "+250", "+0"}, {100, 350}, true},
        {"", {"+300", "+300", "+300"}, {300, 600}, false},
        {"50/x/70", {"+50", "+70", "+0"}, {50, 120}, true},
        {"12000/12500", {"+12K", "+12.5K", "+0"}, {12000, 24500}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.List);
        // Doubled braces come out of fmt as single ones for the JSON; only the lone pair inside
        // the quotes takes the list.
        tables["Tarnwick.TableConfig"] = fmt::format(R"({{"1": {{"CONFIG_INDEX": 1, "SUPPLY_ADS_REWRDS": "{}"}}}})", c.List);
        // Runs for every case so that Start meets the new table and the gold begins at zero again,
        // as the expected balances assume.
        Build();
        data->SetCurrSubStage(2);
        panel->InitSupply();
        EXPECT_TRUE(bottom->ActiveSelf());
        EXPECT_EQ(equip->TxtAdsReward->GetText(), c.Texts[0]);
        ads->RewardedReady = true;
        for (int i = 0; i < 2; ++i) {
            equip->OnClickAdsForFreeGold();
            WatchRewardedAd();
            EXPECT_EQ(data->Gold(), c.Gold[i]);
            EXPECT_EQ(equip->TxtAdsReward->GetText(), c.Texts[i + 1]);
        }
        EXPECT_EQ(adsButtons->ActiveSelf(), !c.ButtonsHideAtEnd);
        // The next stop counts from the first advertisement again.
        panel->InitSupply();
        EXPECT_EQ(equip->TxtAdsReward->GetText(), c.Texts[0]);
    }
    // No advertisement ready: nothing happens.
    ads->RewardedReady = false;
    // The gold left by the last case is kept for comparison, since it is not zero.
    const int gold = data->Gold();
    equip->OnClickAdsForFreeGold();
    WatchRewardedAd();
    EXPECT_EQ(data->Gold(), gold);
}

TEST_F(SupplyPanelTest, ContinueClosesThePanelThenEndsTheStopAsWon) {
    for (bool tween : {true, false}) {
        SCOPED_TRACE(tween);
        Build(5, tween);
        data->SetCurrSubStage(2);
        // Added after Build, because the start sequence needs the panel that Build stored in the
        // interface.
        auto* main = scene.AddMain();
        Frames(2); // the start sequence sets the stop up: the interface opens its offers
        ASSERT_TRUE(panel->IsSupply());
        ASSERT_TRUE(main->IsGamePlaying);
        equip->OnClickContinue();
        // The bottom frame goes at the click itself, whether or not a tween follows.
        EXPECT_FALSE(bottom->ActiveSelf());
        if (tween) {
            EXPECT_TRUE(panel->GetGameObject().ActiveSelf());
            // The stop ends only once the panel has closed, so the game is still playing while the
            // tween runs. Without a tween both happen within the click, and no time is passed
            // before the checks.
            EXPECT_TRUE(main->IsGamePlaying);
            Seconds(0.5f);
        }
        EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
        EXPECT_FALSE(main->IsGamePlaying) << "the stop's result was taken";
    }
}

TEST_F(SupplyPanelTest, AStopThatIsNoSupplyHidesItsCards) {
    Build();
    data->SetCurrSubStage(2);
    panel->InitSupply();
    ASSERT_TRUE(Shown(OfferSlot(0)));
    // Moves on from a stop whose cards are shown, so InitSupply has to hide them itself and not
    // merely leave them unfilled.
    data->SetCurrSubStage(3); // F2
    panel->InitSupply();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Shown(OfferSlot(i)));
    EXPECT_TRUE(bottom->ActiveSelf());
}

} // namespace
