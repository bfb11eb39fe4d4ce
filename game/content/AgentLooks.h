// The looks of the agent's hit points and skills on a character template: the body meshes that take
// the debuff tint and the cloak, the debuff, shock, gold, revive and skill effects, and the blackout's
// reach marker.
#pragma once

namespace engine {
class GameObject;
}
class PlayerUnit;

namespace AgentLooks {
// Adds the looks under the character's root and wires them into its agent; each effect starts hidden.
void Build(engine::GameObject& root, PlayerUnit& unit);
} // namespace AgentLooks
