// Templates of the short particle effects: hits, explosions, turret shots, shield breaks and the
// agent's exit through the finish portal.
#pragma once

#include "game/stage/ObjectTemplate.h"

namespace EffectTemplates {
ObjectTemplate Hit();
ObjectTemplate Explosion();
ObjectTemplate TurretShot();
// Level 1 or 2; nothing otherwise.
ObjectTemplate BrokenShield(int level);
ObjectTemplate PlayerEnding();
} // namespace EffectTemplates
