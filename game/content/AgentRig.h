// What makes the agent template move and fight: the animator with a state for every state and weapon and
// the events the attack, hit and death raise (and the relay that hands them to the floor, which passes
// them on to its agent), the pose that shows the state, the weapon models with their muzzles and
// effects, the shot's line and the reach ring.
#pragma once

#include "engine/render/AnimationClip.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {
class AnimatorController;
class GameObject;
class Transform;
} // namespace engine
class PlayerUnit;

// On the agent's animator object: "OnAttack", "OnAttackEnd", "OnHitEnd" and "OnDeathEnd" go to the
// floor's relays; other names are ignored.
class AgentAnimEventRelay : public engine::Component, public engine::IAnimationEventReceiver {
public:
    void OnAnimationEvent(const engine::AnimationEvent& event) override;
};

namespace AgentRig {

// The shared controller: "<state>_<weapon>" for idle, run, attack, hit and die with katana, pistol,
// rifle and rpg.
std::shared_ptr<engine::AnimatorController> Controller();

// Rigs a new agent whose figure has its "Visual" child; `unit` is the agent's own component.
void Build(engine::GameObject& agent, engine::Transform& visual, PlayerUnit& unit);

} // namespace AgentRig
