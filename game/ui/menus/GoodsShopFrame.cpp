/*
 * Fills each live slot with its 1-based shop row whenever the popup is enabled.
 */
#include "game/ui/menus/GoodsShopFrame.h"

#include "game/ui/menus/GoodsSlotItem.h"

void GoodsShopFrame::OnEnable() {
    Init();
}

void GoodsShopFrame::Init() {
    for (size_t i = 0; i < GoodsItems.size(); ++i)
        if (GoodsSlotItem* slot = GoodsItems[i].Get()) slot->Init(static_cast<int>(i) + 1);
}
