/*
 * Runs the HUD's shared services: button handlers switch popups and settings, currency changes
 * refresh the menus on screen, and the floor borrows alert icons and reports its deaths. The
 * constructor registers the two lookups through which other code reaches the run flows and the
 * floor's side of the HUD. Start brings the setting icons in line with the stored data, and Update
 * drives the back key, the kill streak's clock and the indicator's spin. Run events and result
 * buttons pass straight on to flows_, reward effects to flyIn_.
 */
#include "game/ui/hud/GameUIManager.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "game/core/CommonUtil.h"
#include "game/data/GameDataManager.h"
#include "game/sound/GameSoundManager.h"
#include "game/ui/hud/EnemyCountFrame.h"
#include "game/stage/ResourceManager.h"
#include "game/ui/hud/GameRunFloor.h"
#include "game/ui/hud/HudShow.h"
#include "game/ui/menus/CharacterPanel.h"
#include "game/ui/menus/GoodsShopFrame.h"
#include "game/ui/menus/SupplyPanel.h"

#include <algorithm>
#include <memory>

using hud::IsShown;
using hud::ObjectOf;
using hud::SetShown;

namespace {

constexpr const char* CamFadeId = "TweenCamFade";
constexpr float CamFadeDuration = 0.4f;
constexpr float CamFadeDelay = 0.5f;
constexpr float IndicatorTurnPerSecond = -200.0f;
constexpr int VibrateOnMilliseconds = 300;

// Counts the parents too: a menu left active under a hidden root is not on screen and gets no
// refresh.
bool IsShownInHierarchy(const engine::GameObject* object) {
    return object && object->ActiveInHierarchy();
}

GameDataManager* Data() {
    return GameDataManager::Instance();
}

bool Contains(const std::vector<engine::Handle<engine::GameObject>>& list, const engine::GameObject* go) {
    return std::any_of(list.begin(), list.end(), [go](const auto& h) { return h.Is(go); });
}

} // namespace

// flyIn_ and flows_ receive this manager while it is still being built. They are declared last in
// the class, so the members before them already exist at that point; keep them there.
GameUIManager::GameUIManager()
    : ColorSubStageBefore(CommonUtil::ColorFrom255(60, 156, 234, 255)),
      ColorSubStageCurrent(CommonUtil::ColorFrom255(255, 211, 19, 255)),
      ColorSubStageNext(CommonUtil::ColorFrom255(255, 255, 255, 255)),
      ColorSupplyText(CommonUtil::ColorFrom255(86, 80, 80, 255)),
      ColorSupplyGrade1(CommonUtil::ColorFrom255(0, 156, 41, 255)),
      ColorSupplyGrade2(CommonUtil::ColorFrom255(2, 151, 254, 255)),
      ColorSupplyGrade3(CommonUtil::ColorFrom255(170, 79, 242, 255)),
      ColorSupplyGrade4(CommonUtil::ColorFrom255(255, 156, 0, 255)),
      ColorGoldDecoGlow(CommonUtil::ColorFrom255(126, 255, 0, 255)),
      ColorDiamondDecoGlow(CommonUtil::ColorFrom255(185, 54, 245, 255)),
      ColorAdsDecoGlow(CommonUtil::ColorFrom255(36, 102, 229, 255)), flyIn_(*this),
      flows_(*this, std::make_unique<GameRunFloor>()) {
    // Both lookups test IsValid on every call, so callers get null instead of a stale pointer when
    // there is no manager. flows_ and the IFloorHud base are private, so these conversions have to
    // be made inside the class.
    IRunScreens::SetLookup([]() -> IRunScreens* { return IsValid() ? &Instance()->flows_ : nullptr; });
    IFloorHud::SetLookup([]() -> IFloorHud* { return IsValid() ? Instance() : nullptr; });
}

// The counter and the kill streak do not depend on each other: a scene without the counter still
// gets its kill alerts.
void GameUIManager::OnFloorEnemyDied() {
    if (EnemyCountFrame* counter = EnemyCntInfo.Get()) counter->OnDieEnemy();
    RunKillAlert();
}

void GameUIManager::ReleaseEnemyIcons() {
    DisableUnusedEnemyEmotionImg();
    DisposePooledEnemyEmotionImg();
}

engine::GameObject* GameUIManager::GoShopUI() const {
    return ObjectOf(GoodsInfo);
}

engine::GameObject* GameUIManager::GoSupplyUI() const {
    return ObjectOf(PnSupply);
}

engine::GameObject* GameUIManager::GoCharacterUI() const {
    return ObjectOf(PnCharacter);
}

void GameUIManager::Start() {
    if (GameDataManager* data = Data()) {
        data->SetGold(data->Gold(), 0, 0, {}, {}, false);
        data->SetDiamond(data->Diamond(), 0, 0, {}, {}, false);
    }
    RunErrorAlert({});
    RefreshSettingIcons();
}

void GameUIManager::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnClickBack();
    // Scaled time, so a pause that stops game time also holds the streak's cool time. The
    // indicator below turns on unscaled time and keeps spinning through it.
    KillAlertTimer += engine::Time::DeltaTime();
    if (IsShown(GoIndicator))
        if (engine::Transform* spin = TransIndicator.Get())
            spin->Rotate({0.0f, 0.0f, IndicatorTurnPerSecond * engine::Time::UnscaledDeltaTime()});
}

void GameUIManager::PlayClick() const {
    if (GameSoundManager::IsValid()) GameSoundManager::Instance()->PlaySound(SoundType::Click, 0);
}

// ---- Popups and the back key ----

void GameUIManager::OnClickSetting() {
    PlayClick();
    SetShown(GoSettingUI, true);
}

void GameUIManager::OnClickCloseSetting() {
    PlayClick();
    SetShown(GoSettingUI, false);
}

void GameUIManager::OnClickExitAlertYes() {
    PlayClick();
    SetShown(GoExitAlertUI, false);
    engine::Application::Quit();
}

void GameUIManager::OnClickExitAlertNo() {
    PlayClick();
    SetShown(GoExitAlertUI, false);
}

void GameUIManager::OnClickSelectCharacter() {
    PlayClick();
    if (engine::GameObject* panel = GoCharacterUI()) panel->SetActive(true);
}

void GameUIManager::OnClickGoodShopControl(bool show) {
    PlayClick();
    if (engine::GameObject* shop = GoShopUI()) shop->SetActive(show);
}

void GameUIManager::OnClickMuteToggleBGM() {
    PlayClick();
    if (GameDataManager* data = Data()) data->SetIsBgmMute(!data->IsBgmMute());
    RefreshSettingIcons();
}

void GameUIManager::OnClickMuteToggleSFX() {
    PlayClick();
    if (GameDataManager* data = Data()) data->SetIsSfxMute(!data->IsSfxMute());
    RefreshSettingIcons();
}

void GameUIManager::OnClickMuteToggleVibrate() {
    PlayClick();
    if (GameDataManager* data = Data()) {
        data->SetIsVibrateOff(!data->IsVibrateOff());
        // Reads the flag again after the flip, so the phone buzzes just when vibration has been
        // turned on, as a sample of the setting.
        if (!data->IsVibrateOff()) flows_.Floor().RunVibration(VibrateOnMilliseconds);
    }
    RefreshSettingIcons();
}

// One press closes one popup, the exit alert first. With the alert over the settings, the first
// press closes the alert and the second the settings.
void GameUIManager::OnClickBack() {
    if (IsShown(GoExitAlertUI)) {
        OnClickExitAlertNo();
    } else if (IsShown(GoSettingUI)) {
        OnClickCloseSetting();
    } else if (engine::GameObject* panel = GoCharacterUI(); panel && panel->ActiveSelf()) {
        PlayClick();
        panel->SetActive(false);
    } else {
        PlayClick();
        SetShown(GoExitAlertUI, true);
    }
}

// Tests each popup's own flag, not its parents', so one left active under a hidden root still
// counts as open.
bool GameUIManager::IsEnablePopup() const {
    for (const engine::GameObject* popup :
         {GoSettingUI.Get(), GoExitAlertUI.Get(), GoCharacterUI(), GoSupplyUI(), GoShopUI()})
        if (popup && popup->ActiveSelf()) return true;
    return false;
}

void GameUIManager::RefreshSettingIcons() {
    const GameDataManager* data = Data();
    const ResourceManager* resources = ResourceManager::Instance();
    // Without either singleton the icons keep the sprites they have.
    if (!data || !resources) return;
    const ResourceUITexBundle& icons = resources->ResUITexBundle;
    // The stored flags are negatives (muted, off) and are inverted here, so each getter receives
    // true for a setting that is on.
    if (engine::Image* img = ImgBgmIcon.Get()) img->SetSprite(icons.GetBgmIcon(!data->IsBgmMute()));
    if (engine::Image* img = ImgSfxIcon.Get()) img->SetSprite(icons.GetSfxIcon(!data->IsSfxMute()));
    if (engine::Image* img = ImgVibrateIcon.Get()) img->SetSprite(icons.GetVibrateIcon(!data->IsVibrateOff()));
}

// ---- Services ----

void GameUIManager::OnChangeGold() {
    OnChangeGoods();
}

void GameUIManager::OnChangeDiamond() {
    OnChangeGoods();
}

// Gold and diamonds share this refresh. The badge is touched only while the ready buttons are on
// screen, and goes off when there is no data to ask.
void GameUIManager::OnChangeGoods() {
    if (IsShownInHierarchy(GoShopUI())) GoodsInfo->Init();
    if (IsShownInHierarchy(GoSupplyUI())) PnSupply->OnChangeGoodsValue();
    if (IsShownInHierarchy(GoCharacterUI())) PnCharacter->OnChangeGoods();
    if (IsShownInHierarchy(GoInGameUI.Get()) && IsShownInHierarchy(GoReadyStateBtns.Get()))
        if (engine::GameObject* badge = GoShopNotification.Get()) {
            const GameDataManager* data = Data();
            badge->SetActive(data && data->GetPurchaseAbleAllyChar());
        }
}

void GameUIManager::RunErrorAlert(const std::string& text) {
    if (engine::Text* line = TxtErrAlert.Get()) line->SetText(text);
    if (VelmoraTweenColor* fade = DctFadeErrAlert.Get()) fade->RunTween();
}

void GameUIManager::SetIndicator(bool on) {
    SetShown(GoIndicator, on);
}

void GameUIManager::RunFadeCam(bool fadeOut, std::function<void()> onComplete) {
    // Set when the fade is asked for, not when it ends, so the flag gives the latest direction
    // even while the picture is still changing or when there is no filter.
    IsFadedOut = fadeOut;
    engine::Camera* filter = FilterBrightness.Get();
    // The flows that wait on the fade go on from its callback, so a scene without the filter still
    // gets it; a fade it replaces is dropped as a newer fade would drop it.
    engine::Tween::Kill(CamFadeId);
    if (!filter) {
        fields_.Report(*this, "GameUIManager.FilterBrightness");
        if (onComplete) onComplete();
        return;
    }
    // The start value is forced before the tween is made. A fade in waits 0.5 s, and this keeps
    // the picture black through that wait; its callback comes after 0.9 s in all. A fade out begun
    // at brightness 0.3 jumps to 1 first.
    filter->SetBrightness(fadeOut ? 1.0f : 0.0f);
    // Unscaled: a fade started under a pausing popup still ends.
    engine::Tween::To(
        *filter, [filter] { return filter->Brightness(); }, [filter](float b) { filter->SetBrightness(b); },
        fadeOut ? 0.0f : 1.0f, CamFadeDuration)
        .SetEase(engine::Ease::Linear)
        .SetDelay(fadeOut ? 0.0f : CamFadeDelay)
        .SetId(CamFadeId)
        .SetUpdate(true)
        .OnComplete([done = std::move(onComplete)] {
            if (done) done();
        });
}

// ---- Reward fly-in ----

void GameUIManager::OnGoldRewardEventStart(engine::Vector3 worldPosition, std::function<void()> onEnd) {
    flyIn_.Start(false, worldPosition, std::move(onEnd));
}

void GameUIManager::OnDiamondRewardEventStart(engine::Vector3 worldPosition, std::function<void()> onEnd) {
    flyIn_.Start(true, worldPosition, std::move(onEnd));
}

void GameUIManager::InitGoodsEffect() {
    flyIn_.Reset();
}

// ---- Kill alert ----

void GameUIManager::RunKillAlert() {
    engine::Text* text = TxtKillAlert.Get();
    engine::GameObject* banner = GoKillAlert.Get();
    // Returns before the streak and its timer are touched, so without a banner no streak builds
    // up.
    if (!text || !banner) return;
    const GameDataManager* data = Data();
    const float coolTime = data ? data->KillAlertCooltime() : 2.5f;
    // The timer still holds the time since the last kill, so it is compared before the reset
    // below. With a cool time of 2.5 s, a kill after 2 s takes a streak of 1 to 2, and one after 3
    // s starts again at 1.
    KillStreak = KillAlertTimer > coolTime ? 1.0f : KillStreak + 1.0f;
    KillAlertTimer = 0.0f;
    // Off before it is shown again, so each alert is a fresh activation; a kill that starts a new
    // streak also clears the old banner.
    banner->SetActive(false);

    struct Alert {
        const char* Text;
        SoundType Voice;
    };
    static constexpr Alert Alerts[] = {{"DOUBLE KILL!", SoundType::KillAlertDouble},
                                       {"TRIPLE KILL!", SoundType::KillAlertTriple},
                                       {"QUAD KILL!", SoundType::KillAlertQuad},
                                       {"MEGA KILL!!", SoundType::KillAlertMega},
                                       {"ULTRA KILL!!!", SoundType::KillAlertUltra}};
    // Also guards the index below: for a streak of 1, the unsigned subtraction of 2 would wrap to
    // a huge number and the cap would pick the last alert.
    if (KillStreak < 2.0f) return;
    // A streak of 2 gives index 0, the double kill, and 6 gives 4, the last entry. A streak of 9
    // gives 7, which is capped to 4, so longer streaks repeat the last alert.
    const Alert& alert = Alerts[std::min<size_t>(static_cast<size_t>(KillStreak) - 2, std::size(Alerts) - 1)];
    text->SetText(alert.Text);
    if (GameSoundManager::IsValid()) GameSoundManager::Instance()->PlayKillAlertVoice(alert.Voice);
    banner->SetActive(true);
}

// ---- Alert icons ----

engine::GameObject* GameUIManager::GetPooledExclamationImg() {
    return GetPooledImg(PooledExclamationList, UsedExclamationList, ExclamationIconTemplate, "exclamation");
}

engine::GameObject* GameUIManager::GetPooledQuestionImg() {
    return GetPooledImg(PooledQuestionList, UsedQuestionList, QuestionIconTemplate, "question");
}

// Hands out the first living icon not in use, else makes a copy. Icons are not given back one by
// one: DisposePooledEnemyEmotionImg frees them together. The result can be null, which callers
// have to expect.
engine::GameObject* GameUIManager::GetPooledImg(std::vector<GoRef>& pool, std::vector<GoRef>& used,
                                                const ObjectTemplate& copyTemplate, const char* kind) {
    if (ResourceManager::IsMapEditorScene()) return nullptr;
    // Entries whose object has been destroyed would otherwise stay in the used list until the next
    // full release.
    std::erase_if(used, [](const GoRef& h) { return !h.IsAlive(); });
    for (const GoRef& entry : pool)
        if (engine::GameObject* icon = entry.Get(); icon && !Contains(used, icon)) {
            used.push_back(entry);
            return icon;
        }
    // The model is the first entry still alive, not necessarily entry 0. It supplies the parent
    // and the active state; the copy itself comes from the template.
    engine::GameObject* first = nullptr;
    for (const GoRef& entry : pool)
        if ((first = entry.Get())) break;
    if (!first || !copyTemplate.IsSet()) {
        engine::Log::Error("The {} alert icon pool has no icon to copy; the enemy gets none", kind);
        return nullptr;
    }
    engine::GameObject* copy = copyTemplate.Instantiate(first->GetTransform().Parent());
    if (!copy) {
        engine::Log::Error("The {} alert icon template made nothing; the enemy gets none", kind);
        return nullptr;
    }
    copy->GetTransform().SetLocalScale(engine::Vector3::One());
    copy->SetActive(first->ActiveSelf());
    // Goes into both lists: the pool so that it can be reused later, the used list so that the
    // next request does not get the same icon. With two icons, both in use, a third request leaves
    // three in each list.
    pool.emplace_back(copy);
    used.emplace_back(copy);
    return copy;
}

void GameUIManager::DisableUnusedEnemyEmotionImg() {
    if (ResourceManager::IsMapEditorScene()) return;
    for (const auto* lists : {&PooledExclamationList, &PooledQuestionList}) {
        // The address tells which pool this is, so that each is checked against its own used list.
        const std::vector<GoRef>& used = lists == &PooledExclamationList ? UsedExclamationList : UsedQuestionList;
        for (const GoRef& entry : *lists)
            if (engine::GameObject* icon = entry.Get(); icon && !Contains(used, icon)) icon->SetActive(false);
    }
}

// Nothing is destroyed: the pools keep their copies for later requests. Whoever still holds an
// icon must let go of it, since the next request may hand it to another enemy.
void GameUIManager::DisposePooledEnemyEmotionImg() {
    if (ResourceManager::IsMapEditorScene()) return;
    for (const auto* lists : {&PooledExclamationList, &PooledQuestionList})
        for (const GoRef& entry : *lists) SetShown(entry, false);
    UsedExclamationList.clear();
    UsedQuestionList.clear();
}

// ---- Run flows ----

GameUIManager::RunSnapshot::RunSnapshot(int subStage, WeaponType weapon, std::string buffStr)
    : SubStage(subStage), Weapon(weapon), BuffStr(std::move(buffStr)) {}

void GameUIManager::OnSubStageStart() {
    flows_.OnSubStageStart();
}

void GameUIManager::OnOpenStartDoor() {
    flows_.OnOpenStartDoor();
}

void GameUIManager::OnResultGame(bool success) {
    flows_.OnResultGame(success);
}

void GameUIManager::OnResultRank() {
    flows_.OnResultRank();
}

// The result buttons play no click here, unlike the popup handlers above; a sound for them has to
// come from flows_.
void GameUIManager::OnClickNoThanks() {
    flows_.OnClickNoThanks();
}

void GameUIManager::OnClickAdsReward() {
    flows_.OnClickAdsReward();
}

void GameUIManager::OnClickRetry() {
    flows_.OnClickRetry();
}

void GameUIManager::OnClickGiveUp() {
    flows_.OnClickGiveUp();
}

void GameUIManager::OnCompleteReward(bool doubled) {
    flows_.OnCompleteReward(doubled);
}

void GameUIManager::ResultPurchaseRevive() {
    flows_.ResultPurchaseRevive();
}
