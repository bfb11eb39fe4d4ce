#include "game/ui/hud/GameUIManager.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "game/core/CommonUtil.h"
#include "game/data/GameDataManager.h"
#include "game/sound/GameSoundManager.h"
#include "game/stage/GameMainManager.h"
#include "game/stage/MapUnit.h"
#include "game/stage/ResourceManager.h"
#include "game/ui/hud/BossHpFrame.h"
#include "game/ui/hud/CharStatBar.h"
#include "game/ui/hud/EnemyCountFrame.h"
#include "game/ui/menus/CharacterPanel.h"
#include "game/ui/menus/GoodsShopFrame.h"
#include "game/ui/menus/StageInfoFrame.h"
#include "game/ui/menus/SupplyPanel.h"

#include "game/services/GameAdsHelper.h"
#include "game/services/VelmoraRequestReviewController.h"
#include "game/player/PlayerUnit.h"
#include "game/core/GameConst.h"
#include "engine/render/ParticleSystem.h"
#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr const char* CamFadeId = "TweenCamFade";
constexpr float CamFadeDuration = 0.4f;
constexpr float CamFadeDelay = 0.5f;
constexpr float IndicatorTurnPerSecond = -200.0f;
constexpr int VibrateOnMilliseconds = 300;

bool IsShown(const engine::Handle<engine::GameObject>& go) {
    const engine::GameObject* object = go.Get();
    return object && object->ActiveSelf();
}

bool IsShownInHierarchy(const engine::GameObject* object) {
    return object && object->ActiveInHierarchy();
}

void SetShown(const engine::Handle<engine::GameObject>& go, bool shown) {
    if (engine::GameObject* object = go.Get()) object->SetActive(shown);
}

template <typename T> engine::GameObject* ObjectOf(const engine::Handle<T>& component) {
    T* c = component.Get();
    return c ? &c->GetGameObject() : nullptr;
}

GameDataManager* Data() {
    return GameDataManager::Instance();
}

bool Contains(const std::vector<engine::Handle<engine::GameObject>>& list, const engine::GameObject* go) {
    return std::any_of(list.begin(), list.end(), [go](const auto& h) { return h.Is(go); });
}

} // namespace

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
      ColorAdsDecoGlow(CommonUtil::ColorFrom255(36, 102, 229, 255)) {}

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
        if (!data->IsVibrateOff())
            if (GameMainManager* main = GameMainManager::Instance()) main->RunVibration(VibrateOnMilliseconds);
    }
    RefreshSettingIcons();
}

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

bool GameUIManager::IsEnablePopup() const {
    for (const engine::GameObject* popup :
         {GoSettingUI.Get(), GoExitAlertUI.Get(), GoCharacterUI(), GoSupplyUI(), GoShopUI()})
        if (popup && popup->ActiveSelf()) return true;
    return false;
}

void GameUIManager::RefreshSettingIcons() {
    const GameDataManager* data = Data();
    const ResourceManager* resources = ResourceManager::Instance();
    if (!data || !resources) return;
    const ResourceUITexBundle& icons = resources->ResUITexBundle;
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
    RewardEventStart(TrfGoldEffectGroup, DctGoldEarnEffList, DctTxtGold.Get(), worldPosition, std::move(onEnd),
                     "GameUIManager.TrfGoldEffectGroup");
}

void GameUIManager::OnDiamondRewardEventStart(engine::Vector3 worldPosition, std::function<void()> onEnd) {
    RewardEventStart(TrfDiamondEffectGroup, DctDiamondEarnEffList, DctTxtDiamond.Get(), worldPosition,
                     std::move(onEnd), "GameUIManager.TrfDiamondEffectGroup");
}

void GameUIManager::RewardEventStart(Ref<engine::Transform>& groupRef,
                                     std::vector<Ref<VelmoraTweenPosition>>& icons, const engine::Component* counter,
                                     engine::Vector3 worldPosition, std::function<void()> onEnd,
                                     const char* groupField) {
    engine::GameObject* block =
        fields_.Require(GoBlockPanelUI.Get(), *this, "GameUIManager.GoBlockPanelUI");
    engine::Transform* group = fields_.Require(groupRef.Get(), *this, groupField);
    // The icon first among its siblings ends the fly-in with its fade once its flight is over; without
    // one whose flight and fade both end, nothing would release the input, so the fly-in is skipped and
    // its caller goes on at once.
    const auto endsFlyIn = [](const VelmoraTweenPosition* icon) {
        if (!icon || icon->Loop < 0 || icon->GetTransform().GetSiblingIndex() != 0) return false;
        const VelmoraTweenColor* fade = icon->GetComponent<VelmoraTweenColor>();
        return fade && fade->Loop >= 0 &&
               (fade->GetComponent<engine::Image>() || fade->GetComponent<engine::Text>());
    };
    const bool ends = std::any_of(icons.begin(), icons.end(), [&](const auto& h) { return endsFlyIn(h.Get()); });
    if (!block || !group || !ends) {
        if (group && !ends)
            engine::Log::Error("The fly-in of {} has no first icon whose flight and fade end; it is skipped",
                               groupField);
        if (block) block->SetActive(false);
        if (group) group->GetGameObject().SetActive(false);
        if (onEnd) onEnd();
        return;
    }

    block->SetActive(true);
    group->GetGameObject().SetActive(true);
    group->SetPosition(worldPosition);
    // The icons fly from the start point to the balance counter, wherever the group now stands.
    const bool aimed = counter != nullptr;
    const engine::Vector3 target =
        aimed ? group->InverseTransformPoint(counter->GetTransform().Position()) : engine::Vector3::Zero();
    auto end = std::make_shared<std::function<void()>>(std::move(onEnd));
    const engine::Handle<GameUIManager> self(this);
    const engine::Handle<engine::Transform> groupHandle(group);
    for (const Ref<VelmoraTweenPosition>& entry : icons) {
        VelmoraTweenPosition* icon = entry.Get();
        if (!icon) continue;
        if (engine::Image* image = icon->GetComponent<engine::Image>()) image->SetColor(engine::Color::White());
        icon->GetGameObject().SetActive(true);
        if (aimed && icon->IsLocal) icon->EndPosition = engine::Vector3(target.x, target.y, 0);
        icon->Init(false);
        const engine::Handle<VelmoraTweenPosition> iconHandle(icon);
        icon->RunTween([self, groupHandle, iconHandle, end] {
            VelmoraTweenPosition* flown = iconHandle.Get();
            VelmoraTweenColor* fade = flown ? flown->GetComponent<VelmoraTweenColor>() : nullptr;
            if (!fade) return;
            const bool first = flown->GetTransform().GetSiblingIndex() == 0;
            fade->RunTween([self, groupHandle, first, end] {
                if (!first) return;
                if (*end) std::exchange(*end, {})();
                if (engine::Transform* g = groupHandle.Get()) g->GetGameObject().SetActive(false);
                if (GameUIManager* ui = self.Get()) SetShown(ui->GoBlockPanelUI, false);
            });
        });
    }
}

void GameUIManager::InitGoodsEffect() {
    SetShown(GoBlockPanelUI, false);
    const auto reset = [](Ref<engine::Transform>& group, std::vector<Ref<VelmoraTweenPosition>>& icons) {
        if (engine::Transform* g = group.Get()) g->GetGameObject().SetActive(false);
        for (const Ref<VelmoraTweenPosition>& entry : icons)
            if (VelmoraTweenPosition* icon = entry.Get()) icon->GetGameObject().SetActive(false);
    };
    reset(TrfGoldEffectGroup, DctGoldEarnEffList);
    reset(TrfDiamondEffectGroup, DctDiamondEarnEffList);
}

// ---- Kill alert ----

void GameUIManager::RunKillAlert() {
    engine::Text* text = TxtKillAlert.Get();
    engine::GameObject* banner = GoKillAlert.Get();
    if (!text || !banner) return;
    const GameDataManager* data = Data();
    const float coolTime = data ? data->KillAlertCooltime() : 2.5f;
    KillStreak = KillAlertTimer > coolTime ? 1.0f : KillStreak + 1.0f;
    KillAlertTimer = 0.0f;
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
    if (KillStreak < 2.0f) return;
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

engine::GameObject* GameUIManager::GetPooledImg(std::vector<GoRef>& pool, std::vector<GoRef>& used,
                                                const ObjectTemplate& copyTemplate, const char* kind) {
    if (ResourceManager::IsMapEditorScene()) return nullptr;
    std::erase_if(used, [](const GoRef& h) { return !h.IsAlive(); });
    for (const GoRef& entry : pool)
        if (engine::GameObject* icon = entry.Get(); icon && !Contains(used, icon)) {
            used.push_back(entry);
            return icon;
        }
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
    pool.emplace_back(copy);
    used.emplace_back(copy);
    return copy;
}

void GameUIManager::DisableUnusedEnemyEmotionImg() {
    if (ResourceManager::IsMapEditorScene()) return;
    for (const auto* lists : {&PooledExclamationList, &PooledQuestionList}) {
        const std::vector<GoRef>& used = lists == &PooledExclamationList ? UsedExclamationList : UsedQuestionList;
        for (const GoRef& entry : *lists)
            if (engine::GameObject* icon = entry.Get(); icon && !Contains(used, icon)) icon->SetActive(false);
    }
}

void GameUIManager::DisposePooledEnemyEmotionImg() {
    if (ResourceManager::IsMapEditorScene()) return;
    for (const auto* lists : {&PooledExclamationList, &PooledQuestionList})
        for (const GoRef& entry : *lists) SetShown(entry, false);
    UsedExclamationList.clear();
    UsedQuestionList.clear();
}

// ---- Run flows ----

namespace {

constexpr const char* WaitNoThanksId = "WaitNoThanks";
constexpr const char* WaitGiveUpId = "WaitGiveUp";
constexpr float NoThanksWait = 3.0f;
constexpr float GiveUpWait = 3.5f;
constexpr float RankCountFrom = 300;
constexpr float RankCountDuration = 1.0f;
constexpr float RankShowTime = 3.0f;
constexpr int SuccessVibrationMilliseconds = 1000;

void PlaySfx(SoundType id) {
    if (GameSoundManager* sound = GameSoundManager::Instance()) sound->PlaySound(id, 0);
}

// The stage row of the floor being played, or none.
const Tarnwick::TableStage* CurrStageRow() {
    const MapUnit* map = MapUnit::Instance();
    return map && map->CurrStageData ? &*map->CurrStageData : nullptr;
}

bool FloorHasBoss() {
    const MapUnit* map = MapUnit::Instance();
    return map && map->CurrBoss;
}

void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->SetText(value);
}

} // namespace

GameUIManager::RunSnapshot::RunSnapshot(int subStage, WeaponType weapon, std::string buffStr)
    : SubStage(subStage), Weapon(weapon), BuffStr(std::move(buffStr)) {}

void GameUIManager::ShowRunScreens(bool common, bool inGame) {
    SetShown(GoCommonUI, common);
    SetShown(GoInGameUI, inGame);
    for (const GoRef* hidden : {&GoResultUI, &GoSettingUI, &GoExitAlertUI, &GoLoadingUI}) SetShown(*hidden, false);
}

void GameUIManager::OnSubStageStart() {
    IsResultBusy = false;
    ShownResult.reset();
    KillAlertTimer = 0.0f;
    KillStreak = 0.0f;
    // A failure popup's wait from before never shows its button on the new sub-stage.
    engine::Tween::Kill(WaitGiveUpId);
    fields_.Require(GoKillAlert.Get(), *this, "GameUIManager.GoKillAlert");
    SetShown(GoKillAlert, false);
    SetShown(GoSubStageInfo, false);
    SetShown(GoReadyStateBtns, true);
    ShowRunScreens(true, true);
    if (engine::GameObject* bar = ObjectOf(PlayerStatInfo)) bar->SetActive(false);
    if (engine::GameObject* counter = ObjectOf(EnemyCntInfo)) counter->SetActive(false);
    if (engine::GameObject* gauge = ObjectOf(BossHpInfo)) gauge->SetActive(false);
    if (GameDataManager* data = Data()) SetShown(GoShopNotification, data->GetPurchaseAbleAllyChar());
    OpenSubStageMenus();
}

// A stage's first sub-stage opens the weapon choice (while the agent carries the katana) and the
// character panel; a supply stop opens its offers.
void GameUIManager::OpenSubStageMenus() {
    GameDataManager* data = Data();
    if (!data) return;
    if (data->CurrSubStage() == 1) {
        if (data->CurrWeapon() == WeaponType::Katana && PnSupply) PnSupply->InitWeaponSelect();
        if (engine::GameObject* panel = GoCharacterUI()) panel->SetActive(true);
        data->SetRevivePrice(data->ReviveDefaultPrice());
        return;
    }
    if (engine::GameObject* panel = GoCharacterUI()) panel->SetActive(false);
    if (data->IsSupplyCurrSubStage()) {
        if (PnSupply) PnSupply->InitSupply();
    } else {
        SetShown(GoSubStageInfo, false);
        SetShown(GoReadyStateBtns, true);
    }
}

void GameUIManager::OnOpenStartDoor() {
    fields_.Require(GoCommonUI.Get(), *this, "GameUIManager.GoCommonUI");
    SetShown(GoCommonUI, false);
    SetShown(GoReadyStateBtns, false);
    SetShown(GoSubStageInfo, true);
    ShowPlayFrames(true);
}

void GameUIManager::ShowPlayFrames(bool fresh) {
    const bool boss = FloorHasBoss();
    if (EnemyCountFrame* counter = EnemyCntInfo.Get()) {
        if (fresh) counter->Init();
        counter->GetGameObject().SetActive(true);
    }
    if (BossHpFrame* gauge = BossHpInfo.Get()) {
        if (boss && fresh) gauge->Init();
        gauge->GetGameObject().SetActive(boss);
    }
    // The stage map drops in on an ordinary floor.
    if (StageInfoFrame* map = InGameStageInfo.Get()) {
        const GameDataManager* data = Data();
        const bool hidden = (data && data->IsSupplyCurrSubStage()) || boss;
        map->GetGameObject().SetActive(!hidden);
        if (!hidden && fresh) map->Init(true);
    }
    if (CharStatBar* bar = PlayerStatInfo.Get()) {
        bar->GetGameObject().SetActive(true);
        if (fresh) bar->Init();
    }
}

void GameUIManager::OnResultGame(bool success) {
    GameSoundManager* sound = GameSoundManager::Instance();
    if (sound) sound->StopAllBgm();
    const SoundType music = FloorHasBoss() ? SoundType::Bgmboss : SoundType::BgmBattle;
    GameDataManager* data = Data();
    if (success) {
        InitGoodsEffect();
        if (GameMainManager* main = GameMainManager::Instance()) main->RunVibration(SuccessVibrationMilliseconds);
        if (sound) sound->PlayBgm(music, 4.5f);
        PlaySfx(SoundType::GameSuccess);
        if (data) data->OnClearStage();
        OnResultRank();
    } else {
        if (sound) sound->PlayBgm(music, 5.0f);
        PlaySfx(SoundType::GameFail);
        if (data) LastRunSnapshot = RunSnapshot(data->CurrSubStage(), data->CurrWeapon(), data->CurrBuffStr());
        fields_.Require(ResultStageInfo.Get(), *this, "GameUIManager.ResultStageInfo");
        if (StageInfoFrame* map = ResultStageInfo.Get()) map->Init(false);
        fields_.Require(GOResRankUIGroup.Get(), *this, "GameUIManager.GOResRankUIGroup");
        fields_.Require(GOResSuccUIGroup.Get(), *this, "GameUIManager.GOResSuccUIGroup");
        SetShown(GOResRankUIGroup, false);
        SetShown(GoKillAlert, false);
        SetShown(GOResSuccUIGroup, true);
        SetText(TxtRetryPrice, CommonUtil::FormatKM(data ? data->RevivePrice() : 0));
    }

    ShowRunScreens(true, false);
    for (engine::GameObject* panel : {GoCharacterUI(), GoSupplyUI()})
        if (panel) panel->SetActive(false);
    SetShown(GoNoThanks, false);
    SetShown(GoGiveUpBtn, false);
    SetShown(GoResSucc, success);
    SetShown(GoResFail, !success);
    ShownResult = success;

    if (success) {
        const Tarnwick::TableStage* stage = CurrStageRow();
        const int gold = stage ? stage->REWARD : 0;
        const int diamonds = stage ? stage->REWARD_DIAMOND : 0;
        SetText(TxtEarnedGold, "+" + CommonUtil::FormatKM(gold));
        SetText(TxtEarnedDiamond, "+" + CommonUtil::FormatKM(diamonds));
        SetText(TxtExpectedReward, CommonUtil::FormatKM(gold * 2));
        SetShown(GoResultUI, true);
        if (GoNoThanks)
            engine::Tween::DelayedCall(*this, NoThanksWait, [this] { SetShown(GoNoThanks, true); })
                .SetId(WaitNoThanksId);
    } else {
        SetShown(GoResultUI, true);
        if (GoGiveUpBtn)
            engine::Tween::DelayedCall(*this, GiveUpWait, [this] { SetShown(GoGiveUpBtn, true); })
                .SetId(WaitGiveUpId);
        if (engine::ParticleSystem* fx = FxFirework.Get()) {
            fx->Stop();
            fx->GetGameObject().SetActive(false);
        }
    }
}

int GameUIManager::ResultRankValue() {
    const Tarnwick::TableStage* stage = CurrStageRow();
    const std::string text = stage ? stage->TOP_RANK_NOTI_VALUE : std::string();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        engine::Log::Error("The stage's rank \"{}\" is not a whole number; 0 is shown", text);
        return 0;
    }
    return value;
}

void GameUIManager::OnResultRank() {
    fields_.Require(GOResRankUIGroup.Get(), *this, "GameUIManager.GOResRankUIGroup");
    fields_.Require(GOResSuccUIGroup.Get(), *this, "GameUIManager.GOResSuccUIGroup");
    SetShown(GOResRankUIGroup, true);
    SetShown(GOResSuccUIGroup, false);
    if (VelmoraTweenNumberText* rank = DctPlayerRank.Get())
        rank->TweenValueChange(static_cast<int>(RankCountFrom), ResultRankValue(), RankCountDuration, 0, {}, {},
                               false);
    // A second result while the first still counts starts the wait afresh.
    if (!RankRoutine.IsEmpty()) StopRoutine(RankRoutine);
    RankRoutine = StartRoutine(CoShowRankResult());
}

engine::Routine GameUIManager::CoShowRankResult() {
    co_await engine::WaitSeconds{RankShowTime};
    if (VelmoraRequestReviewController* review = VelmoraRequestReviewController::Instance())
        if (GameDataManager* data = Data()) review->IsRequestReview(data->CurrStage(), {});
    SetShown(GOResRankUIGroup, false);
    SetShown(GOResSuccUIGroup, true);
    if (engine::ParticleSystem* fx = FxFirework.Get()) {
        fx->Stop();
        fx->GetGameObject().SetActive(true);
        fx->Play();
    }
    RankRoutine.Reset();
}

void GameUIManager::OnClickNoThanks() {
    if (IsResultBusy) return;
    PlayClick();
    OnCompleteReward(false);
    IsResultBusy = true;
}

void GameUIManager::OnClickAdsReward() {
    if (IsResultBusy) return;
    // The plain-reward button of this popup is never shown once an advertisement is asked for.
    engine::Tween::Kill(WaitNoThanksId);
    GameAdsHelper::CallbackMap callbacks{{true, [this] { OnCompleteReward(true); }},
                                         {false, [this] { OnCompleteReward(false); }}};
    PlayClick();
    IsResultBusy = true;
    if (GameAdsHelper* ads = GameAdsHelper::Instance())
        ads->OnRewardedAd(std::move(callbacks));
    else
        OnCompleteReward(false);
}

void GameUIManager::OnCompleteReward(bool doubled) {
    const Tarnwick::TableStage* stage = CurrStageRow();
    const int reward = stage ? stage->REWARD : 0;
    const int gold = doubled ? reward * 2 : reward;
    if (GameDataManager* data = Data()) {
        data->AddGold(gold, GameConst::CurrencyTweenDuration, 0, {}, {}, true);
        data->AddDiamond(stage ? stage->REWARD_DIAMOND : 0, GameConst::CurrencyTweenDuration, 0, {}, {}, true);
    }
    SetText(TxtEarnedGold, "+" + CommonUtil::FormatThousands(static_cast<int64_t>(gold)));
    PlaySfx(SoundType::ResCoinGet);
    const auto from = [](const Ref<engine::Transform>& icon) {
        const engine::Transform* t = icon.Get();
        return t ? t->Position() : engine::Vector3::Zero();
    };
    OnDiamondRewardEventStart(from(TrfResultDiamondIcon), {});
    OnGoldRewardEventStart(from(TrfResultGoldIcon), [this] { OnRewardCollected(); });
}

void GameUIManager::OnRewardCollected() {
    if (GameDataManager* data = Data()) data->OnClearStage();
    RunFadeCam(true, [this] { OnFadeOutRestartSubStage(); });
}

void GameUIManager::OnFadeOutRestartSubStage() {
    if (GameMainManager* main = GameMainManager::Instance()) main->OnSubStageStart();
    RunFadeCam(false, {});
}

void GameUIManager::OnClickRetry() {
    GameDataManager* data = Data();
    if (!data) return;
    if (data->Diamond() < data->RevivePrice()) {
        OnClickGoodShopControl(true);
        return;
    }
    if (IsResultBusy) return;
    // Nothing is paid for a revive that has no agent to bring back.
    const MapUnit* map = MapUnit::Instance();
    if (!map || !map->CurrPlayer || !LastRunSnapshot) {
        engine::Log::Error("A revive was asked for without an agent on the floor; nothing is paid");
        return;
    }
    const int price = data->RevivePrice();
    data->SetDiamond(data->Diamond() - price, GameConst::CurrencyTweenDuration, 0, {}, {}, false);
    data->SetRevivePrice(static_cast<int>(std::nearbyint(static_cast<double>(price) * data->RevivePriceMultiply())));
    PlayClick();
    IsResultBusy = true;
    ResultPurchaseRevive();
}

void GameUIManager::ResultPurchaseRevive() {
    GameDataManager* data = Data();
    MapUnit* map = MapUnit::Instance();
    PlayerUnit* agent = map ? map->CurrPlayer.Get() : nullptr;
    if (!data || !agent || !LastRunSnapshot) return;
    data->SetCurrSubStage(LastRunSnapshot->SubStage);
    data->SetCurrWeapon(LastRunSnapshot->Weapon);
    data->SetCurrBuffStr(LastRunSnapshot->BuffStr);
    agent->Revive(true, [this] { OnReviveDone(); });
}

void GameUIManager::OnReviveDone() {
    IsResultBusy = false;
    engine::Tween::Kill(WaitGiveUpId);
    ShownResult.reset();
    if (GameMainManager* main = GameMainManager::Instance()) {
        main->IsReadyPlaying = true;
        main->IsGamePlaying = true;
    }
    SetShown(GoSubStageInfo, true);
    SetShown(GoReadyStateBtns, false);
    // Play goes on with the display it had before the death, on every kind of floor.
    ShowPlayFrames(false);
    ShowRunScreens(false, true);
}

void GameUIManager::OnClickGiveUp() {
    if (IsResultBusy) return;
    PlayClick();
    if (GameDataManager* data = Data()) data->OnClearStage();
    IsResultBusy = true;
    RunFadeCam(true, [this] { OnFadeOutRestartSubStage(); });
}
