// Marks a background piece of the floor's scenery.
#pragma once

#include "game/core/BaseBehaviour.h"

class BackgroundUnit : public BaseBehaviour {
public:
    int BackgroundIndex = 0;
};
