// The agent the player steers. Minimal for now (hit points and the buff heal); the player's own work
// completes it.
#pragma once

#include "engine/core/Vector3.h"
#include "game/core/BaseBehaviour.h"

class PlayerUnit : public BaseBehaviour {
public:
    float CurrHp = 0;
    float MaxHp = 0;
    // The cloak of the standing-still skill is on: watchers do not see the agent.
    bool IsCloakingState = false;

    // CurrHp over MaxHp; 0 when MaxHp is 0.
    float CurrHpRatio() const;
    // Where the HUD hangs over the agent: 2.8 units straight above it.
    engine::Vector3 GetHudPosition() const;

    // Heals by a share of MaxHp, never above it.
    void OnHealBuff(float ratio);
};
