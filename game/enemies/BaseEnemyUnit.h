// Base of the enemies and the boss: what the floor, the agent, the bullets and the vision cone ask of any
// of them. Minimal for now; the enemies' own work completes it.
#pragma once

#include "engine/core/Vector3.h"
#include "engine/scene/Handle.h"
#include "game/core/BaseBehaviour.h"
#include "game/enemies/EnemyState.h"

class BaseEnemyUnit : public BaseBehaviour {
public:
    // Where coins and hits come from.
    engine::Handle<engine::GameObject> TransChestPoint;

    EnemyState GetCurrState() const { return CurrState; }
    bool IsDied() const { return CurrState == EnemyState::Die; }
    // Body radius in world units: the capsule's radius times the local scale on x; 0 without a capsule.
    float GetColliderRadious() const;

    // A hit from a world position (the agent for its swings and shots, a bullet's contact, a blast).
    virtual void OnDamage(engine::Vector3 hitOrigin);
    virtual void OnRelease();
    // The blackout of the agent's skill switches the unit's sight off (true) and on again; the base
    // has no sight.
    virtual void OnBlackOutControl(bool /*on*/) {}
    // The agent was revived: the unit drops its attack on it; the base has none.
    virtual void OnRevivePlayer() {}

    // Chase, Attack and Spread: the cone turns red.
    bool IsFoundPlayerState() const {
        return CurrState == EnemyState::Chase || CurrState == EnemyState::Attack ||
               CurrState == EnemyState::Spread;
    }
    // Every state but None, Die, Hit and RunAway: the cone is shown.
    bool IsVisionState() const {
        return CurrState != EnemyState::None && CurrState != EnemyState::Die &&
               CurrState != EnemyState::Hit && CurrState != EnemyState::RunAway;
    }

protected:
    EnemyState CurrState = EnemyState::None;
};
