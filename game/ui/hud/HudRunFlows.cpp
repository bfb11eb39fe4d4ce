/*
 * Drives the HUD through a run by switching its scene objects on and off and by chaining timers,
 * fades and floor calls. A sub-stage starts in the ready state, the start door swaps that for the
 * play frames, and a result opens the popup whose buttons lead either to a new sub-stage or back
 * into play. The state that ties these steps together lives in the HUD: the busy flag, the shown
 * result, the rank routine and the snapshot a revive restores. Missing screens are mostly passed
 * over, so one unset field does not stop the flow.
 */
#include "game/ui/hud/HudRunFlows.h"

#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/core/CommonUtil.h"
#include "game/core/GameConst.h"
#include "game/data/GameDataManager.h"
#include "game/services/GameAdsHelper.h"
#include "game/services/VelmoraRequestReviewController.h"
#include "game/sound/GameSoundManager.h"
#include "game/ui/hud/BossHpFrame.h"
#include "game/ui/hud/CharStatBar.h"
#include "game/ui/hud/EnemyCountFrame.h"
#include "game/ui/hud/GameUIManager.h"
#include "game/ui/hud/HudShow.h"
#include "game/ui/menus/StageInfoFrame.h"
#include "game/ui/menus/SupplyPanel.h"

#include <charconv>
#include <cmath>

using hud::ObjectOf;
using hud::SetShown;

namespace {

// The ids let other methods cancel a delayed button before it appears.
constexpr const char* WaitNoThanksId = "WaitNoThanks";
constexpr const char* WaitGiveUpId = "WaitGiveUp";
constexpr float NoThanksWait = 3.0f;
constexpr float GiveUpWait = 3.5f;
constexpr float RankCountFrom = 300;
constexpr float RankCountDuration = 1.0f;
// The wait starts together with the rank count, so a count of 1 second leaves the final number
// standing for about 2 more.
constexpr float RankShowTime = 3.0f;
constexpr int SuccessVibrationMilliseconds = 1000;

GameDataManager* Data() {
    return GameDataManager::Instance();
}

void PlaySfx(SoundType id) {
    if (GameSoundManager* sound = GameSoundManager::Instance()) sound->PlaySound(id, 0);
}

void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
}

// The rank count gives way to the popup's main group and the firework.
engine::Routine CoShowRankResult(GameUIManager& hud) {
    co_await engine::WaitSeconds{RankShowTime};
    if (VelmoraRequestReviewController* review = VelmoraRequestReviewController::Instance())
        if (GameDataManager* data = Data()) review->IsRequestReview(data->CurrStage(), {});
    SetShown(hud.GOResRankUIGroup, false);
    SetShown(hud.GOResSuccUIGroup, true);
    if (engine::ParticleSystem* fx = hud.FxFirework.Get()) {
        fx->Stop();
        fx->GetGameObject().SetActive(true);
        fx->Play();
    }
    // Marks the routine as finished, so the next OnResultRank finds nothing to stop.
    hud.RankRoutine.Reset();
}

} // namespace

HudRunFlows::HudRunFlows(GameUIManager& hud, std::unique_ptr<IRunFloor> floor)
    : hud_(hud), floor_(std::move(floor)) {}

void HudRunFlows::ShowLoadingScreen() {
    SetShown(hud_.GoLoadingUI, true);
}

void HudRunFlows::SetInGameShown(bool shown) {
    SetShown(hud_.GoInGameUI, shown);
}

void HudRunFlows::RunFadeCam(bool fadeOut, std::function<void()> onComplete) {
    hud_.RunFadeCam(fadeOut, std::move(onComplete));
}

// The four popups are hidden whatever the arguments, so a caller that wants one of them open has
// to show it after this call.
void HudRunFlows::ShowRunScreens(bool common, bool inGame) {
    SetShown(hud_.GoCommonUI, common);
    SetShown(hud_.GoInGameUI, inGame);
    for (const GameUIManager::GoRef* hidden :
         {&hud_.GoResultUI, &hud_.GoSettingUI, &hud_.GoExitAlertUI, &hud_.GoLoadingUI})
        SetShown(*hidden, false);
}

void HudRunFlows::OnSubStageStart() {
    // Frees the result buttons again after a reward or a give-up has set the flag.
    hud_.IsResultBusy = false;
    hud_.ShownResult.reset();
    hud_.KillAlertTimer = 0.0f;
    hud_.KillStreak = 0.0f;
    // A failure popup's wait from before never shows its button on the new sub-stage.
    engine::Tween::Kill(WaitGiveUpId);
    // Require serves only to report the unset field here; SetShown passes over a null object by
    // itself.
    fields_.Require(hud_.GoKillAlert.Get(), hud_, "GameUIManager.GoKillAlert");
    SetShown(hud_.GoKillAlert, false);
    SetShown(hud_.GoSubStageInfo, false);
    SetShown(hud_.GoReadyStateBtns, true);
    ShowRunScreens(true, true);
    // The play frames stay hidden through the ready state and come back in ShowPlayFrames when the
    // door opens.
    if (engine::GameObject* bar = ObjectOf(hud_.PlayerStatInfo)) bar->SetActive(false);
    if (engine::GameObject* counter = ObjectOf(hud_.EnemyCntInfo)) counter->SetActive(false);
    if (engine::GameObject* gauge = ObjectOf(hud_.BossHpInfo)) gauge->SetActive(false);
    if (GameDataManager* data = Data()) SetShown(hud_.GoShopNotification, data->GetPurchaseAbleAllyChar());
    OpenSubStageMenus();
}

// A stage's first sub-stage opens the weapon choice (while the agent carries the katana) and the
// character panel; a supply stop opens its offers.
void HudRunFlows::OpenSubStageMenus() {
    GameDataManager* data = Data();
    if (!data) return;
    if (data->CurrSubStage() == 1) {
        if (data->CurrWeapon() == WeaponType::Katana && hud_.PnSupply) hud_.PnSupply->InitWeaponSelect();
        if (engine::GameObject* panel = hud_.GoCharacterUI()) panel->SetActive(true);
        // Only the first sub-stage resets the price, so the increase from each paid revive carries
        // on through the later sub-stages of the stage.
        data->SetRevivePrice(data->ReviveDefaultPrice());
        return;
    }
    if (engine::GameObject* panel = hud_.GoCharacterUI()) panel->SetActive(false);
    if (data->IsSupplyCurrSubStage()) {
        if (hud_.PnSupply) hud_.PnSupply->InitSupply();
    } else {
        SetShown(hud_.GoSubStageInfo, false);
        SetShown(hud_.GoReadyStateBtns, true);
    }
}

void HudRunFlows::OnOpenStartDoor() {
    fields_.Require(hud_.GoCommonUI.Get(), hud_, "GameUIManager.GoCommonUI");
    SetShown(hud_.GoCommonUI, false);
    SetShown(hud_.GoReadyStateBtns, false);
    SetShown(hud_.GoSubStageInfo, true);
    ShowPlayFrames(true);
}

// Decides which frames fit the floor: the boss gauge only with a boss, the map only on a floor
// that is neither a boss floor nor a supply stop. Without `fresh` no Init runs, so the frames keep
// what they showed.
void HudRunFlows::ShowPlayFrames(bool fresh) {
    const bool boss = floor_->HasBoss();
    if (EnemyCountFrame* counter = hud_.EnemyCntInfo.Get()) {
        if (fresh) counter->Init();
        counter->GetGameObject().SetActive(true);
    }
    if (BossHpFrame* gauge = hud_.BossHpInfo.Get()) {
        if (boss && fresh) gauge->Init();
        gauge->GetGameObject().SetActive(boss);
    }
    // The stage map drops in on an ordinary floor.
    if (StageInfoFrame* map = hud_.InGameStageInfo.Get()) {
        const GameDataManager* data = Data();
        // Without game data the floor counts as no supply stop, and the boss check alone decides.
        const bool hidden = (data && data->IsSupplyCurrSubStage()) || boss;
        map->GetGameObject().SetActive(!hidden);
        if (!hidden && fresh) map->Init(true);
    }
    if (CharStatBar* bar = hud_.PlayerStatInfo.Get()) {
        bar->GetGameObject().SetActive(true);
        if (fresh) bar->Init();
    }
}

// Settles sound, data and texts first, then resets the screens and opens the popup for the
// outcome. A success also starts the rank count, which covers the popup's main group until its
// wait is over; a failure stores what a revive needs.
void HudRunFlows::OnResultGame(bool success) {
    GameSoundManager* sound = GameSoundManager::Instance();
    if (sound) sound->StopAllBgm();
    const SoundType music = floor_->HasBoss() ? SoundType::Bgmboss : SoundType::BgmBattle;
    GameDataManager* data = Data();
    if (success) {
        hud_.InitGoodsEffect();
        floor_->RunVibration(SuccessVibrationMilliseconds);
        if (sound) sound->PlayBgm(music, 4.5f);
        PlaySfx(SoundType::GameSuccess);
        if (data) data->OnClearStage();
        OnResultRank();
    } else {
        if (sound) sound->PlayBgm(music, 5.0f);
        PlaySfx(SoundType::GameFail);
        // Taken at the moment of failure, so that ResultPurchaseRevive can put back the sub-stage,
        // weapon and buffs of the lost run.
        if (data)
            hud_.LastRunSnapshot =
                GameUIManager::RunSnapshot(data->CurrSubStage(), data->CurrWeapon(), data->CurrBuffStr());
        fields_.Require(hud_.ResultStageInfo.Get(), hud_, "GameUIManager.ResultStageInfo");
        if (StageInfoFrame* map = hud_.ResultStageInfo.Get()) map->Init(false);
        fields_.Require(hud_.GOResRankUIGroup.Get(), hud_, "GameUIManager.GOResRankUIGroup");
        fields_.Require(hud_.GOResSuccUIGroup.Get(), hud_, "GameUIManager.GOResSuccUIGroup");
        SetShown(hud_.GOResRankUIGroup, false);
        SetShown(hud_.GoKillAlert, false);
        // Despite its name this group is shown for a failure too; GoResSucc and GoResFail below
        // tell the outcomes apart.
        SetShown(hud_.GOResSuccUIGroup, true);
        SetText(hud_.TxtRetryPrice, CommonUtil::FormatKM(data ? data->RevivePrice() : 0));
    }

    // Has to come before GoResultUI is shown further down, because it hides that very screen.
    ShowRunScreens(true, false);
    for (engine::GameObject* panel : {hud_.GoCharacterUI(), hud_.GoSupplyUI()})
        if (panel) panel->SetActive(false);
    // Both buttons start hidden; a delayed call brings back the one that fits, after 3 seconds on
    // a success or 3.5 on a failure.
    SetShown(hud_.GoNoThanks, false);
    SetShown(hud_.GoGiveUpBtn, false);
    SetShown(hud_.GoResSucc, success);
    SetShown(hud_.GoResFail, !success);
    hud_.ShownResult = success;

    if (success) {
        const Tarnwick::TableStage* stage = floor_->StageRow();
        // Without a stage row the popup still opens and shows zero rewards.
        const int gold = stage ? stage->REWARD : 0;
        const int diamonds = stage ? stage->REWARD_DIAMOND : 0;
        SetText(hud_.TxtEarnedGold, "+" + CommonUtil::FormatKM(gold));
        SetText(hud_.TxtEarnedDiamond, "+" + CommonUtil::FormatKM(diamonds));
        // The gold to expect from the advertisement: a REWARD of 400 is earned as 400 and offered
        // here as 800. Diamonds are not doubled.
        SetText(hud_.TxtExpectedReward, CommonUtil::FormatKM(gold * 2));
        SetShown(hud_.GoResultUI, true);
        if (hud_.GoNoThanks)
            engine::Tween::DelayedCall(hud_, NoThanksWait, [this] {
                SetShown(hud_.GoNoThanks, true);
            }).SetId(WaitNoThanksId);
    } else {
        SetShown(hud_.GoResultUI, true);
        // OnSubStageStart and OnReviveDone cancel this call by its id, so the button does not turn
        // up after the popup is left.
        if (hud_.GoGiveUpBtn)
            engine::Tween::DelayedCall(hud_, GiveUpWait, [this] {
                SetShown(hud_.GoGiveUpBtn, true);
            }).SetId(WaitGiveUpId);
        // A firework left from an earlier success must not play over the failure popup.
        if (engine::ParticleSystem* fx = hud_.FxFirework.Get()) {
            fx->Stop();
            fx->GetGameObject().SetActive(false);
        }
    }
}

// The whole text has to be one integer in range: "120" gives 120, while "120th", " 120", an empty
// text or an overflowing number is logged and gives 0. A missing stage row takes the same path as
// an empty text.
int HudRunFlows::ResultRankValue() const {
    const Tarnwick::TableStage* stage = floor_->StageRow();
    const std::string text = stage ? stage->TOP_RANK_NOTI_VALUE : std::string();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        engine::Log::Error("The stage's rank \"{}\" is not a whole number; 0 is shown", text);
        return 0;
    }
    return value;
}

// Swaps the main group for the rank group and leaves the way back to CoShowRankResult, which shows
// the main group again after its wait.
void HudRunFlows::OnResultRank() {
    fields_.Require(hud_.GOResRankUIGroup.Get(), hud_, "GameUIManager.GOResRankUIGroup");
    fields_.Require(hud_.GOResSuccUIGroup.Get(), hud_, "GameUIManager.GOResSuccUIGroup");
    SetShown(hud_.GOResRankUIGroup, true);
    SetShown(hud_.GOResSuccUIGroup, false);
    if (VelmoraTweenNumberText* rank = hud_.DctPlayerRank.Get())
        rank->TweenValueChange(static_cast<int>(RankCountFrom), ResultRankValue(), RankCountDuration, 0, {},
                               {}, false);
    // A second result while the first still counts starts the wait afresh.
    if (!hud_.RankRoutine.IsEmpty()) hud_.StopRoutine(hud_.RankRoutine);
    hud_.RankRoutine = hud_.StartRoutine(CoShowRankResult(hud_));
}

void HudRunFlows::OnClickNoThanks() {
    // Clicks are dropped while a reward, a revive or a give-up is under way, so none of them is
    // started twice from the popup.
    if (hud_.IsResultBusy) return;
    hud_.PlayClick();
    OnCompleteReward(false);
    hud_.IsResultBusy = true;
}

void HudRunFlows::OnClickAdsReward() {
    if (hud_.IsResultBusy) return;
    // The plain-reward button of this popup is never shown once an advertisement is asked for.
    engine::Tween::Kill(WaitNoThanksId);
    // Both answers pay out; a failed or broken-off advertisement just gives the plain reward, so
    // the popup does not get stuck on it.
    GameAdsHelper::CallbackMap callbacks{{true, [this] { OnCompleteReward(true); }},
                                         {false, [this] { OnCompleteReward(false); }}};
    hud_.PlayClick();
    // Set before the request, so further clicks are dropped while the advertisement is open, and
    // an answer that comes at once already finds the flag up.
    hud_.IsResultBusy = true;
    if (GameAdsHelper* ads = GameAdsHelper::Instance())
        ads->OnRewardedAd(std::move(callbacks));
    else
        OnCompleteReward(false);
}

// Adds the reward to the balances first and only then starts the fly-ins, so the payment does not
// depend on the animation. A REWARD of 250 pays 500 when doubled; the diamonds are the same either
// way.
void HudRunFlows::OnCompleteReward(bool doubled) {
    const Tarnwick::TableStage* stage = floor_->StageRow();
    const int reward = stage ? stage->REWARD : 0;
    const int gold = doubled ? reward * 2 : reward;
    if (GameDataManager* data = Data()) {
        data->AddGold(gold, GameConst::CurrencyTweenDuration, 0, {}, {}, true);
        data->AddDiamond(stage ? stage->REWARD_DIAMOND : 0, GameConst::CurrencyTweenDuration, 0, {}, {},
                         true);
    }
    // Replaces the short form from OnResultGame with the amount really paid, written out in full.
    SetText(hud_.TxtEarnedGold, "+" + CommonUtil::FormatThousands(static_cast<int64_t>(gold)));
    PlaySfx(SoundType::ResCoinGet);
    // An unset icon makes the fly-in start from the world origin.
    const auto from = [](const GameUIManager::Ref<engine::Transform>& icon) {
        const engine::Transform* t = icon.Get();
        return t ? t->Position() : engine::Vector3::Zero();
    };
    hud_.OnDiamondRewardEventStart(from(hud_.TrfResultDiamondIcon), {});
    // Only the gold event carries a callback, so the run moves on once and not once per currency.
    hud_.OnGoldRewardEventStart(from(hud_.TrfResultGoldIcon), [this] { OnRewardCollected(); });
}

void HudRunFlows::OnRewardCollected() {
    if (GameDataManager* data = Data()) data->OnClearStage();
    // The new sub-stage is set up from the callback of the fade-out, between the two fades, so the
    // change of floor is not seen.
    hud_.RunFadeCam(true, [this] { OnFadeOutRestartSubStage(); });
}

void HudRunFlows::OnFadeOutRestartSubStage() {
    floor_->StartSubStage();
    hud_.RunFadeCam(false, {});
}

// Checks the price, then the busy flag, then whether there is anyone to revive, and pays only when
// all three pass. A balance equal to the price is enough: 50 diamonds buy a revive at 50, while 49
// open the shop.
void HudRunFlows::OnClickRetry() {
    GameDataManager* data = Data();
    if (!data) return;
    if (data->Diamond() < data->RevivePrice()) {
        hud_.OnClickGoodShopControl(true);
        return;
    }
    if (hud_.IsResultBusy) return;
    // Nothing is paid for a revive that has no agent to bring back.
    if (!floor_->HasAgent() || !hud_.LastRunSnapshot) {
        engine::Log::Error("A revive was asked for without an agent on the floor; nothing is paid");
        return;
    }
    // Kept in a local so that the charge and the increase both work from the price the player was
    // shown.
    const int price = data->RevivePrice();
    data->SetDiamond(data->Diamond() - price, GameConst::CurrencyTweenDuration, 0, {}, {}, false);
    // Rounds to the nearest whole number, and by default a half goes to the even one: with a
    // multiplier of 1.5, 25 becomes 37.5 and then 38, while 27 becomes 40.5 and then 40.
    data->SetRevivePrice(
        static_cast<int>(std::nearbyint(static_cast<double>(price) * data->RevivePriceMultiply())));
    hud_.PlayClick();
    hud_.IsResultBusy = true;
    ResultPurchaseRevive();
}

// Takes no payment itself; OnClickRetry has done that. It checks its conditions again because it
// can be called directly.
void HudRunFlows::ResultPurchaseRevive() {
    GameDataManager* data = Data();
    const std::optional<GameUIManager::RunSnapshot>& lost = hud_.LastRunSnapshot;
    if (!data || !floor_->HasAgent() || !lost) return;
    // The run's values are put back before the agent is revived, so whatever the revive reads of
    // them is already the lost run's state.
    data->SetCurrSubStage(lost->SubStage);
    data->SetCurrWeapon(lost->Weapon);
    data->SetCurrBuffStr(lost->BuffStr);
    floor_->ReviveAgent([this] { OnReviveDone(); });
}

void HudRunFlows::OnReviveDone() {
    hud_.IsResultBusy = false;
    // The player may revive before the 3.5 seconds are over, and the give-up button would
    // otherwise be switched on during play.
    engine::Tween::Kill(WaitGiveUpId);
    hud_.ShownResult.reset();
    floor_->ResumePlay();
    SetShown(hud_.GoSubStageInfo, true);
    SetShown(hud_.GoReadyStateBtns, false);
    // Play goes on with the display it had before the death, on every kind of floor.
    ShowPlayFrames(false);
    // Hides the result popup and leaves the common screen off, as it was after the start door.
    ShowRunScreens(false, true);
}

// Leaves the run without a reward, through the same fade and restart that follow a collected one.
void HudRunFlows::OnClickGiveUp() {
    if (hud_.IsResultBusy) return;
    hud_.PlayClick();
    if (GameDataManager* data = Data()) data->OnClearStage();
    hud_.IsResultBusy = true;
    hud_.RunFadeCam(true, [this] { OnFadeOutRestartSubStage(); });
}
