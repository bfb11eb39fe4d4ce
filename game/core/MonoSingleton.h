// Component singleton that returns the registered instance or the first one found in the scene; it never
// creates one and does not survive scene loads.
#pragma once

#include "engine/scene/Engine.h"
#include "game/core/BaseBehaviour.h"
#include "game/core/SingletonLookup.h"

template <typename T> class MonoSingleton : public BaseBehaviour {
public:
    // The registered instance; when absent, the first live one in the loaded scenes (or none).
    static T* Instance() { return game::RegisteredOrFound(instance); }
    static bool IsValid() { return Instance() != nullptr; }

    void Awake() override {
        if (!instance.IsAlive()) instance = engine::Handle<T>(static_cast<T*>(this));
    }
    void OnDestroy() override {
        // Whichever instance goes, the registration goes with it; the next read looks up again.
        instance.Reset();
        BaseBehaviour::OnDestroy();
    }

protected:
    MonoSingleton() = default;
    static inline engine::Handle<T> instance;
};
