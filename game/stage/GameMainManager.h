// Conducts a run. Minimal for now (the two flags that tell every unit whether play runs, and the slow
// motion of an attack); the main flow's own work completes it.
#pragma once

#include "game/core/MonoSingletonDontDestory.h"

class GameMainManager : public MonoSingletonDontDestory<GameMainManager> {
public:
    // A sub-stage is set up and has no result yet (false during the boss intro).
    bool IsGamePlaying = false;
    // The start door is open: enemies, the boss and the agent act.
    bool IsReadyPlaying = false;

    // A short slow motion on every attack.
    void RunSlowDown() {}
};
