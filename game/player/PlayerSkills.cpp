/*
 * Drives the current ally's skill through flags, counters and effects kept on the PlayerUnit, to
 * which the class holds only a reference. Kills, hits, gold and cloak changes arrive as calls
 * whose outcome depends on AllySkill and those counters, and the CharStatBar is told of the
 * result. Timed skills run in one coroutine held in SkillRoutine; running out and being stopped
 * both pass through OnActiveSkillEnd, which undoes flags and effects. InitSkill resets the state
 * for a new floor and has to run after AllyData is filled, since AllySkill reads it.
 */
#include "game/player/PlayerSkills.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/GameConst.h"
#include "game/data/GameDataManager.h"
#include "game/data/SkillType.h"
#include "game/player/PlayerFx.h"
#include "game/player/PlayerHitPoints.h"
#include "game/player/PlayerUnit.h"
#include "game/stage/MapUnit.h"
#include "game/stage/ResourceManager.h"
#include "game/ui/hud/CharStatBar.h"
#include "game/ui/hud/GainGoldFrame.h"
#include "game/ui/hud/GameUIManager.h"

#include <algorithm>
#include <cmath>

using engine::Vector3;
using PlayerFx::PlaySfx;
using PlayerFx::ShowAndRestart;
using PlayerFx::StatBar;
using PlayerFx::StopAndHide;

// Distance is taken from the floor's current agent and the limit itself is included: at
// SKILL_VALUE 5, a point exactly 5 away is in reach. Without a map, agent or ally row nothing is.
bool PlayerSkills::IsWithinSkillReach(Vector3 point) {
    const MapUnit* map = MapUnit::Instance();
    const PlayerUnit* agent = map ? map->CurrPlayer.Get() : nullptr;
    const GameDataManager* data = GameDataManager::Instance();
    const Tarnwick::TableAlly* ally = data ? data->GetCurrAllyCharacterData() : nullptr;
    if (!agent || !ally) return false;
    return Vector3::Distance(point, agent->GetTransform().Position()) <= ally->SKILL_VALUE;
}

// The routine is stopped first because its end handling works on the same flags and effects that
// are reset afterwards.
void PlayerSkills::InitSkill() {
    PlayerUnit& unit = unit_;
    StopSkillRoutine();
    DisableAllSkillFx();
    unit.ShieldCount = 0;
    unit.MoveSpeedSkillLevel = 0;
    unit.IsCloakingState = false;
    unit.IsBlackOutActive = false;
    // The neutral value of a factor: each MoveSpeed stack multiplies it, so starting from 0 would
    // hold it at 0.
    unit.MoveSpeed_Skill = 1;
    // Any value of 0 or less means that no heal window is open.
    unit.RecoveryRemainTime = -1;
    if (MapUnit* map = MapUnit::Instance()) map->BlackOutControl(false);
    PlayerUnbeatableControl(false);
    switch (unit.AllySkill()) {
    case SkillType::Weapon:
    // These two have no moment of activation, so their effect shows from the outset. SetSkillFx
    // has no case for them and shows FxSkillActive alone.
    case SkillType::Gold:
        SetSkillFx(unit.AllySkill());
        break;
    case SkillType::Cloacking:
        SetCloaking(false);
        break;
    case SkillType::BlackOut:
        if (engine::Transform* area = unit.TrfBlackOutArea.Get()) {
            // The area grows in proportion to the skill's reach: a SKILL_VALUE of 14 gives scale
            // 2, and 3.5 gives 0.5.
            const float size = unit.AllyData ? unit.AllyData->SKILL_VALUE / 7.0f : 0.0f;
            area->SetLocalScale(Vector3(size, size, size));
        }
        break;
    default:
        break;
    }
    if (CharStatBar* bar = StatBar()) bar->Init();
}

// FxSkillActive is shown whatever the type; the switch adds the effect that belongs to one skill.
void PlayerSkills::SetSkillFx(SkillType type) {
    ShowAndRestart(unit_.FxSkillActive);
    switch (type) {
    case SkillType::MoveSpeed:
        PlayerFx::ShowAndPlay(unit_.FxSkillMoveSpeed);
        break;
    case SkillType::BlackOut:
        ShowAndRestart(unit_.FxSkillBlackOutStart);
        break;
    case SkillType::Unbeatable:
        ShowAndRestart(unit_.FxSkillUnbeatable);
        break;
    case SkillType::Shield:
        ShowAndRestart(unit_.FxSkillShield);
        break;
    case SkillType::Cloacking:
        if (!unit_.RenderBodyMeshList.empty() && unit_.AllySkill() == SkillType::Cloacking)
            SetBodyMaterial(true);
        break;
    default:
        break;
    }
}

// The heal effects are not touched here, so a heal keeps its effect when the skill is reset right
// after it.
void PlayerSkills::DisableAllSkillFx() {
    StopAndHide(unit_.FxSkillActive);
    StopAndHide(unit_.FxSkillMoveSpeed);
    StopAndHide(unit_.FxSkillShield);
    StopAndHide(unit_.FxSkillBlackOutStart);
    if (unit_.AllySkill() == SkillType::Cloacking) SetBodyMaterial(false);
    // While the revive window lasts this effect stays visible, so a skill that ends or is reset in
    // the meantime must not hide it.
    if (!unit_.IsReviveUnbeatable) StopAndHide(unit_.FxSkillUnbeatable);
}

void PlayerSkills::SkillHealFxPlay(int level) {
    if (level == 1) PlayerFx::Restart(unit_.FxSkillHealLv1);
    if (level == 2) PlayerFx::Restart(unit_.FxSkillHealLv2);
}

// Changes the first body mesh only. A missing mesh, manager or material leaves the present look as
// it is.
void PlayerSkills::SetBodyMaterial(bool cloaking) {
    if (unit_.RenderBodyMeshList.empty()) return;
    engine::Renderer* body = unit_.RenderBodyMeshList.front().Get();
    const ResourceManager* pools = ResourceManager::Instance();
    if (!body || !pools) return;
    const auto& bundle = pools->ResPrefabBundle;
    if (const auto& material = cloaking ? bundle.MatAndroidCloaking : bundle.MatAndroidNormal)
        body->SetSharedMaterial(material);
}

// Goes through StopSkillRoutine so that the old run's flags and effects are cleared before the new
// run sets its own, and two timers do not work on the same fields.
void PlayerSkills::StartSkillRoutine() {
    StopSkillRoutine();
    unit_.SkillRoutine = unit_.StartRoutine(ActiveSkillRoutine(unit_));
}

// A stopped coroutine does not reach its own last lines, so the end handling is called here in its
// place. With no routine running nothing happens, which makes repeated calls harmless.
void PlayerSkills::StopSkillRoutine() {
    if (!unit_.SkillRoutine.IsRunning()) return;
    unit_.StopRoutine(unit_.SkillRoutine);
    unit_.OnActiveSkillEnd();
}

// Counts the skill down frame by frame and gives the bar the share of time left. With a play time
// of 0 the loops end before anything is divided by total, and a skill without a case finishes at
// once.
engine::Routine PlayerSkills::ActiveSkillRoutine(PlayerUnit& unit) {
    const SkillType skill = unit.AllySkill();
    const float total = unit.AllyData ? unit.AllyData->SKILL_PLAY_TIME : 0.0f;
    switch (skill) {
    case SkillType::BlackOut:
    case SkillType::Unbeatable: {
        const bool blackOut = skill == SkillType::BlackOut;
        if (blackOut) unit.IsBlackOutActive = true;
        float t = total;
        unit.SetSkillFx(skill);
        if (blackOut) {
            if (MapUnit* map = MapUnit::Instance()) map->BlackOutControl(true);
            PlaySfx(SoundType::PlayerBlackOutActive);
        }
        while (t > 0) {
            // Time is taken off before the bar is told: with a total of 5 and a frame of 0.5 the
            // first share shown is 4.5 / 5 = 0.9.
            t -= engine::Time::DeltaTime();
            if (CharStatBar* bar = StatBar()) {
                if (blackOut)
                    bar->OnChangeBlackOutTime(t / total);
                else
                    bar->OnChangeUnbeatableTime(t / total);
            }
            co_await engine::WaitFrame{};
        }
        unit.OnActiveSkillEnd();
        break;
    }
    case SkillType::HpRecovery:
        // This countdown lives on the unit instead of in a local, because IsHpRecoveryAble and
        // RecoverySkillCheckAndPlay read it to tell whether the heal window is open.
        unit.RecoveryRemainTime = total;
        unit.SetSkillFx(skill);
        for (;;) {
            if (unit.RecoveryRemainTime <= 0) {
                unit.OnActiveSkillEnd();
                break;
            }
            unit.RecoveryRemainTime -= engine::Time::DeltaTime();
            if (CharStatBar* bar = StatBar()) bar->OnChangeRecoveryTime(unit.RecoveryRemainTime / total);
            co_await engine::WaitFrame{};
        }
        break;
    default:
        break;
    }
}

// Clearing IsBlackOutActive also lets the next kill start a new blackout. RecoveryRemainTime is
// left alone, so a caller that cuts the heal window short has to close it itself.
void PlayerSkills::OnActiveSkillEnd() {
    unit_.SkillRoutine.Reset();
    if (unit_.AllySkill() == SkillType::Unbeatable) unit_.IsUnbeatable = false;
    if (unit_.AllySkill() == SkillType::BlackOut) {
        unit_.IsBlackOutActive = false;
        if (MapUnit* map = MapUnit::Instance()) map->BlackOutControl(false);
    }
    DisableAllSkillFx();
    if (CharStatBar* bar = StatBar()) bar->Init();
}

void PlayerSkills::PlayerUnbeatableControl(bool on) {
    // A request to end invulnerability is ignored during the revive window, so a skill reset
    // cannot cut that window short.
    if (!on && unit_.IsReviveUnbeatable) return;
    // The running routine's end handling comes first, so it cannot undo the new state.
    StopSkillRoutine();
    unit_.IsUnbeatable = on;
    if (on)
        unit_.SkillRoutine = unit_.StartRoutine(ActiveSkillRoutine(unit_));
    else
        StopAndHide(unit_.FxSkillUnbeatable);
}

void PlayerSkills::RecoveryCounterStart() {
    if (unit_.AllySkill() != SkillType::HpRecovery || unit_.RecoveryRemainTime > 0) return;
    // Set before the routine starts, so the window counts as open from here on, however far the
    // routine has come.
    unit_.RecoveryRemainTime = unit_.AllyData ? unit_.AllyData->SKILL_PLAY_TIME : 0.0f;
    StartSkillRoutine();
}

void PlayerSkills::RecoverySkillCheckAndPlay() {
    PlayerUnit& unit = unit_;
    if (unit.RecoveryRemainTime <= 0 || unit.AllySkill() != SkillType::HpRecovery) return;
    // Stopping leaves RecoveryRemainTime positive; the -1 further down is what closes the window
    // and keeps it to a single heal.
    StopSkillRoutine();
    // SKILL_VALUE is a share of MaxHp here: 0.3 of 100 heals 30 and takes 50 to 80. A negative
    // product counts as 0, so the skill cannot take hit points away.
    const float share = unit.AllyData ? unit.AllyData->SKILL_VALUE : 0.0f;
    unit.CurrHp =
        PlayerHitPoints::WithinHpRange(unit.CurrHp + std::max(0.0f, unit.MaxHp * share), unit.MaxHp);
    SkillHealFxPlay(2);
    unit.RecoveryRemainTime = -1;
    DisableAllSkillFx();
    if (CharStatBar* bar = StatBar()) bar->Init();
    PlaySfx(SoundType::PlayerIncreaseHP);
}

void PlayerSkills::EnemyKillEvent() {
    PlayerUnit& unit = unit_;
    const SkillType skill = unit.AllySkill();
    // Kills made during a blackout neither restart nor lengthen it.
    if (skill == SkillType::BlackOut && !unit.IsBlackOutActive) StartSkillRoutine();
    // Kills count towards a shield only while no charge is left.
    if (skill == SkillType::Shield && unit.ShieldCount <= 0 && unit.AllyData) {
        ++unit.EnemyKillCount;
        // For Shield, SKILL_VALUE is the number of kills needed and SKILL_PLAY_TIME the number of
        // charges. With 5 and 3, four kills move the counter on the bar and the fifth grants 3
        // charges. The kill count then rests until AbsorbByShield uses the last charge.
        if (unit.AllyData->SKILL_VALUE <= static_cast<float>(unit.EnemyKillCount)) {
            // Halves round to the even whole number.
            unit.ShieldCount = static_cast<int>(std::nearbyint(unit.AllyData->SKILL_PLAY_TIME));
            SetSkillFx(SkillType::Shield);
            if (CharStatBar* bar = StatBar()) bar->DisableAllSkillBar();
            PlaySfx(SoundType::PlayerShieldActive);
        } else if (CharStatBar* bar = StatBar()) {
            bar->OnChangeSkillCounter(unit.EnemyKillCount);
        }
    }
}

// For an ally without this skill nothing changes, so callers need not check the skill themselves.
void PlayerSkills::SetCloaking(bool on) {
    if (unit_.RenderBodyMeshList.empty() || unit_.AllySkill() != SkillType::Cloacking) return;
    unit_.IsCloakingState = on;
    if (on) {
        SetSkillFx(SkillType::Cloacking);
        PlaySfx(SoundType::StealthOn);
    } else {
        DisableAllSkillFx();
        SetBodyMaterial(false);
    }
}

void PlayerSkills::AddMoveSpeedStack() {
    PlayerUnit& unit = unit_;
    if (unit.AllySkill() != SkillType::MoveSpeed || !unit.AllyData) return;
    // The level is raised first and pushed back if it passes the maximum; the factor grows only
    // with a level really gained. With SKILL_VALUE 1.1 and a maximum of 3 it goes 1.1, 1.21, 1.331
    // and then stays. Without a GameDataManager the maximum is 0 and no stack is gained.
    ++unit.MoveSpeedSkillLevel;
    const int maxLevel = GameDataManager::Instance() ? GameDataManager::Instance()->MoveSpeedMaxLevel() : 0;
    if (unit.MoveSpeedSkillLevel > maxLevel)
        unit.MoveSpeedSkillLevel = maxLevel;
    else
        unit.MoveSpeed_Skill *= unit.AllyData->SKILL_VALUE;
    if (CharStatBar* bar = StatBar()) bar->OnChangeSkillCounter(unit.MoveSpeedSkillLevel);
    // An effect already showing is left to run, since SetSkillFx would restart FxSkillActive with
    // every stack.
    const engine::ParticleSystem* fx = unit.FxSkillMoveSpeed.Get();
    if (!fx || !fx->GetGameObject().ActiveSelf()) SetSkillFx(SkillType::MoveSpeed);
}

bool PlayerSkills::AbsorbByShield() {
    PlayerUnit& unit = unit_;
    if (unit.ShieldCount <= 0) return false;
    if (ResourceManager* pools = ResourceManager::Instance())
        if (engine::ParticleSystem* fx = pools->GetPooledBrokenShieldLv1Fx()) {
            // A pooled effect can still carry the place and progress of an earlier use, so it is
            // stopped, moved to the agent and only then played.
            fx->Stop();
            engine::Transform& t = fx->GetTransform();
            t.SetPosition(unit.GetTransform().Position());
            t.SetLocalScale(unit.GetTransform().LocalScale());
            t.SetEulerAngles(Vector3::Zero());
            fx->Play();
        }
    --unit.ShieldCount;
    // With the last charge gone the count starts over, and the next shield has to be earned from 0
    // kills.
    if (unit.ShieldCount <= 0) {
        unit.EnemyKillCount = 0;
        DisableAllSkillFx();
    }
    if (CharStatBar* bar = StatBar()) bar->Init();
    PlaySfx(SoundType::PlayerHitShield);
    return true;
}

void PlayerSkills::OnGainGold(int gold) {
    GameDataManager* data = GameDataManager::Instance();
    GainGoldFrame* label = GameUIManager::IsValid() ? GameUIManager::Instance()->GainGoldInfo.Get() : nullptr;
    if (unit_.AllySkill() == SkillType::Gold && unit_.AllyData) {
        const float multiplier = unit_.AllyData->SKILL_VALUE;
        // Fractions are dropped: 7 gold at 1.5 makes 10.5 and is booked as 10. The label is given
        // the plain 7 together with the multiplier.
        if (data)
            data->AddGold(static_cast<int>(std::floor(multiplier * static_cast<float>(gold))),
                          GameConst::CurrencyTweenDuration);
        if (label) label->OnMultiplyGainDropGold(gold, multiplier);
    } else {
        if (data) data->AddGold(gold, GameConst::CurrencyTweenDuration);
        if (label) label->OnGainDropGold(gold);
    }
    PlayerFx::Restart(unit_.FxGainGold);
}
