// One finger on the screen as the game reads it in a frame.
#pragma once

#include "engine/core/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    // Movement since the previous frame's position.
    Vector2 deltaPosition;
    // Position where the finger went down.
    Vector2 rawPosition;
    float deltaTime = 0.0f;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

} // namespace engine
