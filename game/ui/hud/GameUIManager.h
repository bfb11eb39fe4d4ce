// The HUD manager: the screen's displays, popups and currency counters. Minimal for now (the currency
// counters and their change notices, the blocking popups' test, the displays the game flow switches,
// the result it is handed and the camera fade); the HUD's own work completes it.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Handle.h"
#include "game/core/MonoSingletonWithCreateDontDestory.h"
#include "game/core/WeaponType.h"
#include "game/ui/widgets/VelmoraTweenNumberText.h"

#include <functional>
#include <optional>
#include <string>

class EnemyCountFrame;
class FloatingJoystick;
class BossHpFrame;
class CharStatBar;
class GainGoldFrame;
class StageInfoFrame;
class GoodsShopFrame;
class CharacterPanel;
class SupplyPanel;

class GameUIManager : public MonoSingletonWithCreateDontDestory<GameUIManager> {
public:
    // Colours the menus read: the stage map's rows, the supply cards' texts and grades, and the deco
    // tints of offers priced in gold, diamonds or an advertisement.
    engine::Color ColorSubStageBefore = engine::Color(60 / 255.0f, 156 / 255.0f, 234 / 255.0f, 1.0f);
    engine::Color ColorSubStageCurrent = engine::Color(1.0f, 211 / 255.0f, 19 / 255.0f, 1.0f);
    engine::Color ColorSubStageNext = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    engine::Color ColorSupplyText = engine::Color(86 / 255.0f, 80 / 255.0f, 80 / 255.0f, 1.0f);
    engine::Color ColorSupplyGrade1 = engine::Color(0.0f, 156 / 255.0f, 41 / 255.0f, 1.0f);
    engine::Color ColorSupplyGrade2 = engine::Color(2 / 255.0f, 151 / 255.0f, 254 / 255.0f, 1.0f);
    engine::Color ColorSupplyGrade3 = engine::Color(170 / 255.0f, 79 / 255.0f, 242 / 255.0f, 1.0f);
    engine::Color ColorSupplyGrade4 = engine::Color(1.0f, 156 / 255.0f, 0.0f, 1.0f);
    engine::Color ColorGoldDecoGlow = engine::Color(126 / 255.0f, 1.0f, 0.0f, 1.0f);
    engine::Color ColorDiamondDecoGlow = engine::Color(185 / 255.0f, 54 / 255.0f, 245 / 255.0f, 1.0f);
    engine::Color ColorAdsDecoGlow = engine::Color(36 / 255.0f, 102 / 255.0f, 229 / 255.0f, 1.0f);

    // The menus: the stage maps in play and on the result, the goods shop, the character and supply
    // panels; any may be unset.
    engine::Handle<StageInfoFrame> InGameStageInfo;
    engine::Handle<StageInfoFrame> ResultStageInfo;
    engine::Handle<GoodsShopFrame> GoodsInfo;
    engine::Handle<CharacterPanel> PnCharacter;
    engine::Handle<SupplyPanel> PnSupply;
    // Their scene objects, or none.
    engine::GameObject* GoShopUI() const;
    engine::GameObject* GoSupplyUI() const;
    engine::GameObject* GoCharacterUI() const;

    // Buttons: the character panel shown; the goods shop shown or hidden. Both play Click.
    void OnClickSelectCharacter();
    void OnClickGoodShopControl(bool show);
    // The gold or diamond fly-in from a world position; the end callback runs when it has ended.
    void OnGoldRewardEventStart(engine::Vector3 from, std::function<void()> onEnd);
    void OnDiamondRewardEventStart(engine::Vector3 from, std::function<void()> onEnd);

    // Counting texts of gold and diamonds; either may be unset.
    engine::Handle<VelmoraTweenNumberText> DctTxtGold;
    engine::Handle<VelmoraTweenNumberText> DctTxtDiamond;
    // Screen roots of the settings popup and the exit alert; either may be unset.
    engine::Handle<engine::GameObject> GoSettingUI;
    engine::Handle<engine::GameObject> GoExitAlertUI;

    // A blocking popup is shown (its own active flag): the agent ignores the joystick meanwhile.
    bool IsEnablePopup() const;

    // The camera that draws the screen.
    engine::Handle<engine::Camera> UICam;
    // The game camera whose brightness the fade drives; may be unset.
    engine::Handle<engine::Camera> FilterBrightness;
    // The bars and counters of a run; the enemy counter and the boss gauge may be unset.
    engine::Handle<EnemyCountFrame> EnemyCntInfo;
    engine::Handle<BossHpFrame> BossHpInfo;
    engine::Handle<CharStatBar> PlayerStatInfo;
    engine::Handle<GainGoldFrame> GainGoldInfo;
    // The busy indicator; may be unset.
    engine::Handle<engine::GameObject> GoIndicator;
    // The in-game screen's stick, handed to every new agent; may be unset.
    engine::Handle<FloatingJoystick> JoyStick;
    // The in-game and loading displays; either may be unset.
    engine::Handle<engine::GameObject> GoInGameUI;
    engine::Handle<engine::GameObject> GoLoadingUI;

    // The run as it stood when a sub-stage was lost; a revive writes it back.
    struct RunSnapshot {
        int SubStage = 1;
        WeaponType Weapon = WeaponType::Katana;
        std::string Buffs;
    };
    // The result on screen: won (true), lost (false) or none.
    std::optional<bool> ShownResult;
    std::optional<RunSnapshot> LostRunSnapshot;
    // The screen is black from a fade out until the next fade in.
    bool IsFadedOut = false;

    // Called after every gold or diamond change once the new total is stored.
    void OnChangeGold();
    void OnChangeDiamond();

    // A new sub-stage: the in-game display shown, the loading display and the result hidden.
    void OnSubStageStart();
    // The start door opened.
    void OnOpenStartDoor();
    // Shows the won or lost result; a loss first takes the run snapshot.
    void OnResultGame(bool success);
    // Fades the game camera out to black (true) or back in over 0.4 s (a fade in after 0.5 s); a newer
    // fade replaces a running one, whose `onComplete` then never runs. Without the brightness filter
    // `onComplete` runs at once, so the flows waiting on it go on.
    void RunFadeCam(bool fadeOut, std::function<void()> onComplete);

    // The enemies' alert icons: hides those not in use; hides all and marks them free.
    void DisableUnusedEnemyEmotionImg();
    void DisposePooledEnemyEmotionImg();
    // Shows or hides the busy indicator.
    void SetIndicator(bool on);
    // One kill for the streak banner; nothing while the HUD has no banner.
    void RunKillAlert();

private:
    void OpenSubStageMenus();
};
