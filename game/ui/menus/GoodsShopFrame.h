// The goods shop popup: a fixed row of slots, slot i showing shop row i + 1; refreshed whenever it is
// shown and whenever a balance changes while it is shown.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <vector>

class GoodsSlotItem;

class GoodsShopFrame : public engine::Component {
public:
    std::vector<engine::Handle<GoodsSlotItem>> GoodsItems;

    void Init();

    void OnEnable() override;
};
