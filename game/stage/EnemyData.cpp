/*
 * Copies a placed enemy into its floor record, its start pose coming from the unit's own
 * transform.
 */
#include "game/stage/EnemyData.h"

#include "game/enemies/EnemyUnit.h"

// With no patrol destination object, the destination is the zero vector, even for a patrolling
// enemy.
EnemyData::EnemyData(const EnemyUnit& unit)
    : EnemyIdx(unit.EnemyIndex), IsPartrolEnemy(unit.IsPatrolEnemy),
      EnemyStartEuler(unit.GetTransform().EulerAngles()), EnemyPatrolStartPos(unit.GetTransform().Position()),
      IsTurnClockwiseOnStart(unit.IsTurnClockwiseOnStart),
      EnemyPatrolDestPos(unit.TransPatrolDest.Get() ? unit.TransPatrolDest.Get()->GetTransform().Position()
                                                    : engine::Vector3::Zero()),
      IsTurnClockwiseOnDest(unit.IsTurnClockwiseOnDest), EnemyShieldLevel(unit.ShieldLevel) {}
