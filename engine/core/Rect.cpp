// Rect is header-only; this unit keeps its header compiling on its own.
#include "engine/core/Rect.h"
