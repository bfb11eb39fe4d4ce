// A security camera: finding the agent raises the floor's alarm.
#pragma once

#include "game/level_objects/BaseCamUnit.h"

class SecureCamUnit : public BaseCamUnit {};
