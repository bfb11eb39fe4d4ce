// The floor's boss. Minimal for now (its stands, and the roar and idle of its intro); the boss's own
// work completes it.
#pragma once

#include "game/enemies/BaseEnemyUnit.h"

struct BossData;

class BossUnit : public BaseEnemyUnit {
public:
    // The boss kind, set on the template; the pool's key.
    int BossIndex = 0;
    // A stand's place in the boss's run, from 1 (map editor placement).
    int BossOrder = 0;
    // Hit points: one per stand of the boss's run.
    int CurrHp = 0;
    int MaxHp = 0;

    // Stands at the record's first stand.
    void Init(const BossData* data);
    // The intro's roar.
    void PlayRoar();
    // Starts the look-around sweep; `snap` turns to its start angle at once.
    void LookAround(bool snap);
    void OnRevivePlayer() override;
};
