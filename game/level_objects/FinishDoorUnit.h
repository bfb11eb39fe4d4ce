// The finish door: its portal ends the floor when the agent enters it.
#pragma once

#include "game/level_objects/BaseDoorUnit.h"

class FinishDoorUnit : public BaseDoorUnit {};
