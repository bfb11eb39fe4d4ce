#include "game/ui/hud/GameUIManager.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/data/GameDataManager.h"
#include "game/sound/GameSoundManager.h"
#include "game/stage/MapUnit.h"
#include "game/ui/menus/CharacterPanel.h"
#include "game/ui/menus/GoodsShopFrame.h"
#include "game/ui/menus/StageInfoFrame.h"
#include "game/ui/menus/SupplyPanel.h"

namespace {

bool ActiveInHierarchy(const engine::GameObject* go) {
    return go && go->ActiveInHierarchy();
}

void PlayClick() {
    if (GameSoundManager::IsValid()) GameSoundManager::Instance()->PlaySound(SoundType::Click, 0.0f);
}

} // namespace

engine::GameObject* GameUIManager::GoShopUI() const {
    return GoodsInfo ? &GoodsInfo->GetGameObject() : nullptr;
}

engine::GameObject* GameUIManager::GoSupplyUI() const {
    return PnSupply ? &PnSupply->GetGameObject() : nullptr;
}

engine::GameObject* GameUIManager::GoCharacterUI() const {
    return PnCharacter ? &PnCharacter->GetGameObject() : nullptr;
}

void GameUIManager::OnClickSelectCharacter() {
    PlayClick();
    if (engine::GameObject* panel = GoCharacterUI()) panel->SetActive(true);
}

void GameUIManager::OnClickGoodShopControl(bool show) {
    PlayClick();
    if (engine::GameObject* shop = GoShopUI()) shop->SetActive(show);
}

// No fly-in icons yet: the flight is over at once, so its callers go on.
void GameUIManager::OnGoldRewardEventStart(engine::Vector3 /*from*/, std::function<void()> onEnd) {
    if (onEnd) onEnd();
}

void GameUIManager::OnDiamondRewardEventStart(engine::Vector3 /*from*/, std::function<void()> onEnd) {
    if (onEnd) onEnd();
}

bool GameUIManager::IsEnablePopup() const {
    for (const auto* popup : {&GoSettingUI, &GoExitAlertUI})
        if (const engine::GameObject* go = popup->Get(); go && go->ActiveSelf()) return true;
    for (const engine::GameObject* go : {GoCharacterUI(), GoSupplyUI(), GoShopUI()})
        if (go && go->ActiveSelf()) return true;
    return false;
}

// The shown menus follow the new balance.
void GameUIManager::OnChangeGold() {
    if (ActiveInHierarchy(GoShopUI())) GoodsInfo->Init();
    if (ActiveInHierarchy(GoSupplyUI())) PnSupply->OnChangeGoodsValue();
    if (ActiveInHierarchy(GoCharacterUI())) PnCharacter->OnChangeGoods();
}

void GameUIManager::OnChangeDiamond() {
    OnChangeGold();
}

// The alert icons come with the HUD's enemy alerts; until then there are none to hide.
void GameUIManager::DisableUnusedEnemyEmotionImg() {}

void GameUIManager::DisposePooledEnemyEmotionImg() {}

void GameUIManager::SetIndicator(bool on) {
    if (engine::GameObject* indicator = GoIndicator.Get()) indicator->SetActive(on);
}

void GameUIManager::RunKillAlert() {}

void GameUIManager::OnSubStageStart() {
    ShownResult.reset();
    if (engine::GameObject* inGame = GoInGameUI.Get()) inGame->SetActive(true);
    if (engine::GameObject* loading = GoLoadingUI.Get()) loading->SetActive(false);
    OpenSubStageMenus();
}

// A stage's first sub-stage opens the weapon choice (while the agent carries the katana) and the
// character panel; a supply stop opens its offers.
void GameUIManager::OpenSubStageMenus() {
    GameDataManager* data = GameDataManager::Instance();
    if (!data) return;
    if (data->CurrSubStage() == 1) {
        if (data->CurrWeapon() == WeaponType::Katana && PnSupply) PnSupply->InitWeaponSelect();
        if (engine::GameObject* panel = GoCharacterUI()) panel->SetActive(true);
        data->SetRevivePrice(data->ReviveDefaultPrice());
        return;
    }
    if (engine::GameObject* panel = GoCharacterUI()) panel->SetActive(false);
    if (data->IsSupplyCurrSubStage() && PnSupply) PnSupply->InitSupply();
}

// The start door's other displays (sub-stage info, enemy counter, boss gauge, status bar) come with
// the HUD. The stage map drops in on an ordinary floor.
void GameUIManager::OnOpenStartDoor() {
    StageInfoFrame* map = InGameStageInfo.Get();
    if (!map) return;
    const GameDataManager* data = GameDataManager::Instance();
    const MapUnit* floor = MapUnit::Instance();
    const bool hidden = (data && data->IsSupplyCurrSubStage()) || (floor && floor->CurrBoss);
    map->GetGameObject().SetActive(!hidden);
    if (!hidden) map->Init(true);
}

void GameUIManager::OnResultGame(bool success) {
    if (!success)
        if (GameDataManager* data = GameDataManager::Instance())
            LostRunSnapshot = RunSnapshot{data->CurrSubStage(), data->CurrWeapon(), data->CurrBuffStr()};
    ShownResult = success;
    for (engine::GameObject* panel : {GoCharacterUI(), GoSupplyUI()})
        if (panel) panel->SetActive(false);
    if (!success)
        if (StageInfoFrame* map = ResultStageInfo.Get()) map->Init(false);
}

void GameUIManager::RunFadeCam(bool fadeOut, std::function<void()> onComplete) {
    constexpr const char* FadeId = "TweenCamFade";
    constexpr float FadeDuration = 0.4f;
    constexpr float FadeInDelay = 0.5f;
    IsFadedOut = fadeOut;
    engine::Camera* filter = FilterBrightness.Get();
    if (!filter) {
        if (onComplete) onComplete();
        return;
    }
    engine::Tween::Kill(FadeId);
    filter->SetBrightness(fadeOut ? 1.0f : 0.0f);
    engine::Tween::To(
        *filter, [filter] { return filter->Brightness(); }, [filter](float b) { filter->SetBrightness(b); },
        fadeOut ? 0.0f : 1.0f, FadeDuration)
        .SetEase(engine::Ease::Linear)
        .SetDelay(fadeOut ? 0.0f : FadeInDelay)
        .SetId(FadeId)
        .OnComplete([done = std::move(onComplete)] {
            if (done) done();
        });
}
