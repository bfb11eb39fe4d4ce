/*
 * Fills an offer card, shows whether it can be afforded and carries out its purchase. InitWeapon
 * and InitBuff keep a pointer to one table row, and CurrentOffer reads type and price from it for
 * display, dimming and buying alike. A click either checks the balance or first shows an
 * advertisement, and both ways end in CompletePurchase, which pays, grants the item and marks the
 * card bought. Filling the card again clears that mark. The rows are not copied, so they must
 * outlive the card's use of them.
 */
#include "game/ui/menus/SupplySlotItem.h"

#include "engine/core/Mathf.h"
#include "engine/scene/GameObject.h"
#include "game/core/CommonUtil.h"
#include "game/core/GameConst.h"
#include "game/data/BuffType.h"
#include "game/data/GameDataManager.h"
#include "game/player/PlayerUnit.h"
#include "game/services/GameAdsHelper.h"
#include "game/sound/GameSoundManager.h"
#include "game/stage/MapUnit.h"
#include "game/stage/ResourceManager.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/menus/SupplyPanel.h"

#include <cmath>

namespace {

// Values compared with PRICE_TYPE of both weapon and buff rows.
constexpr int PriceGold = 1;
constexpr int PriceDiamond = 2;
constexpr int PriceAd = 4;

void Play(SoundType id) {
    if (GameSoundManager::IsValid()) GameSoundManager::Instance()->PlaySound(id, 0.0f);
}

GameUIManager* Hud() {
    return GameUIManager::IsValid() ? GameUIManager::Instance() : nullptr;
}

const ResourceUITexBundle* Icons() {
    ResourceManager* resources = ResourceManager::Instance();
    return resources ? &resources->ResUITexBundle : nullptr;
}

// A table value rounded half to even; 0 when it names no integer.
int RoundedIndex(float value) {
    // NaN fails the comparison below and gives 0, and the bound keeps the cast inside int's range,
    // outside which it would be undefined. 2.5 gives 2 and 3.5 gives 4.
    const float r = engine::Mathf::Round(value);
    return std::fabs(r) < 1e9f ? static_cast<int>(r) : 0;
}

} // namespace

// A purchase leaves the buy button and the completion mark scaled by their tweens; each activation
// puts both back to their start scale, so a reused card looks unsold.
void SupplySlotItem::OnEnable() {
    for (const engine::Handle<VelmoraTweenScale>* tween : {&DctScaleBuyBtn, &DctScaleComplete})
        if (VelmoraTweenScale* t = tween->Get()) t->GetTransform().SetLocalScale(t->StartScale);
}

// The fill methods leave at most one of the two rows set. An empty card yields type 0 and price 0,
// so callers that must tell it from a free offer check the rows themselves.
SupplySlotItem::Offer SupplySlotItem::CurrentOffer() const {
    if (offerWeapon_) return {offerWeapon_->PRICE_TYPE, offerWeapon_->WEAPON_PRICE};
    if (offerBuff_) return {offerBuff_->PRICE_TYPE, offerBuff_->BUFF_PRICE};
    return {};
}

void SupplySlotItem::InitWeapon(const Tarnwick::TableWeapon* row, float delay, float duration) {
    isBought_ = false;
    offerWeapon_ = row;
    // Clearing the other row keeps the card to one offer; this also drops the buff row when
    // InitBuff passes a weapon buff on to here.
    offerBuff_ = nullptr;
    if (row) {
        const ResourceUITexBundle* icons = Icons();
        if (engine::Image* icon = ImgIcon.Get()) icon->SetSprite(icons ? icons->GetWeaponIcon(row->WEAPON_INDEX) : nullptr);
        if (engine::Text* title = TxtTitle.Get()) title->SetText(row->WEAPON_NAME);
        if (engine::Text* desc = TxtDesc.Get()) desc->SetText(row->WEAPON_DESC);
        ShowOffer(CurrentOffer());
    }
    // Activated before the tween starts, and hidden when there is no row.
    GetGameObject().SetActive(row != nullptr);
    if (row) StartAppearance(delay, duration);
}

void SupplySlotItem::InitBuff(const Tarnwick::TableBuff* row, float delay, float duration) {
    isBought_ = false;
    offerWeapon_ = nullptr;
    offerBuff_ = row;
    if (!row) {
        GetGameObject().SetActive(false);
        return;
    }
    // A weapon buff is sold as the weapon itself: a BUFF_VALUE_MIN of 2.0 looks up weapon 2, and
    // from then on that weapon's price, texts and grade count, not the buff's. If the lookup finds
    // no row, the card is hidden.
    if (row->BUFF_TYPE == static_cast<int>(BuffType::Weapon)) {
        const GameDataManager* data = GameDataManager::Instance();
        InitWeapon(data ? data->GetWeaponData(RoundedIndex(row->BUFF_VALUE_MIN)) : nullptr, delay, duration);
        return;
    }
    const ResourceUITexBundle* icons = Icons();
    if (engine::Image* icon = ImgIcon.Get()) icon->SetSprite(icons ? icons->GetBuffIcon(row) : nullptr);
    if (engine::Text* title = TxtTitle.Get()) title->SetText(row->BUFF_NAME);
    if (engine::Text* desc = TxtDesc.Get()) desc->SetText(row->BUFF_DESC);
    ShowOffer(CurrentOffer());
    GetGameObject().SetActive(true);
    StartAppearance(delay, duration);
}

void SupplySlotItem::ShowOffer(const Offer& offer) {
    const GameUIManager* hud = Hud();
    for (const engine::Handle<engine::Text>* text : {&TxtTitle, &TxtDesc})
        if (engine::Text* t = text->Get(); t && hud) t->SetColor(hud->ColorSupplyText);
    // The text and the icon follow different rules: an advertisement offer priced 5 reads FREE
    // beside the advertisement icon, while one priced 0 reads FREE with no icon.
    if (engine::Text* price = TxtPrice.Get())
        price->SetText(offer.PriceType == PriceAd || offer.Price <= 0 ? "FREE" : CommonUtil::FormatKM(offer.Price));
    if (engine::Image* priceIcon = ImgPriceIcon.Get()) {
        priceIcon->GetGameObject().SetActive(offer.Price > 0);
        const ResourceUITexBundle* icons = Icons();
        if (icons)
            priceIcon->SetSprite(offer.PriceType == PriceDiamond ? icons->SprDiamondIcon
                                 : offer.PriceType == PriceAd    ? icons->SprAdvertisementIcon
                                                                 : icons->SprGoldIcon);
    }
    if (hud) {
        const engine::Color glow = offer.PriceType == PriceDiamond ? hud->ColorDiamondDecoGlow
                                   : offer.PriceType == PriceAd    ? hud->ColorAdsDecoGlow
                                                                   : hud->ColorGoldDecoGlow;
        for (const engine::Handle<engine::Image>& deco : ImgDecoList)
            if (engine::Image* image = deco.Get()) image->SetColor(glow);
    }
    // The rows are already set here, so the dim cover is right from the first frame without
    // waiting for a balance change.
    OnChangeGoodsValue();
    if (engine::Image* background = ImgSlotBG.Get()) {
        if (offerWeapon_)
            background->SetColor(GetGradeColor(*offerWeapon_));
        else if (offerBuff_)
            background->SetColor(GetGradeColor(*offerBuff_));
    }
}

void SupplySlotItem::StartAppearance(float delay, float duration) {
    VelmoraTweenScale* appear = DctScaleSlot.Get();
    if (!appear) return;
    // Hosted by the sound manager, so a card hidden meanwhile still plays it.
    if (GameSoundManager::IsValid()) GameSoundManager::Instance()->StartRoutine(PlaySlotSoundDelayed(delay));
    // A refilled card may still be running its earlier appearance; that is stopped, and the new
    // times are set before the tween starts.
    appear->KillTween();
    appear->Delay = delay;
    appear->Duration = duration;
    appear->RunTween();
}

// After the wait it touches no member, so it can finish even if the card is destroyed meanwhile.
engine::Routine SupplySlotItem::PlaySlotSoundDelayed(float delay) {
    co_await engine::WaitSeconds(delay);
    Play(SoundType::MakeSupplySlot);
}

namespace {
// Grades 1 to 4 have their own colours; another grade, or no HUD, gives white, which leaves the
// background sprite untinted.
engine::Color GradeColor(int grade) {
    const GameUIManager* hud = Hud();
    if (!hud) return engine::Color::White();
    switch (grade) {
    case 1: return hud->ColorSupplyGrade1;
    case 2: return hud->ColorSupplyGrade2;
    case 3: return hud->ColorSupplyGrade3;
    case 4: return hud->ColorSupplyGrade4;
    default: return engine::Color::White();
    }
}
} // namespace

engine::Color SupplySlotItem::GetGradeColor(const Tarnwick::TableWeapon& row) const {
    return GradeColor(row.GRADE);
}

engine::Color SupplySlotItem::GetGradeColor(const Tarnwick::TableBuff& row) const {
    return GradeColor(row.GRADE);
}

// Called when the card is filled and by the panel when a balance changes. An empty card keeps its
// cover as it is.
void SupplySlotItem::OnChangeGoodsValue() {
    engine::GameObject* dim = GoBuyBtnDim.Get();
    if (!dim || (!offerWeapon_ && !offerBuff_)) return;
    const Offer offer = CurrentOffer();
    const GameDataManager* data = GameDataManager::Instance();
    // Advertisement and free offers need no balance, so they are not dimmed.
    if (offer.PriceType == PriceAd || offer.Price <= 0 || !data) {
        dim->SetActive(false);
        return;
    }
    const int funds = offer.PriceType == PriceDiamond ? data->Diamond() : data->Gold();
    dim->SetActive(funds < offer.Price);
}

// Decides only whether a purchase may go ahead; paying and granting are left to CompletePurchase.
// An advertisement offer skips the balance check, and its purchase waits for the reward callback.
void SupplySlotItem::OnClickBuy() {
    if (isBought_) return;
    // The panel is closing after a weapon was chosen: no second purchase.
    if (GameUIManager* hud = Hud(); hud && hud->PnSupply && hud->PnSupply->IsClosing()) return;
    const Offer offer = CurrentOffer();
    if (offer.PriceType == PriceAd) {
        Play(SoundType::Click);
        if (GameAdsHelper* ads = GameAdsHelper::Instance()) {
            // The card may be destroyed while the advertisement runs; the handle is then empty and
            // the reward is dropped.
            engine::Handle<SupplySlotItem> self(this);
            ads->OnRewardedAd({{true, [self] {
                                    if (SupplySlotItem* slot = self.Get()) slot->CompletePurchase();
                                }}});
        }
        return;
    }
    const GameDataManager* data = GameDataManager::Instance();
    const int funds = !data ? 0 : offer.PriceType == PriceDiamond ? data->Diamond() : data->Gold();
    // A balance equal to the price is enough: 100 gold buys a price of 100, while 99 only plays
    // the refusal sound. Without game data the balance counts as 0.
    if (funds < offer.Price) {
        Play(SoundType::LeakGold);
        return;
    }
    Play(SoundType::Click);
    CompletePurchase();
}

void SupplySlotItem::OnClickDim() {
    // An empty card reports type 0, as an offer could too, so the rows are tested first.
    if (!offerWeapon_ && !offerBuff_) return;
    const int type = CurrentOffer().PriceType;
    if (type != PriceGold && type != PriceDiamond) return;
    if (GameUIManager* hud = Hud()) hud->OnClickGoodShopControl(true);
}

namespace {
// Takes the price by adding a negative amount: a price of 50 adds -50. Other price types, the
// advertisement among them, take nothing.
void Pay(GameDataManager& data, const int priceType, const int price) {
    if (priceType == PriceGold)
        data.AddGold(-price, GameConst::CurrencyTweenDuration, 0, {}, {}, false);
    else if (priceType == PriceDiamond)
        data.AddDiamond(-price, GameConst::CurrencyTweenDuration, 0, {}, {}, false);
}

void PlayWeaponSound(WeaponType weapon) {
    switch (weapon) {
    case WeaponType::Katana: Play(SoundType::PurchaseWeapon_Katana); break;
    case WeaponType::Pistol: Play(SoundType::PurchaseWeapon_Pistol); break;
    case WeaponType::Rifle: Play(SoundType::PurchaseWeapon_Rifle); break;
    case WeaponType::Rpg:
    case WeaponType::SRpg: Play(SoundType::PurchaseWeapon_Rpg); break;
    default: break;
    }
}

// Buff types not listed are bought without a sound.
void PlayBuffSound(int buffType) {
    switch (static_cast<BuffType>(buffType)) {
    case BuffType::SpeedUp: Play(SoundType::PurchaseBuff_SpeedUp); break;
    case BuffType::DefUp: Play(SoundType::PurchaseBuff_Def); break;
    case BuffType::ExtraLife: Play(SoundType::PurchaseBuff_ExtraLife); break;
    case BuffType::HpUp: Play(SoundType::PurchaseBuff_Heal); break;
    case BuffType::Hide: Play(SoundType::PurchaseBuff_Stealth); break;
    default: break;
    }
}
} // namespace

// Reached straight from the click or later from an advertisement reward. The bought check is
// repeated because a second reward may arrive after the first has completed the purchase. Without
// data or an offer it returns before anything is paid or marked.
void SupplySlotItem::CompletePurchase() {
    if (isBought_) return;
    GameDataManager* data = GameDataManager::Instance();
    if (!data || (!offerWeapon_ && !offerBuff_)) return;
    if (const Tarnwick::TableWeapon* weapon = offerWeapon_) {
        Pay(*data, weapon->PRICE_TYPE, weapon->WEAPON_PRICE);
        data->SetCurrWeapon(static_cast<WeaponType>(weapon->WEAPON_INDEX));
        // The player reacts after the data holds the new weapon, not before.
        if (MapUnit* map = MapUnit::Instance(); map && map->CurrPlayer) map->CurrPlayer->OnChangeWeapon();
        GameUIManager* hud = Hud();
        SupplyPanel* panel = hud ? hud->PnSupply.Get() : nullptr;
        // Choosing a weapon ends the weapon choice, so the panel closes. At a supply stop it stays
        // open for the other cards until continue is pressed.
        if (panel && !panel->IsSupply()) panel->TweenClose({});
        PlayWeaponSound(data->CurrWeapon());
    } else if (const Tarnwick::TableBuff* buff = offerBuff_) {
        Pay(*data, buff->PRICE_TYPE, buff->BUFF_PRICE);
        data->OnAddBuff(buff->BUFF_INDEX);
        PlayBuffSound(buff->BUFF_TYPE);
    }
    // Blocks further clicks until the card is filled again.
    isBought_ = true;
    if (VelmoraTweenScale* buyButton = DctScaleBuyBtn.Get()) {
        engine::Handle<SupplySlotItem> self(this);
        // The completion mark follows the button's tween instead of running beside it. Without a
        // button tween the purchase still stands, but no mark is played.
        buyButton->RunTween([self] {
            if (SupplySlotItem* slot = self.Get()) slot->PlayCompleteTween();
        });
    }
}

void SupplySlotItem::PlayCompleteTween() {
    if (VelmoraTweenScale* complete = DctScaleComplete.Get()) complete->RunTween();
}
