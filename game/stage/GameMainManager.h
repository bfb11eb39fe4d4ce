// Conducts a run: starts the application's first sub-stage and every later one (a floor or a supply
// stop), opens play at the start door (with the camera's boss intro on boss floors), takes the one
// result of each sub-stage, advances the stage and sub-stage, decides when an interstitial is asked
// for between sub-stages, and offers slow motion and vibration. Its two flags tell every unit whether
// play runs.
#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "game/core/MonoSingletonDontDestory.h"
#include "game/data/SubStageCode.h"

#include <cstdint>
#include <functional>
#include <span>

class GameCameraManager;

class GameMainManager : public MonoSingletonDontDestory<GameMainManager> {
public:
    static constexpr float SlowDownTimeScale = 0.35f;
    static constexpr float SlowDownDuration = 0.2f;
    static constexpr float ResultDelay = 1.5f;
    static constexpr float FloorMusicDelay = 1.0f;
    static constexpr float BossIntroReturnDelay = 4.5f;

    // A sub-stage is set up and has no result yet (false during the boss intro).
    bool IsGamePlaying = false;
    // The start door is open: enemies, the boss and the agent act.
    bool IsReadyPlaying = false;

    // The main camera's controller, found when the manager is created (the camera comes first in the
    // scene); may be none.
    GameCameraManager* CamMng() const { return camMng_.Get(); }

    void Awake() override;
    // The application's start sequence, once every object of the first scene exists.
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    // Sets up the saved sub-stage: a supply stop at once, a floor through its step-wise build.
    void OnSubStageStart();
    // The sub-stage is set up: the HUD and camera follow, and the agent may walk to the start button.
    void BeginSubStagePlay(const SubStageCode& code);
    // The green start button: play opens, after the camera's boss intro on a boss floor. Only while a
    // floor is set up and not yet playing.
    void OnOpenStartDoor();
    void OnBossIntroEnd();
    // Only the first result of a sub-stage counts.
    void OnResultGame(bool success);
    engine::Routine CoResultSuccess();

    // A short slow motion; a second one during the first extends it.
    void RunSlowDown();
    // Unless vibration is switched off.
    void RunVibration(int milliseconds);
    void RunVibration(std::span<const int64_t> pattern, int repeat);
    void StopVibration();

private:
    // Runs `followUp` once, after an interstitial when one is allowed and loaded, else at once.
    static void AfterInterstitial(std::function<void()> followUp);

    engine::Handle<GameCameraManager> camMng_;
    engine::RoutineHandle ResultRoutine;
};
