// A pooled wall piece.
#pragma once

#include "game/core/BaseBehaviour.h"

struct WallData;

class WallUnit : public BaseBehaviour {
public:
    // The wall kind, set on the template; the pool's key.
    int WallIndex = 0;

    // Placed from the record and shown; without a record the wall is hidden.
    void Init(const WallData* data);
    void OnRelease();
};
