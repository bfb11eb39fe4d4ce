/*
 * Sorts each SDL event by type, converts its position through one of the two callbacks or its key
 * through MapKey, and injects the result into the input system it is handed. The only state kept
 * between events is the map from SDL's finger ids to small ids, where an entry lives from finger
 * down to finger up. Mouse, finger and key events return true even when they are dropped.
 */
#include "engine/platform/SdlInput.h"

#include "engine/input/Input.h"

namespace engine {

KeyCode SdlInput::MapKey(SDL_Keycode key) {
    // SDL codes letters and digits by their ASCII values, so the cast needs KeyCode to number them
    // alike: SDLK_a comes in as 97 and leaves as 97.
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9))
        return static_cast<KeyCode>(key);
    switch (key) {
    case SDLK_ESCAPE:
        return KeyCode::Escape;
    case SDLK_AC_BACK:
        return KeyCode::Escape;
    case SDLK_RETURN:
        return KeyCode::Return;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    case SDLK_DELETE:
        return KeyCode::Delete;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    case SDLK_LALT:
        return KeyCode::LeftAlt;
    case SDLK_RALT:
        return KeyCode::RightAlt;
    default:
        break;
    }
    // Counts from F1, so KeyCode must keep F1 to F12 consecutive: F5 is 4 past SDLK_F1 and becomes
    // F1 + 4.
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    return KeyCode::None;
}

bool SdlInput::Translate(const SDL_Event& e, InputSystem& input) {
    switch (e.type) {
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
        input.InjectMousePosition(window_(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) return true;
        int button = -1;
        if (e.button.button == SDL_BUTTON_LEFT)
            button = 0;
        else if (e.button.button == SDL_BUTTON_RIGHT)
            button = 1;
        else if (e.button.button == SDL_BUTTON_MIDDLE)
            button = 2;
        // The position goes in before the button, so the press lands where it happened. Other
        // buttons leave -1 and move the pointer only.
        input.InjectMousePosition(window_(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        if (button >= 0) input.InjectMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
        return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
        const Vector2 p = touch_(e.tfinger.x, e.tfinger.y);
        if (e.type == SDL_FINGERDOWN) {
            // Takes the lowest id not in use: with 1 and 3 down, the next finger gets 2.
            int id = 1;
            auto taken = [&](int candidate) {
                for (const auto& [sdl, mine] : fingers_)
                    if (mine == candidate) return true;
                return false;
            };
            while (taken(id))
                ++id;
            fingers_[e.tfinger.fingerId] = id;
            input.InjectTouch(id, TouchPhase::Began, p);
            return true;
        }
        auto it = fingers_.find(e.tfinger.fingerId);
        // A finger whose start was not recorded has no id to report under.
        if (it == fingers_.end()) return true;
        if (e.type == SDL_FINGERMOTION) {
            input.InjectTouch(it->second, TouchPhase::Moved, p);
        } else {
            input.InjectTouch(it->second, TouchPhase::Ended, p);
            // Erased after the injection, which still reads the id through the iterator.
            fingers_.erase(it);
        }
        return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        if (e.key.repeat) return true;
        const KeyCode k = MapKey(e.key.keysym.sym);
        if (k != KeyCode::None) input.InjectKey(k, e.type == SDL_KEYDOWN);
        return true;
    }
    default:
        return false;
    }
}

} // namespace engine
