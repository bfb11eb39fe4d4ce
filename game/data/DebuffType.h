// Debuffs on the agent; the value is also the key of the debuff table.
#pragma once

enum class DebuffType : int { None = 0, Frozen = 1, Poison = 2, Burning = 3 };
