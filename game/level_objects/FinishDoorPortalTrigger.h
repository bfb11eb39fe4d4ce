// The portal behind the finish door: the agent walking in while a floor is being played wins it.
#pragma once

#include "game/core/BaseBehaviour.h"

namespace engine {
class Collider;
}

class FinishDoorPortalTrigger : public BaseBehaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};
