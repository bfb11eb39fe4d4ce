// What the floor asks of the HUD above it while it places and plays its units: the enemies' alert icons,
// the agent's stick, and the counter and kill alert at a death. The HUD registers how to reach itself.
#pragma once

class FloatingJoystick;
namespace engine {
class GameObject;
}

class IFloorHud {
public:
    virtual ~IFloorHud() = default;

    // The next free "!" and "?" icons for an enemy placed on the floor, or none.
    virtual engine::GameObject* TakeExclamationIcon() = 0;
    virtual engine::GameObject* TakeQuestionIcon() = 0;
    // The stick the agent steers by, or none.
    virtual FloatingJoystick* AgentStick() = 0;
    // An enemy of the floor died: the counter counts down and the kill alert runs.
    virtual void OnFloorEnemyDied() = 0;
    // The floor's units went back to their pools: so do the enemies' icons.
    virtual void ReleaseEnemyIcons() = 0;

    // The scene's HUD, or none.
    using Lookup = IFloorHud* (*)();
    static void SetLookup(Lookup lookup) { lookup_ = lookup; }
    static IFloorHud* Current() { return lookup_ ? lookup_() : nullptr; }

private:
    static inline Lookup lookup_ = nullptr;
};
