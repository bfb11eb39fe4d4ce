// Base of the enemies and the boss: what the floor, the agent, the bullets and the vision cone ask of any
// hostile unit: its anchor points, its cone, its blackout, its cached animator and body, and its state.
#pragma once

#include "engine/core/Vector3.h"
#include "engine/scene/Handle.h"
#include "game/core/BaseBehaviour.h"
#include "game/enemies/EnemyState.h"

namespace engine {
class Animator;
class CapsuleCollider;
class Collider;
class ParticleSystem;
class Transform;
} // namespace engine

class BaseVisionCone;
class PlayerUnit;

class BaseEnemyUnit : public BaseBehaviour {
public:
    // Set on the template.
    // Origin of the unit's attacks: an enemy's shot ray, a boss's bullets.
    engine::Handle<engine::Transform> TransAtkPoint;
    // The body point: the agent's aim, where coins scatter from, the height other units look for a corpse at.
    engine::Handle<engine::GameObject> TransChestPoint;
    // The fan of the unit's sight; may be unset.
    engine::Handle<BaseVisionCone> CurrVisionCone;
    // Shown while blacked out; may be unset.
    engine::Handle<engine::ParticleSystem> FxBlackOut;

    // Cached by CacheComponents.
    engine::Handle<engine::Animator> AnimUnit;
    engine::Handle<engine::Collider> BodyCollider;
    engine::Handle<engine::CapsuleCollider> BodyCapsule;

    // Written only by OnBlackOutControl.
    bool IsBlackOut = false;
    // Set while the unit attacks the agent: a cloaked agent stays visible to it meanwhile.
    bool IsAttackLocked = false;

    EnemyState GetCurrState() const { return CurrState; }
    bool IsDied() const { return CurrState == EnemyState::Die; }
    // The floor's agent, or none.
    PlayerUnit* CurrPlayer() const;
    // Body radius in world units: the capsule's radius times the local scale on x; 0 without a capsule.
    float GetColliderRadious() const;
    // The animator, the capsule and a body collider when not yet cached; the body collider is enabled
    // again (a death can leave it off).
    void CacheComponents();
    // Play runs, the unit is not blacked out and the agent stands strictly within 15 units.
    bool IsNearPlayer() const;

    // The ally's blackout: on (and alive) shows and plays the blackout effect and sets the flag; off
    // clears both. The subclasses apply the skill's range first.
    virtual void OnBlackOutControl(bool on);
    // A hit from a world position (the agent for its swings and shots, a bullet's contact, a blast).
    // Empty in the base.
    virtual void OnDamage(engine::Vector3 hitOrigin);
    // The agent was revived: an attack aimed at it is dropped. Empty in the base.
    virtual void OnRevivePlayer();
    // Back to the pool: hidden.
    virtual void OnRelease();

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

    static constexpr float NearPlayerDistance = 15.0f;

protected:
    // The ally's blackout on a unit: off always; on only within the skill's reach, where the unit also
    // drops its attack as on a revive.
    void BlackOutWithinSkillReach(bool on);

    EnemyState CurrState = EnemyState::None;
};
