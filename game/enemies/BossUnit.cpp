/*
 * Drives the boss as a state machine fed from three sides: Update polls sight and path progress,
 * animation events fire shots and close the attack, hit and death clips, and OnDamage breaks in. A
 * hit leads through Hit and RunAway to the sweep at the next position. Init has to come first: it
 * fills the record, row and hit points the rest reads and leaves the boss in None, where Update
 * does nothing until LookAround is called. Sweeps, knock-back and the repeated spread attack
 * outlive their starting call, so later code cancels them by name.
 */
#include "game/enemies/BossUnit.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/core/CommonUtil.h"
#include "game/core/GameConst.h"
#include "game/data/GameDataManager.h"
#include "game/enemies/BaseVisionCone.h"
#include "game/enemies/PathAgent.h"
#include "game/level_objects/DropGoldUnit.h"
#include "game/player/BulletUnit.h"
#include "game/player/PlayerUnit.h"
#include "game/sound/GameSoundManager.h"
#include "game/sound/SoundType.h"
#include "game/stage/GameMainManager.h"
#include "game/stage/ResourceManager.h"
#include "game/ui/hud/BossHpFrame.h"
#include "game/ui/hud/GameUIManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

using engine::Transform;
using engine::Tween;
using engine::Vector3;

namespace {

constexpr float CrossFadeDuration = 0.2f;
// The boss faces a little to the right of the agent while it attacks.
constexpr float AttackYawOffset = 14.0f;
constexpr float KnockSeconds = 0.8f;
constexpr float DeathFlySeconds = 1.0f;
// The fan of a multi-shot boss, in shares of its vision angle.
constexpr float MultiShotShares[] = {-0.5f, -0.167f, 0.167f, 0.5f};
// Indexed by BossIndex - 3, so the order must follow the boss kinds: kind 4 takes entry 1, the
// poison sound.
constexpr SoundType SpreadSounds[] = {SoundType::BossSpread_Ice, SoundType::BossSpread_Poison,
                                      SoundType::BossSpread_Fire};

GameSoundManager* Sounds() {
    return GameSoundManager::IsValid() ? GameSoundManager::Instance() : nullptr;
}

bool IsReadyPlaying() {
    const GameMainManager* main = GameMainManager::Instance();
    return main && main->IsReadyPlaying;
}

bool IsGamePlaying() {
    const GameMainManager* main = GameMainManager::Instance();
    return main && main->IsGamePlaying;
}

} // namespace

// None is not among the results: kinds such as 0, 1 or 6 fall through to single bullets.
BossAttackType BossUnit::AttackTypeOf(int bossIndex) {
    if (bossIndex == 2) return BossAttackType::MultiShot;
    if (bossIndex >= 3 && bossIndex <= 5) return BossAttackType::Spread;
    return BossAttackType::Bullet;
}

// The cast ties the boss kinds to the numeric values of DebuffType: kind 3 becomes value 1 and
// kind 5 value 3, so reordering that enum changes which debuff is given.
DebuffType BossUnit::GetSpreadDebuff() const {
    return GetAttackType() == BossAttackType::Spread ? static_cast<DebuffType>(BossIndex - 2)
                                                     : DebuffType::None;
}

// The instance id keeps bosses apart, so killing one's sweep leaves another's running. The text
// must match the id SetId forms from the same name and number, or the Kill calls find nothing.
std::string BossUnit::TweenId(std::string_view name) const {
    return fmt::format("{}{}", name, GetInstanceID());
}

void BossUnit::CrossFade(std::string_view state, float duration) {
    if (engine::Animator* animator = AnimUnit.Get()) animator->CrossFade(state, duration);
}

// The result is used as a divisor for the animator speed and as the delay of the spread attack, so
// it must stay above 0.
float BossUnit::AttackInterval() const {
    const float interval = TableData ? TableData->ATK_INTERVAL : 1.0f;
    return interval > 0.0f ? interval : 1.0f;
}

float BossUnit::SweepBaseYaw() const {
    if (CurrBossData && BossOrder >= 0 && BossOrder < static_cast<int>(CurrBossData->BossEulerList.size()))
        return CurrBossData->BossEulerList[static_cast<size_t>(BossOrder)].y;
    return GetTransform().EulerAngles().y;
}

// ---- set-up and release ----

void BossUnit::Init(const BossData* data) {
    CacheComponents();
    if (data)
        CurrBossData = *data;
    else
        CurrBossData.reset();
    // A pooled boss may still be in its last knock-back or death jump, which would drag it off the
    // position set below.
    Tween::Kill(TweenId("OnDeathFly"));
    if (!data || ResourceManager::IsMapEditorScene()) return;
    if (!data->IsValidBoss()) {
        // The floor builder never hands one over; a record it let through stays off the floor.
        engine::Log::Error("Boss {}: a record without a rotation for each position is not placed", BossIndex);
        // Drops the copy taken above, so later code that tests CurrBossData finds no record
        // instead of an invalid one.
        CurrBossData.reset();
        return;
    }

    BossOrder = 0;
    Transform& t = GetTransform();
    t.SetPosition(data->BossPosList.front());
    t.SetEulerAngles(data->BossEulerList.front());

    if (!PathSetter) PathSetter = GetComponent<PathAgent>();
    if (PathAgent* path = PathSetter.Get()) path->StopMove();

    if (const GameDataManager* gameData = GameDataManager::Instance()) {
        if (!TableData)
            if (const Tarnwick::TableBoss* row = gameData->GetBossData(BossIndex)) TableData = *row;
        if (TableData) {
            if (PathAgent* path = PathSetter.Get())
                if (engine::NavAgent* agent = path->GetAgent()) agent->SetMaxSpeed(TableData->SPEED);
            // Stored as a cosine so the sight test can compare without working out an angle: a
            // vision angle of 90 degrees gives cos 45, about 0.707.
            VisionCosHalfAngle = std::cos(TableData->VISION_ANGLE * engine::Mathf::Deg2Rad * 0.5f);
        }
    }
    if (BaseVisionCone* cone = CurrVisionCone.Get())
        cone->Init(this, TableData ? TableData->VISION_ANGLE : 45.0f,
                   TableData ? TableData->VISION_LENGTH : 0.0f);

    // Three positions give three hit points: the first two hits send the boss on, the third kills
    // it.
    CurrHp = MaxHp = static_cast<int>(data->BossPosList.size());
    GetGameObject().SetActive(true);
    SetMuzzleEffect(false);
    IsAttackLocked = false;
    // Written directly because SetState refuses to leave Die, so a boss that died before going
    // back to the pool could not be revived through it.
    CurrState = EnemyState::None;
    // A spread attack still waiting from the boss's previous use must not fire into this one.
    CancelInvoke("OnAttack");
    if (engine::Animator* animator = AnimUnit.Get()) {
        // The last use may have ended during an attack, with the animator still scaled to the
        // attack interval.
        animator->SetSpeed(1.0f);
        animator->Play("idle");
    }
}

void BossUnit::OnRelease() {
    // All three spread sounds are stopped whatever the kind, so no index has to be worked out from
    // BossIndex here.
    if (GameSoundManager* sounds = Sounds())
        for (SoundType sound : SpreadSounds)
            sounds->StopSound(sound);
    Tween::Kill(TweenId("OnDeathFly"));
    Tween::Kill(TweenId("LookAround"));
    CancelInvoke("OnAttack");
    CurrBossData.reset();
    if (PathAgent* path = PathSetter.Get()) path->StopMove();
    GetGameObject().SetActive(false);
}

void BossUnit::PlayRoar() {
    CrossFade("roar", CrossFadeDuration);
}

// ---- states ----

void BossUnit::SetState(EnemyState state) {
    // Ignoring the current state keeps entry actions from running twice; a repeated RunAway would
    // otherwise skip a position. Die is final until Init resets the state.
    if (CurrState == state || CurrState == EnemyState::Die) return;
    // Has to run while CurrState still holds the old state, since this is where the lasting area
    // effect and its sound end.
    if (CurrState == EnemyState::Spread) SetMuzzleEffect(false);
    CurrState = state;
    // The sweep loops without end and would go on turning the boss against FaceAgent or the run.
    if (state != EnemyState::LookAround) Tween::Kill(TweenId("LookAround"));

    const BossAttackType attackType = GetAttackType();
    // Stretches the attack clip to the interval: with an interval of 2 seconds the speed is 0.5,
    // so a one-second clip takes two. Spread bosses time their attacks by Invoke and keep normal
    // speed.
    if (engine::Animator* animator = AnimUnit.Get())
        animator->SetSpeed(state == EnemyState::Attack && attackType != BossAttackType::Spread
                               ? 1.0f / AttackInterval()
                               : 1.0f);
    PathAgent* path = PathSetter.Get();
    auto stop = [path] {
        if (path) path->StopMove();
    };
    GameSoundManager* sounds = Sounds();
    switch (state) {
    case EnemyState::LookAround:
        stop();
        CrossFade("idle", CrossFadeDuration);
        // Releasing the lock lets cloaking hide the agent again, see CanSeePlayer.
        IsAttackLocked = false;
        break;
    case EnemyState::Attack:
        if (sounds) sounds->PlayRandBossFoundPlayerSound();
        CrossFade("attack", CrossFadeDuration);
        stop();
        break;
    case EnemyState::Die:
        DropGold();
        CrossFade("die", CrossFadeDuration);
        stop();
        IsAttackLocked = false;
        break;
    case EnemyState::Hit:
        // No blend time, so the reaction shows at the moment of the hit.
        CrossFade("hit", 0.0f);
        stop();
        IsAttackLocked = false;
        break;
    case EnemyState::RunAway:
        if (sounds) sounds->PlayRandBossRunAwaySound();
        // Raised before the destination is read, so the run goes to the next position and the
        // later sweep uses that position's yaw.
        BossOrder += 1;
        CrossFade("run", CrossFadeDuration);
        // Without a next position no run is started, and Update decides from the path whether the
        // boss has arrived.
        if (path && CurrBossData && BossOrder < static_cast<int>(CurrBossData->BossPosList.size())) {
            path->SetDestination(CurrBossData->BossPosList[static_cast<size_t>(BossOrder)]);
            path->RunMove();
        }
        IsAttackLocked = false;
        break;
    case EnemyState::Spread:
        if (sounds) sounds->PlayRandBossFoundPlayerSound();
        SetMuzzleEffect(true);
        stop();
        CrossFade("idle", CrossFadeDuration);
        // The first spread hit lands on entry, and OnAttack then schedules the next. It tests for
        // Spread itself, so CurrState must already be set by now.
        if (attackType == BossAttackType::Spread) OnAttack();
        break;
    default:
        break;
    }
}

// Half the kill reward in coins: a reward of 10 asks the pool for five. A coin the pool cannot
// supply is skipped.
void BossUnit::DropGold() {
    if (!TableData) return;
    ResourceManager* pools = ResourceManager::Instance();
    if (!pools) return;
    for (int i = 0; i < TableData->KILL_REWARD / 2; ++i)
        if (DropGoldUnit* coin = pools->GetPooledDropGoldUnit()) coin->Init(this);
}

// ---- the per-frame driver ----

void BossUnit::Update() {
    if (!IsReadyPlaying()) return;
    // Hit and Die have no case here because their animation events end them. Attack is not cut
    // short when sight is lost either: OnAttackEnd checks that once the clip is done.
    switch (CurrState) {
    case EnemyState::LookAround:
        if (CanSeePlayer())
            SetState(GetAttackType() == BossAttackType::Spread ? EnemyState::Spread : EnemyState::Attack);
        break;
    case EnemyState::Attack:
        FaceAgent();
        break;
    case EnemyState::Spread:
        if (!CanSeePlayer())
            LookAround(false);
        else
            FaceAgent();
        break;
    case EnemyState::RunAway: {
        // Also the end of a path that stops short of an unreachable position: the boss looks around
        // there, so it can always be reached and the floor won.
        const PathAgent* path = PathSetter.Get();
        // A boss without a path component counts as arrived, so it cannot stay stuck in RunAway.
        if (!path || path->IsReachedDestination(true)) LookAround(true);
        break;
    }
    default:
        break;
    }
}

void BossUnit::FaceAgent() {
    const PlayerUnit* agent = CurrPlayer();
    if (!agent) return;
    Transform& t = GetTransform();
    // An agent where the boss stands gives no direction: the boss keeps its rotation.
    if (Vector3::SqrDistance(agent->GetTransform().Position(), t.Position()) < 1e-10f) return;
    // LookAt gives the exact facing and the offset is then added to its yaw: an agent at yaw 90
    // leaves the boss at 104. A fan of shots is laid around this turned forward, not around the
    // line to the agent.
    t.LookAt(agent->GetTransform().Position(), Vector3::Up());
    Vector3 euler = t.EulerAngles();
    euler.y += AttackYawOffset;
    t.SetEulerAngles(euler);
}

void BossUnit::LookAround(bool snap) {
    // SetState kills the old sweep only on a real change of state, so a call made while already
    // looking around needs this to avoid two tweens turning the boss.
    Tween::Kill(TweenId("LookAround"));
    SetState(EnemyState::LookAround);
    // SetState refuses a dead boss, which must not be turned either.
    if (CurrState != EnemyState::LookAround) return;
    const float angle = TableData ? TableData->INP_PATROL_ANGLE : 45.0f;
    const GameDataManager* data = GameDataManager::Instance();
    // The data value is seconds per degree: 90 degrees at 0.04 take 3.6 seconds. Around a base yaw
    // of 180 the sweep then runs from 135 to 225.
    const float duration = angle * (data ? data->BossLookAroundSpeed() : 0.04f);
    const float baseYaw = SweepBaseYaw();
    const Vector3 start{0.0f, baseYaw - angle / 2.0f, 0.0f};
    const float endYaw = baseYaw + angle / 2.0f;

    Transform& t = GetTransform();
    if (snap || t.EulerAngles() == start || !(duration > 0.0f)) {
        t.SetEulerAngles(start);
        StartSweep(start.y, endYaw, duration);
        return;
    }
    Tween::Rotate(t, start, duration, engine::RotateMode::Fast)
        .SetEase(engine::Ease::InOutQuart)
        .SetId("LookAround", GetInstanceID())
        .OnComplete([this, start, endYaw, duration] {
            // Lands exactly on the start, because the sweep swings back to the rotation it began
            // from.
            GetTransform().SetEulerAngles(start);
            StartSweep(start.y, endYaw, duration);
        });
}

void BossUnit::StartSweep(float /*startYaw*/, float endYaw, float duration) {
    // A sweep of no time holds still: an endless loop of zero length would only flicker.
    if (!(duration > 0.0f)) return;
    // Starts from the rotation the boss has now, so callers set the start yaw first. It swings
    // back and forth until killed by its id.
    Tween::Rotate(GetTransform(), Vector3(0.0f, endYaw, 0.0f), duration, engine::RotateMode::Fast)
        .SetEase(engine::Ease::InOutQuart)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetId("LookAround", GetInstanceID());
}

// ---- sight ----

bool BossUnit::CanSeePlayer() const {
    const PlayerUnit* agent = CurrPlayer();
    // Cloaking hides the agent only until the boss has fired; the lock set in OnAttack then keeps
    // it visible for that attack.
    if (!agent || (agent->IsCloakingState && !IsAttackLocked)) return false;
    const BaseVisionCone* cone = CurrVisionCone.Get();
    // Sight hangs on the displayed cone: a boss whose cone is missing or switched off sees
    // nothing.
    if (!cone || !cone->GetGameObject().ActiveInHierarchy()) return false;
    const float length = TableData ? TableData->VISION_LENGTH : 0.0f;
    const Transform& t = GetTransform();
    if (!CommonUtil::IsInViewCone(VisionCosHalfAngle, length, &t, &agent->GetTransform())) return false;

    const Vector3 position = t.Position();
    // Taken between the two root positions, not from eye height, so the ray runs level when both
    // stand equally high.
    const Vector3 direction = (agent->GetTransform().Position() - position).Normalized();
    engine::RaycastHit hit;
    // The agent's layer joins the obstacles so that one ray settles it: whichever is nearer is
    // hit, and a wall in front means unseen.
    const std::uint32_t mask =
        GameConst::GetObstacleLayerMask(false) | engine::LayerMask::GetMask({"PlayerUnit"});
    if (!engine::Physics::Raycast({position.x, GameConst::SightEyeHeight, position.z}, direction, hit, length,
                                  mask))
        return false;
    return hit.Collider && hit.Collider->CompareTag("PlayerUnit");
}

// ---- attacks ----

void BossUnit::SetMuzzleEffect(bool on) {
    engine::ParticleSystem* fx = FxMuzzle.Get();
    // Stopped first even when switching on, so a repeated shot restarts the effect.
    if (fx) fx->Stop();
    GameSoundManager* sounds = Sounds();
    if (on && fx) {
        fx->Play();
        // The attack type check keeps the index within 0 to 2, as only kinds 3 to 5 spread.
        if (sounds && GetAttackType() == BossAttackType::Spread)
            sounds->PlaySound(SpreadSounds[BossIndex - 3], 0.0f);
        return;
    }
    // Also reached when switching on without an effect set, so such a spread boss makes no area
    // sound.
    if (sounds)
        for (SoundType sound : SpreadSounds)
            sounds->StopSound(sound);
}

// Called by the attack clip's event, by entering Spread and by its own delayed call. The early
// returns schedule nothing, so they also end a running spread chain.
void BossUnit::OnAttack() {
    PlayerUnit* agent = CurrPlayer();
    if (!agent || agent->IsDied()) return;
    // Nothing hurts while no floor is played (the intro, after a result).
    if (!IsGamePlaying()) return;
    IsAttackLocked = true;
    ResourceManager* pools = ResourceManager::Instance();
    const Transform* muzzle = TransAtkPoint.Get();
    const Vector3 from = muzzle ? muzzle->Position() : GetTransform().Position();
    const float speed = TableData ? TableData->BULLET_SPEED : 9.0f;
    const float damage = TableData ? TableData->ATK : 0.0f;
    switch (GetAttackType()) {
    case BossAttackType::MultiShot: {
        const float angle = TableData ? TableData->VISION_ANGLE : 45.0f;
        // With a vision angle of 90 the shots leave at about -45, -15, 15 and 45 degrees from the
        // boss's forward.
        for (float share : MultiShotShares)
            if (BulletUnit* bullet = pools ? pools->GetPooledBulletUnit(BulletType::Bullet) : nullptr)
                bullet->Init(false, speed, CommonUtil::RotateAroundY(GetTransform().Forward(), angle * share),
                             from, false, damage);
        break;
    }
    case BossAttackType::Bullet:
        SetMuzzleEffect(true);
        if (BulletUnit* bullet = pools ? pools->GetPooledBulletUnit(BulletType::Bullet) : nullptr) {
            // This Init takes a transform where the fan passes a direction; the agent's root
            // stands in when it has no spine set.
            Transform* spine = agent->TransSpine.Get();
            bullet->Init(false, speed, spine ? spine : &agent->GetTransform(), from, false, damage);
        }
        break;
    case BossAttackType::Spread:
        // A delayed call that comes due after Spread was left stops here, without damage and
        // without scheduling another.
        if (CurrState != EnemyState::Spread) return;
        agent->OnDebuff(GetSpreadDebuff());
        agent->OnDamage(damage, false, false);
        // One chain only: a call still waiting from an earlier stay in Spread is dropped first.
        CancelInvoke("OnAttack");
        Invoke("OnAttack", AttackInterval(), [this] { OnAttack(); });
        break;
    case BossAttackType::None:
        break;
    }
}

void BossUnit::OnAttackEnd() {
    // Only the attack it ends: a late event must not cut a hit reaction or a run short.
    if (CurrState != EnemyState::Attack) return;
    const PlayerUnit* agent = CurrPlayer();
    // While the agent is alive and seen the state stays Attack, so Update goes on facing it.
    if (!agent || agent->IsDied() || !CanSeePlayer()) LookAround(false);
}

void BossUnit::OnHitEnd() {
    // One run per hit: a late event would send the boss past positions it was never hit at, and at last
    // past its last one.
    if (CurrState != EnemyState::Hit) return;
    SetState(EnemyState::RunAway);
}

// The result waits for the end of the death clip, not for the moment the hit points run out.
void BossUnit::OnDeathEnd() {
    if (GameMainManager* main = GameMainManager::Instance()) main->OnResultGame(true);
    if (PlayerUnit* agent = CurrPlayer()) agent->SetState(PlayerState::Idle);
}

// The strings must equal the function names stored in the clips' events; other names are ignored.
void BossUnit::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.FunctionName == "OnAttack")
        OnAttack();
    else if (event.FunctionName == "OnAttackEnd")
        OnAttackEnd();
    else if (event.FunctionName == "OnHitEnd")
        OnHitEnd();
    else if (event.FunctionName == "OnDeathEnd")
        OnDeathEnd();
}

// ---- damage, blackout and revive ----

void BossUnit::OnDamage(Vector3 hitOrigin) {
    // Runs ahead of the checks, so the base reaction also happens for hits that cost no point.
    BaseEnemyUnit::OnDamage(hitOrigin);
    if (CurrState == EnemyState::Hit || CurrState == EnemyState::RunAway || CurrState == EnemyState::Die)
        return;
    if (const PlayerUnit* agent = CurrPlayer(); agent && agent->CurrState() == PlayerState::Death) return;

    CurrHp = std::max(0, CurrHp - 1);
    if (GameUIManager* hud = GameUIManager::IsValid() ? GameUIManager::Instance() : nullptr)
        if (BossHpFrame* gauge = hud->BossHpInfo.Get()) gauge->OnBossDamaged();

    // An earlier knock-back still running would fight the new one over the position.
    Tween::Kill(TweenId("OnDeathFly"));
    Transform& t = GetTransform();
    const Vector3 position = t.Position();
    const GameDataManager* data = GameDataManager::Instance();
    const WeaponType weapon = data ? data->CurrWeapon() : WeaponType::None;
    // Pushes away from the hit along the ground only: a boss at x 5 hit from x 2 on the same z
    // moves towards +x. The distance is chosen after the point is taken, so a killing hit can
    // throw it differently.
    const Vector3 knock = Vector3(position.x - hitOrigin.x, 0.0f, position.z - hitOrigin.z).Normalized() *
                          GameConst::GetKnockDistance(weapon, CurrHp > 0);
    GameSoundManager* sounds = Sounds();
    if (CurrHp == 0) {
        // The state change comes before the tween because it stops the path, which would otherwise
        // move the boss as well.
        SetState(EnemyState::Die);
        Tween::Jump(t, position + knock, GameConst::GetDeathJumpPower(weapon), 1, DeathFlySeconds)
            .SetEase(engine::Ease::OutQuad)
            .SetId("OnDeathFly", GetInstanceID());
        if (sounds) sounds->PlayRandBossDeathSound();
    } else {
        SetState(EnemyState::Hit);
        Tween::Move(t, position + knock, KnockSeconds)
            .SetEase(engine::Ease::OutQuad)
            .SetId("OnDeathFly", GetInstanceID());
        if (sounds) sounds->PlayRandBossHurtSound();
    }
}

void BossUnit::OnBlackOutControl(bool on) {
    BlackOutWithinSkillReach(on);
}

void BossUnit::OnRevivePlayer() {
    BaseEnemyUnit::OnRevivePlayer();
    if (IsDied()) return;
    // The spread chain ended when the agent died, so the boss goes back to looking around; seeing
    // the agent again enters Spread anew and restarts it.
    if (CurrState == EnemyState::Attack || CurrState == EnemyState::Spread) LookAround(false);
}
