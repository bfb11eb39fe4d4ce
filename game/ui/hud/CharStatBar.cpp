/*
 * Drives the agent's status bar. Init hides the skill bars, reads the current ally's skill and,
 * for the two skills that count, lays out pips and shows them unlit. The timer handlers pass their
 * ratio on to ShowTimer, while LateUpdate follows the agent and refreshes the hit points. The pips
 * sit in one list that is kept from one Init to the next, so a later ally reuses them.
 */
#include "game/ui/hud/CharStatBar.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "game/data/GameDataManager.h"
#include "game/data/SkillType.h"
#include "game/data/TableAlly.h"
#include "game/player/PlayerUnit.h"
#include "game/stage/MapUnit.h"
#include "game/stage/ResourceManager.h"
#include "game/ui/hud/HudFollow.h"

#include <algorithm>
#include <cmath>

void CharStatBar::Init() {
    // Comes before the early return, so the previous ally's bars go away even when there is no
    // ally data.
    DisableAllSkillBar();
    const GameDataManager* data = GameDataManager::Instance();
    const Tarnwick::TableAlly* ally = data ? data->GetCurrAllyCharacterData() : nullptr;
    if (!ally) return;

    switch (static_cast<SkillType>(ally->SKILL_TYPE)) {
    case SkillType::MoveSpeed: {
        const int levels = data->MoveSpeedMaxLevel();
        LayOutPips(levels, levels);
        // Also switches the pip group back on, which DisableAllSkillBar has just hidden.
        OnChangeSkillCounter(0);
        break;
    }
    case SkillType::Shield: {
        // Pips are made while fewer than the kills needed (so 2.5 makes three) and shown up to the
        // nearest whole count. A value that is not a positive number makes none; one past the cap is
        // cut to just past it, which LayOutPips reports and caps.
        const float kills = ally->SKILL_VALUE;
        // The cut comes before the conversions to int, whose range a huge value would exceed; NaN
        // fails the comparison and gives 0.
        const float capped = kills > 0.0f ? std::min(kills, static_cast<float>(MaxSkillPips + 1)) : 0.0f;
        // A value of 2.4 makes three pips and shows two; 50 is cut to 11, so LayOutPips warns and
        // keeps 10.
        LayOutPips(static_cast<int>(std::ceil(capped)), engine::Mathf::RoundToInt(capped));
        OnChangeSkillCounter(0);
        break;
    }
    default:
        break;
    }
}

void CharStatBar::LayOutPips(int made, int shown) {
    // Tested before the clamps, which would hide the excess.
    if (made > MaxSkillPips || shown > MaxSkillPips)
        engine::Log::Warning("{}: the current ally's skill asks for {} pips; {} are shown at most", Name(),
                             std::max(made, shown), MaxSkillPips);
    made = std::clamp(made, 0, MaxSkillPips);
    shown = std::clamp(shown, 0, MaxSkillPips);

    // A pip whose object went with its group is no longer counted.
    std::erase_if(SkillCountItemList,
                  [](const engine::Handle<SkillCountItem>& pip) { return !pip.IsAlive(); });
    // Stops at the first pip that can't be made: the list doesn't grow then, and the loop would
    // never end.
    while (static_cast<int>(SkillCountItemList.size()) < made && MakePip()) {
    }
    // Walks the whole list, not just the new pips: with five left from an earlier ally and three
    // to show, the last two are switched off.
    for (size_t i = 0; i < SkillCountItemList.size(); ++i)
        SkillCountItemList[i]->GetGameObject().SetActive(static_cast<int>(i) < shown);
}

// Appends one pip under the group; when it returns false the list is unchanged.
bool CharStatBar::MakePip() {
    engine::GameObject* group =
        fields_.Require(GoSkillCountGroup.Get(), *this, "CharStatBar.GoSkillCountGroup");
    if (!group) return false;
    const ResourceManager* resources = ResourceManager::Instance();
    const ObjectTemplate* pipTemplate = resources ? &resources->ResUITexBundle.GoSkillCountItem : nullptr;
    if (!pipTemplate || !pipTemplate->IsSet()) {
        fields_.Report(*this, "ResourceManager.ResUITexBundle.GoSkillCountItem");
        return false;
    }
    engine::GameObject* made = pipTemplate->Instantiate(&group->GetTransform());
    SkillCountItem* pip = made ? made->GetComponent<SkillCountItem>() : nullptr;
    if (!pip) {
        // Without its component the instance can't join the list, and would stay under the group
        // as a stray object that nothing here hides or reuses.
        if (made) engine::Destroy(made);
        fields_.Report(*this, "SkillCountItem on the skill pip template");
        return false;
    }
    SkillCountItemList.emplace_back(pip);
    return true;
}

void CharStatBar::DisableAllSkillBar() {
    for (engine::Handle<engine::GameObject>* bar :
         {&GoBlackOutBar, &GoUnbeatableBar, &GoRecoveryBar, &GoSkillCountGroup})
        if (engine::GameObject* go = bar->Get()) go->SetActive(false);
}

void CharStatBar::OnChangeSkillCounter(int n) {
    if (engine::GameObject* group =
            fields_.Require(GoSkillCountGroup.Get(), *this, "CharStatBar.GoSkillCountGroup"))
        group->SetActive(true);
    // The index is made signed for the comparison: against an unsigned one, a negative n would
    // turn into a huge number and light every pip.
    for (size_t i = 0; i < SkillCountItemList.size(); ++i)
        if (SkillCountItem* pip = SkillCountItemList[i].Get()) pip->SetState(static_cast<int64_t>(i) < n);
}

// Either part may be null on its own; the other is still updated.
void CharStatBar::ShowTimer(engine::GameObject* bar, SlicedFilledImage* fill, float ratio) {
    if (bar) bar->SetActive(ratio > 0.0f);
    if (fill) fill->SetFillAmount(ratio);
}

void CharStatBar::OnChangeUnbeatableTime(float ratio) {
    ShowTimer(fields_.Require(GoUnbeatableBar.Get(), *this, "CharStatBar.GoUnbeatableBar"),
              fields_.Require(ImgUnbeatableBar.Get(), *this, "CharStatBar.ImgUnbeatableBar"), ratio);
}

void CharStatBar::OnChangeBlackOutTime(float ratio) {
    ShowTimer(fields_.Require(GoBlackOutBar.Get(), *this, "CharStatBar.GoBlackOutBar"),
              fields_.Require(ImgBlackOutBar.Get(), *this, "CharStatBar.ImgBlackOutBar"), ratio);
}

void CharStatBar::OnChangeRecoveryTime(float ratio) {
    ShowTimer(fields_.Require(GoRecoveryBar.Get(), *this, "CharStatBar.GoRecoveryBar"),
              fields_.Require(ImgRecoveryBar.Get(), *this, "CharStatBar.ImgRecoveryBar"), ratio);
}

PlayerUnit* CharStatBar::Owner() const {
    const MapUnit* map = MapUnit::Instance();
    return map ? map->CurrPlayer.Get() : nullptr;
}

void CharStatBar::OnChangeHp() {
    if (SlicedFilledImage* bar = fields_.Require(ImgHpBar.Get(), *this, "CharStatBar.ImgHpBar")) {
        const PlayerUnit* owner = Owner();
        bar->SetFillAmount(owner ? owner->CurrHpRatio() : 0.0f);
    }
}

void CharStatBar::LateUpdate() {
    const PlayerUnit* owner = Owner();
    // Without an agent the bar stays where it was, with its last fill.
    if (!owner) return;
    HudFollow::PlaceOver(*this, owner->GetHudPosition(), 0.0f, fields_);
    OnChangeHp();
}
