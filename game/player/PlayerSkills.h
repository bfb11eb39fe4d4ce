// The current ally's skill on the agent: its looks, the routine that times BlackOut, Unbeatable and
// HpRecovery, the MoveSpeed stacks, the Shield charges, the cloak and the Gold skill's share of pickups.
#pragma once

#include "engine/core/Vector3.h"
#include "engine/scene/Routine.h"

class PlayerUnit;
enum class SkillType : int;

class PlayerSkills {
public:
    explicit PlayerSkills(PlayerUnit& unit) : unit_(unit) {}

    // Whether `point` lies within the current ally's skill reach of the floor's agent.
    static bool IsWithinSkillReach(engine::Vector3 point);

    void InitSkill();
    void SetSkillFx(SkillType type);
    void DisableAllSkillFx();
    void SkillHealFxPlay(int level);
    void OnActiveSkillEnd();
    void PlayerUnbeatableControl(bool on);
    void RecoveryCounterStart();
    void RecoverySkillCheckAndPlay();
    void EnemyKillEvent();
    void SetCloaking(bool on);
    // A hit that took hit points, ticks excepted: one more MoveSpeed stack, up to the maximum.
    void AddMoveSpeedStack();
    // A hit a shield charge takes whole: true when a charge was left to use up.
    bool AbsorbByShield();
    void OnGainGold(int gold);
    // A running skill routine is stopped with its end handling.
    void StopSkillRoutine();

private:
    static engine::Routine ActiveSkillRoutine(PlayerUnit& unit);
    void StartSkillRoutine();
    void SetBodyMaterial(bool cloaking);

    PlayerUnit& unit_;
};
