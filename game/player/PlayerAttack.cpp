/*
 * Picks the enemy the agent attacks and carries the attack out with the weapon in hand. While a
 * target is held, UpdateTargeting only turns the agent; otherwise it fills the attack timer and
 * asks FindAttackTarget for the nearest enemy in reach and in sight. Taking a target starts
 * AttackRoutine, which waits a frame and then shoots a ray, fires a missile or enters the Attack
 * state, whose animation event lands the blow. These steps share the unit's CurrTarget: as long as
 * it holds an enemy, no new search is made and the timer stands still.
 */
#include "game/player/PlayerAttack.h"

#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/core/GameConst.h"
#include "game/enemies/BaseEnemyUnit.h"
#include "game/enemies/BossUnit.h"
#include "game/enemies/EnemyState.h"
#include "game/enemies/EnemyUnit.h"
#include "game/level_objects/BombBarrelUnit.h"
#include "game/level_objects/CrashPropUnit.h"
#include "game/level_objects/GlassUnit.h"
#include "game/player/BulletUnit.h"
#include "game/player/PlayerFx.h"
#include "game/player/PlayerUnit.h"
#include "game/player/PlayerWeaponModule.h"
#include "game/stage/GameMainManager.h"
#include "game/stage/MapUnit.h"
#include "game/stage/ResourceManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

using engine::Vector3;

namespace {

constexpr float ShotRayLength = 1000.0f;
constexpr float KatanaSoundDelay = 0.2f;
constexpr float TrailFadeTime = 0.5f;

// A unit without a chest point is aimed at by its own position, so callers get a usable point
// either way.
Vector3 ChestPosition(const BaseEnemyUnit& unit) {
    const engine::GameObject* chest = unit.TransChestPoint.Get();
    return chest ? chest->GetTransform().Position() : unit.GetTransform().Position();
}

uint32_t HostileUnitLayers() {
    return engine::LayerMask::GetMask({"EnemyUnit", "BossUnit"});
}

void RunSlowDown() {
    if (GameMainManager* main = GameMainManager::Instance()) main->RunSlowDown();
}

} // namespace

void PlayerAttack::UpdateTargeting() {
    if (BaseEnemyUnit* target = unit_.CurrTarget.Get()) {
        const Vector3 at = target->GetTransform().Position();
        // The point takes the agent's own height, so it turns about the vertical axis only and
        // does not tilt towards a target standing higher or lower.
        unit_.LookAtPoint = Vector3(at.x, unit_.GetTransform().Position().y, at.z);
        unit_.GetTransform().LookAt(unit_.LookAtPoint, Vector3::Up());
        return;
    }
    const float delay = unit_.AttackDelay();
    // The timer stops once it reaches the delay: with a delay of 0.5, 0.49 plus a frame of 0.02
    // gives 0.51 and it stays there. An agent that has waited long enough therefore attacks on the
    // first frame an enemy can be taken. It also fills while the agent is cloaked; only the search
    // waits for the cloak to end.
    if (unit_.AttackTimer < delay) unit_.AttackTimer += engine::Time::DeltaTime();
    if (unit_.AttackTimer >= delay && !unit_.IsCloakingState)
        if (BaseEnemyUnit* target = FindAttackTarget()) OnTargetTaken(*target);
}

void PlayerAttack::OnTargetTaken(BaseEnemyUnit& target) {
    // The target is stored first because the routine's attacks read it from the unit.
    // UpdateTargeting does not count while a target is held, so the next attack comes a full delay
    // after this one is let go.
    unit_.CurrTarget = &target;
    unit_.StartRoutine(AttackRoutine(unit_));
    unit_.AttackTimer = 0;
}

// Null is accepted and refused here, so FindAttackTarget can pass in what a handle gives without a
// check of its own.
bool PlayerAttack::IsAttackable(const BaseEnemyUnit* unit) const {
    if (!unit || unit->IsDied()) return false;
    const EnemyState state = unit->GetCurrState();
    if (state == EnemyState::Hit || state == EnemyState::RunAway) return false;
    // Reach is measured to the edge of the unit's body.
    const float distance =
        Vector3::Distance(unit->GetTransform().Position(), unit_.GetTransform().Position());
    // With a reach of 5, a unit whose centre is 5.8 away and whose radius is 1 can be attacked, as
    // 5 >= 4.8; with a radius of 0.5 it cannot, as 5 < 5.3.
    return unit_.AttackDist() >= distance - unit->GetColliderRadious();
}

int PlayerAttack::CompareByDistance(const BaseEnemyUnit& a, const BaseEnemyUnit& b) const {
    const Vector3 self = unit_.GetTransform().Position();
    // Squared distances sort the same way as real ones and save the square root. Two units equally
    // far away give 1 in either order, so the sort must test for a result below 0: that makes
    // neither of them come first, as std::sort requires.
    return Vector3::SqrDistance(a.GetTransform().Position(), self) <
                   Vector3::SqrDistance(b.GetTransform().Position(), self)
               ? -1
               : 1;
}

BaseEnemyUnit* PlayerAttack::FindAttackTarget() {
    MapUnit* map = MapUnit::Instance();
    if (!map) return nullptr;
    std::vector<BaseEnemyUnit*>& candidates = candidates_;
    // Clearing a vector keeps its memory, so reserve allocates only when a floor has more enemies
    // than any searched before. The extra place is for the boss.
    candidates.clear();
    candidates.reserve(map->CurrEnemyUnitList.size() + 1);
    for (const engine::Handle<EnemyUnit>& enemy : map->CurrEnemyUnitList)
        if (IsAttackable(enemy.Get())) candidates.push_back(enemy.Get());
    if (BossUnit* boss = map->CurrBoss.Get(); IsAttackable(boss)) candidates.push_back(boss);
    if (candidates.empty()) return nullptr;
    // Nearest first lets the loop below stop at the first candidate in sight, so rays to those
    // further off are not cast at all.
    std::sort(candidates.begin(), candidates.end(), [this](const BaseEnemyUnit* a, const BaseEnemyUnit* b) {
        return CompareByDistance(*a, *b) < 0;
    });

    // Glass does not block the search: shots break it on their way.
    const uint32_t mask = GameConst::GetObstacleLayerMask(false) | HostileUnitLayers();
    const engine::Transform* spine = unit_.TransSpine.Get();
    const Vector3 origin = spine ? spine->Position() : unit_.GetTransform().Position();
    for (BaseEnemyUnit* candidate : candidates) {
        engine::RaycastHit hit;
        // The ray runs to the chest, the same point ShootTarget aims at. Something standing in
        // front of it, such as a wall, is hit first and rules the candidate out.
        const Vector3 direction = (ChestPosition(*candidate) - origin).Normalized();
        if (!engine::Physics::Raycast(origin, direction, hit, ShotRayLength, mask)) continue;
        // Any hostile unit in front of the candidate counts as seeing it.
        const engine::GameObject* seen = hit.GetGameObject();
        if (seen && (seen->CompareTag("EnemyUnit") || seen->CompareTag("BossUnit"))) return candidate;
    }
    // With no one in sight the timer stays full, and the search is made again next frame.
    return nullptr;
}

engine::Routine PlayerAttack::AttackRoutine(PlayerUnit& unit) {
    // The weapon is read after this wait, so the attack uses the one carried when it is carried
    // out, not the one carried when the target was taken.
    co_await engine::WaitFrame{};
    switch (const WeaponType weapon = unit.CurrWeapon()) {
    case WeaponType::Pistol:
    case WeaponType::Rifle:
        PlayerFx::PlaySfx(weapon == WeaponType::Pistol ? SoundType::ShotPistol : SoundType::ShotRifle);
        // The release of the target is booked before the shot, so it comes even when ShootTarget
        // returns early. Until then UpdateTargeting keeps facing the target and starts no other
        // attack.
        unit.Invoke("ClearTarget", GameConst::ShotTargetHoldTime, [&unit] { unit.ClearTarget(); });
        RunSlowDown();
        unit.ShootTarget();
        if (MapUnit* map = MapUnit::Instance()) map->OnPlayerAttack();
        break;
    case WeaponType::Rpg:
    case WeaponType::SRpg:
        PlayerFx::PlaySfx(SoundType::ShotRpg);
        unit.Invoke("ClearTarget", GameConst::ShotTargetHoldTime, [&unit] { unit.ClearTarget(); });
        RunSlowDown();
        // FireMissile does not run the muzzle effect, so it is run here; for Pistol and Rifle
        // ShootTarget does it.
        if (PlayerWeaponModule* module = unit.WeaponModule.Get()) module->RunMuzzleFx();
        unit.attack_.FireMissile(weapon);
        if (MapUnit* map = MapUnit::Instance()) map->OnPlayerAttack();
        break;
    case WeaponType::Katana:
        PlayerFx::PlaySfx(SoundType::ShotKatana, KatanaSoundDelay);
        if (PlayerWeaponModule* module = unit.WeaponModule.Get()) module->RunMuzzleFx();
        // No damage is done here. The blow, the slow-down and the notice to the map come with
        // OnAttackAnimEvent, at the hit frame of the swing.
        unit.SetState(PlayerState::Attack);
        break;
    default:
        break;
    }
}

void PlayerAttack::FireMissile(WeaponType weapon) {
    // A target that died or went back to its pool meanwhile is not shot at.
    BaseEnemyUnit* target = unit_.CurrTarget.Get();
    if (!target || target->IsDied() || !target->GetGameObject().ActiveInHierarchy()) return;
    ResourceManager* pools = ResourceManager::Instance();
    BulletUnit* missile = pools ? pools->GetPooledBulletUnit(BulletType::GuideMissile) : nullptr;
    if (!missile) return;
    engine::GameObject* chest = target->TransChestPoint.Get();
    const PlayerWeaponModule* module = unit_.WeaponModule.Get();
    // The missile is given a transform and not a fixed position, the chest where there is one.
    // Without a weapon module it starts from the agent's own position.
    missile->Init(true, GameConst::MissileSpeed, chest ? &chest->GetTransform() : &target->GetTransform(),
                  module ? module->GetAtkPoint(weapon) : unit_.GetTransform().Position(),
                  weapon == WeaponType::SRpg, 0);
}

void PlayerAttack::OnAttackAnimEvent() {
    RunSlowDown();
    // The swing needs no ray: reach and sight were checked when the target was taken. A target that
    // died since takes no hit.
    if (BaseEnemyUnit* target = unit_.CurrTarget.Get(); target && !target->IsDied())
        target->OnDamage(unit_.GetTransform().Position());
    // The map is told of the swing even when the target is gone and nothing was struck.
    if (MapUnit* map = MapUnit::Instance()) map->OnPlayerAttack();
}

void PlayerAttack::ShootTarget() {
    BaseEnemyUnit* target = unit_.CurrTarget.Get();
    if (!target) return;
    const std::string startId = fmt::format("OnAttackLineStart{0}", unit_.GetInstanceID());
    const std::string endId = fmt::format("OnAttackLineEnd{0}", unit_.GetInstanceID());
    // A fade left from the previous shot would go on writing to the line and spoil the colours set
    // below. The ids carry the unit's instance id, so only this agent's own fades are ended.
    engine::Tween::Kill(startId);
    engine::Tween::Kill(endId);

    const WeaponType weapon = unit_.CurrWeapon();
    PlayerWeaponModule* module = unit_.WeaponModule.Get();
    engine::Transform& muzzle = module ? module->GetAtkPointTrans(weapon) : unit_.GetTransform();
    AttackLinePoints& linePoints = unit_.LinePoints;
    linePoints.StartTrans = &muzzle;
    const Vector3 self = unit_.GetTransform().Position();
    // The ray starts at the muzzle's height but above the agent's centre. From the muzzle itself
    // it could begin beyond an enemy standing right against the agent and miss it.
    const Vector3 origin(self.x, muzzle.Position().y, self.z);
    const Vector3 direction = (ChestPosition(*target) - origin).Normalized();
    const uint32_t glass = engine::LayerMask::GetMask({"Glass"});
    const uint32_t units = HostileUnitLayers();
    uint32_t mask = GameConst::GetObstacleLayerMask(true) | units;
    if (module) module->RunMuzzleFx();

    engine::RaycastHit hit;
    // A ray that meets nothing ends the shot here: the muzzle effect has run, but no trail is
    // drawn.
    if (!engine::Physics::Raycast(origin, direction, hit, ShotRayLength, mask)) return;
    linePoints.SetEndPoint(hit.Point);
    // A live hostile unit on a unit layer takes the shot and the trail follows its chest.
    const auto damageUnitAt = [&](const engine::RaycastHit& at) {
        engine::GameObject* go = at.GetGameObject();
        if (!go || !engine::LayerMask::Contains(units, go->Layer())) return;
        BaseEnemyUnit* unit = go->GetComponent<BaseEnemyUnit>();
        if (!unit || unit->IsDied()) return;
        unit->OnDamage(self);
        if (engine::GameObject* chest = unit->TransChestPoint.Get())
            linePoints.EndTrans = &chest->GetTransform();
    };
    engine::GameObject* struck = hit.GetGameObject();
    const int layer = struck ? struck->Layer() : -1;
    if (engine::LayerMask::Contains(glass, layer)) {
        // The pane gives way and the same ray goes on; what stands behind the glass other than a unit
        // is not hit.
        if (GlassUnit* pane = struck->GetComponentInParent<GlassUnit>()) pane->BrokeGlass(origin);
        // Taking the layer's bit out of the mask, as 1101 with glass at 0100 becomes 1001, lets
        // the second ray pass any further pane as well; that pane stays whole. If no live unit is
        // hit behind, the trail's end point stays at the first pane.
        mask &= ~glass;
        engine::RaycastHit behind;
        if (engine::Physics::Raycast(origin, direction, behind, ShotRayLength, mask)) damageUnitAt(behind);
    } else if (struck && layer == engine::LayerMask::NameToLayer("BombBarrel")) {
        if (BombBarrelUnit* barrel = struck->GetComponentInParent<BombBarrelUnit>()) barrel->RunExplosion();
    } else if (struck && layer == engine::LayerMask::NameToLayer("CrashProp")) {
        if (CrashPropUnit* prop = struck->GetComponentInParent<CrashPropUnit>()) prop->BrokeProp(hit.Point);
    } else {
        // Walls and doors stop the shot; only a unit takes it.
        damageUnitAt(hit);
    }

    engine::LineRenderer* line = unit_.TrailLine.Get();
    if (!line) return;
    // The line needs two points before positions 0 and 1 can be set.
    if (line->PositionCount() < 2) line->SetPositionCount(2);
    line->SetPosition(0, linePoints.GetStartPosition());
    line->SetPosition(1, linePoints.GetEndPosition());
    const engine::Color color = unit_.BulletTrailColor;
    line->SetStartColor(color);
    line->SetEndColor(color);
    // Only alpha differs from the trail colour, so the line fades out without changing hue.
    engine::Color clear = color;
    clear.a = 0;
    // The two ends have a colour and a tween each, with equal times, so they fade together. The
    // ease is fast at first: after 0.25 of the 0.5 seconds, 1 - 0.5 cubed = 0.875 of the fade is
    // done and an alpha of 1 is down to 0.125.
    engine::Tween::To(
        *line, [line] { return line->StartColor(); }, [line](engine::Color c) { line->SetStartColor(c); },
        clear, TrailFadeTime)
        .SetEase(engine::Ease::OutCubic)
        .SetId(startId);
    engine::Tween::To(
        *line, [line] { return line->EndColor(); }, [line](engine::Color c) { line->SetEndColor(c); }, clear,
        TrailFadeTime)
        .SetEase(engine::Ease::OutCubic)
        .SetId(endId);
}
