// The regular enemy of a floor: walks its patrol route or sweeps its view at a post, notices the agent
// and the corpses of other enemies, searches, chases and shoots, takes hits through its shield levels
// and dies with a fly-back. Route and sweep run on tweens with the path agent stopped; searching,
// chasing and returning run on the path agent. Every state change goes through SetState. The unit keeps
// its data, its state switch and its per-frame driver; its parts do the jobs, and its operations hand
// each call on to the part that does it.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/AnimationClip.h"
#include "engine/scene/Handle.h"
#include "engine/tween/TweenName.h"
#include "game/data/TableEnemy.h"
#include "game/enemies/BaseEnemyUnit.h"
#include "game/enemies/EnemyAttack.h"
#include "game/enemies/EnemyDamage.h"
#include "game/enemies/EnemyPatrol.h"
#include "game/enemies/EnemySight.h"
#include "game/player/AttackLinePoints.h"
#include "game/stage/EnemyData.h"
#include "game/stage/ShieldLevelType.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Collider;
class LineRenderer;
class Material;
class ParticleSystem;
class Renderer;
class Transform;
} // namespace engine

class GameSoundManager;
class PathAgent;

// What a chasing enemy runs to.
enum class ChaseTargetType : int { None = 0, Player = 1, DiedEnemy = 2 };

class EnemyUnit : public BaseEnemyUnit, public engine::IAnimationEventReceiver {
public:
    // Set on the template.
    ShieldLevelType ShieldLevel = ShieldLevelType::None;
    // The enemy kind: its table row, its pool and its death sound.
    int EnemyIndex = 0;
    bool IsPatrolEnemy = true;
    bool IsTurnClockwiseOnStart = false;
    bool IsTurnClockwiseOnDest = false;
    // Marks the far end of the patrol; hidden in play.
    engine::Handle<engine::GameObject> TransPatrolDest;
    // Where the alert icons are drawn, above the head; may be unset.
    engine::Handle<engine::Transform> TransHudPos;
    engine::Color BulletTrailColor{255.0f / 255.0f, 87.0f / 255.0f, 0.0f, 1.0f};
    engine::Handle<engine::ParticleSystem> FxMuzzle;
    engine::Handle<engine::GameObject> GoShieldLv1;
    engine::Handle<engine::GameObject> GoShieldLv2;
    std::vector<engine::Handle<engine::Renderer>> RenderBodyMeshList;
    std::shared_ptr<engine::Material> EnemyNormalMaterial;
    // The shot's trail, two points; taken from the unit by Init when unset.
    engine::Handle<engine::LineRenderer> TrailLine;
    AttackLinePoints LinePoints;

    // The placement of the last Init, and the kind's row (looked up once and kept while pooled).
    std::optional<EnemyData> CurrEnemyData;
    std::optional<Tarnwick::TableEnemy> TableData;
    engine::Handle<PathAgent> PathSetter;
    // The HUD's alert icons handed in by Init; either may be unset.
    engine::Handle<engine::GameObject> ExclamationIcon;
    engine::Handle<engine::GameObject> QuestionIcon;
    // Cosine of half the vision angle.
    float VisionCosThreshold = 1.0f;
    engine::Vector3 LastHitFromPos = engine::Vector3::Zero();
    ChaseTargetType ChaseTarget = ChaseTargetType::None;
    int HangAroundStep = 0;
    engine::Vector3 HangAroundPoint = engine::Vector3::Zero();
    int ShieldHitsLeft = 0;

    // Placed from its record (start point on the ground, start rotation, patrol and shield) and started
    // on its route or sweep; without a record only the shield visuals and the hit point are reset.
    void Init(const EnemyData* data, engine::GameObject* exclamationIcon = nullptr,
              engine::GameObject* questionIcon = nullptr);
    void OnRelease() override;
    // Nothing for the current state or once dead; kills the tweens of the other states.
    void SetState(EnemyState newState);
    void EnableEmotionIcon(bool exclamation, bool question);
    // The head anchor as a point of the HUD camera's world; far away without an anchor.
    engine::Vector3 GetHudIconPos() const;

    // Route and sweep, done by EnemyPatrol.
    void RunPatrol();
    void LookAround();
    engine::Vector3 GetPatrolStartPos() const;
    engine::Vector3 GetPatrolDestPos() const;
    void FacePatrolStart();
    void FacePatrolDest();
    void OnPatrolLoopEnd();

    // Sight, corpses and search, done by EnemySight.
    bool CanSeeTarget(engine::Vector3 point, float rayHeight, ChaseTargetType type);
    EnemyUnit* FindVisibleDiedEnemy();
    int CompareByDistance(const EnemyUnit& a, const EnemyUnit& b) const;
    void HangAround(int step);

    // Animation events of the "attack" and "hit" states, and the shot's trail; done by EnemyAttack and
    // EnemyDamage.
    void OnAttack();
    void OnAttackEnd();
    void OnTakeHitEnd();
    void StopAttackLine();
    void WalkToHitPoint();

    void OnBlackOutControl(bool on) override;
    void OnDamage(engine::Vector3 hitOrigin) override;
    void OnRevivePlayer() override;

    void OnAnimationEvent(const engine::AnimationEvent& event) override;
    void OnTriggerEnter(engine::Collider& other) override;
    // The per-frame driver.
    void Update() override;

    // The parts that do the unit's jobs.
    EnemySight& GetSight() { return sight_; }
    EnemyPatrol& GetPatrol() { return patrol_; }
    EnemyAttack& GetAttack() { return attack_; }
    EnemyDamage& GetDamage() { return damage_; }

private:
    friend class EnemyAttack;
    friend class EnemyDamage;
    friend class EnemyPatrol;
    friend class EnemySight;

    engine::TweenName TweenId(std::string_view name) const;
    void CrossFade(std::string_view state);
    float WalkPace() const;
    float VisionLength() const;
    static GameSoundManager* Sounds();
    static bool OwnsHideBuff();

    EnemySight sight_{*this};
    EnemyPatrol patrol_{*this};
    EnemyAttack attack_{*this};
    EnemyDamage damage_{*this};
};
