#include "game/ui/hud/EnemyCountFrame.h"

#include "game/enemies/BossUnit.h"
#include "game/enemies/EnemyUnit.h"
#include "game/stage/MapUnit.h"

#include <string>

void EnemyCountFrame::Init() {
    const MapUnit* map = MapUnit::Instance();
    RemainEnemyCount = 0;
    // The living ones: a guard that fell before the count is not waited for.
    if (map)
        for (const auto& enemy : map->CurrEnemyUnitList)
            if (enemy && !enemy->IsDied()) ++RemainEnemyCount;
    RefreshCount();
}

void EnemyCountFrame::OnDieEnemy() {
    --RemainEnemyCount;
    RefreshCount();
}

namespace {
// A boss floor is not done while its boss stands, whatever the guards.
bool BossAlive() {
    const MapUnit* map = MapUnit::Instance();
    const BossUnit* boss = map ? map->CurrBoss.Get() : nullptr;
    return boss && !boss->IsDied();
}
} // namespace

void EnemyCountFrame::RefreshCount() {
    if (engine::Text* text = fields_.Require(TxtCnt.Get(), *this, "EnemyCountFrame.TxtCnt"))
        text->SetText(RemainEnemyCount > 0 ? std::to_string(RemainEnemyCount) : std::string());
    if (engine::GameObject* mark = fields_.Require(GoComplete.Get(), *this, "EnemyCountFrame.GoComplete"))
        mark->SetActive(RemainEnemyCount <= 0 && !BossAlive());
}
