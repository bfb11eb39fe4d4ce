/*
 * Drives one enemy: it holds the state and the shared data, and hands the work to its patrol,
 * sight, attack and damage parts, which act back on it. Init prepares the unit for a floor, also
 * after an earlier death, and starts its patrol or look-around. From then on Update looks for the
 * agent, then for corpses, then for arrival, and changes state through SetState. SetState is the
 * one place where tweens, icons, animation and path movement are brought in line with the state.
 * Hits, triggers and animation events enter through their own methods and are passed on to the
 * parts.
 */
#include "game/enemies/EnemyUnit.h"

#include "engine/core/Mathf.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/core/GameConst.h"
#include "game/data/GameDataManager.h"
#include "game/enemies/BaseVisionCone.h"
#include "game/enemies/PathAgent.h"
#include "game/player/PlayerUnit.h"
#include "game/sound/GameSoundManager.h"
#include "game/stage/GameMainManager.h"
#include "game/stage/MapUnit.h"
#include "game/stage/ResourceManager.h"
#include "game/ui/hud/GameUIManager.h"

#include <cmath>

using engine::Transform;
using engine::Tween;
using engine::Vector3;

namespace {

constexpr float CrossFadeDuration = 0.2f;
// The icon's place when no proper one can be worked out, far from the play area.
const Vector3 FarAway{50000.0f, 50000.0f, 50000.0f};

bool IsReadyPlaying() {
    const GameMainManager* main = GameMainManager::Instance();
    return main && main->IsReadyPlaying;
}

} // namespace

// The instance id makes the name unique to the unit, so a kill does not touch the same tween of
// another enemy: "Patrol" on instance 42 becomes "Patrol42". It has to match the name and id that
// the parts pass to SetId.
engine::TweenName EnemyUnit::TweenId(std::string_view name) const {
    return engine::TweenName("{}{}", name, GetInstanceID());
}

void EnemyUnit::CrossFade(std::string_view state) {
    if (engine::Animator* animator = AnimUnit.Get()) animator->CrossFade(state, CrossFadeDuration);
}

// The patrol code multiplies distances by this value, so it acts as seconds per unit, and a larger
// WALK_SPEED makes a slower walk. Without a table row the unit takes one second per unit.
float EnemyUnit::WalkPace() const {
    return TableData ? TableData->WALK_SPEED : 1.0f;
}

// Without a table row the length is 0, and the strict range test of the sight then sees nothing.
float EnemyUnit::VisionLength() const {
    return TableData ? TableData->VISION_LENGTH : 0.0f;
}

GameSoundManager* EnemyUnit::Sounds() {
    return GameSoundManager::IsValid() ? GameSoundManager::Instance() : nullptr;
}

// The buff is read from the game data and not from this unit, so it applies to all enemies alike.
bool EnemyUnit::OwnsHideBuff() {
    const GameDataManager* data = GameDataManager::Instance();
    return data && data->ContainBuff(BuffType::Hide);
}

// ---- set-up and release ----

void EnemyUnit::Init(const EnemyData* data, engine::GameObject* exclamationIcon,
                     engine::GameObject* questionIcon) {
    // The record is stored before anything is placed, because the patrol points used below are
    // read from CurrEnemyData.
    CacheComponents();
    if (data)
        CurrEnemyData = *data;
    else
        CurrEnemyData.reset();
    ExclamationIcon = exclamationIcon;
    QuestionIcon = questionIcon;
    IsAttackLocked = false;
    // A corpse may have been given the cloaking material at the end of its fall, so a reused unit
    // gets its normal one back.
    if (EnemyNormalMaterial)
        for (const auto& renderer : RenderBodyMeshList)
            if (engine::Renderer* r = renderer.Get()) r->SetSharedMaterial(EnemyNormalMaterial);
    // A death flight still running would go on moving the unit after it has been placed, and would
    // report the kill at its end.
    Tween::Kill(TweenId("OnDeathFly"));

    if (data) {
        Transform& t = GetTransform();
        IsPatrolEnemy = data->IsPartrolEnemy;
        t.SetPosition(GetPatrolStartPos());
        t.SetEulerAngles(data->EnemyStartEuler);
        if (engine::GameObject* dest = TransPatrolDest.Get())
            dest->GetTransform().SetPosition(GetPatrolDestPos());
        IsTurnClockwiseOnStart = data->IsTurnClockwiseOnStart;
        IsTurnClockwiseOnDest = data->IsTurnClockwiseOnDest;
        ShieldLevel = data->EnemyShieldLevel;
        GetGameObject().SetActive(true);
        // The map editor only places the unit, for the editor to move and read back.
        if (ResourceManager::IsMapEditorScene()) return;

        if (engine::GameObject* dest = TransPatrolDest.Get()) dest->SetActive(false);
        if (!TrailLine) TrailLine = GetComponent<engine::LineRenderer>();
        if (!PathSetter) PathSetter = GetComponent<PathAgent>();
        if (PathAgent* path = PathSetter.Get()) path->StopMove();
        StopAttackLine();
        // Assigned directly because SetState refuses to leave Die. The reset also makes the first
        // RunPatrol or LookAround a real change of state, which sets the animation and stops the
        // path.
        CurrState = EnemyState::None;
        ChaseTarget = ChaseTargetType::None;
        // A search point left from an earlier floor (or never set) would aim the blocked-way test of a
        // return at a stray point: until it searches on this floor the unit has no search point.
        sight_.ForgetSearch();

        if (const GameDataManager* gameData = GameDataManager::Instance()) {
            // The row is looked up only once; a unit that already has its row keeps it on a later
            // Init.
            if (!TableData)
                if (const Tarnwick::TableEnemy* row = gameData->GetEnemyData(EnemyIndex)) TableData = *row;
            if (TableData) {
                if (PathAgent* path = PathSetter.Get())
                    if (engine::NavAgent* agent = path->GetAgent()) agent->SetMaxSpeed(TableData->RUN_SPEED);
                // The sight compares this with the dot product of two directions, so it is the
                // cosine of half the cone: an angle of 120 gives cos 60 = 0.5, and a narrower cone
                // gives a higher threshold.
                VisionCosThreshold = std::cos(TableData->VISION_ANGLE * engine::Mathf::Deg2Rad * 0.5f);
            }
        }
        if (BaseVisionCone* cone = CurrVisionCone.Get())
            cone->Init(this, TableData ? TableData->VISION_ANGLE : 45.0f, VisionLength());
        // This comes after the state reset and the table row, since both methods change the state
        // and read their pace or angle from the row.
        if (IsPatrolEnemy)
            RunPatrol();
        else
            LookAround();
    }
    ShieldHitsLeft = static_cast<int>(ShieldLevel);
    damage_.ShowShieldVisuals();
    // With the unit's own place as origin there is no direction to turn to until a real hit
    // arrives.
    LastHitFromPos = GetTransform().Position();
}

void EnemyUnit::OnRelease() {
    StopAttackLine();
    // The callbacks of these tweens use the unit, so none may be left running once it is inactive.
    for (const char* name : {"OnDeathFly", "LookAround", "Patrol", "ComeBackRotate"})
        Tween::Kill(TweenId(name));
    GetGameObject().SetActive(false);
}

// ---- states ----

void EnemyUnit::SetState(EnemyState newState) {
    // Die is final: only Init leads out of it, so late events cannot bring a corpse back. Asking
    // for the current state does nothing, so its sound and animation do not start again.
    if (newState == CurrState || CurrState == EnemyState::Die) return;
    CurrState = newState;
    if (newState == EnemyState::Die)
        if (MapUnit* map = MapUnit::Instance()) map->AddDiedEnemy(*this);
    // Each of these tweens belongs to one state. The test spares the tween of the state being
    // entered, which may already exist, as the ComeBack turn does.
    if (newState != EnemyState::LookAround) Tween::Kill(TweenId("LookAround"));
    if (newState != EnemyState::Patrol) Tween::Kill(TweenId("Patrol"));
    if (newState != EnemyState::ComeBack) Tween::Kill(TweenId("ComeBackRotate"));
    EnableEmotionIcon(newState == EnemyState::Attack || newState == EnemyState::Chase,
                      newState == EnemyState::ComeBack || newState == EnemyState::HangAround);

    PathAgent* path = PathSetter.Get();
    auto stop = [path] {
        if (path) path->StopMove();
    };
    auto run = [path] {
        if (path) path->RunMove();
    };
    switch (newState) {
    case EnemyState::LookAround:
        // Tweens move the unit in this state and in Patrol, so the path agent is stopped to keep
        // it from moving the unit as well.
        stop();
        CrossFade("idle");
        break;
    case EnemyState::HangAround:
        CrossFade("run");
        run();
        break;
    case EnemyState::Patrol:
        stop();
        CrossFade("walk");
        break;
    case EnemyState::ComeBack:
        // No run is started here, since the unit first turns on the spot; WalkToHitPoint starts
        // the walk when the turn is done.
        CrossFade("idle");
        break;
    case EnemyState::Chase:
        if (GameSoundManager* sounds = Sounds()) sounds->PlayRandEnemyFoundPlayerSound();
        CrossFade("run");
        // The destination has already been set by CanSeeTarget when it saw the target.
        run();
        break;
    case EnemyState::GoBack:
        CrossFade("run");
        if (path) path->SetDestination(GetPatrolStartPos());
        run();
        break;
    case EnemyState::Attack:
        if (GameSoundManager* sounds = Sounds()) sounds->PlayRandEnemyFoundPlayerSound();
        CrossFade("attack");
        stop();
        break;
    case EnemyState::Die:
        StopAttackLine();
        damage_.DropGold();
        CrossFade("die");
        stop();
        break;
    case EnemyState::Hit:
        StopAttackLine();
        CrossFade("hit");
        stop();
        break;
    // The remaining states have no animation or movement here; they only drop the tweens and hide
    // both icons above.
    default:
        break;
    }
}

void EnemyUnit::EnableEmotionIcon(bool exclamation, bool question) {
    if (engine::GameObject* icon = ExclamationIcon.Get(); icon && icon->ActiveSelf() != exclamation)
        icon->SetActive(exclamation);
    if (engine::GameObject* icon = QuestionIcon.Get(); icon && icon->ActiveSelf() != question)
        icon->SetActive(question);
}

Vector3 EnemyUnit::GetHudIconPos() const {
    const Transform* anchor = TransHudPos.Get();
    if (!anchor) return FarAway;
    const engine::Camera* main = engine::Camera::Main();
    const GameUIManager* ui = GameUIManager::IsValid() ? GameUIManager::Instance() : nullptr;
    const engine::Camera* uiCam = ui ? ui->UICam.Get() : nullptr;
    if (!main || !uiCam) return FarAway;
    // The anchor goes from the world to the screen through the main camera, then from the screen
    // into the space of the UI camera, where the icon lives.
    return uiCam->ScreenToWorldPoint(main->WorldToScreenPoint(anchor->Position()));
}

// ---- the parts' operations ----

void EnemyUnit::RunPatrol() {
    patrol_.RunPatrol();
}

void EnemyUnit::LookAround() {
    patrol_.LookAround();
}

Vector3 EnemyUnit::GetPatrolStartPos() const {
    return patrol_.GetPatrolStartPos();
}

Vector3 EnemyUnit::GetPatrolDestPos() const {
    return patrol_.GetPatrolDestPos();
}

void EnemyUnit::FacePatrolStart() {
    patrol_.FacePatrolStart();
}

void EnemyUnit::FacePatrolDest() {
    patrol_.FacePatrolDest();
}

void EnemyUnit::OnPatrolLoopEnd() {
    patrol_.OnPatrolLoopEnd();
}

bool EnemyUnit::CanSeeTarget(Vector3 point, float rayHeight, ChaseTargetType type) {
    return sight_.CanSeeTarget(point, rayHeight, type);
}

EnemyUnit* EnemyUnit::FindVisibleDiedEnemy() {
    return sight_.FindVisibleDiedEnemy();
}

int EnemyUnit::CompareByDistance(const EnemyUnit& a, const EnemyUnit& b) const {
    return sight_.CompareByDistance(a, b);
}

void EnemyUnit::HangAround(int step) {
    sight_.HangAround(step);
}

void EnemyUnit::OnAttack() {
    attack_.OnAttack();
}

void EnemyUnit::OnAttackEnd() {
    attack_.OnAttackEnd();
}

void EnemyUnit::StopAttackLine() {
    attack_.StopAttackLine();
}

void EnemyUnit::OnTakeHitEnd() {
    damage_.OnTakeHitEnd();
}

void EnemyUnit::WalkToHitPoint() {
    damage_.WalkToHitPoint();
}

// ---- the per-frame driver ----

void EnemyUnit::Update() {
    // The trail, the icons and the cone are kept up to date before the ready test, so they follow
    // the unit even while the round is not running.
    attack_.UpdateTrail();
    if (TransHudPos) {
        for (const auto* icon : {&ExclamationIcon, &QuestionIcon}) {
            engine::GameObject* go = icon->Get();
            if (!go || !go->ActiveInHierarchy()) continue;
            go->GetTransform().SetPosition(GetHudIconPos());
            go->GetTransform().SetAsLastSibling();
        }
    }
    if (BaseVisionCone* cone = CurrVisionCone.Get()) {
        // This also decides whether the agent can be seen at all, because CanSeeTarget refuses him
        // while the cone object is off.
        const bool near = IsNearPlayer();
        if (cone->GetGameObject().ActiveSelf() != near) cone->GetGameObject().SetActive(near);
    }
    if (!IsReadyPlaying()) return;

    PlayerUnit* agent = CurrPlayer();
    // A positive answer also sets the path destination and ChaseTarget, so the states below ask
    // once a frame and act on the result at once.
    auto seesAgent = [this, agent] {
        return agent && CanSeeTarget(agent->GetTransform().Position(), GameConst::SightEyeHeight,
                                     ChaseTargetType::Player);
    };
    auto arrived = [this] {
        const PathAgent* path = PathSetter.Get();
        return path && path->IsReachedDestination(true);
    };

    switch (CurrState) {
    case EnemyState::LookAround:
    case EnemyState::Patrol:
        // A calm unit gives up its lock, so a cloaked agent is hidden from it again. The chase
        // below leaves the lock as it is.
        IsAttackLocked = false;
        // The agent comes before a corpse, and the corpse search, which can raise the alarm, runs
        // only when he is not seen.
        if (seesAgent())
            SetState(EnemyState::Attack);
        else if (FindVisibleDiedEnemy())
            SetState(EnemyState::Chase);
        break;
    case EnemyState::HangAround:
    case EnemyState::ComeBack:
    case EnemyState::GoBack:
        IsAttackLocked = false;
        if (seesAgent()) {
            SetState(EnemyState::Attack);
        } else if (FindVisibleDiedEnemy()) {
            SetState(EnemyState::Chase);
        } else if (arrived()) {
            if (CurrState == EnemyState::HangAround)
                HangAround(HangAroundStep + 1);
            else if (IsPatrolEnemy)
                RunPatrol();
            else
                LookAround();
        } else if (CurrState != EnemyState::ComeBack && sight_.IsBlockedWay()) {
            HangAround(HangAroundStep + 1);
        }
        break;
    case EnemyState::Chase:
        if (seesAgent()) {
            SetState(EnemyState::Attack);
        } else if (FindVisibleDiedEnemy()) {
            // The state does not change here; what counts is that the search has just moved the
            // destination to the corpse it found.
            SetState(EnemyState::Chase);
        } else if (arrived()) {
            attack_.OnChaseArrived();
        }
        break;
    case EnemyState::Attack:
        // The attack looks for no new target here; its animation events fire the shot and decide
        // at the end of the cycle what comes next.
        attack_.UpdateAttack(agent);
        break;
    // Hit and Die take no decisions per frame: a hit ends with its animation event, and a death
    // stays until the next Init.
    default:
        break;
    }
}

void EnemyUnit::OnTriggerEnter(engine::Collider& other) {
    // A touch means an obstacle to a searching unit and a possible broken pane to a thrown body;
    // in the other states it is ignored.
    if (CurrState == EnemyState::HangAround)
        sight_.OnSearchTouch(other);
    else if (CurrState == EnemyState::Die || CurrState == EnemyState::Hit)
        damage_.OnBodyTouch(other);
}

// ---- animation events and hits ----

void EnemyUnit::OnAnimationEvent(const engine::AnimationEvent& event) {
    // The names are compared as text, so they must match those set in the animation clips; an
    // unknown name is ignored.
    if (event.FunctionName == "OnAttack")
        OnAttack();
    else if (event.FunctionName == "OnAttackEnd")
        OnAttackEnd();
    else if (event.FunctionName == "OnTakeHitEnd")
        OnTakeHitEnd();
}

void EnemyUnit::OnDamage(Vector3 hitOrigin) {
    BaseEnemyUnit::OnDamage(hitOrigin);
    damage_.OnDamage(hitOrigin);
}

// ---- blackout and revive ----

void EnemyUnit::OnBlackOutControl(bool on) {
    BlackOutWithinSkillReach(on);
}

void EnemyUnit::OnRevivePlayer() {
    BaseEnemyUnit::OnRevivePlayer();
    attack_.DropAttack();
}
