// A coloured door, opened by the door buttons of its colour.
#pragma once

#include "game/level_objects/BaseDoorUnit.h"

class ButtonDoorUnit : public BaseDoorUnit {
public:
    void OnRelease() override { BaseDoorUnit::OnRelease(); }
};
