// A gold coin on the floor, placed by the layout or scattered by a killed enemy.
#pragma once

#include "game/core/BaseBehaviour.h"

struct DropGoldData;

class DropGoldUnit : public BaseBehaviour {
public:
    void Init(const DropGoldData* data);
    // Kills the coin's own tweens (their id is its instance id) and hides it.
    void OnRelease();
};
