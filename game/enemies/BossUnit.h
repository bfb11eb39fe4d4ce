// The floor's boss. Minimal for now (where it stands is all the camera needs); the boss's own work
// completes it.
#pragma once

#include "game/core/BaseBehaviour.h"

class BossUnit : public BaseBehaviour {};
