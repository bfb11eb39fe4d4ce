// The agent the player steers: set up from the current ally and weapon rows, with its state machine and
// animation names kept in step; movement, attacks, hit points, debuffs, skills and revive are parts it
// owns, and its members here are their face.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "game/core/BaseBehaviour.h"
#include "game/core/WeaponType.h"
#include "game/data/DebuffType.h"
#include "game/data/TableAlly.h"
#include "game/player/AttackLinePoints.h"
#include "game/player/PlayerAttack.h"
#include "game/player/PlayerDebuffs.h"
#include "game/player/PlayerHitPoints.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerRevive.h"
#include "game/player/PlayerSkills.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Animator;
class CharacterController;
class LineRenderer;
class ParticleSystem;
class Renderer;
class Transform;
} // namespace engine

class BaseEnemyUnit;
class CharStatBar;
class FloatingJoystick;
class PlayerWeaponModule;
enum class SkillType : int;

enum class PlayerState : int { None = 0, Idle = 1, Run = 2, Attack = 3, Hit = 4, Death = 5 };

class PlayerUnit : public BaseBehaviour {
public:
    // Set on the template.
    // The body point: origin of the target ray, where enemies aim.
    engine::Handle<engine::Transform> TransSpine;
    engine::Handle<engine::Transform> TrfBlackOutArea;
    engine::Handle<engine::Animator> AnimPlayer;
    engine::Handle<engine::CharacterController> Controller;
    engine::Handle<PlayerWeaponModule> WeaponModule;
    // All carry the debuff tint; the first wears the cloak.
    std::vector<engine::Handle<engine::Renderer>> RenderBodyMeshList;
    engine::Handle<engine::ParticleSystem> FxDebuffFrozen;
    engine::Handle<engine::ParticleSystem> FxDebuffPoison;
    engine::Handle<engine::ParticleSystem> FxDebuffBurning;
    engine::Handle<engine::ParticleSystem> FxElecDamage;
    engine::Handle<engine::ParticleSystem> FxGainGold;
    // The ring of the attack range, shown while a weapon is ready.
    engine::Handle<engine::ParticleSystem> FxAttackRange;
    engine::Handle<engine::ParticleSystem> FxRevive;
    engine::Handle<engine::ParticleSystem> FxSkillMoveSpeed;
    engine::Handle<engine::ParticleSystem> FxSkillHealLv1;
    engine::Handle<engine::ParticleSystem> FxSkillHealLv2;
    engine::Handle<engine::ParticleSystem> FxSkillUnbeatable;
    engine::Handle<engine::ParticleSystem> FxSkillShield;
    engine::Handle<engine::ParticleSystem> FxSkillActive;
    engine::Handle<engine::ParticleSystem> FxSkillBlackOutStart;
    engine::Color BulletTrailColor = engine::Color(255.0f / 255.0f, 87.0f / 255.0f, 0.0f, 1.0f);

    // Run-time state.
    float CurrHp = 20;
    float MaxHp = 20;
    // Every damage amount is multiplied by it.
    float CurrDef = 1;
    // Speed factor of the owned buffs.
    float CurrSpeed = 1;
    float MoveSpeed_Skill = 1;
    // The enemy or boss being attacked; it may die or go back to its pool while held.
    engine::Handle<BaseEnemyUnit> CurrTarget;
    int EnemyKillCount = 0;
    // The cloak of the standing-still skill is on: watchers do not see the agent.
    bool IsCloakingState = false;
    engine::Handle<engine::LineRenderer> TrailLine;
    AttackLinePoints LinePoints;
    engine::Handle<FloatingJoystick> JoyStick;
    engine::Handle<engine::Transform> TransSpineRotator;
    // A copy of the current ally's row, taken by Init.
    std::optional<Tarnwick::TableAlly> AllyData;
    // Counts towards AttackDelay while no target is held.
    float AttackTimer = 0;
    engine::Vector3 LookAtPoint = engine::Vector3::Zero();
    float CurrMoveSpeed = 0;
    float DebuffRemainTime = 0;
    int MoveSpeedSkillLevel = 0;
    int ShieldCount = 0;
    bool IsUnbeatable = false;
    bool IsReviveUnbeatable = false;
    bool IsBlackOutActive = false;
    float RecoveryRemainTime = -1;
    engine::RoutineHandle SkillRoutine;
    engine::RoutineHandle ReviveRoutine;

    PlayerState CurrState() const { return currState_; }
    DebuffType CurrDebuff() const { return debuffs_.CurrDebuff(); }
    bool IsDied() const { return currState_ == PlayerState::Death; }
    float CurrHpRatio() const { return MaxHp == 0 ? 0.0f : CurrHp / MaxHp; }
    float AttackDelay() const;
    float AttackDist() const;
    float PlayerMoveSpeed() const { return CurrMoveSpeed < 0 ? 0.0f : CurrMoveSpeed; }
    bool IsHpRecoveryAble() const { return RecoveryRemainTime > 0; }
    // The weapon carried: the saved current weapon, or the first weapon when the table lacks its row.
    WeaponType CurrWeapon() const;

    // Sets the agent up for a floor or supply stop. False (with a log line, the agent left inert in
    // None) when the current ally has no row.
    bool Init(FloatingJoystick* joyStick);
    // The one way the state changes; nothing for the current state or once dead.
    void SetState(PlayerState state);
    void PlayCurrStateAnim();
    // "{state}_{weapon}", the animator state of a state and weapon.
    static std::string StateAnimName(PlayerState state, WeaponType weapon);
    // Whether `point` lies within the current ally's skill reach of the floor's agent (how far the
    // blackout reaches); false without an agent or an ally row.
    static bool IsWithinSkillReach(engine::Vector3 point);
    std::string GetStateAnimName() const { return StateAnimName(currState_, CurrWeapon()); }
    engine::Vector3 GetGroundPosition() const;
    // Anchor of the bars and labels above the agent.
    engine::Vector3 GetHudPosition() const;

    // Animation events, relayed by the floor.
    void OnHitEndAnimEvent();
    void OnAttackEndAnimEvent();
    void OnAttackAnimEvent();
    void OnDeathEndAnimEvent();

    // Weapon models, reach, delay, animation and range ring follow the current weapon.
    void OnChangeWeapon();
    // The nearest attackable enemy or boss a ray from the body can see, or none.
    BaseEnemyUnit* FindAttackTarget();
    bool IsAttackable(const BaseEnemyUnit* unit) const;
    // -1 when a is strictly nearer to the agent than b (squared distances), else 1.
    int CompareByDistance(const BaseEnemyUnit& a, const BaseEnemyUnit& b) const;
    void ShootTarget();
    void ClearTarget() { CurrTarget.Reset(); }
    // Drops the agent to height 0.
    void SnapToGround();

    // Hit points and debuffs.
    // Every hit on the agent: true when it took hit points (the killing hit too); false when ignored
    // (dead, invulnerable, the boss already beaten), absorbed by a shield charge, or taken above the
    // Unbeatable skill's threshold.
    bool OnDamage(float damage, bool isDebuffTick, bool playHit);
    void OnHealBuff(float ratio);
    // Re-applying the running debuff restarts its time; Poison and Burning tick once at once and start
    // a chain of ticks of their own.
    void SetDebuff(DebuffType type);
    void OnDebuff(DebuffType type) { SetDebuff(type); }
    void OnDamageDebuffTick();
    void ClearDebuffFx();
    void OnElecDamaged();
    void OnGainGold(int gold);
    // Back on its feet after a fade: full hit points (the revive share when bought with an
    // advertisement), no debuff, and a window of invulnerability.
    void Revive(bool withAds, std::function<void()> callbackFadeOut);

    // Ally skills and cloaking.
    void InitSkill();
    void SetSkillFx(SkillType type);
    void DisableAllSkillFx();
    void SkillHealFxPlay(int level);
    void OnActiveSkillEnd();
    void PlayerUnbeatableControl(bool on);
    // Opens the HpRecovery skill's heal window unless one is open.
    void RecoveryCounterStart();
    // Heals once when the HpRecovery window is open.
    void RecoverySkillCheckAndPlay();
    // An enemy's death counted for the BlackOut and Shield skills.
    void EnemyKillEvent();
    void SetCloaking(bool on);

    void Start() override;
    void Update() override;

protected:
    void CleanupFields() override;

private:
    // The parts reach the agent's fields and each other through it.
    friend class PlayerAttack;
    friend class PlayerDebuffs;
    friend class PlayerHitPoints;
    friend class PlayerMovement;
    friend class PlayerRevive;
    friend class PlayerSkills;

    void MakeSpineRotator();
    SkillType AllySkill() const;

    PlayerState currState_ = PlayerState::None;
    PlayerMovement movement_{*this};
    PlayerAttack attack_{*this};
    PlayerHitPoints hitPoints_{*this};
    PlayerDebuffs debuffs_{*this};
    PlayerSkills skills_{*this};
    PlayerRevive revive_{*this};
};
