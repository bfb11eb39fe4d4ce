// Moves a unit's visual with its animator's state, so a player sees the state from the top-down camera:
// a breathing bob while idle, a stride while walking or running, a recoil while attacking, a stagger on
// a hit, a rearing roar and a fall on death. The animation clips carry no poses; this stands in for them.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Animator;
class Transform;
} // namespace engine

class StatePose : public engine::Component {
public:
    engine::Handle<engine::Animator> Anim;
    // The moved child; its rest place is local zero, unrotated.
    engine::Handle<engine::Transform> Visual;

    void LateUpdate() override;
};
