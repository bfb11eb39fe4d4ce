/*
 * Binds a slot to a shop row and carries a purchase from click to reward. Init stores the row and
 * sets up the icon, amount, price button and dim; the click handlers read that stored row, so they
 * do nothing before Init has found one. Gold and diamond clicks pay first, an ad click waits for
 * the ad's result, and the paths meet in GrantShopProduct. That adds the product and has the whole
 * shop initialised again, since a changed balance can alter the dim on other slots.
 */
#include "game/ui/menus/GoodsSlotItem.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/CommonUtil.h"
#include "game/core/GameConst.h"
#include "game/data/GameDataManager.h"
#include "game/services/GameAdsHelper.h"
#include "game/sound/GameSoundManager.h"
#include "game/stage/ResourceManager.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/menus/GoodsShopFrame.h"

#include <fmt/format.h>

#include <cmath>

namespace {

// Codes compared with the row's PRODUCT_TYPE and PRICE_TYPE; Ad is used as a price only, never as
// a product.
constexpr int Gold = 1;
constexpr int Diamond = 2;
constexpr int Ad = 4;

void SetShown(const engine::Handle<engine::GameObject>& go, bool on) {
    if (engine::GameObject* object = go.Get()) object->SetActive(on);
}

void SetText(const engine::Handle<engine::Text>& text, std::string value) {
    if (engine::Text* t = text.Get()) t->SetText(std::move(value));
}

GameUIManager* Hud() {
    return GameUIManager::IsValid() ? GameUIManager::Instance() : nullptr;
}

// The price in whole units, as it is paid.
int WholePrice(float price) {
    // Casting a float outside int's range is undefined behaviour, so such a value becomes 0
    // instead of being cast. The cast drops the fraction: 99.9 becomes 99.
    return std::isfinite(price) && std::fabs(price) < 2e9f ? static_cast<int>(price) : 0;
}

} // namespace

void GoodsSlotItem::Init(int shopIndex) {
    GameDataManager* data = GameDataManager::Instance();
    shopRow_ = data ? data->GetShopData(shopIndex) : nullptr;
    // Nothing to sell: the slot is not shown.
    GetGameObject().SetActive(shopRow_ != nullptr);
    // Init runs again on every refresh, so the buttons and dim of the previous state are cleared
    // before the one matching PRICE_TYPE is shown.
    SetShown(GoGoldPurchaseBtn, false);
    SetShown(GoDiamondPurchaseBtn, false);
    SetShown(GoADPurchaseBtn, false);
    SetShown(GoPurchaseDim, false);
    const Tarnwick::TableShop* row = shopRow_;
    if (!row) return;

    const ResourceManager* resources = ResourceManager::Instance();
    if (engine::Image* icon = ImgItemIcon.Get(); icon && resources) {
        if (row->PRODUCT_TYPE == Gold) icon->SetSprite(resources->ResUITexBundle.SprGoldIcon);
        if (row->PRODUCT_TYPE == Diamond) icon->SetSprite(resources->ResUITexBundle.SprDiamondIcon);
    }
    SetText(TxtItemDescription, "+" + CommonUtil::FormatKM(row->PRODUCT_VALUE));

    const GameUIManager* hud = Hud();
    const auto tint = [&](engine::Color c) {
        for (const engine::Handle<engine::Image>& deco : ImgsDecoImage)
            if (engine::Image* image = deco.Get()) image->SetColor(c);
    };
    switch (row->PRICE_TYPE) {
    case Gold:
    case Diamond: {
        const bool gold = row->PRICE_TYPE == Gold;
        SetShown(gold ? GoGoldPurchaseBtn : GoDiamondPurchaseBtn, true);
        SetText(gold ? TxtGoldPurchasePrice : TxtDiamondPurchasePrice, CommonUtil::FormatKMB(row->PRICE_VALUE));
        const int balance = gold ? data->Gold() : data->Diamond();
        // A balance equal to the price still buys: at a price of 500, 499 shows the dim and 500
        // does not.
        SetShown(GoPurchaseDim, row->PRICE_VALUE > static_cast<float>(balance));
        if (hud) tint(gold ? hud->ColorGoldDecoGlow : hud->ColorDiamondDecoGlow);
        break;
    }
    case Ad:
        SetShown(GoADPurchaseBtn, true);
        // For an ad row PRICE_VALUE is the view allowance, not a cost, so 2 views left of 3 reads
        // 2/3.
        SetText(TxtADPurchasePrice, fmt::format("{0}/{1}", data->GetRemainAdCount(row), row->PRICE_VALUE));
        SetShown(GoPurchaseDim, data->GetRemainAdCount(row) <= 0);
        if (hud) tint(hud->ColorAdsDecoGlow);
        break;
    default: break;
    }
}

void GoodsSlotItem::OnClickPurchaseByGold() {
    GameDataManager* data = GameDataManager::Instance();
    if (!shopRow_ || !data) return;
    const int price = WholePrice(shopRow_->PRICE_VALUE);
    // A short balance buys nothing, even in the frame before the dim covers the button.
    if (shopRow_->PRICE_VALUE > static_cast<float>(data->Gold())) {
        if (GameSoundManager::IsValid()) GameSoundManager::Instance()->PlaySound(SoundType::LeakGold, 0.0f);
        return;
    }
    // Paying comes before the grant so that the refresh it triggers compares prices with the
    // reduced balance.
    data->SetGold(data->Gold() - price, GameConst::CurrencyTweenDuration, 0, {}, {}, false);
    GrantShopProduct();
}

void GoodsSlotItem::OnClickPurchaseByDiamond() {
    GameDataManager* data = GameDataManager::Instance();
    if (!shopRow_ || !data) return;
    const int price = WholePrice(shopRow_->PRICE_VALUE);
    if (shopRow_->PRICE_VALUE > static_cast<float>(data->Diamond())) {
        if (GameSoundManager::IsValid()) GameSoundManager::Instance()->PlaySound(SoundType::LeakGold, 0.0f);
        return;
    }
    data->SetDiamond(data->Diamond() - price, GameConst::CurrencyTweenDuration, 0, {}, {}, false);
    GrantShopProduct();
}

void GoodsSlotItem::OnClickPurchaseByAD() {
    GameDataManager* data = GameDataManager::Instance();
    if (!shopRow_ || !data || data->GetRemainAdCount(shopRow_) <= 0) return;
    GameAdsHelper* ads = GameAdsHelper::Instance();
    if (!ads) return;
    // The result can arrive after the slot is destroyed; the handle then yields null and the
    // callback does nothing, where a captured this would dangle.
    engine::Handle<GoodsSlotItem> self(this);
    ads->OnRewardedAd({{true,
                        [self] {
                            if (GoodsSlotItem* slot = self.Get()) slot->OnShopAdRewarded();
                        }},
                       {false, [self] {
                            if (GoodsSlotItem* slot = self.Get()) slot->RefreshShop();
                        }}});
}

void GoodsSlotItem::OnShopAdRewarded() {
    GameDataManager* data = GameDataManager::Instance();
    if (!shopRow_ || !data) return;
    // The count drops before the grant because the refresh reads it again for the label and dim.
    data->SetRemainAdCount(shopRow_, data->GetRemainAdCount(shopRow_) - 1);
    GrantShopProduct();
}

void GoodsSlotItem::RefreshShop() {
    if (GoodsShopFrame* shop = GoodsShopCtrl.Get()) shop->Init();
}

void GoodsSlotItem::GrantShopProduct() {
    GameDataManager* data = GameDataManager::Instance();
    const Tarnwick::TableShop* row = shopRow_;
    if (!row || !data || (row->PRODUCT_TYPE != Gold && row->PRODUCT_TYPE != Diamond)) return;
    const bool gold = row->PRODUCT_TYPE == Gold;
    if (gold)
        data->AddGold(row->PRODUCT_VALUE, GameConst::CurrencyTweenDuration, 0, {}, {}, false);
    else
        data->AddDiamond(row->PRODUCT_VALUE, GameConst::CurrencyTweenDuration, 0, {}, {}, false);
    const engine::Vector3 from = ImgItemIcon ? ImgItemIcon->GetTransform().Position() : GetTransform().Position();
    // The refresh goes to the HUD as a callback that may outlive the popup, so it captures a
    // handle by value instead of this slot. Without a HUD there is no flight to wait for and it
    // runs at once.
    engine::Handle<GoodsShopFrame> shop = GoodsShopCtrl;
    const auto refresh = [shop] {
        if (GoodsShopFrame* frame = shop.Get()) frame->Init();
    };
    if (GameUIManager* hud = Hud()) {
        if (gold)
            hud->OnGoldRewardEventStart(from, refresh);
        else
            hud->OnDiamondRewardEventStart(from, refresh);
    } else {
        refresh();
    }
    if (GameSoundManager::IsValid()) GameSoundManager::Instance()->PlaySound(SoundType::ResCoinGet, 0.0f);
}
