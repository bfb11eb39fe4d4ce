// Small scene builders shared by the physics tests.
#pragma once

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

#include <string>

namespace physics_test {

using namespace engine;

// The size is in full edge lengths: 2 around the origin spans -1 to 1. No Rigidbody is added, so
// the box is static until something moves it after its first frame.
inline BoxCollider* MakeBox(const std::string& name, Vector3 position, Vector3 size, int layer = 0,
                            bool trigger = false) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->GetTransform().SetPosition(position);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return box;
}

// Takes no layer, unlike the box builder, so the object stays on the layer it was created with;
// tests needing another one set it afterwards.
inline SphereCollider* MakeSphere(const std::string& name, Vector3 position, float radius,
                                  bool trigger = false) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform().SetPosition(position);
    auto* s = go->AddComponent<SphereCollider>();
    s->SetRadius(radius);
    s->SetIsTrigger(trigger);
    return s;
}

} // namespace physics_test
