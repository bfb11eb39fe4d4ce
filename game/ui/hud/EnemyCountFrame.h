// The in-play count of the floor's enemies still alive, and the complete mark once none is left (and
// the floor's boss, if any, is dead).
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "game/ui/hud/SceneFieldCheck.h"

class EnemyCountFrame : public engine::Component {
public:
    engine::Handle<engine::Text> TxtCnt;
    engine::Handle<engine::GameObject> GoComplete;

    // Counts the floor's living enemies afresh (at the start door).
    void Init();
    // One enemy of the floor died; also on boss floors.
    void OnDieEnemy();

private:
    void RefreshCount();

    // May go below 0 when more deaths are reported than were counted.
    int RemainEnemyCount = 0;
    SceneFieldCheck fields_;
};
