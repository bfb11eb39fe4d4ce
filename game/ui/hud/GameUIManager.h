// The HUD manager: the screen's displays, popups and currency counters. Minimal for now (the currency
// counters and their change notices, the blocking popups' test); the HUD's own work completes it.
#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Handle.h"
#include "game/core/MonoSingletonWithCreateDontDestory.h"
#include "game/ui/widgets/VelmoraTweenNumberText.h"

class EnemyCountFrame;
class BossHpFrame;
class CharStatBar;
class GainGoldFrame;

class GameUIManager : public MonoSingletonWithCreateDontDestory<GameUIManager> {
public:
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
    // The bars and counters of a run; the enemy counter and the boss gauge may be unset.
    engine::Handle<EnemyCountFrame> EnemyCntInfo;
    engine::Handle<BossHpFrame> BossHpInfo;
    engine::Handle<CharStatBar> PlayerStatInfo;
    engine::Handle<GainGoldFrame> GainGoldInfo;
    // The busy indicator; may be unset.
    engine::Handle<engine::GameObject> GoIndicator;

    // Called after every gold or diamond change once the new total is stored.
    void OnChangeGold();
    void OnChangeDiamond();

    // The enemies' alert icons: hides those not in use; hides all and marks them free.
    void DisableUnusedEnemyEmotionImg();
    void DisposePooledEnemyEmotionImg();
    // Shows or hides the busy indicator.
    void SetIndicator(bool on);
};
