// A component made as a scene makes it: its fields set before its creation handler runs.
#pragma once

#include "engine/scene/GameObject.h"

#include <utility>

namespace game_test {

// A component of type T on a new object named `name`, its fields set by `setup` while the object is
// inactive, then the object shown.
template <typename T, typename F> T* MakeConfigured(const char* name, F&& setup) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetActive(false);
    T* component = object->AddComponent<T>();
    std::forward<F>(setup)(*component);
    object->SetActive(true);
    return component;
}

} // namespace game_test
