// A pooled projectile: the agent's guided missile and the boss's shots. It flies straight along its
// forward axis or homes on a transform, hits by trigger contact, sorts what it touched by tag, may set
// off a blast, and may fly on once to the nearest next target.
#pragma once

#include "engine/core/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Handle.h"
#include "game/core/BaseBehaviour.h"
#include "game/stage/BulletType.h"

#include <cstdint>
#include <optional>

namespace engine {
class Transform;
}

class BulletUnit : public BaseBehaviour {
public:
    // A straight bullet flying longer than this, or leaving the floor, is given back.
    static constexpr float MaxFlightTime = 10.0f;
    // How far past the floor's ground pieces a straight bullet may fly.
    static constexpr float FloorBoundsMargin = 4.0f;

    // Set on the template.
    // The kind; the pool's key.
    ::BulletType BulletType = ::BulletType::None;
    // Every contact also sets off a blast at the contact point.
    bool IsExplosion = false;
    // Flies straight along its forward axis and never homes.
    bool IsNoneTarget = false;

    // Run-time state.
    // Fired by the agent: hits everything but the agent; otherwise everything but enemies and the boss.
    bool IsPlayerBullet = false;
    // After the first contact, flies on once to the nearest next target.
    bool CanRetarget = false;
    // Dealt to the agent on contact.
    float Damage = 0;
    // Units per second.
    float Speed = 9;
    // The bullet's own collider, taken when the component is created.
    engine::Handle<engine::Collider> OwnCollider;

    // The homing target; set to the touched body on each contact.
    engine::Transform* TransTarget() const { return transTarget_.Get(); }
    // In flight: shown and not given back since its last Init.
    bool IsFlying() const { return flying_; }

    // Straight flight from `position` along `forward`.
    void Init(bool isPlayerBullet, float speed, engine::Vector3 forward, engine::Vector3 position, bool canRetarget,
              float damage);
    // Homing flight from `position` on `target`.
    void Init(bool isPlayerBullet, float speed, engine::Transform* target, engine::Vector3 position,
              bool canRetarget, float damage);
    void OnRelease();

    // The tag filter: a player bullet passes everything but the agent; any other bullet everything but
    // enemies and the boss.
    bool CanHit(const engine::Transform& other) const;
    // Flies on once to the nearest target, or goes back to the pool.
    void Retarget();
    // The nearest present bomb barrel, live enemy or attackable boss (for a player bullet) or the agent
    // (for any other), or none.
    engine::Transform* FindNearestTarget() const;
    // By squared distance from the bullet: -1 when a is nearer, 1 when farther, 0 when equal.
    int CompareByDistance(const engine::Transform& a, const engine::Transform& b) const;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    void CleanupFields() override;

private:
    void Launch(bool isPlayerBullet, float speed, engine::Vector3 position, bool canRetarget, float damage);
    void GiveBack();
    // Moves by the step, or up to the first body on the way, which it then touches.
    void Advance(engine::Vector3 step);
    void OnContact(engine::Collider& other);
    float SweepRadius() const;
    // The layers this bullet meets, less those of the bodies its tag filter passes.
    uint32_t SweepMask() const;
    // Whether a straight bullet has gone past the floor or flown too long.
    bool IsLost() const;

    engine::Handle<engine::Transform> transTarget_;
    // The body of the last contact while the bullet is still inside it.
    engine::Handle<engine::Collider> lastContact_;
    bool flying_ = false;
    float flightTime_ = 0;
    // The floor's ground area on x and z at launch (min x, min z, max x, max z), when it has ground.
    std::optional<engine::Vector3> floorMin_;
    std::optional<engine::Vector3> floorMax_;
};
