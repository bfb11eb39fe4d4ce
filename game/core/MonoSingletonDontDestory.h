// Component singleton that registers itself when created and keeps the registered instance alive across
// scene loads; it never creates one and leaves a second instance alone.
#pragma once

#include "engine/scene/Engine.h"
#include "game/core/SingletonLookup.h"

template <typename T> class MonoSingletonDontDestory : public engine::Component {
public:
    static T* Instance() { return game::RegisteredOrFound(instance); }
    static bool IsValid() { return Instance() != nullptr; }

    void Awake() override {
        if (!instance.IsAlive()) instance = engine::Handle<T>(static_cast<T*>(this));
        if (T* registered = instance.Get()) registered->GetGameObject().MarkDontDestroyOnLoad();
    }
    void OnDestroy() override { instance.Reset(); }
    void OnApplicationQuit() override { instance.Reset(); }

protected:
    MonoSingletonDontDestory() = default;
    static inline engine::Handle<T> instance;
};
