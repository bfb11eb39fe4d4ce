// Base of every behaviour attached to a scene object. The engine calls the hooks below; a hook that a
// class does not override is dropped from the frame lists after its first call and costs nothing.
#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& GetGameObject() const { return *owner_; }
    Transform& GetTransform() const;
    const std::string& Name() const;
    const std::string& Tag() const;
    bool CompareTag(std::string_view t) const;

    // The enabled flag; a disabled component gets no per-frame hooks.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    template <typename T> T* GetComponent() const;
    template <typename T> T* GetComponentInParent(bool includeInactive = false) const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;

    // Routines owned by this component; they stop when its object is deactivated or destroyed. A member
    // routine of another component started here also stops when that component is destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& routine);
    void StopAllRoutines();

    // Delayed calls by name: run at the first frame whose scaled time reaches them, even when the
    // object has been deactivated since; cancelled only by name, by CancelInvoke() or by destruction.
    void Invoke(std::string name, float delay, std::function<void()> call);
    void InvokeRepeating(std::string name, float delay, float interval, std::function<void()> call);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

    // Hooks called by the engine.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void LateUpdate();
    virtual void FixedUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    bool IsAwake() const { return awoken_; }
    bool IsStarted() const { return started_; }
    // Whether this component handles contacts (its class overrides a trigger or collision handler), so
    // that the physics tests pairs of resting objects only where someone listens; and which kind.
    bool HandlesContacts() const { return handlesTriggers_ || handlesCollisions_; }
    bool HandlesTriggers() const { return handlesTriggers_; }
    bool HandlesCollisions() const { return handlesCollisions_; }
    template <typename T> static constexpr bool HandlesTriggersOf() {
        return !std::is_same_v<decltype(&T::OnTriggerEnter), void (Component::*)(Collider&)> ||
               !std::is_same_v<decltype(&T::OnTriggerStay), void (Component::*)(Collider&)> ||
               !std::is_same_v<decltype(&T::OnTriggerExit), void (Component::*)(Collider&)>;
    }
    template <typename T> static constexpr bool HandlesCollisionsOf() {
        return !std::is_same_v<decltype(&T::OnCollisionEnter), void (Component::*)(const Collision&)> ||
               !std::is_same_v<decltype(&T::OnCollisionExit), void (Component::*)(const Collision&)>;
    }

private:
    friend class GameObject;
    friend class Engine;

    enum HookBits : uint8_t { NoUpdate = 1, NoLateUpdate = 2, NoFixedUpdate = 4 };

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false; // OnEnable ran and OnDisable has not yet
    bool pendingStart_ = false;
    bool destroying_ = false;
    bool handlesTriggers_ = false;
    bool handlesCollisions_ = false;
    uint8_t skipHooks_ = 0;
    int updateIndex_ = -1;
    int lateUpdateIndex_ = -1;
    int fixedUpdateIndex_ = -1;
    uint32_t listPass_[3] = {0, 0, 0}; // the last run of each frame list that called this component
};

} // namespace engine

// Complete the type for users of the templates above.
#include "engine/scene/GameObject.h"
