// Touches, mouse and keys as the game reads them in a frame, fed by the platform layer or by tests.
// Injected events are applied at the start of the next frame, in order; "this frame" state (key went
// down, touch began) lasts for exactly one frame.
#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/scene/EngineSystem.h"

#include <array>
#include <bitset>
#include <set>
#include <vector>

namespace engine {

class InputSystem : public EngineSystem {
public:
    // The current engine's input system, created on first use.
    static InputSystem& Instance();

    // The finger id that the mouse's left button drives when it stands in for a touch.
    static constexpr int MouseFingerId = 0;
    static constexpr int MouseButtonCount = 3;

    int Priority() const override { return -1000; }
    void BeginFrame() override;

    // State of the current frame.
    const std::vector<Touch>& Touches() const { return touches_; }
    bool GetKey(KeyCode key) const { return Held(key); }
    bool GetKeyDown(KeyCode key) const { return InRange(key) && keysDown_[Index(key)]; }
    bool GetKeyUp(KeyCode key) const { return InRange(key) && keysUp_[Index(key)]; }
    bool AnyKey() const { return keysHeld_.any() || mouseHeld_.any(); }
    bool AnyKeyDown() const { return keysDown_.any() || mouseDown_.any(); }
    bool GetMouseButton(int b) const { return ValidButton(b) && mouseHeld_[b]; }
    bool GetMouseButtonDown(int b) const { return ValidButton(b) && mouseDown_[b]; }
    bool GetMouseButtonUp(int b) const { return ValidButton(b) && mouseUp_[b]; }
    Vector2 MousePosition() const { return mousePosition_; }

    bool MultiTouchEnabled = true;
    // The desktop's mouse becomes one touch (finger MouseFingerId) while its left button is held.
    bool MouseAsTouch = true;

    // Injection, applied at the start of the next frame.
    void InjectKey(KeyCode key, bool down);
    void InjectMousePosition(Vector2 screenPoint);
    void InjectMouseButton(int button, bool down);
    // phase is Began, Moved, Ended or Canceled; Stationary is derived, never injected.
    void InjectTouch(int fingerId, TouchPhase phase, Vector2 screenPoint);

    // Drops all state and pending events (lost focus: every finger and key counts as released).
    void ReleaseAll();

private:
    enum class EventKind { Key, MouseMove, MouseButton, Touch };
    struct Event {
        EventKind Kind;
        int Code = 0;      // key, button or finger id
        bool Down = false; // key or button
        TouchPhase Phase = TouchPhase::Began;
        Vector2 Position;
    };

    static bool InRange(KeyCode k) { return static_cast<int>(k) > 0 && static_cast<int>(k) < KeyCodeCount; }
    static size_t Index(KeyCode k) { return static_cast<size_t>(k); }
    static bool ValidButton(int b) { return b >= 0 && b < MouseButtonCount; }
    bool Held(KeyCode k) const { return InRange(k) && keysHeld_[Index(k)]; }

    // Applies one event; false when it has to wait for the next frame (its finger already began or
    // ended this frame).
    bool Apply(const Event& e);
    bool ApplyTouch(int fingerId, TouchPhase phase, Vector2 position, bool fromMouse);
    Touch* FindTouch(int fingerId);

    std::vector<Event> pending_;
    std::vector<Touch> touches_;
    std::set<int> mouseFingers_;
    std::bitset<KeyCodeCount> keysHeld_, keysDown_, keysUp_;
    std::bitset<MouseButtonCount> mouseHeld_, mouseDown_, mouseUp_;
    Vector2 mousePosition_;
    int primaryFinger_ = -1; // the real touch that the mouse's left button mirrors
    float frameDelta_ = 0.0f;
};

// The current engine's input, as game code reads it.
struct Input {
    static int TouchCount() { return static_cast<int>(InputSystem::Instance().Touches().size()); }
    // The touch at index; an index out of range logs an error and gives a canceled touch with id -1.
    static Touch GetTouch(int index);
    static bool TouchSupported() { return true; }
    static bool MultiTouchEnabled() { return InputSystem::Instance().MultiTouchEnabled; }
    static void SetMultiTouchEnabled(bool on) { InputSystem::Instance().MultiTouchEnabled = on; }

    static Vector3 MousePosition() {
        return Vector3(InputSystem::Instance().MousePosition().x, InputSystem::Instance().MousePosition().y, 0);
    }
    static bool GetMouseButton(int button) { return InputSystem::Instance().GetMouseButton(button); }
    static bool GetMouseButtonDown(int button) { return InputSystem::Instance().GetMouseButtonDown(button); }
    static bool GetMouseButtonUp(int button) { return InputSystem::Instance().GetMouseButtonUp(button); }

    static bool GetKey(KeyCode key) { return InputSystem::Instance().GetKey(key); }
    static bool GetKeyDown(KeyCode key) { return InputSystem::Instance().GetKeyDown(key); }
    static bool GetKeyUp(KeyCode key) { return InputSystem::Instance().GetKeyUp(key); }
    static bool AnyKey() { return InputSystem::Instance().AnyKey(); }
    static bool AnyKeyDown() { return InputSystem::Instance().AnyKeyDown(); }

    static void InjectKey(KeyCode key, bool down) { InputSystem::Instance().InjectKey(key, down); }
    static void InjectMousePosition(Vector2 p) { InputSystem::Instance().InjectMousePosition(p); }
    static void InjectMouseButton(int button, bool down) { InputSystem::Instance().InjectMouseButton(button, down); }
    // Moves the mouse to p, then presses or releases the left button.
    static void InjectMouse(Vector2 p, bool leftDown) {
        InputSystem::Instance().InjectMousePosition(p);
        InputSystem::Instance().InjectMouseButton(0, leftDown);
    }
    static void InjectTouch(int fingerId, TouchPhase phase, Vector2 p) {
        InputSystem::Instance().InjectTouch(fingerId, phase, p);
    }
};

} // namespace engine
