/*
 * Decides what an enemy sees and where it searches. CanSeeTarget runs the cheap tests first and
 * the ray last, and on success leaves a path destination and a ChaseTarget on the unit, so asking
 * is not free of effects. FindVisibleDiedEnemy uses it on the corpses in reach, nearest first, and
 * reports the first one seen. HangAround sets the search points one by one, moved on by arrival,
 * by a touched obstacle or by IsBlockedWay, until the step limit sends the unit back.
 */
#include "game/enemies/EnemySight.h"

#include "engine/core/Mathf.h"
#include "engine/core/ScratchList.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "game/core/GameConst.h"
#include "game/enemies/BaseVisionCone.h"
#include "game/enemies/EnemyUnit.h"
#include "game/enemies/PathAgent.h"
#include "game/player/PlayerUnit.h"
#include "game/stage/MapUnit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

using engine::Transform;
using engine::Vector3;

namespace {

// The blocked-way ray goes this far past the search point, so an obstacle right behind the point
// also counts: a point 3 units away is tested over 4.
constexpr float BlockedWayExtra = 1.0f;

bool IsSearchObstacleTag(const engine::Collider& other) {
    for (const char* tag : {"Wall", "ButtonDoor", "FinishDoor", "BombBarrel", "Glass"})
        if (other.CompareTag(tag)) return true;
    return false;
}

} // namespace

bool EnemySight::CanSeeTarget(Vector3 point, float rayHeight, ChaseTargetType type) {
    if (type == ChaseTargetType::Player) {
        const PlayerUnit* agent = unit_.CurrPlayer();
        // A cloaked agent stays visible only to a unit whose attack is already locked on.
        if (!agent || (agent->IsCloakingState && !unit_.IsAttackLocked)) return false;
        const BaseVisionCone* cone = unit_.CurrVisionCone.Get();
        // The cone object is switched by EnemyUnit::Update according to the agent's nearness, so a
        // unit with its cone off does not see the agent. Corpses need no cone.
        if (!cone || !cone->GetGameObject().ActiveInHierarchy()) return false;
    }
    const Transform& t = unit_.GetTransform();
    const Vector3 position = t.Position();
    const Vector3 d = point - position;
    const float length = unit_.VisionLength();
    // Failing this or an earlier test leaves ChaseTarget as it was; from the ray on, a failure
    // resets it to None.
    if (!(d.Magnitude() < length)) return false;
    const Vector3 direction = d.Normalized();
    if (!(Vector3::Dot(direction, t.Forward()) > unit_.VisionCosThreshold)) return false;

    engine::RaycastHit hit;
    // Obstacles and both kinds of unit are in the mask, so whatever stands in between, another
    // enemy included, takes the ray and hides the target.
    const std::uint32_t mask =
        GameConst::GetObstacleLayerMask(false) | engine::LayerMask::GetMask({"PlayerUnit", "EnemyUnit"});
    if (!engine::Physics::Raycast({position.x, rayHeight, position.z}, direction, hit, length, mask)) {
        unit_.ChaseTarget = ChaseTargetType::None;
        return false;
    }
    const char* expectedTag = nullptr;
    if (type == ChaseTargetType::DiedEnemy) {
        if (unit_.OwnsHideBuff()) {
            unit_.ChaseTarget = ChaseTargetType::None;
            return false;
        }
        expectedTag = "EnemyUnit";
    } else if (type == ChaseTargetType::Player) {
        expectedTag = "PlayerUnit";
    }
    if (!expectedTag || !hit.Collider || !hit.Collider->CompareTag(expectedTag)) {
        unit_.ChaseTarget = ChaseTargetType::None;
        return false;
    }
    // This only sets the destination; the run itself starts in SetState when the unit enters the
    // chase.
    if (PathAgent* path = unit_.PathSetter.Get()) path->SetDestination(point);
    unit_.ChaseTarget = type;
    return true;
}

int EnemySight::CompareByDistance(const EnemyUnit& a, const EnemyUnit& b) const {
    const Vector3 here = unit_.GetTransform().Position();
    // Squared distances give the same order as real ones without the root.
    const float da = Vector3::SqrDistance(here, a.GetTransform().Position());
    const float db = Vector3::SqrDistance(here, b.GetTransform().Position());
    return da < db ? -1 : (db < da ? 1 : 0);
}

EnemyUnit* EnemySight::FindVisibleDiedEnemy() {
    MapUnit* map = MapUnit::Instance();
    if (!map) return nullptr;
    engine::ScratchList<engine::Handle<EnemyUnit>> scratch;
    MapUnit::UnitList<EnemyUnit>& corpses = *scratch;
    map->GetDiedEnemyList(&unit_, corpses);
    // Beyond the sight's reach no corpse can be seen (the first test of CanSeeTarget, which changes
    // nothing): leaving those out keeps the sort short.
    const Vector3 here = unit_.GetTransform().Position();
    const float reach = unit_.VisionLength();
    // Empty handles go out here too, so the sort and the loop below can use the rest without a
    // test.
    std::erase_if(corpses, [&](const engine::Handle<EnemyUnit>& corpse) {
        return !corpse || !((corpse->GetTransform().Position() - here).Magnitude() < reach);
    });
    if (corpses.empty()) return nullptr;
    std::sort(corpses.begin(), corpses.end(),
              [this](const engine::Handle<EnemyUnit>& a, const engine::Handle<EnemyUnit>& b) {
                  return CompareByDistance(*a, *b) < 0;
              });
    for (const engine::Handle<EnemyUnit>& handle : corpses) {
        EnemyUnit* corpse = handle.Get();
        const engine::GameObject* chest = corpse->TransChestPoint.Get();
        // The ray runs at the height of the corpse's chest point, or of its root when it has none.
        const float height = chest ? chest->GetTransform().Position().y : corpse->GetTransform().Position().y;
        if (!CanSeeTarget(corpse->GetTransform().Position(), height, ChaseTargetType::DiedEnemy)) continue;
        map->OnBuzzerAlert(true, corpse);
        return corpse;
    }
    return nullptr;
}

void EnemySight::HangAround(int step) {
    unit_.HangAroundStep = step;
    const MapUnit* map = MapUnit::Instance();
    // While the alarm runs the steps go on past 3; the first step taken after it has ended sends
    // the unit back and resets the count.
    if (step >= 3 && !(map && map->IsBuzzerAlert())) {
        unit_.HangAroundStep = 0;
        unit_.SetState(EnemyState::GoBack);
        return;
    }
    const float angle = (unit_.HangAroundStep == 0 ? -45.0f : 90.0f) * engine::Mathf::Deg2Rad;
    const Transform& t = unit_.GetTransform();
    const Vector3 v = t.Forward() * GameConst::HangAroundDistance;
    // This turns the forward vector about the vertical axis. Facing +z with a distance of 3, step
    // 0 gives (-2.12, 0, 2.12), ahead to the left, and a later step gives (3, 0, 0), straight to
    // the right.
    const Vector3 turned{v.x * std::cos(angle) + v.z * std::sin(angle), v.y,
                         v.z * std::cos(angle) - v.x * std::sin(angle)};
    unit_.HangAroundPoint = t.Position() + turned;
    HasSearchPoint = true;
    if (PathAgent* path = unit_.PathSetter.Get()) path->SetDestination(unit_.HangAroundPoint);
    // In a unit already searching this call does nothing, so a later step takes effect through the
    // new destination alone.
    unit_.SetState(EnemyState::HangAround);
}

void EnemySight::OnSearchTouch(const engine::Collider& other) {
    if (IsSearchObstacleTag(other)) HangAround(unit_.HangAroundStep + 1);
}

bool EnemySight::IsBlockedWay() const {
    if (!HasSearchPoint) return false;
    const Vector3 from = unit_.GetTransform().Position();
    const Vector3 to = unit_.HangAroundPoint - from;
    return engine::Physics::RaycastAny(from, to.Normalized(), to.Magnitude() + BlockedWayExtra,
                                       GameConst::GetObstacleLayerMask(true));
}

void EnemySight::ForgetSearch() {
    unit_.HangAroundStep = 0;
    // The unit's own place stands in as the point, so Init must call this after it has positioned
    // the unit.
    unit_.HangAroundPoint = unit_.GetTransform().Position();
    HasSearchPoint = false;
}
