// How many hits an enemy's shield takes.
#pragma once

enum class ShieldLevelType : int { None = 0, LevelOne = 1, LevelTwo = 2 };
