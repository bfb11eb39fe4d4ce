/*
 * Supplies the defaults that hostile units share: finding the agent through the current map,
 * caching components and switching the blackout. The skill path checks reach first, then sets the
 * blackout and calls the OnRevivePlayer hook so that a subclass can drop its attack. A missing map
 * simply means no agent.
 */
#include "game/enemies/BaseEnemyUnit.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "game/enemies/BaseVisionCone.h"
#include "game/player/PlayerUnit.h"
#include "game/stage/GameMainManager.h"
#include "game/stage/MapUnit.h"

PlayerUnit* BaseEnemyUnit::CurrPlayer() const {
    const MapUnit* map = MapUnit::Instance();
    return map ? map->CurrPlayer.Get() : nullptr;
}

float BaseEnemyUnit::GetColliderRadious() const {
    // A unit never set up has not cached its capsule yet; its own capsule still gives the radius.
    const engine::CapsuleCollider* capsule =
        BodyCapsule ? BodyCapsule.Get() : GetComponent<engine::CapsuleCollider>();
    // A capsule radius of 0.5 on a unit with local x scale 2 gives 1.0.
    return capsule ? capsule->Radius() * GetTransform().LocalScale().x : 0.0f;
}

void BaseEnemyUnit::CacheComponents() {
    if (!AnimUnit) {
        AnimUnit = GetComponent<engine::Animator>();
        if (!AnimUnit) AnimUnit = GetComponentInChildren<engine::Animator>(true);
    }
    // Has to come before the body collider is chosen, as the capsule is preferred for that role.
    if (!BodyCapsule) BodyCapsule = GetComponent<engine::CapsuleCollider>();
    if (!BodyCollider) {
        if (BodyCapsule)
            BodyCollider = BodyCapsule.Get();
        else
            BodyCollider = GetComponent<engine::Collider>();
    }
    if (engine::Collider* body = BodyCollider.Get()) body->SetEnabled(true);
}

bool BaseEnemyUnit::IsNearPlayer() const {
    const GameMainManager* main = GameMainManager::Instance();
    if (!main || !main->IsReadyPlaying || !main->IsGamePlaying || IsBlackOut) return false;
    const PlayerUnit* agent = CurrPlayer();
    if (!agent) return false;
    return engine::Vector3::Distance(agent->GetTransform().Position(), GetTransform().Position()) <
           NearPlayerDistance;
}

void BaseEnemyUnit::OnBlackOutControl(bool on) {
    // A dead unit asked to black out takes the off path: the effect is stopped and hidden and the
    // flag cleared.
    const bool effective = on && !IsDied();
    if (engine::ParticleSystem* fx = FxBlackOut.Get()) {
        fx->Stop();
        fx->GetGameObject().SetActive(effective);
        if (effective) fx->Play();
    }
    IsBlackOut = effective;
}

void BaseEnemyUnit::OnDamage(engine::Vector3) {}

void BaseEnemyUnit::OnRevivePlayer() {}

void BaseEnemyUnit::OnRelease() {
    GetGameObject().SetActive(false);
}

void BaseEnemyUnit::BlackOutWithinSkillReach(bool on) {
    if (!on) {
        // The qualified call skips virtual dispatch, so an override of OnBlackOutControl can use
        // this helper without calling itself again.
        BaseEnemyUnit::OnBlackOutControl(false);
        return;
    }
    // Out of reach, the unit is left as it is; a blackout already running is not cleared.
    if (!PlayerUnit::IsWithinSkillReach(GetTransform().Position())) return;
    BaseEnemyUnit::OnBlackOutControl(true);
    OnRevivePlayer();
}
