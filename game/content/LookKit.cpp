/*
 * Builds the scene pieces that templates are put together from: primitives in one flat colour,
 * empty nodes and particle bursts. The lit and the glowing shape builders share one helper and
 * differ only in the glow flag they pass. That helper takes its material from a cache that lives
 * as long as the program, so changing a material found on one object changes every object of that
 * colour and flag.
 */
#include "game/content/LookKit.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

#include <map>
#include <tuple>

namespace LookKit {
namespace {

engine::GameObject* MakeShape(engine::PrimitiveType type, const std::string& name, engine::Transform* parent,
                              engine::Vector3 localPosition, engine::Vector3 localScale, engine::Color color,
                              bool glow) {
    engine::GameObject* go = engine::Primitives::CreatePrimitive(type, name, parent);
    go->GetTransform().SetLocalPosition(localPosition);
    go->GetTransform().SetLocalScale(localScale);
    go->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(SharedMaterial(color, glow));
    return go;
}

} // namespace

// The key holds the exact colour components, while the material's name rounds them to two
// decimals. Two colours that differ by 0.001 therefore get separate materials, possibly under the
// same name.
std::shared_ptr<engine::Material> SharedMaterial(engine::Color color, bool glow) {
    static std::map<std::tuple<float, float, float, float, bool>, std::shared_ptr<engine::Material>> cache;
    auto& slot = cache[{color.r, color.g, color.b, color.a, glow}];
    if (!slot) {
        // The tolerance treats an alpha of almost 1 as opaque. A glowing Palette::Glass, alpha
        // 0.45, takes "Unlit/Transparent" and queue 3000, while Palette::Gold glowing takes
        // "Unlit/Color" and keeps its default queue.
        const bool transparent = color.a < 0.999f;
        slot = engine::Material::Create(
            fmt::format("Look {:.2f} {:.2f} {:.2f} {:.2f}", color.r, color.g, color.b, color.a),
            glow ? (transparent ? "Unlit/Transparent" : "Unlit/Color") : "Standard");
        slot->SetColor(color);
        if (transparent) slot->SetRenderQueue(3000);
    }
    return slot;
}

engine::GameObject* Shape(engine::PrimitiveType type, const std::string& name, engine::Transform* parent,
                          engine::Vector3 localPosition, engine::Vector3 localScale, engine::Color color) {
    return MakeShape(type, name, parent, localPosition, localScale, color, false);
}

engine::GameObject* GlowShape(engine::PrimitiveType type, const std::string& name, engine::Transform* parent,
                              engine::Vector3 localPosition, engine::Vector3 localScale,
                              engine::Color color) {
    return MakeShape(type, name, parent, localPosition, localScale, color, true);
}

engine::GameObject* Node(const std::string& name, engine::Transform* parent, engine::Vector3 localPosition) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->GetTransform().SetLocalPosition(localPosition);
    return go;
}

engine::ParticleSystem* Burst(engine::GameObject& on, engine::Color color, int count, float speed, float size,
                              float lifetime) {
    auto* ps = on.AddComponent<engine::ParticleSystem>();
    ps->PlayOnAwake = false;
    ps->Loop = false;
    ps->Duration = 0.2f;
    ps->StartColor = color;
    ps->StartSpeed = speed;
    ps->StartSize = size;
    ps->StartLifetime = lifetime;
    // World space leaves particles where they were emitted, even if the object moves on
    // afterwards.
    ps->SimulationSpace = engine::ParticleSimulationSpace::World;
    ps->Bursts = {engine::ParticleBurst{0.0f, count}};
    return ps;
}

} // namespace LookKit
