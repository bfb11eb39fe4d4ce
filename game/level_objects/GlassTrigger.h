// The volume around a glass pane that tells whether the agent stands at it.
#pragma once

#include "game/core/BaseBehaviour.h"

namespace engine {
class Collider;
}

class GlassTrigger : public BaseBehaviour {
public:
    bool IsOverlapPlayer = false;

    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnEnable() override { IsOverlapPlayer = false; }
    void OnDisable() override { IsOverlapPlayer = false; }
};
