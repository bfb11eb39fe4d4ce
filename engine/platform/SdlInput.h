// Turns SDL's mouse, touch and key events into the engine's input injections. The mouse is one touch
// (the input system's mouse finger); real fingers get small ids from 1 up while they are down.
// Escape is the phone's back key. Touches SDL synthesises from the mouse, and mouse events it
// synthesises from touches, are ignored so nothing counts twice.
#pragma once

#include "engine/core/Vector2.h"
#include "engine/input/KeyCode.h"

#include <SDL.h>

#include <functional>
#include <map>

namespace engine {

class InputSystem;

class SdlInput {
public:
    // Window coordinates (pixels from the top left) to screen points (y up).
    using WindowToScreen = std::function<Vector2(float x, float y)>;
    // Normalised touch coordinates (0..1 across the window) to screen points.
    using TouchToScreen = std::function<Vector2(float x, float y)>;

    SdlInput(WindowToScreen window, TouchToScreen touch)
        : window_(std::move(window)), touch_(std::move(touch)) {}

    // True when the event was an input event (and was passed on).
    bool Translate(const SDL_Event& e, InputSystem& input);
    // The engine's key for an SDL key; KeyCode::None for keys the game does not name.
    static KeyCode MapKey(SDL_Keycode key);

private:
    WindowToScreen window_;
    TouchToScreen touch_;
    std::map<SDL_FingerID, int> fingers_;
};

} // namespace engine
