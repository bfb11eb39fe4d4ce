// The studio's component singleton: under a lock, returns the one instance, creating it on an object
// named after the type's full name when none exists; later duplicates destroy their own object; once
// the application is closing, it gives nothing.
#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "game/core/TypeName.h"

#include <mutex>

namespace Orvane {

template <typename T> class MonoSingleton : public engine::Component {
public:
    // Set by the constructor; a scene may store false for a component.
    bool _keepOnSceneLoad = true;

    static T* Instance() {
        if (AppIsClosing()) return nullptr;
        std::lock_guard<std::recursive_mutex> lock(_syncobj);
        if (!_instance.IsAlive()) {
            engine::Engine& world = engine::Engine::Instance();
            std::vector<T*> found = world.template FindObjectsOfType<T>();
            if (!found.empty()) {
                _instance = engine::Handle<T>(found.front());
                if (found.size() > 1)
                    engine::Log::Error("There is more than one {} in the scene.", game::ShortTypeName<T>());
            }
            // No manager is made while the application is shutting down.
            if (!_instance.IsAlive() && !world.IsQuitting()) {
                const std::string& name = game::FullTypeName<T>();
                engine::GameObject* object = engine::GameObject::Find(name);
                if (!object) object = engine::GameObject::Create(name);
                // The creation handler runs inside and registers the new component.
                _instance = engine::Handle<T>(object->AddComponent<T>());
            }
        }
        return _instance.Get();
    }

protected:
    MonoSingleton() = default;
    // Runs once, on the instance that registers itself in its creation handler.
    virtual void OnSingletonInit() {}

public:
    void OnApplicationQuit() override { appIsClosingGeneration = engine::Engine::Generation(); }

private:
    void Awake() final {
        if (!_instance.IsAlive())
            Register();
        else if (!_instance.Is(static_cast<T*>(this)))
            engine::DestroyImmediate(&GetGameObject());
        else
            // An Instance() read found this component before its creation handler: it is set up once,
            // here, but not marked to survive scene loads.
            OnSingletonInit();
    }

    void OnDestroy() final {
        if (_instance.Is(static_cast<T*>(this))) {
            _instance.Reset();
            appIsClosingGeneration = engine::Engine::Generation();
        }
    }

    void Register() {
        _instance = engine::Handle<T>(static_cast<T*>(this));
        if (_keepOnSceneLoad && !GetGameObject().GetTransform().Parent()) GetGameObject().MarkDontDestroyOnLoad();
        OnSingletonInit();
    }

    static bool AppIsClosing() { return appIsClosingGeneration == engine::Engine::Generation(); }

    static inline engine::Handle<T> _instance;
    static inline std::recursive_mutex _syncobj;
    // "Closing for the rest of the process": tied to the engine's lifetime, so a new engine starts afresh.
    static inline uint64_t appIsClosingGeneration = 0;
};

} // namespace Orvane
