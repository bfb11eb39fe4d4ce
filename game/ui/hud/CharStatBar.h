// The agent's status bar on screen: hit points, the three skill timers (invulnerability, blackout,
// hit-point recovery) and a row of pips for the allies whose skill counts up.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/ui/hud/SceneFieldCheck.h"
#include "game/ui/hud/SkillCountItem.h"
#include "game/ui/widgets/SlicedFilledImage.h"

#include <vector>

class PlayerUnit;

class CharStatBar : public engine::Component {
public:
    // More pips than this are never made, whatever the tables say.
    static constexpr int MaxSkillPips = 10;

    // The three timer bars, shown only while their timer runs.
    engine::Handle<engine::GameObject> GoUnbeatableBar;
    engine::Handle<engine::GameObject> GoBlackOutBar;
    engine::Handle<engine::GameObject> GoRecoveryBar;
    // Parent and visibility of the skill pips.
    engine::Handle<engine::GameObject> GoSkillCountGroup;
    engine::Handle<SlicedFilledImage> ImgHpBar;
    engine::Handle<SlicedFilledImage> ImgUnbeatableBar;
    engine::Handle<SlicedFilledImage> ImgBlackOutBar;
    engine::Handle<SlicedFilledImage> ImgRecoveryBar;

    // Hides the bars and lays out the pips of the current ally, none lit: the speed skill gets one pip
    // a level, the shield skill one a kill it needs. Pips are reused and never destroyed; those beyond
    // the current ally's count stay hidden.
    void Init();
    // Hides the three timer bars and the pips.
    void DisableAllSkillBar();
    // Shows the pips with the first n lit (all of them for n past their number, none for n <= 0).
    void OnChangeSkillCounter(int n);
    // Each timer bar is shown exactly while its ratio (time left over the whole time) is above 0, filled
    // to it.
    void OnChangeUnbeatableTime(float ratio);
    void OnChangeBlackOutTime(float ratio);
    void OnChangeRecoveryTime(float ratio);
    // The hit-point bar's fill = the agent's share of hit points (0 without an agent).
    void OnChangeHp();

    // The pips made so far, in creation order.
    const std::vector<engine::Handle<SkillCountItem>>& SkillCountItems() const { return SkillCountItemList; }

    // Follows the agent after the frame's updates.
    void LateUpdate() override;

private:
    PlayerUnit* Owner() const;
    // Makes pips until there are `made` of them, then shows the first `shown`; both capped.
    void LayOutPips(int made, int shown);
    bool MakePip();
    void ShowTimer(engine::GameObject* bar, SlicedFilledImage* fill, float ratio);

    std::vector<engine::Handle<SkillCountItem>> SkillCountItemList;
    SceneFieldCheck fields_;
};
