// Base of the enemies and the boss: what the floor, the agent and the bullets ask of any of them.
// Minimal for now; the enemies' own work completes it.
#pragma once

#include "engine/scene/Handle.h"
#include "game/core/BaseBehaviour.h"

class BaseEnemyUnit : public BaseBehaviour {
public:
    // Where coins and hits come from.
    engine::Handle<engine::GameObject> TransChestPoint;

    virtual void OnRelease();
};
