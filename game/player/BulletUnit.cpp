/*
 * Moves a pooled bullet and turns its contacts into effects. Both Init overloads go through
 * Launch, which resets the flight and measures the floor; Update then steers and hands each step
 * to Advance, which sweeps ahead. Contacts from the sweep and from trigger overlaps meet in
 * OnContact, where lastContact_ keeps one touch from counting twice. From there the bullet goes
 * through Retarget into a second Init, or leaves by GiveBack. Once flying_ is false, updates and
 * contacts do nothing.
 */
#include "game/player/BulletUnit.h"

#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/CommonUtil.h"
#include "game/enemies/BaseEnemyUnit.h"
#include "game/enemies/BossUnit.h"
#include "game/enemies/EnemyState.h"
#include "game/enemies/EnemyUnit.h"
#include "game/level_objects/BombBarrelUnit.h"
#include "game/level_objects/CrashPropUnit.h"
#include "game/level_objects/GlassUnit.h"
#include "game/player/PlayerUnit.h"
#include "game/stage/GameMainManager.h"
#include "game/stage/GroundUnit.h"
#include "game/stage/MapUnit.h"
#include "game/stage/ResourceManager.h"

#include <algorithm>
#include <vector>

using engine::Vector3;

namespace {

bool Present(const engine::Component* unit) {
    return unit && unit->GetGameObject().ActiveInHierarchy();
}

// A target counts as gone once destroyed or put away (a unit given back to its pool is hidden).
bool Present(const engine::Transform* t) {
    return t && t->GetGameObject().ActiveInHierarchy();
}

// Falls back to the unit's root when it has no chest point, so the result is never null.
engine::Transform* ChestOf(const BaseEnemyUnit& unit) {
    engine::GameObject* chest = unit.TransChestPoint.Get();
    return chest ? &chest->GetTransform() : &unit.GetTransform();
}

} // namespace

void BulletUnit::Awake() {
    OwnCollider = GetComponent<engine::Collider>();
}

// lastContact_ is left as it is: a retarget launches from beside or inside the body just hit and
// must still ignore it. OnRelease clears it before the next use from the pool.
void BulletUnit::Launch(bool isPlayerBullet, float speed, Vector3 position, bool canRetarget, float damage) {
    // A template may add the collider after this component.
    if (!OwnCollider) OwnCollider = GetComponent<engine::Collider>();
    IsPlayerBullet = isPlayerBullet;
    Speed = speed;
    CanRetarget = canRetarget;
    Damage = damage;
    flying_ = true;
    flightTime_ = 0;
    floorMin_.reset();
    floorMax_.reset();
    if (const MapUnit* map = MapUnit::Instance()) {
        for (const auto& handle : map->CurrGroundUnitList) {
            const GroundUnit* ground = handle.Get();
            const engine::Collider* slab = ground ? ground->GetComponent<engine::Collider>() : nullptr;
            if (!slab || !Present(ground)) continue;
            const engine::Bounds b = slab->GetBounds();
            // The boxes merge into one: pieces spanning x 0..10 and 10..25 give 0..25. Hidden
            // pieces and those without a collider don't count; with none left the bounds stay
            // empty and IsLost goes by time alone.
            floorMin_ = floorMin_ ? Vector3::Min(*floorMin_, b.Min()) : b.Min();
            floorMax_ = floorMax_ ? Vector3::Max(*floorMax_, b.Max()) : b.Max();
        }
    }
    GetTransform().SetPosition(position);
}

void BulletUnit::Init(bool isPlayerBullet, float speed, Vector3 forward, Vector3 position, bool canRetarget,
                      float damage) {
    Launch(isPlayerBullet, speed, position, canRetarget, damage);
    transTarget_.Reset();
    // LookAt takes a point, so the direction is added to the start. Straight flight also needs
    // IsNoneTarget: without it the next Update finds no target and retargets or gives the bullet
    // back.
    GetTransform().LookAt(position + forward, Vector3::Up());
    GetGameObject().SetActive(true);
}

void BulletUnit::Init(bool isPlayerBullet, float speed, engine::Transform* target, Vector3 position,
                      bool canRetarget, float damage) {
    Launch(isPlayerBullet, speed, position, canRetarget, damage);
    transTarget_ = target;
    // A null target is accepted: the bullet keeps its old heading, and a homing one retargets or
    // is given back on the next Update.
    if (target) GetTransform().LookAt(target->Position(), Vector3::Up());
    GetGameObject().SetActive(true);
}

void BulletUnit::OnRelease() {
    flying_ = false;
    lastContact_.Reset();
    Damage = 0;
    transTarget_.Reset();
    GetGameObject().SetActive(false);
}

void BulletUnit::GiveBack() {
    flying_ = false;
    if (ResourceManager* pools = ResourceManager::Instance())
        pools->ReleaseBulletUnit(this);
    else
        OnRelease();
}

bool BulletUnit::IsLost() const {
    if (flightTime_ > MaxFlightTime) return true;
    if (!floorMin_ || !floorMax_) return false;
    const Vector3 p = GetTransform().Position();
    // Height is not checked. With a floor from x 0 to 20 the bullet is lost below -4 or above 24.
    return p.x < floorMin_->x - FloorBoundsMargin || p.x > floorMax_->x + FloorBoundsMargin ||
           p.z < floorMin_->z - FloorBoundsMargin || p.z > floorMax_->z + FloorBoundsMargin;
}

void BulletUnit::Update() {
    if (!flying_) return;
    const float dt = engine::Time::DeltaTime();
    flightTime_ += dt;
    engine::Transform& t = GetTransform();
    if (IsNoneTarget) {
        Advance(t.Forward().Normalized() * (dt * Speed));
        // Advance may have ended the flight through a contact; testing flying_ keeps the bullet
        // from being given back twice.
        if (flying_ && IsLost()) GiveBack();
        return;
    }
    const engine::Transform* target = transTarget_.Get();
    if (!Present(target)) {
        if (CanRetarget)
            Retarget();
        else
            GiveBack();
        return;
    }
    // A homing bullet that somehow never touches its target is not kept for ever either.
    if (flightTime_ > MaxFlightTime) {
        GiveBack();
        return;
    }
    const Vector3 at = target->Position();
    t.LookAt(at, Vector3::Up());
    Advance((at - t.Position()).Normalized() * (dt * Speed));
}

void BulletUnit::Advance(Vector3 step) {
    engine::Transform& t = GetTransform();
    const Vector3 from = t.Position();
    const float length = step.Magnitude();
    // A zero step, as when the frame time is 0, would divide by zero below.
    if (length <= 0) return;
    // A fast bullet moves further in a frame than the bodies it meets are thick, and frames need not
    // have a physics step: the way is swept, and what it meets first is its contact.
    engine::RaycastHit hit;
    // The body just touched is still around the bullet after a retarget; it is left behind, not met again.
    if (engine::Physics::SphereCast(from, SweepRadius(), step / length, hit, length, SweepMask()) && hit.Collider &&
        !lastContact_.Is(hit.Collider) && CanHit(hit.Collider->GetTransform())) {
        // hit.Distance is how far the sphere travels before touching: with a step of 0.18 and a
        // distance of 0.06 the bullet moves a third of the way. It moves before OnContact because
        // a retarget starts from this position.
        t.SetPosition(from + step * (hit.Distance / length));
        OnContact(*hit.Collider);
        return;
    }
    t.SetPosition(from + step);
}

float BulletUnit::SweepRadius() const {
    // Only the x scale counts: radius 0.2 at scale 0.5 sweeps with 0.1. No collider, or one of
    // another shape, gives 0.05.
    if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(OwnCollider.Get()))
        return sphere->Radius() * GetTransform().LossyScale().x;
    return 0.05f;
}

uint32_t BulletUnit::SweepMask() const {
    uint32_t mask = 0;
    for (int layer = 0; layer < engine::LayerMask::Count; ++layer)
        if (!engine::Physics::GetIgnoreLayerCollision(GetGameObject().Layer(), layer)) mask |= 1u << layer;
    // The bodies the tag filter lets through are not swept for.
    const auto drop = [&mask](std::string_view name) {
        const int layer = engine::LayerMask::NameToLayer(name);
        // A name with no layer gives a negative number, which must not reach the shift.
        if (layer >= 0) mask &= ~(1u << layer);
    };
    // The sweep reports a single body, so one the bullet passes through would hide a target behind
    // it. CanHit still checks the tags afterwards, since tags and layers are set separately.
    if (IsPlayerBullet) {
        drop("PlayerUnit");
    } else {
        drop("EnemyUnit");
        drop("BossUnit");
    }
    return mask;
}

bool BulletUnit::CanHit(const engine::Transform& other) const {
    const engine::GameObject& go = other.GetGameObject();
    if (IsPlayerBullet) return !go.CompareTag("PlayerUnit");
    return !go.CompareTag("EnemyUnit") && !go.CompareTag("BossUnit");
}

void BulletUnit::OnTriggerEnter(engine::Collider& other) {
    // The sweep may have met this body already; the overlap that follows is the same contact.
    if (lastContact_.Is(&other)) return;
    OnContact(other);
}

void BulletUnit::OnTriggerExit(engine::Collider& other) {
    // Once the bullet is out of the body, touching it again counts as a new contact.
    if (lastContact_.Is(&other)) lastContact_.Reset();
}

void BulletUnit::OnContact(engine::Collider& other) {
    // One hit per bullet: contacts of the same step that arrive after it was given back are dropped.
    if (!flying_ || !CanHit(other.GetTransform())) return;
    engine::GameObject& go = other.GetGameObject();
    const engine::Collider* own = OwnCollider.Get();
    const Vector3 point = own ? own->GetBounds().ClosestPoint(other.GetTransform().Position())
                              : GetTransform().Position();
    transTarget_ = &other.GetTransform();
    // Recorded before the effects run, so the trigger overlap that follows a swept contact is
    // dropped as the same touch.
    lastContact_ = &other;

    // A body with none of these tags takes no direct effect, but it still ends or redirects the
    // flight below.
    if (go.CompareTag("PlayerUnit")) {
        const GameMainManager* main = GameMainManager::Instance();
        // Nothing hurts the agent while no sub-stage is being played.
        if (PlayerUnit* player = go.GetComponent<PlayerUnit>(); player && main && main->IsGamePlaying)
            if (player->OnDamage(Damage, false, false)) player->RecoveryCounterStart();
    } else if (go.CompareTag("EnemyUnit") || go.CompareTag("BossUnit")) {
        if (BaseEnemyUnit* unit = go.GetComponent<BaseEnemyUnit>()) unit->OnDamage(CommonUtil::ToGroundPlane(point));
    } else if (go.CompareTag("BombBarrel")) {
        if (BombBarrelUnit* barrel = go.GetComponent<BombBarrelUnit>()) barrel->RunExplosion();
    } else if (go.CompareTag("CrashProp")) {
        if (CrashPropUnit* prop = go.GetComponent<CrashPropUnit>()) prop->BrokeProp(point);
    } else if (go.CompareTag("Glass")) {
        if (GlassUnit* glass = go.GetComponentInParent<GlassUnit>(true)) glass->BrokeGlass(point);
    }

    if (IsExplosion)
        if (MapUnit* map = MapUnit::Instance()) map->OnExplosion(point);
    // The effects may already have given the bullet back; retargeting then would relaunch one that
    // sits in the pool.
    if (!flying_) return;
    if (CanRetarget)
        Retarget();
    else
        GiveBack();
}

void BulletUnit::Retarget() {
    CanRetarget = false;
    engine::Transform* next = FindNearestTarget();
    if (!next) {
        GiveBack();
        return;
    }
    engine::Transform& t = GetTransform();
    t.LookAt(next->Position(), Vector3::Up());
    // Init starts a fresh flight time, with damage 0 and no further retarget. A straight bullet
    // heads for where the target is now and does not follow it.
    if (IsNoneTarget)
        Init(IsPlayerBullet, Speed, t.Forward(), t.Position(), false, 0);
    else
        Init(IsPlayerBullet, Speed, next, t.Position(), false, 0);
}

engine::Transform* BulletUnit::FindNearestTarget() const {
    const MapUnit* map = MapUnit::Instance();
    if (!map) return nullptr;
    std::vector<engine::Transform*> candidates;
    for (const auto& handle : map->CurrBombBarrelUnitList)
        if (BombBarrelUnit* barrel = handle.Get(); Present(barrel)) candidates.push_back(&barrel->GetTransform());
    if (IsPlayerBullet) {
        if (const BossUnit* boss = map->CurrBoss.Get(); Present(boss) && !boss->IsDied()) {
            const EnemyState state = boss->GetCurrState();
            if (state != EnemyState::Hit && state != EnemyState::RunAway) candidates.push_back(ChestOf(*boss));
        }
        for (const auto& handle : map->CurrEnemyUnitList)
            if (const EnemyUnit* enemy = handle.Get(); Present(enemy) && !enemy->IsDied())
                candidates.push_back(ChestOf(*enemy));
    } else if (const PlayerUnit* player = map->CurrPlayer.Get(); Present(player)) {
        engine::Transform* spine = player->TransSpine.Get();
        candidates.push_back(spine ? spine : &player->GetTransform());
    }
    if (candidates.empty()) return nullptr;
    // On a tie the first candidate wins, so barrels come before the boss, and the boss before
    // enemies.
    return *std::min_element(candidates.begin(), candidates.end(),
                             [this](const engine::Transform* a, const engine::Transform* b) {
                                 return CompareByDistance(*a, *b) < 0;
                             });
}

int BulletUnit::CompareByDistance(const engine::Transform& a, const engine::Transform& b) const {
    const Vector3 self = GetTransform().Position();
    // Squares keep the order without a root: 3 and 2 units away compare as 9 and 4, giving 1.
    const float da = Vector3::SqrDistance(a.Position(), self);
    const float db = Vector3::SqrDistance(b.Position(), self);
    return da < db ? -1 : (da > db ? 1 : 0);
}

void BulletUnit::CleanupFields() {
    CleanFields(OwnCollider, transTarget_, lastContact_);
    BaseBehaviour::CleanupFields();
}
