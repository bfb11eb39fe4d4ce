#include "game/ui/hud/GameUIManager.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/data/GameDataManager.h"

// The character panel, the supply panel and the goods shop join the test with the menus.
bool GameUIManager::IsEnablePopup() const {
    for (const auto* popup : {&GoSettingUI, &GoExitAlertUI})
        if (const engine::GameObject* go = popup->Get(); go && go->ActiveSelf()) return true;
    return false;
}

// The shop, supply and character screens that refresh on a currency change come with the menus.
void GameUIManager::OnChangeGold() {}

void GameUIManager::OnChangeDiamond() {}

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
}

// The start door's displays (sub-stage info, enemy counter, boss gauge, status bar) come with the HUD.
void GameUIManager::OnOpenStartDoor() {}

void GameUIManager::OnResultGame(bool success) {
    if (!success)
        if (GameDataManager* data = GameDataManager::Instance())
            LostRunSnapshot = RunSnapshot{data->CurrSubStage(), data->CurrWeapon(), data->CurrBuffStr()};
    ShownResult = success;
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
