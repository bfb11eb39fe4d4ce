// One finger on the screen as the game reads it in a frame.
#pragma once

#include "engine/core/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int FingerId = 0;
    Vector2 Position;
    // Movement since the previous frame's position.
    Vector2 DeltaPosition;
    // Position where the finger went down.
    Vector2 RawPosition;
    float DeltaTime = 0.0f;
    int TapCount = 1;
    TouchPhase Phase = TouchPhase::Began;
};

} // namespace engine
