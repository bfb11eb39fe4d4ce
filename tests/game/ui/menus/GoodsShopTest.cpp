/*
 * Checks the goods shop slot by slot: which button, price and dim a row gives, what a purchase
 * charges and grants, and how the daily advertisement views are counted. Build makes a hidden shop
 * whose slots and frame point at each other, and the HUD opens and closes it. Purchases are made
 * by calling a slot's handler directly, which also reaches buttons that are dimmed or hidden. The
 * advertisement test adds the recording ad network and the fixture's clock.
 */
#include "MenusFixture.h"

#include "game/core/CommonUtil.h"
#include "game/ui/menus/GoodsShopFrame.h"
#include "game/ui/menus/GoodsSlotItem.h"

#include <fmt/format.h>

#include <string>

namespace {

using menus_test::MenusTest;

struct GoodsShopTest : MenusTest {
    GoodsShopFrame* shop = nullptr;

    // A shop of five slots (the table has four rows), hidden.
    void Build() {
        // The scene must exist before anything is created in it. The root stays inactive while the
        // slots are wired, so they are complete when the shop first opens.
        Start();
        engine::GameObject* root = engine::GameObject::Create("GoodsShop");
        root->SetActive(false);
        shop = root->AddComponent<GoodsShopFrame>();
        // Slot 0 takes the first table row and slot 3 the last; slot 4 is left over to test a slot
        // without one.
        for (int i = 0; i < 5; ++i) {
            auto* slot = Add<GoodsSlotItem>(root, "Slot" + std::to_string(i));
            engine::GameObject* go = &slot->GetGameObject();
            slot->GoGoldPurchaseBtn = Child(go, "GoldBuy");
            slot->GoDiamondPurchaseBtn = Child(go, "DiamondBuy");
            slot->GoADPurchaseBtn = Child(go, "AdBuy");
            slot->GoPurchaseDim = Child(go, "Dim");
            slot->TxtItemDescription = Add<engine::Text>(go, "Desc");
            slot->TxtGoldPurchasePrice = Add<engine::Text>(go, "GoldPrice");
            slot->TxtDiamondPurchasePrice = Add<engine::Text>(go, "DiamondPrice");
            slot->TxtADPurchasePrice = Add<engine::Text>(go, "AdPrice");
            slot->ImgItemIcon = Add<engine::Image>(go, "Icon");
            slot->ImgsDecoImage = {Add<engine::Image>(go, "Deco")};
            // The link goes both ways: the slot knows its shop here, and the shop lists the slot
            // on the next line.
            slot->GoodsShopCtrl = shop;
            shop->GoodsItems.emplace_back(slot);
        }
        // The HUD's shop handler works on this pointer, so Open needs it set.
        hud->GoodsInfo = shop;
    }
    // Unchecked: valid from 0 to 4, and only after Build.
    GoodsSlotItem& Slot(int i) { return *shop->GoodsItems[i].Get(); }
    static bool On(const engine::Handle<engine::GameObject>& go) { return go->ActiveSelf(); }
    void Open() { hud->OnClickGoodShopControl(true); }
};

// The 99.5 price is compared unrounded, so 99 gold is dimmed and 100 is not. The row with price
// type 0 shows no dim even on empty balances.
TEST_F(GoodsShopTest, SlotsShowTheirRowByPriceTypeAndBalance) {
    Build();
    struct Case {
        const char* Name;
        int Slot, Gold, Diamond;
        bool GoldBtn, DiamondBtn, AdBtn, Dim;
        std::string Price; // on the shown button
        std::string Desc;
    };
    const Case cases[] = {
        {"advertisement", 0, 0, 0, false, false, true, false, "3/3", "+500"},
        {"diamonds below", 1, 0, 9, false, true, false, true, "10", "+12K"},
        {"diamonds equal", 1, 0, 10, false, true, false, false, "10", "+12K"},
        {"diamonds above", 1, 0, 11, false, true, false, false, "10", "+12K"},
        {"fractional gold price above the balance", 2, 99, 0, true, false, false, true,
         CommonUtil::FormatKMB(99.5f), "+30"},
        {"gold above the price", 2, 100, 0, true, false, false, false, CommonUtil::FormatKMB(99.5f), "+30"},
        {"price type 0: no button, no dim", 3, 0, 0, false, false, false, false, "", "+5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Set while the shop is closed, so that opening it has to read the new values.
        data->SetGold(c.Gold);
        data->SetDiamond(c.Diamond);
        Open();
        GoodsSlotItem& slot = Slot(c.Slot);
        EXPECT_TRUE(slot.GetGameObject().ActiveSelf());
        EXPECT_EQ(On(slot.GoGoldPurchaseBtn), c.GoldBtn);
        EXPECT_EQ(On(slot.GoDiamondPurchaseBtn), c.DiamondBtn);
        EXPECT_EQ(On(slot.GoADPurchaseBtn), c.AdBtn);
        EXPECT_EQ(On(slot.GoPurchaseDim), c.Dim);
        EXPECT_EQ(slot.TxtItemDescription->GetText(), c.Desc);
        // Picks the text of the one button the case expects; with no button the pointer is null
        // and an empty price is compared with an empty string.
        const engine::Text* price = c.GoldBtn      ? slot.TxtGoldPurchasePrice.Get()
                                    : c.DiamondBtn ? slot.TxtDiamondPurchasePrice.Get()
                                    : c.AdBtn      ? slot.TxtADPurchasePrice.Get()
                                                   : nullptr;
        EXPECT_EQ(price ? price->GetText() : "", c.Price);
        // Closed after each case, so the next one opens the shop afresh.
        hud->OnClickGoodShopControl(false);
    }
    Open();
    // The icon follows what is sold, gold in row 1 and diamonds in row 3, while the glow colours
    // below follow how it is paid.
    EXPECT_EQ(Slot(0).ImgItemIcon->GetSprite(), pools->ResUITexBundle.SprGoldIcon);
    EXPECT_EQ(Slot(2).ImgItemIcon->GetSprite(), pools->ResUITexBundle.SprDiamondIcon);
    EXPECT_EQ(Slot(0).ImgsDecoImage[0]->GetColor(), hud->ColorAdsDecoGlow);
    EXPECT_EQ(Slot(1).ImgsDecoImage[0]->GetColor(), hud->ColorDiamondDecoGlow);
    EXPECT_EQ(Slot(2).ImgsDecoImage[0]->GetColor(), hud->ColorGoldDecoGlow);
    EXPECT_FALSE(Slot(4).GetGameObject().ActiveSelf()) << "no row for the fifth slot";
    EXPECT_TRUE(hud->IsEnablePopup());
}

// Slot 1 sells 12000 gold for 10 diamonds, slot 2 sells 30 diamonds for 99.5 gold. The steps build
// on each other's balances, so their order matters.
TEST_F(GoodsShopTest, BuyingPaysGrantsAndRefreshesAndAShortBalanceBuysNothing) {
    Build();
    data->SetDiamond(10);
    Open();
    Slot(1).OnClickPurchaseByDiamond();
    EXPECT_EQ(data->Diamond(), 0) << "a balance equal to the price is enough";
    EXPECT_EQ(data->Gold(), 12000);
    EXPECT_TRUE(Playing(SoundType::ResCoinGet));
    EXPECT_TRUE(On(Slot(1).GoPurchaseDim)) << "the shop followed the new balance";

    // Short: nothing charged, nothing granted, even with the dim out of the way.
    StopSounds();
    Slot(1).OnClickPurchaseByDiamond();
    EXPECT_EQ(data->Diamond(), 0);
    EXPECT_EQ(data->Gold(), 12000);
    EXPECT_TRUE(Playing(SoundType::LeakGold));
    // The first purchase's coin sound was stopped above, so one heard here would come from the
    // refused press.
    EXPECT_FALSE(Playing(SoundType::ResCoinGet));

    // A fractional price is paid in whole units: 99.5 costs 99 of 100.
    data->SetGold(100);
    Slot(2).OnClickPurchaseByGold();
    EXPECT_EQ(data->Gold(), 1);
    EXPECT_EQ(data->Diamond(), 30);
    // One gold is left, far below the price, so both balances stay.
    Slot(2).OnClickPurchaseByGold();
    EXPECT_EQ(data->Gold(), 1);
    EXPECT_EQ(data->Diamond(), 30);
    // A slot without a row does nothing.
    Slot(4).OnClickPurchaseByGold();
    // An advertisement press on an empty slot must not fail for want of a row.
    Slot(4).OnClickPurchaseByAD();
    EXPECT_EQ(data->Gold(), 1);
}

// The label gives views left over views a day. Each view adds 500 gold, so the third brings 1500
// and 0/3.
TEST_F(GoodsShopTest, DailyAdvertisementViewsRunOutAndComeBackTheNextDay) {
    Build();
    // Without a ready advertisement the presses below would have nothing to show.
    ads->RewardedReady = true;
    Open();
    GoodsSlotItem& slot = Slot(0);
    EXPECT_EQ(slot.TxtADPurchasePrice->GetText(), "3/3");
    // A failed advertisement grants nothing and spends no view.
    slot.OnClickPurchaseByAD();
    // The request ends here without a reward, and the loop below then still gets its full three
    // views.
    ads->Emit(engine::AdEventType::RewardedDisplayFailed, "", engine::AdErrorCode::DisplayFailed);
    EXPECT_EQ(slot.TxtADPurchasePrice->GetText(), "3/3");
    EXPECT_EQ(data->Gold(), 0);
    for (int view = 1; view <= 3; ++view) {
        slot.OnClickPurchaseByAD();
        // The press only asks for the advertisement; the closing event sent here is what completes
        // it and pays.
        WatchRewardedAd();
        EXPECT_EQ(data->Gold(), 500 * view);
        EXPECT_EQ(slot.TxtADPurchasePrice->GetText(), fmt::format("{}/3", 3 - view));
    }
    EXPECT_TRUE(On(slot.GoPurchaseDim));
    slot.OnClickPurchaseByAD();
    // The closing event is sent although no view was left, so a stray one must not pay either.
    WatchRewardedAd();
    EXPECT_EQ(data->Gold(), 1500) << "no view left today";

    // The game's clock reads this member, so adding a day moves it from 09:00 to 09:00 of the next
    // date.
    now += 24 * 3600;
    // The shop is closed and opened again so that the slot works out its views for the new day.
    hud->OnClickGoodShopControl(false);
    Open();
    EXPECT_EQ(slot.TxtADPurchasePrice->GetText(), "3/3");
    EXPECT_FALSE(On(slot.GoPurchaseDim));
}

} // namespace
