// Where a sub-stage stands against the current one on the stage map.
#pragma once

enum class SubStageState { None = 0, Complete = 1, Current = 2, InComplete = 3 };
