// The HUD manager: every screen root of a run (common bar, in-play display, result, settings, exit
// alert, loading screen, input block), the bars and counters above the play field, the camera fade,
// the busy indicator, the error line, the reward fly-in, the kill alert and the enemies' alert icons.
// The run flows and the fly-in are parts it owns (HudRunFlows, HudRewardFlyIn); its members hand on to them.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MonoSingletonWithCreateDontDestory.h"
#include "game/core/WeaponType.h"
#include "game/stage/IFloorHud.h"
#include "game/stage/ObjectTemplate.h"
#include "game/ui/hud/HudRewardFlyIn.h"
#include "game/ui/hud/HudRunFlows.h"
#include "game/ui/hud/SceneFieldCheck.h"
#include "game/ui/widgets/VelmoraTweenColor.h"
#include "game/ui/widgets/VelmoraTweenNumberText.h"
#include "game/ui/widgets/VelmoraTweenPosition.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class ParticleSystem;
}
class BossHpFrame;
class CharacterPanel;
class CharStatBar;
class EnemyCountFrame;
class FloatingJoystick;
class GainGoldFrame;
class GoodsShopFrame;
class StageInfoFrame;
class SupplyPanel;

class GameUIManager : public MonoSingletonWithCreateDontDestory<GameUIManager>, private IFloorHud {
public:
    template <typename T> using Ref = engine::Handle<T>;
    using GoRef = engine::Handle<engine::GameObject>;

    GameUIManager();

    // Colours the menus read (stage map, supply slots, deco glows).
    engine::Color ColorSubStageBefore;
    engine::Color ColorSubStageCurrent;
    engine::Color ColorSubStageNext;
    engine::Color ColorSupplyText;
    engine::Color ColorSupplyGrade1;
    engine::Color ColorSupplyGrade2;
    engine::Color ColorSupplyGrade3;
    engine::Color ColorSupplyGrade4;
    engine::Color ColorGoldDecoGlow;
    engine::Color ColorDiamondDecoGlow;
    engine::Color ColorAdsDecoGlow;

    // The camera that draws the screen.
    Ref<engine::Camera> UICam;
    // The game camera whose brightness the fade drives; may be unset.
    Ref<engine::Camera> FilterBrightness;
    // The error line and its fade.
    Ref<engine::Text> TxtErrAlert;
    Ref<VelmoraTweenColor> DctFadeErrAlert;
    // Counting texts of gold and diamonds; either may be unset.
    Ref<VelmoraTweenNumberText> DctTxtGold;
    Ref<VelmoraTweenNumberText> DctTxtDiamond;
    // The reward fly-in: each group is moved to the start point, its icons fly to the counter.
    Ref<engine::Transform> TrfGoldEffectGroup;
    Ref<engine::Transform> TrfDiamondEffectGroup;
    std::vector<Ref<VelmoraTweenPosition>> DctGoldEarnEffList;
    std::vector<Ref<VelmoraTweenPosition>> DctDiamondEarnEffList;
    // The kill banner.
    Ref<engine::Text> TxtKillAlert;
    GoRef GoKillAlert;
    // The bars and counters of a run; each may be unset.
    Ref<EnemyCountFrame> EnemyCntInfo;
    Ref<BossHpFrame> BossHpInfo;
    Ref<CharStatBar> PlayerStatInfo;
    Ref<GainGoldFrame> GainGoldInfo;
    // The menus: the stage maps in play and on the result, the goods shop, the character and supply
    // panels; any may be unset.
    Ref<StageInfoFrame> InGameStageInfo;
    Ref<StageInfoFrame> ResultStageInfo;
    Ref<GoodsShopFrame> GoodsInfo;
    Ref<CharacterPanel> PnCharacter;
    Ref<SupplyPanel> PnSupply;
    // The in-game screen's stick, handed to every new agent; may be unset.
    Ref<FloatingJoystick> JoyStick;
    // The sub-stage information in play, the buttons before the start door opens, the shop badge.
    GoRef GoSubStageInfo;
    GoRef GoReadyStateBtns;
    GoRef GoShopNotification;
    // The enemies' alert icons; the first of each pool is the model of the copies.
    std::vector<GoRef> PooledExclamationList;
    std::vector<GoRef> PooledQuestionList;
    // How the copies of the first icon of each pool are made; an icon has no other way to be copied.
    ObjectTemplate ExclamationIconTemplate;
    ObjectTemplate QuestionIconTemplate;
    // The result popup.
    GoRef GoResSucc;
    GoRef GOResRankUIGroup;
    GoRef GOResSuccUIGroup;
    GoRef GoResFail;
    GoRef GoNoThanks;
    GoRef GoGiveUpBtn;
    Ref<engine::Transform> TrfResultGoldIcon;
    Ref<engine::Transform> TrfResultDiamondIcon;
    Ref<engine::Text> TxtEarnedGold;
    Ref<engine::Text> TxtEarnedDiamond;
    Ref<engine::Text> TxtExpectedReward;
    Ref<engine::Text> TxtRetryPrice;
    Ref<VelmoraTweenNumberText> DctPlayerRank;
    Ref<engine::ParticleSystem> FxFirework;
    // The settings popup's three toggles.
    Ref<engine::Image> ImgBgmIcon;
    Ref<engine::Image> ImgSfxIcon;
    Ref<engine::Image> ImgVibrateIcon;
    // The busy indicator and its spinning part.
    GoRef GoIndicator;
    Ref<engine::Transform> TransIndicator;
    // Screen roots.
    GoRef GoCommonUI;
    GoRef GoInGameUI;
    GoRef GoResultUI;
    GoRef GoSettingUI;
    GoRef GoExitAlertUI;
    GoRef GoLoadingUI;
    GoRef GoBlockPanelUI;

    // The scene objects of the shop, the supply panel and the character panel, or none.
    engine::GameObject* GoShopUI() const;
    engine::GameObject* GoSupplyUI() const;
    engine::GameObject* GoCharacterUI() const;

    // Button handlers.
    // The character panel shown; the goods shop shown or hidden.
    void OnClickSelectCharacter();
    void OnClickGoodShopControl(bool show);
    void OnClickSetting();
    void OnClickCloseSetting();
    void OnClickExitAlertYes();
    void OnClickExitAlertNo();
    void OnClickMuteToggleBGM();
    void OnClickMuteToggleSFX();
    void OnClickMuteToggleVibrate();
    // The back step: closes the exit alert, else the settings, else the character panel, else opens
    // the exit alert.
    void OnClickBack();

    // A blocking popup is shown (settings, exit alert, character panel, supply panel, shop): the agent
    // ignores the joystick meanwhile. The result, the loading screen and the block panel do not count.
    bool IsEnablePopup() const;

    // Called after every gold or diamond change once the new total is stored.
    void OnChangeGold();
    void OnChangeDiamond();
    // Shows the text on the error line and plays its fade.
    void RunErrorAlert(const std::string& text);
    // Shows or hides the busy indicator.
    void SetIndicator(bool on);
    // Fades the game camera out to black (true) or back in over 0.4 s (a fade in after 0.5 s), in
    // unscaled time; a newer fade replaces a running one, whose `onComplete` then never runs. Without
    // the brightness filter `onComplete` runs at once, so the flows waiting on it go on.
    void RunFadeCam(bool fadeOut, std::function<void()> onComplete);

    // The reward fly-in from a world point; `onEnd` runs once, when the icon first among its siblings
    // has faded, and input is blocked until then. A fly-in nothing would end runs `onEnd` at once.
    void OnGoldRewardEventStart(engine::Vector3 worldPosition, std::function<void()> onEnd);
    void OnDiamondRewardEventStart(engine::Vector3 worldPosition, std::function<void()> onEnd);
    // Both fly-ins back to idle at once, without running their callbacks.
    void InitGoodsEffect();

    // One kill for the streak; from the second kill within the cool time the banner and its voice.
    void RunKillAlert();
    float GetKillStreak() const { return KillStreak; }
    float GetKillAlertTimer() const { return KillAlertTimer; }

    // One alert icon for an enemy (a copy of the pool's first when all are in use); none in the
    // floor-layout editor.
    engine::GameObject* GetPooledExclamationImg();
    engine::GameObject* GetPooledQuestionImg();
    // Hides the icons not handed out; hides all and marks them free.
    void DisableUnusedEnemyEmotionImg();
    void DisposePooledEnemyEmotionImg();

    // A new sub-stage: the result latch opened, the kill streak cleared, the ready state shown (common
    // bar, in-game display and ready buttons), the result, settings, exit alert and loading hidden, the
    // agent's bars hidden; the first sub-stage opens the character panel (and the weapon choice), a
    // supply stop its offers.
    void OnSubStageStart();
    // The start door opened: the common display and ready buttons hidden; the sub-stage info, the
    // enemy counter, the boss gauge (on a boss floor), the stage map (on an ordinary floor) and the
    // agent's status bar shown and set up.
    void OnOpenStartDoor();

    // The run as it stood when a sub-stage was lost; a paid revive writes it back.
    struct RunSnapshot {
        RunSnapshot(int subStage, WeaponType weapon, std::string buffStr);
        int SubStage;
        WeaponType Weapon;
        std::string BuffStr;
    };
    // The result on screen: won (true), lost (false) or none.
    std::optional<bool> ShownResult;
    std::optional<RunSnapshot> LastRunSnapshot;
    // The screen is black from a fade out until the next fade in.
    bool IsFadedOut = false;
    // One choice of the result popup is taken once.
    bool IsResultBusy = false;
    engine::RoutineHandle RankRoutine;

    // The result popup of a won floor (its rank count, then the reward choice) or a lost one (revive
    // or give up); a loss first takes the run snapshot.
    void OnResultGame(bool success);
    // The rank counts up to the stage's value; 3 s later the main group and the firework replace it.
    void OnResultRank();
    // The result popup's buttons.
    void OnClickNoThanks();
    void OnClickAdsReward();
    void OnClickRetry();
    void OnClickGiveUp();
    // The stage reward, its gold doubled by an advertisement; the next stage starts once the gold has
    // flown in.
    void OnCompleteReward(bool doubled);
    // The lost run written back and the agent revived.
    void ResultPurchaseRevive();

    void Start() override;
    void Update() override;

private:
    // What the floor reaches through IFloorHud.
    engine::GameObject* TakeExclamationIcon() override { return GetPooledExclamationImg(); }
    engine::GameObject* TakeQuestionIcon() override { return GetPooledQuestionImg(); }
    FloatingJoystick* AgentStick() override { return JoyStick.Get(); }
    void OnFloorEnemyDied() override;
    void ReleaseEnemyIcons() override;

    friend class HudRunFlows;

    void OnChangeGoods();
    void RefreshSettingIcons();
    engine::GameObject* GetPooledImg(std::vector<GoRef>& pool, std::vector<GoRef>& used,
                                     const ObjectTemplate& copyTemplate, const char* kind);
    void PlayClick() const;

    float KillAlertTimer = 0.0f;
    float KillStreak = 0.0f;
    std::vector<GoRef> UsedExclamationList;
    std::vector<GoRef> UsedQuestionList;
    SceneFieldCheck fields_;
    HudRewardFlyIn flyIn_;
    HudRunFlows flows_;
};
