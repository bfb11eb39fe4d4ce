#include "game/enemies/EnemyUnit.h"

#include "game/stage/EnemyData.h"

void EnemyUnit::Init(const EnemyData* data) {
    if (data) {
        GetTransform().SetPosition(data->EnemyPatrolStartPos);
        GetTransform().SetEulerAngles(data->EnemyStartEuler);
        IsPatrolEnemy = data->IsPartrolEnemy;
        IsTurnClockwiseOnStart = data->IsTurnClockwiseOnStart;
        IsTurnClockwiseOnDest = data->IsTurnClockwiseOnDest;
        ShieldLevel = data->EnemyShieldLevel;
        if (engine::GameObject* dest = TransPatrolDest.Get())
            dest->GetTransform().SetPosition(data->EnemyPatrolDestPos);
    }
    GetGameObject().SetActive(true);
}
