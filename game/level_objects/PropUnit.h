// A static prop of the floor's furniture.
#pragma once

#include "game/core/BaseBehaviour.h"

struct PropData;

class PropUnit : public BaseBehaviour {
public:
    // The prop kind, set on the template; the pool's key.
    int PropIndex = 0;

    // Shown when placed from a record, hidden without one.
    void Init(const PropData* data);
    void OnRelease();
};
