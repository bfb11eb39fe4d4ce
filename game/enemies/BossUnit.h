// The boss of a boss floor: stands at one of its placed positions sweeping its view, attacks the agent it
// sees in the style of its kind (an aimed shot, a fan of four shots, or a spread debuff with damage
// every interval), and runs on to its next position after each hit. It has one hit point per position,
// so the hit at the last one kills it, and its death ends the floor as won. Every state change goes
// through SetState.
#pragma once

#include "engine/render/AnimationClip.h"
#include "engine/scene/Handle.h"
#include "game/data/DebuffType.h"
#include "game/data/TableBoss.h"
#include "game/enemies/BaseEnemyUnit.h"
#include "game/stage/BossData.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class ParticleSystem;
}

class PathAgent;

enum class BossAttackType : int { None = 0, Bullet = 1, MultiShot = 2, Spread = 3 };

class BossUnit : public BaseEnemyUnit, public engine::IAnimationEventReceiver {
public:
    // Set on the template.
    // The boss kind: its table row, its pool and its attack style.
    int BossIndex = 0;
    // The muzzle flash of a shooting boss, the area effect of a spreading one; may be unset.
    engine::Handle<engine::ParticleSystem> FxMuzzle;

    // Run-time state.
    // The position stood at or run to: 0 after Init, one more on each run-away. In the map editor the
    // stand's place, from 1.
    int BossOrder = 0;
    std::optional<BossData> CurrBossData;
    // Looked up once and kept while pooled.
    std::optional<Tarnwick::TableBoss> TableData;
    engine::Handle<PathAgent> PathSetter;
    // Cosine of half the vision angle.
    float VisionCosHalfAngle = 1.0f;
    // One per placed position; never below 0.
    int CurrHp = 0;
    int MaxHp = 0;

    // The attack style of a boss kind: 2 shoots a fan, 3 to 5 spread, any other shoots.
    static BossAttackType AttackTypeOf(int bossIndex);
    BossAttackType GetAttackType() const { return AttackTypeOf(BossIndex); }
    // The debuff a spread boss gives: Frozen, Poison or Burning for kinds 3, 4 and 5.
    DebuffType GetSpreadDebuff() const;

    // Placed at the record's first position with full hit points, idle in None. Without a record (or
    // in the map editor) only the components are taken.
    void Init(const BossData* data);
    void OnRelease() override;
    // The intro's roar.
    void PlayRoar();
    // The sweep around the current position's stored yaw; `snap` turns to its start at once, otherwise
    // the boss first turns there over one sweep's time.
    void LookAround(bool snap);
    // Nothing for the current state or once dead.
    void SetState(EnemyState state);
    // The agent is uncloaked (or the attack already fired), in the cone, and the first thing a ray from
    // eye height meets.
    bool CanSeePlayer() const;
    // The muzzle or area effect, and a spread boss's sound, on or off.
    void SetMuzzleEffect(bool on);

    // Animation events.
    void OnAttack();
    void OnAttackEnd();
    void OnHitEnd();
    void OnDeathEnd();

    void OnBlackOutControl(bool on) override;
    // Every hit costs one point, knocks the boss back and sends it on (or kills it); hits while it is
    // hit, running or dead, or while the agent is dead, cost nothing.
    void OnDamage(engine::Vector3 hitOrigin) override;
    void OnRevivePlayer() override;

    void OnAnimationEvent(const engine::AnimationEvent& event) override;
    void Update() override;

    // Seconds between attacks: the row's interval, 1 without a row or for an interval of 0 or less.
    float AttackInterval() const;
    // The base yaw of the sweep: the stored yaw of the current position, or the boss's own yaw when the
    // order is out of the record.
    float SweepBaseYaw() const;

private:
    std::string TweenId(std::string_view name) const;
    void CrossFade(std::string_view state, float duration);
    void FaceAgent();
    void DropGold();
    void StartSweep(float startYaw, float endYaw, float duration);
};
