// A count of enemies like the floor's counter, for a count its caller gives; hidden at 0.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "game/ui/hud/SceneFieldCheck.h"

class EnemyCountItem : public engine::Component {
public:
    engine::Handle<engine::Text> TxtCnt;
    engine::Handle<engine::GameObject> GoComplete;

    // Starts the count; the item is shown only for a count above 0.
    void Init(int count);
    void OnDieEnemy();

private:
    void RefreshCount();

    int RemainEnemyCount = 0;
    SceneFieldCheck fields_;
};
