// Small builders the templates share: shapes with one flat colour, glowing (unlit) shapes, particle
// bursts and the palette that keeps every kind legible from the top-down camera.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/Primitives.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
class Transform;
class Material;
class ParticleSystem;
} // namespace engine

namespace LookKit {

// The palette: the agent's side cool, the enemies' warm, the key colours of doors and buttons.
namespace Palette {
inline const engine::Color Floor{0.30f, 0.32f, 0.36f};
inline const engine::Color FloorRunner{0.40f, 0.42f, 0.46f};
inline const engine::Color FloorAccent{0.24f, 0.30f, 0.34f};
inline const engine::Color Wall{0.56f, 0.54f, 0.64f};
inline const engine::Color WallLow{0.46f, 0.50f, 0.58f};
inline const engine::Color Green{0.20f, 0.85f, 0.35f};
inline const engine::Color Blue{0.20f, 0.45f, 1.00f};
inline const engine::Color Red{0.95f, 0.20f, 0.20f};
inline const engine::Color Yellow{1.00f, 0.85f, 0.15f};
inline const engine::Color Finish{0.85f, 0.95f, 1.00f};
inline const engine::Color Gold{1.00f, 0.78f, 0.10f};
inline const engine::Color Electric{0.40f, 0.90f, 1.00f};
inline const engine::Color Laser{1.00f, 0.10f, 0.30f};
inline const engine::Color Glass{0.65f, 0.85f, 0.95f, 0.45f};
inline const engine::Color Metal{0.35f, 0.37f, 0.42f};
} // namespace Palette

// An object with a shared material of that colour (one material per colour and shader), under parent.
engine::GameObject* Shape(engine::PrimitiveType type, const std::string& name, engine::Transform* parent,
                          engine::Vector3 localPosition, engine::Vector3 localScale, engine::Color color);
// The same drawn unlit, so it glows at full colour under any light.
engine::GameObject* GlowShape(engine::PrimitiveType type, const std::string& name, engine::Transform* parent,
                              engine::Vector3 localPosition, engine::Vector3 localScale, engine::Color color);
// The shared material of a colour ("Standard", or "Unlit/Color" when glowing).
std::shared_ptr<engine::Material> SharedMaterial(engine::Color color, bool glow);

// An empty object under parent (a new root without one).
engine::GameObject* Node(const std::string& name, engine::Transform* parent,
                         engine::Vector3 localPosition = engine::Vector3::Zero());

// A one-shot burst of particles that does not play by itself (a pooled effect is played by its caller).
engine::ParticleSystem* Burst(engine::GameObject& on, engine::Color color, int count, float speed, float size,
                              float lifetime);

} // namespace LookKit
