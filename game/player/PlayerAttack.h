// The agent's targeting and attacks: the nearest attackable enemy or boss a ray from the body can see,
// turned to while held, and shot, fired at or struck by the weapon carried.
#pragma once

#include "engine/scene/Routine.h"
#include "game/core/WeaponType.h"

#include <vector>

class BaseEnemyUnit;
class PlayerUnit;

class PlayerAttack {
public:
    explicit PlayerAttack(PlayerUnit& unit) : unit_(unit) {}

    // One frame of play in Idle or Run: faces the held target, or counts towards the weapon's delay
    // and takes the next target once it is ready and the agent is not cloaked.
    void UpdateTargeting();
    BaseEnemyUnit* FindAttackTarget();
    bool IsAttackable(const BaseEnemyUnit* unit) const;
    // -1 when a is strictly nearer to the agent than b (squared distances), else 1.
    int CompareByDistance(const BaseEnemyUnit& a, const BaseEnemyUnit& b) const;
    void ShootTarget();
    // The katana's hit frame.
    void OnAttackAnimEvent();

private:
    static engine::Routine AttackRoutine(PlayerUnit& unit);
    void OnTargetTaken(BaseEnemyUnit& target);
    void FireMissile(WeaponType weapon);

    PlayerUnit& unit_;
    // FindAttackTarget's list, kept with room for every enemy of the floor and the boss.
    std::vector<BaseEnemyUnit*> candidates_;
};
