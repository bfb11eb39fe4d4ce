// Showing and hiding the HUD's scene fields, each of which may be unset.
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace hud {

inline bool IsShown(const engine::Handle<engine::GameObject>& go) {
    const engine::GameObject* object = go.Get();
    return object && object->ActiveSelf();
}

inline void SetShown(const engine::Handle<engine::GameObject>& go, bool shown) {
    if (engine::GameObject* object = go.Get()) object->SetActive(shown);
}

// The scene object of a component field, or none.
template <typename T> engine::GameObject* ObjectOf(const engine::Handle<T>& component) {
    T* c = component.Get();
    return c ? &c->GetGameObject() : nullptr;
}

} // namespace hud
