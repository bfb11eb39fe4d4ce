// The scene look-up shared by the component singletons: keeps a registration, or finds the first live
// component of the type on an active object when it is absent.
#pragma once

#include "engine/scene/Engine.h"

namespace game {

template <typename T> T* RegisteredOrFound(engine::Handle<T>& registration) {
    if (!registration.IsAlive())
        registration = engine::Handle<T>(engine::Engine::Instance().template FindObjectOfType<T>());
    return registration.Get();
}

} // namespace game
