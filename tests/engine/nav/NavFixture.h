// Small floors for the navigation tests: a "Ground" layer, boxes and agents.
#pragma once

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavGraph.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"

#include <string>

namespace nav_test {

using namespace engine;

inline void NameLayers() {
    if (LayerMask::NameToLayer("Ground") < 0) LayerMask::SetLayerName(8, "Ground");
    if (LayerMask::NameToLayer("Wall") < 0) LayerMask::SetLayerName(9, "Wall");
}

inline BoxCollider* MakeBox(const std::string& name, Vector3 center, Vector3 size, const std::string& layer) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(LayerMask::NameToLayer(layer));
    go->GetTransform().SetPosition(center);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    return box;
}

// A floor of size x size centred on the origin whose top is at y = 0.
inline BoxCollider* MakeFloor(float size) {
    return MakeBox("Floor", {0.0f, -0.5f, 0.0f}, {size, 1.0f, size}, "Ground");
}

// A 3 unit high wall standing on the floor, given by its footprint.
inline BoxCollider* MakeWall(const std::string& name, Vector3 footCenter, float sizeX, float sizeZ) {
    return MakeBox(name, {footCenter.x, 1.5f, footCenter.z}, {sizeX, 3.0f, sizeZ}, "Wall");
}

inline NavAgent* MakeAgent(Vector3 position) {
    GameObject* go = GameObject::Create("Agent");
    go->GetTransform().SetPosition(position);
    return go->AddComponent<NavAgent>();
}

// Runs frames until the agent reports the end of its path, at most maxFrames; returns the frames run.
inline int RunUntilEndOfPath(Engine& engine, NavAgent& agent, int maxFrames = 1200) {
    for (int i = 1; i <= maxFrames; ++i) {
        engine.Step();
        if (agent.ReachedEndOfPath()) return i;
    }
    return maxFrames + 1;
}

inline float Flat(Vector3 a, Vector3 b) {
    return Vector3::Distance({a.x, 0.0f, a.z}, {b.x, 0.0f, b.z});
}

} // namespace nav_test
