/*
 * Runs the supply stop from filling its cards to ending it. Init spreads random offers over the
 * slots and starts the advertisement gold again from its first amount. The label, the buttons and
 * the payout all look up their amount with one shared counter, which moves on only after a reward
 * is paid. Continue hides the bottom frame and hands the end of the stop to the panel's closing
 * tween.
 */
#include "game/ui/menus/SupplyEquipFrame.h"

#include "engine/scene/GameObject.h"
#include "game/core/CommonUtil.h"
#include "game/core/GameConst.h"
#include "game/data/GameDataManager.h"
#include "game/services/GameAdsHelper.h"
#include "game/sound/GameSoundManager.h"
#include "game/stage/GameMainManager.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/menus/SupplyPanel.h"
#include "game/ui/menus/SupplySlotItem.h"

#include <fmt/format.h>

namespace {
void Play(SoundType id) {
    if (GameSoundManager::IsValid()) GameSoundManager::Instance()->PlaySound(id, 0.0f);
}
} // namespace

void SupplyEquipFrame::Init() {
    if (const GameDataManager* data = GameDataManager::Instance()) {
        const SubStageCode code = data->GetCurrSubStageData();
        if (code.IsSupply()) {
            // Three offers are asked for whatever the slot count; a slot beyond the returned list
            // gets a null row, which hides its card. With two offers, slot 2 is hidden.
            const auto offers = data->GetRandSupplyList(code.GetSupply(), 3);
            for (size_t i = 0; i < SlotList.size(); ++i) {
                SupplySlotItem* slot = SlotList[i].Get();
                if (!slot) continue;
                const Tarnwick::TableBuff* offer = offers && i < offers->size() ? (*offers)[i] : nullptr;
                // Cards come in one after another: slot 0 starts at once and slot 2 after two
                // steps, each taking one step to appear.
                const float step = GameConst::SupplySlotShowTime;
                slot->InitBuff(offer, step * static_cast<float>(i), step);
            }
        } else {
            // Not a supply stop: no offers to show.
            for (const engine::Handle<SupplySlotItem>& slot : SlotList)
                if (SupplySlotItem* s = slot.Get()) s->InitBuff(nullptr, 0.0f, 0.0f);
        }
    }
    if (engine::GameObject* bottom = GoBottomFrame.Get()) bottom->SetActive(true);
    // Must be reset before the refresh, which reads the amount for this count.
    adsRewardCount_ = 0;
    RefreshAdsReward();
}

void SupplyEquipFrame::RefreshAdsReward() {
    engine::Text* text = TxtAdsReward.Get();
    if (!text) return;
    const GameDataManager* data = GameDataManager::Instance();
    const int gold = data ? data->GetFreeGoldByAds(adsRewardCount_) : 0;
    text->SetText(fmt::format("+{0}", CommonUtil::FormatKM(gold)));
    if (engine::GameObject* buttons = GoAdsEarnBtns.Get()) buttons->SetActive(gold > 0);
}

void SupplyEquipFrame::OnClickAdsForFreeGold() {
    GameAdsHelper* ads = GameAdsHelper::Instance();
    if (!ads || !ads->IsRewardedReady()) return;
    Play(SoundType::Click);
    // The reward can arrive after this frame is destroyed, so the callback holds a handle and does
    // nothing once it is empty.
    engine::Handle<SupplyEquipFrame> self(this);
    ads->OnRewardedAd({{true, [self] {
                            if (SupplyEquipFrame* frame = self.Get()) frame->OnAdsGoldRewarded();
                        }}});
}

void SupplyEquipFrame::OnAdsGoldRewarded() {
    GameDataManager* data = GameDataManager::Instance();
    const int gold = data ? data->GetFreeGoldByAds(adsRewardCount_) : 0;
    Play(SoundType::ResCoinGet);
    if (data) data->AddGold(gold, GameConst::CurrencyTweenDuration, 0, {}, {}, true);
    // Counted up only after paying, so the player gets the amount the label showed. With amounts
    // 100, 200 and then 0, the second reward moves the count to 2 and the refresh hides the
    // buttons.
    ++adsRewardCount_;
    RefreshAdsReward();
}

void SupplyEquipFrame::OnClickContinue() {
    Play(SoundType::Click);
    if (engine::GameObject* bottom = GoBottomFrame.Get()) bottom->SetActive(false);
    const auto endStop = [] {
        if (GameMainManager* main = GameMainManager::Instance()) main->OnResultGame(true);
    };
    // Without a HUD or panel there is no tween to wait for, so the stop ends at once.
    GameUIManager* hud = GameUIManager::IsValid() ? GameUIManager::Instance() : nullptr;
    if (SupplyPanel* panel = hud ? hud->PnSupply.Get() : nullptr)
        panel->TweenClose(endStop);
    else
        endStop();
}
