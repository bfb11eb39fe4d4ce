// The supply stop: up to three random buff offers of the stop's supply row, gold for a rewarded
// advertisement (the amounts of the tuning row, one after another) and the continue button that ends
// the stop as won.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"

#include <vector>

class SupplySlotItem;

class SupplyEquipFrame : public engine::Component {
public:
    // The gold of the next advertisement, "+{0}".
    engine::Handle<engine::Text> TxtAdsReward;
    std::vector<engine::Handle<SupplySlotItem>> SlotList;
    // Shown only while the next advertisement gives gold.
    engine::Handle<engine::GameObject> GoAdsEarnBtns;
    // Shown when the frame opens, hidden once continue is pressed.
    engine::Handle<engine::GameObject> GoBottomFrame;

    void Init();
    void OnClickAdsForFreeGold();
    void OnClickContinue();
    void RefreshAdsReward();
    void OnAdsGoldRewarded();

    int AdsRewardCount() const { return adsRewardCount_; }

private:
    int adsRewardCount_ = 0;
};
