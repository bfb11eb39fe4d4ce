// Small scenes for the enemies' sight tests: boxes on the game's layers and the shared vision materials.
#pragma once

#include "../TestScene.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "game/stage/ResourceManager.h"

#include <string>

namespace sight_test {

inline engine::BoxCollider* MakeBox(const std::string& layer, engine::Vector3 center, engine::Vector3 size) {
    engine::GameObject* go = engine::GameObject::Create(layer);
    go->SetLayer(engine::LayerMask::NameToLayer(layer));
    go->GetTransform().SetPosition(center);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    return box;
}

// The pool manager with only the two vision materials.
inline ResourceManager* MakeResources(game_test::TestScene& scene) {
    ResourceManager* resources = scene.AddPools();
    resources->ResPrefabBundle.MatVisionWhite = engine::Material::Create("VisionWhite");
    resources->ResPrefabBundle.MatVisionRed = engine::Material::Create("VisionRed");
    return resources;
}

} // namespace sight_test
