// One product of the goods shop: an amount of gold or diamonds and one buy button priced in gold, in
// diamonds or in a rewarded advertisement, of which the row allows a number of views a day. A bought
// amount is added at once and flies in from the slot's icon.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <vector>

namespace Tarnwick {
class TableShop;
}
class GoodsShopFrame;

class GoodsSlotItem : public engine::Component {
public:
    engine::Handle<engine::GameObject> GoGoldPurchaseBtn;
    engine::Handle<engine::GameObject> GoDiamondPurchaseBtn;
    engine::Handle<engine::GameObject> GoADPurchaseBtn;
    // Laid over the buy buttons, taking their touches, while the product cannot be bought now.
    engine::Handle<engine::GameObject> GoPurchaseDim;
    engine::Handle<engine::Text> TxtItemDescription;
    engine::Handle<engine::Text> TxtGoldPurchasePrice;
    engine::Handle<engine::Text> TxtDiamondPurchasePrice;
    engine::Handle<engine::Text> TxtADPurchasePrice;
    engine::Handle<engine::Image> ImgItemIcon;
    std::vector<engine::Handle<engine::Image>> ImgsDecoImage;
    engine::Handle<GoodsShopFrame> GoodsShopCtrl;

    // Shows shop row shopIndex; a slot without a row is hidden.
    void Init(int shopIndex);
    void OnClickPurchaseByGold();
    void OnClickPurchaseByDiamond();
    void OnClickPurchaseByAD();

    const Tarnwick::TableShop* ShopRow() const { return shopRow_; }

private:
    void GrantShopProduct();
    void OnShopAdRewarded();
    void RefreshShop();

    const Tarnwick::TableShop* shopRow_ = nullptr;
};
