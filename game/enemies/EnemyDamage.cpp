/*
 * Carries a hit on an enemy from the lost shield level to the end of the reaction. OnDamage lowers
 * the unit's ShieldHitsLeft, picks death or the hit reaction, and throws the body away from the
 * hit with one jump tween. A dead unit's throw ends in OnDeathFlyEnd. A survivor goes on through
 * OnTakeHitEnd, which turns it to the stored origin and then lets WalkToHitPoint send it there.
 * The state itself is kept by EnemyUnit, whose SetState calls back here for the gold.
 */
#include "game/enemies/EnemyDamage.h"

#include "engine/core/Quaternion.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/core/GameConst.h"
#include "game/data/GameDataManager.h"
#include "game/enemies/EnemyUnit.h"
#include "game/enemies/PathAgent.h"
#include "game/level_objects/DropGoldUnit.h"
#include "game/level_objects/GlassUnit.h"
#include "game/player/PlayerUnit.h"
#include "game/sound/GameSoundManager.h"
#include "game/sound/SoundType.h"
#include "game/stage/GameMainManager.h"
#include "game/stage/MapUnit.h"
#include "game/stage/ResourceManager.h"

#include <algorithm>

using engine::Transform;
using engine::Tween;
using engine::Vector3;

namespace {

constexpr float DeathFlySeconds = 1.0f;
constexpr float KnockBackSeconds = 0.3f;

} // namespace

// Level 1 shows at exactly one hit left and level 2 at two or more, so the two are not on
// together; at zero or below both go off.
void EnemyDamage::ShowShieldVisuals() {
    if (engine::GameObject* lv1 = unit_.GoShieldLv1.Get()) lv1->SetActive(unit_.ShieldHitsLeft == 1);
    if (engine::GameObject* lv2 = unit_.GoShieldLv2.Get()) lv2->SetActive(unit_.ShieldHitsLeft > 1);
}

void EnemyDamage::DropGold() {
    if (!unit_.TableData) return;
    ResourceManager* pools = ResourceManager::Instance();
    if (!pools) return;
    for (int i = 0; i < unit_.TableData->KILL_REWARD / 2; ++i)
        if (DropGoldUnit* coin = pools->GetPooledDropGoldUnit()) coin->Init(&unit_);
}

void EnemyDamage::OnDamage(Vector3 hitOrigin) {
    if (unit_.IsDied()) return;
    if (GameSoundManager* sounds = unit_.Sounds()) sounds->PlayEnemyDeathSound(unit_.EnemyIndex);
    unit_.ShieldHitsLeft -= 1;
    ShowShieldVisuals();

    // Zero hits left is still alive: a unit that starts with 2 survives two hits (1 left, then 0)
    // and dies on the third, at -1.
    const bool dies = unit_.ShieldHitsLeft < 0;
    if (dies) {
        unit_.SetState(EnemyState::Die);
        if (MapUnit* map = MapUnit::Instance()) map->OnDeathEnemy(&unit_);
        if (PlayerUnit* agent = unit_.CurrPlayer()) agent->RecoverySkillCheckAndPlay();
    } else {
        ResourceManager* pools = ResourceManager::Instance();
        // The count is already lowered here, so 1 left means that level 2 has just broken and 0
        // left that level 1 has. A higher count plays no effect.
        const engine::GameObject* broken = unit_.ShieldHitsLeft == 1   ? unit_.GoShieldLv2.Get()
                                           : unit_.ShieldHitsLeft == 0 ? unit_.GoShieldLv1.Get()
                                                                       : nullptr;
        if (broken && pools) {
            engine::ParticleSystem* fx = unit_.ShieldHitsLeft == 1 ? pools->GetPooledBrokenShieldLv2Fx()
                                                                   : pools->GetPooledBrokenShieldLv1Fx();
            if (fx) {
                fx->Stop();
                Transform& ft = fx->GetTransform();
                ft.SetPosition(broken->GetTransform().Position());
                ft.SetLocalScale(broken->GetTransform().LocalScale());
                ft.SetEulerAngles(Vector3::Zero());
                fx->Play();
            }
        }
        unit_.SetState(EnemyState::Hit);
        if (GameSoundManager* sounds = unit_.Sounds()) sounds->PlaySound(SoundType::EnemyHitShield, 0.0f);
    }

    unit_.LastHitFromPos = hitOrigin;
    // A hit during a running knock-back replaces that jump, so the two do not both move the body.
    Tween::Kill(unit_.TweenId("OnDeathFly"));
    Transform& t = unit_.GetTransform();
    const Vector3 position = t.Position();
    // The height difference is left out, so the body is thrown level whatever the height of the
    // hit's origin.
    const Vector3 away = Vector3(position.x - hitOrigin.x, 0.0f, position.z - hitOrigin.z).Normalized();
    const GameDataManager* data = GameDataManager::Instance();
    const float reach = data ? data->KnockBackDistance() : 0.0f;
    float distance = reach;
    engine::RaycastHit wall;
    // The ray starts one unit above the unit's position and shortens the throw to the first wall
    // or door: with a reach of 3 and a wall at 1.2, the body lands 1.2 away.
    if (engine::Physics::Raycast(position + Vector3(0.0f, 1.0f, 0.0f), away, wall, reach,
                                 engine::LayerMask::GetMask({"Wall", "ButtonDoor", "FinishDoor"})))
        distance = wall.Distance;
    const float power = GameConst::GetDeathJumpPower(data ? data->CurrWeapon() : WeaponType::None);
    engine::TweenHandle fly =
        Tween::Jump(t, position + away * distance, power, 1, dies ? DeathFlySeconds : KnockBackSeconds)
            .SetEase(engine::Ease::OutQuad)
            .SetId("OnDeathFly", unit_.GetInstanceID());
    if (dies) fly.OnComplete([this] { OnDeathFlyEnd(); });
}

void EnemyDamage::OnDeathFlyEnd() {
    // The agent's kill event and the cloak wait for the end of the flight and are dropped if the
    // round is no longer being played by then.
    const GameMainManager* main = GameMainManager::Instance();
    if (!main || !main->IsGamePlaying || !main->IsReadyPlaying) return;
    if (PlayerUnit* agent = unit_.CurrPlayer()) agent->EnemyKillEvent();
    if (!unit_.OwnsHideBuff()) return;
    if (engine::CapsuleCollider* capsule = unit_.BodyCapsule.Get()) capsule->SetEnabled(false);
    const ResourceManager* pools = ResourceManager::Instance();
    if (!pools) return;
    for (const auto& renderer : unit_.RenderBodyMeshList)
        if (engine::Renderer* r = renderer.Get())
            r->SetSharedMaterial(pools->ResPrefabBundle.MatAndroidCloaking);
}

void EnemyDamage::OnTakeHitEnd() {
    if (unit_.IsDied()) return;
    Transform& t = unit_.GetTransform();
    engine::Quaternion target = t.Rotation();
    // A hit from where the unit stands gives no direction: the unit keeps its rotation.
    engine::Quaternion::TryLookRotation((unit_.LastHitFromPos - t.Position()).Normalized(), target);
    const float angle = std::clamp(engine::Quaternion::Angle(t.Rotation(), target), 0.0f, 180.0f);
    // The time grows with the angle: at a ROTATE_MAX_TIME of 1, a turn of 90 degrees takes 0.5
    // seconds and a half turn the full second.
    const float duration = (unit_.TableData ? unit_.TableData->ROTATE_MAX_TIME : 1.0f) * angle / 180.0f;
    Tween::Rotate(t, target, duration)
        .SetEase(engine::Ease::InOutQuart)
        .SetId("ComeBackRotate", unit_.GetInstanceID())
        .OnComplete([this] { WalkToHitPoint(); });
    // SetState kills the ComeBackRotate tween for states other than ComeBack, so the turn made
    // above survives this call but is dropped once the unit changes to another state.
    unit_.SetState(EnemyState::ComeBack);
}

void EnemyDamage::WalkToHitPoint() {
    if (unit_.IsDied()) return;
    unit_.CrossFade("walk");
    if (PathAgent* path = unit_.PathSetter.Get()) {
        path->SetDestination(unit_.LastHitFromPos);
        path->RunMove();
    }
}

void EnemyDamage::OnBodyTouch(const engine::Collider& other) {
    if (!other.CompareTag("Glass")) return;
    // The pane is looked up from the collider through its parents, and the IsBroken test keeps a
    // second touch from breaking it again.
    if (GlassUnit* glass = other.GetComponentInParent<GlassUnit>(true); glass && !glass->IsBroken())
        glass->BrokeGlass(unit_.GetTransform().Position());
}
