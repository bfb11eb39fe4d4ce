/*
 * Keeps a countdown that its caller seeds: Init and each reported death change the number and
 * redraw it, and at 0 or below the text goes empty and the complete mark shows.
 */
#include "game/ui/hud/EnemyCountItem.h"

#include <string>

void EnemyCountItem::Init(int count) {
    RemainEnemyCount = count;
    RefreshCount();
    GetGameObject().SetActive(count > 0);
}

void EnemyCountItem::OnDieEnemy() {
    --RemainEnemyCount;
    RefreshCount();
}

void EnemyCountItem::RefreshCount() {
    if (engine::Text* text = fields_.Require(TxtCnt.Get(), *this, "EnemyCountItem.TxtCnt"))
        text->SetText(RemainEnemyCount > 0 ? std::to_string(RemainEnemyCount) : std::string());
    if (engine::GameObject* mark = fields_.Require(GoComplete.Get(), *this, "EnemyCountItem.GoComplete"))
        mark->SetActive(RemainEnemyCount <= 0);
}
