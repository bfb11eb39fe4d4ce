/*
 * Carries out a unit's shooting: the shot itself, the fading trail it leaves and the choice of
 * what follows. OnAttack settles the hit at once with a ray, stores the line's ends in the unit's
 * LinePoints and starts two fades; UpdateTrail then redraws the line from those points while it
 * fades. OnAttackEnd moves on when the agent is lost, and DropAttack breaks an attack off early.
 * State, chase target and trail all live in the unit, so the order of writes to it matters.
 */
#include "game/enemies/EnemyAttack.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/core/GameConst.h"
#include "game/enemies/EnemyUnit.h"
#include "game/enemies/PathAgent.h"
#include "game/level_objects/BombBarrelUnit.h"
#include "game/level_objects/CrashPropUnit.h"
#include "game/level_objects/GlassUnit.h"
#include "game/player/PlayerUnit.h"
#include "game/sound/GameSoundManager.h"
#include "game/stage/ResourceManager.h"

#include <cstdint>

using engine::Transform;
using engine::Tween;
using engine::Vector3;

namespace {

constexpr float ShotRange = 1000.0f;
constexpr float TrailFadeSeconds = 0.5f;

} // namespace

// A unit that came for a dead comrade searches the area; after any other target it returns. The
// target is cleared last because the choice reads it.
void EnemyAttack::OnChaseArrived() {
    if (unit_.ChaseTarget == ChaseTargetType::DiedEnemy)
        unit_.HangAround(0);
    else
        unit_.SetState(EnemyState::GoBack);
    unit_.ChaseTarget = ChaseTargetType::None;
}

// Without an agent the unit is still locked but keeps its rotation.
void EnemyAttack::UpdateAttack(PlayerUnit* agent) {
    unit_.IsAttackLocked = true;
    if (agent) unit_.GetTransform().LookAt(agent->GetTransform());
}

void EnemyAttack::OnAttack() {
    engine::LineRenderer* trail = unit_.TrailLine.Get();
    // Only an attacking unit shoots, and only at an agent that is there to be aimed at.
    if (!trail || unit_.CurrState != EnemyState::Attack) return;
    PlayerUnit* agent = unit_.CurrPlayer();
    const Transform* spine = agent ? agent->TransSpine.Get() : nullptr;
    const Transform* muzzle = unit_.TransAtkPoint.Get();
    // Leaves before sound and flash, so a shot that cannot be aimed gives no sign of itself.
    if (!spine || !muzzle) return;
    if (GameSoundManager* sounds = unit_.Sounds()) sounds->PlayRandEnemyShot();
    // A fade from the previous shot would go on writing its paler colour over the new trail.
    Tween::Kill(unit_.TweenId("OnAttackLineStart"));
    Tween::Kill(unit_.TweenId("OnAttackLineEnd"));
    unit_.LinePoints.StartTrans = unit_.TransAtkPoint;
    const Vector3 target = spine->Position();
    if (engine::ParticleSystem* flash = unit_.FxMuzzle.Get()) {
        flash->Stop();
        flash->Play();
    }
    const Vector3 from = muzzle->Position();
    engine::RaycastHit hit;
    // Obstacles share the mask with the agent, so the first thing in the way takes the shot, be it
    // a wall, glass, a barrel or the agent.
    const std::uint32_t mask =
        GameConst::GetObstacleLayerMask(true) | engine::LayerMask::GetMask({"PlayerUnit"});
    if (!engine::Physics::Raycast(from, (target - from).Normalized(), hit, ShotRange, mask)) return;

    unit_.LinePoints.SetEndPoint(hit.Point);
    const int layer = hit.Collider->GetGameObject().Layer();
    if (layer == engine::LayerMask::NameToLayer("Glass")) {
        // The collider may sit on a child object, so the component is looked for up through its
        // parents.
        if (GlassUnit* glass = hit.Collider->GetComponentInParent<GlassUnit>(true)) glass->BrokeGlass(from);
    } else if (layer == engine::LayerMask::NameToLayer("BombBarrel")) {
        if (BombBarrelUnit* barrel = hit.Collider->GetComponentInParent<BombBarrelUnit>(true))
            barrel->RunExplosion();
    } else if (layer == engine::LayerMask::NameToLayer("CrashProp")) {
        if (CrashPropUnit* prop = hit.Collider->GetComponentInParent<CrashPropUnit>(true))
            prop->BrokeProp(hit.Point);
    } else if (layer == engine::LayerMask::NameToLayer("PlayerUnit")) {
        // The agent needs no null test here: without one there was no spine and the method has
        // returned. The recovery counter and hit effect follow only when OnDamage reports true.
        if (unit_.TableData && agent->OnDamage(unit_.TableData->ATK, false, false)) {
            agent->RecoveryCounterStart();
            ResourceManager* pools = ResourceManager::Instance();
            if (engine::ParticleSystem* fx = pools ? pools->GetPooledHitFx() : nullptr) {
                fx->Stop();
                Transform& ft = fx->GetTransform();
                // Placed at the spine, not at the point on the collider where the ray struck.
                ft.SetPosition(target);
                ft.LookAt(unit_.GetTransform().Position());
                // The half turn about the vertical makes the effect face away from the shooter: a
                // yaw of 30 becomes 210.
                ft.Rotate(Vector3(0.0f, 180.0f, 0.0f), engine::Space::World);
                fx->Play();
            }
        }
        // Hands over the spine's transform in place of a fixed point, also when the damage was
        // refused.
        unit_.LinePoints.EndTrans = agent->TransSpine;
    }

    trail->SetPosition(0, unit_.LinePoints.GetStartPosition());
    trail->SetPosition(1, unit_.LinePoints.GetEndPosition());
    trail->SetStartColor(unit_.BulletTrailColor);
    trail->SetEndColor(unit_.BulletTrailColor);
    // Only alpha goes to 0, so the trail turns transparent without shifting its colour.
    engine::Color faded = unit_.BulletTrailColor;
    faded.a = 0.0f;
    // The fades outlive this call, so they hold a handle and test it on each use; a renderer
    // destroyed meanwhile is skipped.
    const engine::Handle<engine::LineRenderer> line = unit_.TrailLine;
    Tween::To(
        unit_, [line] { return line ? line->StartColor() : engine::Color(0, 0, 0, 0); },
        [line](engine::Color c) {
            if (line) line->SetStartColor(c);
        },
        faded, TrailFadeSeconds)
        .SetEase(engine::Ease::OutCubic)
        .SetId("OnAttackLineStart", unit_.GetInstanceID());
    Tween::To(
        unit_, [line] { return line ? line->EndColor() : engine::Color(0, 0, 0, 0); },
        [line](engine::Color c) {
            if (line) line->SetEndColor(c);
        },
        faded, TrailFadeSeconds)
        .SetEase(engine::Ease::OutCubic)
        .SetId("OnAttackLineEnd", unit_.GetInstanceID());
}

void EnemyAttack::OnAttackEnd() {
    // A late event must not pull the unit out of a state it has since entered.
    if (unit_.CurrState != EnemyState::Attack) return;
    PlayerUnit* agent = unit_.CurrPlayer();
    if (!agent || agent->IsDied()) {
        unit_.SetState(EnemyState::GoBack);
        return;
    }
    // Losing sight of a living agent leads to a chase, while a missing or dead one sends the unit
    // back. If it is still seen, the attack goes on.
    if (!unit_.CanSeeTarget(agent->GetTransform().Position(), GameConst::SightEyeHeight,
                            ChaseTargetType::Player))
        unit_.SetState(EnemyState::Chase);
}

void EnemyAttack::DropAttack() {
    if (unit_.IsDied() || unit_.CurrState != EnemyState::Attack) return;
    if (PathAgent* path = unit_.PathSetter.Get()) path->StopMove();
    StopAttackLine();
    // Cleared before the state change, so GoBack is entered with no target left.
    unit_.ChaseTarget = ChaseTargetType::None;
    unit_.SetState(EnemyState::GoBack);
}

void EnemyAttack::StopAttackLine() {
    // The fades are killed before the colours are blanked, or their next step would make the line
    // visible again.
    Tween::Kill(unit_.TweenId("OnAttackLineStart"));
    Tween::Kill(unit_.TweenId("OnAttackLineEnd"));
    if (engine::LineRenderer* trail = unit_.TrailLine.Get()) {
        trail->SetStartColor(engine::Color(0, 0, 0, 0));
        trail->SetEndColor(engine::Color(0, 0, 0, 0));
    }
}

void EnemyAttack::UpdateTrail() {
    // Both ends are read afresh, so the trail follows a moving muzzle; the colours are left to the
    // fades.
    if (engine::LineRenderer* trail = unit_.TrailLine.Get()) {
        trail->SetPosition(0, unit_.LinePoints.GetStartPosition());
        trail->SetPosition(1, unit_.LinePoints.GetEndPosition());
    }
}
