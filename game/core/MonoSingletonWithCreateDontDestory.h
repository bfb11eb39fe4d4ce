// Component singleton that survives scene loads and, when none exists, is created on first access on an
// object named "Singleton of <type>". Once the application quits it reads as invalid for good.
#pragma once

#include "engine/scene/Engine.h"
#include "game/core/SingletonLookup.h"
#include "game/core/TypeName.h"

template <typename T> class MonoSingletonWithCreateDontDestory : public engine::Component {
public:
    static T* Instance() {
        engine::Engine& world = engine::Engine::Instance();
        game::RegisteredOrFound(instance);
        // No manager is made while the application is shutting down.
        if (!instance.IsAlive() && !world.IsQuitting()) {
            engine::GameObject* object =
                engine::GameObject::Create("Singleton of " + game::FullTypeName<T>());
            T* created = object->AddComponent<T>();
            instance = engine::Handle<T>(created);
            if (created) static_cast<MonoSingletonWithCreateDontDestory*>(created)->OnSingletonCreated();
        }
        return instance.Get();
    }
    // Never looks up and never creates.
    static bool IsValid() { return instance.IsAlive() && !IsQuit(); }
    static bool IsQuit() { return quitGeneration == engine::Engine::Generation(); }

    void Awake() override {
        if (!instance.IsAlive()) instance = engine::Handle<T>(static_cast<T*>(this));
        if (T* registered = instance.Get()) registered->GetGameObject().MarkDontDestroyOnLoad();
    }
    void OnDestroy() override { instance.Reset(); }
    void OnApplicationQuit() override {
        instance.Reset();
        quitGeneration = engine::Engine::Generation();
    }

protected:
    MonoSingletonWithCreateDontDestory() = default;
    // Runs once on an instance that Instance() has just created.
    virtual void OnSingletonCreated() {}
    static inline engine::Handle<T> instance;

private:
    // "Quit for the rest of the process": tied to the engine's lifetime, so a new engine starts afresh.
    static inline uint64_t quitGeneration = 0;
};
