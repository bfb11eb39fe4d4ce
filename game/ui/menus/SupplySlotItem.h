// One offer card of the supply screens: a weapon or a buff, with its icon, texts, price and grade
// colour. It comes in with a delayed scale tween and sound, dims its buy button while the offer cannot
// be afforded, and is bought once per filling with gold, diamonds or a rewarded advertisement.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/VelmoraTweenScale.h"

#include <vector>

namespace Tarnwick {
class TableWeapon;
class TableBuff;
} // namespace Tarnwick

class SupplySlotItem : public engine::Component {
public:
    engine::Handle<engine::Text> TxtTitle;
    engine::Handle<engine::Text> TxtDesc;
    engine::Handle<engine::Text> TxtPrice;
    engine::Handle<engine::Image> ImgIcon;
    engine::Handle<engine::Image> ImgSlotBG;
    engine::Handle<engine::Image> ImgPriceIcon;
    // Shown over the buy button while the offer cannot be afforded.
    engine::Handle<engine::GameObject> GoBuyBtnDim;
    engine::Handle<VelmoraTweenScale> DctScaleSlot;
    engine::Handle<VelmoraTweenScale> DctScaleBuyBtn;
    engine::Handle<VelmoraTweenScale> DctScaleComplete;
    std::vector<engine::Handle<engine::Image>> ImgDecoList;

    // Fill the card with a weapon or a buff (a weapon buff offers its weapon); no row hides the card.
    // The card appears after `delay` over `duration`.
    void InitWeapon(const Tarnwick::TableWeapon* row, float delay, float duration);
    void InitBuff(const Tarnwick::TableBuff* row, float delay, float duration);

    // The dim cover follows the balances.
    void OnChangeGoodsValue();
    void OnClickBuy();
    // A dimmed gold or diamond offer opens the goods shop.
    void OnClickDim();
    void CompletePurchase();
    void PlayCompleteTween();
    engine::Routine PlaySlotSoundDelayed(float delay);
    engine::Color GetGradeColor(const Tarnwick::TableWeapon& row) const;
    engine::Color GetGradeColor(const Tarnwick::TableBuff& row) const;

    bool IsBought() const { return isBought_; }
    const Tarnwick::TableWeapon* OfferWeapon() const { return offerWeapon_; }
    const Tarnwick::TableBuff* OfferBuff() const { return offerBuff_; }

    void OnEnable() override;

private:
    struct Offer {
        int PriceType = 0;
        int Price = 0;
    };
    Offer CurrentOffer() const;
    void ShowOffer(const Offer& offer);
    void StartAppearance(float delay, float duration);

    bool isBought_ = false;
    const Tarnwick::TableWeapon* offerWeapon_ = nullptr;
    const Tarnwick::TableBuff* offerBuff_ = nullptr;
};
