// A module's hook into the frame loop (physics, tweens, input, drawing, services that need pumping).
// Systems are created on first use by their module, or added by whoever also holds them, and the
// engine runs their hooks for as long as it lives.
#pragma once

namespace engine {

class GameObject;
class Component;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Order among systems in each phase; lower runs first.
    virtual int Priority() const { return 0; }

    virtual void BeginFrame() {}            // input is gathered
    virtual void FixedStep(float /*dt*/) {} // after the fixed updates of one step (physics)
    virtual void AfterUpdate() {}           // after update, routines and delayed calls (tweens)
    virtual void Draw() {}
    virtual void EndFrame() {}
    // A component that handles contacts was added to an object (before its creation handler runs).
    virtual void OnComponentAttached(Component& /*component*/) {}
    // A component is about to be destroyed (its destruction handler already ran).
    virtual void OnComponentDestroyed(Component& /*component*/) {}
    // An object is about to be destroyed; its components were reported first.
    virtual void OnObjectDestroyed(GameObject& /*object*/) {}
    // The engine is shutting down; all objects are still alive.
    virtual void OnShutdown() {}
};

} // namespace engine
