/*
 * Drives the run from one sub-stage to the next. OnSubStageStart builds a supply room or a floor
 * and leads to BeginSubStagePlay; OnOpenStartDoor starts the fight, through the boss intro if
 * there is a boss; OnResultGame ends it, and after a win CoResultSuccess advances the game data
 * and either shows the stage result or calls OnSubStageStart again. IsGamePlaying and
 * IsReadyPlaying carry the state: true and false behind the closed start door, both true in play,
 * both false during the intro and after a result.
 */
#include "game/stage/GameMainManager.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "game/data/GameDataManager.h"
#include "game/enemies/BossUnit.h"
#include "game/services/GameAdsHelper.h"
#include "game/services/Vibration.h"
#include "game/sound/GameSoundManager.h"
#include "game/stage/FloorConfig.h"
#include "game/stage/GameCameraManager.h"
#include "game/stage/IRunScreens.h"
#include "game/stage/MapUnit.h"

#include <functional>
#include <utility>

namespace {

// Ties the tween of RunSlowDown to the Kill that clears an earlier one.
constexpr const char* SlowDownId = "SlowDown";
// The screen follows the system's own sleep setting.
constexpr int SystemSleepTimeout = -2;

GameSoundManager* Sound() {
    return GameSoundManager::Instance();
}

// The scene's HUD; the game flow never makes an empty one.
IRunScreens* Hud() {
    return IRunScreens::Current();
}

// Without a HUD there is no fade and the callback runs at once.
void FadeCam(bool fadeOut, std::function<void()> onComplete) {
    if (IRunScreens* hud = Hud())
        hud->RunFadeCam(fadeOut, std::move(onComplete));
    else if (onComplete)
        onComplete();
}

} // namespace

void GameMainManager::Awake() {
    MonoSingletonDontDestory<GameMainManager>::Awake();
    if (engine::Camera* main = engine::Camera::Main()) camMng_ = main->GetComponent<GameCameraManager>();
}

void GameMainManager::Start() {
    if (GameDataManager* data = GameDataManager::Instance()) data->UpdateRewardCheckAndPlay();
    engine::Input::SetMultiTouchEnabled(false);
    engine::Application::Info().SleepTimeout = SystemSleepTimeout;
    if (GameAdsHelper* ads = GameAdsHelper::Instance()) ads->Init();
    if (GameSoundManager* sound = Sound()) sound->PlayBgm(SoundType::BgmIdle, 0.0f);
    // Nothing waits for this fade: the first sub-stage starts in the same call.
    FadeCam(false, {});
    OnSubStageStart();
}

void GameMainManager::OnApplicationPause(bool paused) {
    if (paused) StopVibration();
}

void GameMainManager::OnApplicationFocus(bool focused) {
    if (!focused) StopVibration();
}

void GameMainManager::OnApplicationQuit() {
    MonoSingletonDontDestory<GameMainManager>::OnApplicationQuit();
    StopVibration();
}

// Sub-stages ----------------------------------------------------------------------------------------------

void GameMainManager::OnSubStageStart() {
    // Comes before the early returns, so a buzzer left from the last floor stops even if this
    // sub-stage cannot start.
    if (GameSoundManager* sound = Sound()) sound->StopSound(SoundType::BuzzerLoop);
    GameDataManager* data = GameDataManager::Instance();
    MapUnit* map = MapUnit::Instance();
    if (!data || !map) {
        engine::Log::Error("A sub-stage needs the game data and the floor; {} missing",
                           data ? "the floor" : "the game data");
        return;
    }
    const SubStageCode code = data->GetCurrSubStageData();
    if (code.IsSupply()) {
        // A supply room needs no callback, so play begins in this same call and no loading screen
        // is shown.
        map->InitSupply(code.GetSupply());
        if (GameSoundManager* sound = Sound()) sound->PlayBgm(SoundType::BgmSupply, FloorMusicDelay);
        BeginSubStagePlay(code);
        return;
    }

    if (IRunScreens* hud = Hud()) hud->ShowLoadingScreen();
    const FloorConfig* floor = code.GetFloorConfig();
    // A floor that did not load is built empty and counts as won, so the run goes on to the next one.
    const bool missing = floor == nullptr;
    if (missing)
        engine::Log::Error("Floor layout of sub-stage {} is not loaded; it is skipped",
                           code.Code.value_or(""));
    // The callback holds a Handle because the manager may be gone when the build ends. It has its
    // own copy of code, since the local one does not outlive this call.
    map->AsyncInit(missing ? nullptr : &floor->ConfigData, data->GetStageData(data->CurrStage()),
                   [self = engine::Handle<GameMainManager>(this), code, missing] {
                       GameMainManager* main = self.Get();
                       if (!main) return;
                       MapUnit* built = MapUnit::Instance();
                       // Known only once the floor is built, which is why the music is chosen in
                       // the callback.
                       const bool boss = built && built->CurrBoss;
                       if (GameSoundManager* sound = Sound())
                           sound->PlayBgm(boss ? SoundType::Bgmboss : SoundType::BgmBattle, FloorMusicDelay);
                       // Must come before the OnResultGame call below, which does nothing unless
                       // IsGamePlaying is set; the other way round a skipped floor would never
                       // advance.
                       main->BeginSubStagePlay(code);
                       if (missing) main->OnResultGame(true);
                   });
}

void GameMainManager::BeginSubStagePlay(const SubStageCode& code) {
    if (IRunScreens* hud = Hud()) hud->OnSubStageStart();
    if (GameCameraManager* cam = CamMng()) {
        MapUnit* map = MapUnit::Instance();
        // A supply room, or a floor without a player, gets the fixed camera; otherwise the camera
        // eases to the overview above the player.
        if (code.IsSupply() || !map || !map->CurrPlayer)
            cam->InitCamera();
        else
            cam->InitCamera(false);
    }
    IsGamePlaying = true;
    IsReadyPlaying = false;
}

void GameMainManager::OnOpenStartDoor() {
    // Ignores a second opening, and one that arrives during the intro or after a result.
    if (!IsGamePlaying || IsReadyPlaying) return;
    IRunScreens* hud = Hud();
    if (hud) hud->OnOpenStartDoor();
    MapUnit* map = MapUnit::Instance();
    GameCameraManager* cam = CamMng();
    // The camera is part of the condition because its flight back is what calls OnBossIntroEnd.
    // Without one the intro would never end, so play starts directly below instead.
    if (map && map->CurrBoss && cam) {
        if (GameSoundManager* sound = Sound()) sound->PlaySound(SoundType::BossIntro, 0.0f);
        // With the flag down, OnResultGame ignores results reported while the camera is away.
        IsGamePlaying = false;
        IsReadyPlaying = false;
        if (hud) hud->SetInGameShown(false);
        cam->InitBossCam(
            true,
            [] {
                MapUnit* floor = MapUnit::Instance();
                if (BossUnit* boss = floor ? floor->CurrBoss.Get() : nullptr) boss->PlayRoar();
            },
            0.0f);
        // Both flights are requested now, so BossIntroReturnDelay counts from this call and not
        // from the end of the flight out. It has to cover that flight and the time meant for the
        // roar.
        cam->InitBossCam(
            false,
            [self = engine::Handle<GameMainManager>(this)] {
                if (GameMainManager* main = self.Get()) main->OnBossIntroEnd();
            },
            BossIntroReturnDelay);
        return;
    }
    IsGamePlaying = true;
    IsReadyPlaying = true;
    if (cam) cam->InitCamera(true);
}

void GameMainManager::OnBossIntroEnd() {
    IsGamePlaying = true;
    IsReadyPlaying = true;
    if (IRunScreens* hud = Hud()) hud->SetInGameShown(true);
    MapUnit* map = MapUnit::Instance();
    if (BossUnit* boss = map ? map->CurrBoss.Get() : nullptr) boss->LookAround(false);
}

// Results ---------------------------------------------------------------------------------------------

void GameMainManager::OnResultGame(bool success) {
    if (GameSoundManager* sound = Sound()) sound->StopSound(SoundType::BuzzerLoop);
    // The first result wins: a defeat reported after a victory in the same sub-stage changes
    // nothing. The buzzer above is stopped either way.
    if (!IsGamePlaying) return;
    IsGamePlaying = false;
    IsReadyPlaying = false;
    if (!success) {
        // A defeat is shown at once, while a victory first waits ResultDelay in the routine.
        if (IRunScreens* hud = Hud()) hud->OnResultGame(false);
        if (GameDataManager* data = GameDataManager::Instance()) data->OnClearStage();
        return;
    }
    // A routine still pending is dropped and the wait starts over.
    StopRoutine(ResultRoutine);
    ResultRoutine = StartRoutine(CoResultSuccess());
}

engine::Routine GameMainManager::CoResultSuccess() {
    co_await engine::WaitSeconds(ResultDelay);
    // Read after the wait, when OnResultGame has surely stored the handle of this routine.
    const uint64_t routineId = ResultRoutine.Id();
    GameDataManager* data = GameDataManager::Instance();
    if (!data) {
        engine::Log::Error("A won sub-stage without game data cannot advance");
        ResultRoutine.Reset();
        co_return;
    }
    // Asked before the advance below, since afterwards the current sub-stage is the next one.
    const bool wonSupply = data->IsSupplyCurrSubStage();
    MapUnit* map = MapUnit::Instance();
    // Saves the health before the next floor is built. Without a player the stored value is left
    // as it was.
    if (const PlayerUnit* player = map ? map->CurrPlayer.Get() : nullptr) data->SetLastHp(player->CurrHp);

    if (data->IsLastSubStage(data->CurrStage(), data->CurrSubStage())) {
        data->SetCurrStage(data->CurrStage() + 1);
        data->OnClearStage();
        auto showResult = [] {
            if (IRunScreens* hud = Hud()) hud->OnResultGame(true);
        };
        // The stage is read after the advance: winning stage 1 makes it 2 and shows no ad, while
        // winning stage 2 makes it 3 and can show one.
        if (wonSupply || data->CurrStage() < 3 || data->RemoveAD())
            showResult();
        else
            AfterInterstitial(showResult);
    } else {
        data->SetCurrSubStage(data->CurrSubStage() + 1);
        // The stage has not changed on this path, so the sub-stages of stage 1 are free of ads and
        // those of stage 2 can have them.
        const bool noAd = wonSupply || data->CurrStage() < 2 || data->RemoveAD();
        // The interstitial shows on the black screen while the next floor is built.
        FadeCam(true, [self = engine::Handle<GameMainManager>(this), noAd] {
            // If the manager is gone no floor is built, but the fade in below still runs, so the
            // screen does not stay black.
            if (GameMainManager* main = self.Get()) main->OnSubStageStart();
            auto fadeIn = [] { FadeCam(false, {}); };
            if (noAd)
                fadeIn();
            else
                AfterInterstitial(fadeIn);
        });
    }
    // Without a HUD the fade callback runs inside this routine, and the new sub-stage may already
    // have stored a newer routine. Comparing ids keeps that handle from being cleared.
    if (ResultRoutine.Id() == routineId) ResultRoutine.Reset();
}

void GameMainManager::AfterInterstitial(std::function<void()> followUp) {
    GameAdsHelper* ads = GameAdsHelper::Instance();
    if (!ads) {
        followUp();
        return;
    }
    // Both outcomes lead to the same follow-up, so the run goes on whichever one is reported.
    ads->OnInterstitialAd({{true, followUp}, {false, followUp}});
}

// Effects ---------------------------------------------------------------------------------------------

void GameMainManager::RunSlowDown() {
    // An earlier slow-down must go first, or its OnComplete would set the scale back to 1 in the
    // middle of the new one.
    engine::Tween::Kill(SlowDownId);
    engine::Time::SetTimeScale(SlowDownTimeScale);
    // The scale already equals the tween's goal, so the tween only holds it for SlowDownDuration.
    // Normal speed then returns in one step, not gradually.
    engine::Tween::To(
        *this, [] { return engine::Time::TimeScale(); },
        [](float scale) { engine::Time::SetTimeScale(scale); }, SlowDownTimeScale, SlowDownDuration)
        .SetId(SlowDownId)
        .OnComplete([] { engine::Time::SetTimeScale(1.0f); });
}

void GameMainManager::RunVibration(int milliseconds) {
    GameDataManager* data = GameDataManager::Instance();
    // Without game data there is no setting to read, and the vibration runs.
    if (data && data->IsVibrateOff()) return;
    Vibration::Vibrate(milliseconds);
}

void GameMainManager::RunVibration(std::span<const int64_t> pattern, int repeat) {
    GameDataManager* data = GameDataManager::Instance();
    if (data && data->IsVibrateOff()) return;
    Vibration::Vibrate(pattern, repeat);
}

void GameMainManager::StopVibration() {
    // Does not look at the setting, so a vibration begun before it was switched off can still be
    // stopped.
    Vibration::Cancel();
}
