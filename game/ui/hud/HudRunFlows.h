// The run as the HUD shows it: the ready state of a sub-stage, the switch to play at the start door,
// the result popup with its rank count, the reward, the paid revive and the give-up. It works on the
// screens of the HUD that owns it and reaches the floor and the game flow only through its floor.
#pragma once

#include "game/stage/IRunScreens.h"
#include "game/ui/hud/IRunFloor.h"
#include "game/ui/hud/SceneFieldCheck.h"

#include <memory>

class GameUIManager;

class HudRunFlows : public IRunScreens {
public:
    HudRunFlows(GameUIManager& hud, std::unique_ptr<IRunFloor> floor);

    IRunFloor& Floor() { return *floor_; }

    // Calls in from the game flow.
    void OnSubStageStart() override;
    void OnOpenStartDoor() override;
    void OnResultGame(bool success) override;
    void ShowLoadingScreen() override;
    void SetInGameShown(bool shown) override;
    void RunFadeCam(bool fadeOut, std::function<void()> onComplete) override;

    void OnResultRank();
    // The result popup's buttons.
    void OnClickNoThanks();
    void OnClickAdsReward();
    void OnClickRetry();
    void OnClickGiveUp();
    void OnCompleteReward(bool doubled);
    void ResultPurchaseRevive();

private:
    void OpenSubStageMenus();
    void ShowRunScreens(bool common, bool inGame);
    // The frames of play as the start door shows them; `fresh` counts and draws them anew (the door),
    // otherwise they come back as they stood (a revive).
    void ShowPlayFrames(bool fresh);
    int ResultRankValue() const;
    void OnRewardCollected();
    void OnFadeOutRestartSubStage();
    void OnReviveDone();

    GameUIManager& hud_;
    std::unique_ptr<IRunFloor> floor_;
    SceneFieldCheck fields_;
};
