#include "game/enemies/EnemyUnit.h"

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/ScratchList.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/core/GameConst.h"
#include "game/data/GameDataManager.h"
#include "game/enemies/BaseVisionCone.h"
#include "game/enemies/PathAgent.h"
#include "game/level_objects/BombBarrelUnit.h"
#include "game/level_objects/CrashPropUnit.h"
#include "game/level_objects/DropGoldUnit.h"
#include "game/level_objects/GlassUnit.h"
#include "game/player/PlayerUnit.h"
#include "game/sound/GameSoundManager.h"
#include "game/sound/SoundType.h"
#include "game/stage/GameMainManager.h"
#include "game/stage/MapUnit.h"
#include "game/stage/ResourceManager.h"
#include "game/ui/hud/GameUIManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

using engine::Transform;
using engine::Tween;
using engine::Vector3;

namespace {

constexpr float CrossFadeDuration = 0.2f;
constexpr float AtPointDistance = 0.00001f;
constexpr float WalkBackTurnSeconds = 3.0f;
constexpr float ShotRange = 1000.0f;
constexpr float TrailFadeSeconds = 0.5f;
constexpr float DeathFlySeconds = 1.0f;
constexpr float KnockBackSeconds = 0.3f;
constexpr float BlockedWayExtra = 1.0f;
const Vector3 FarAway{50000.0f, 50000.0f, 50000.0f};

GameSoundManager* Sounds() {
    return GameSoundManager::IsValid() ? GameSoundManager::Instance() : nullptr;
}

bool IsReadyPlaying() {
    const GameMainManager* main = GameMainManager::Instance();
    return main && main->IsReadyPlaying;
}

bool OwnsHideBuff() {
    const GameDataManager* data = GameDataManager::Instance();
    return data && data->ContainBuff(BuffType::Hide);
}

// Degrees in [0, 360).
float Wrap360(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0.0f) r += 360.0f;
    return r >= 360.0f ? 0.0f : r;
}

bool IsSearchObstacleTag(const engine::Collider& other) {
    for (const char* tag : {"Wall", "ButtonDoor", "FinishDoor", "BombBarrel", "Glass"})
        if (other.CompareTag(tag)) return true;
    return false;
}

} // namespace

engine::TweenName EnemyUnit::TweenId(std::string_view name) const {
    return engine::TweenName("{}{}", name, GetInstanceID());
}

void EnemyUnit::CrossFade(std::string_view state) {
    if (engine::Animator* animator = AnimUnit.Get()) animator->CrossFade(state, CrossFadeDuration);
}

float EnemyUnit::WalkPace() const {
    return TableData ? TableData->WALK_SPEED : 1.0f;
}

float EnemyUnit::VisionLength() const {
    return TableData ? TableData->VISION_LENGTH : 0.0f;
}

// ---- set-up and release ----

void EnemyUnit::Init(const EnemyData* data, engine::GameObject* exclamationIcon,
                     engine::GameObject* questionIcon) {
    CacheComponents();
    if (data)
        CurrEnemyData = *data;
    else
        CurrEnemyData.reset();
    ExclamationIcon = exclamationIcon;
    QuestionIcon = questionIcon;
    IsAttackLocked = false;
    if (EnemyNormalMaterial)
        for (const auto& renderer : RenderBodyMeshList)
            if (engine::Renderer* r = renderer.Get()) r->SetSharedMaterial(EnemyNormalMaterial);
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
        CurrState = EnemyState::None;
        ChaseTarget = ChaseTargetType::None;
        // A search point left from an earlier floor (or never set) would aim the blocked-way test of a
        // return at a stray point: until it searches on this floor the unit has no search point.
        HangAroundStep = 0;
        HangAroundPoint = t.Position();
        HasSearchPoint = false;

        if (const GameDataManager* gameData = GameDataManager::Instance()) {
            if (!TableData)
                if (const Tarnwick::TableEnemy* row = gameData->GetEnemyData(EnemyIndex)) TableData = *row;
            if (TableData) {
                if (PathAgent* path = PathSetter.Get())
                    if (engine::NavAgent* agent = path->GetAgent()) agent->SetMaxSpeed(TableData->RUN_SPEED);
                VisionCosThreshold = std::cos(TableData->VISION_ANGLE * engine::Mathf::Deg2Rad * 0.5f);
            }
        }
        if (BaseVisionCone* cone = CurrVisionCone.Get())
            cone->Init(this, TableData ? TableData->VISION_ANGLE : 45.0f, VisionLength());
        if (IsPatrolEnemy)
            RunPatrol();
        else
            LookAround();
    }
    ShieldHitsLeft = static_cast<int>(ShieldLevel);
    ShowShieldVisuals();
    LastHitFromPos = GetTransform().Position();
}

void EnemyUnit::OnRelease() {
    StopAttackLine();
    for (const char* name : {"OnDeathFly", "LookAround", "Patrol", "ComeBackRotate"})
        Tween::Kill(TweenId(name));
    GetGameObject().SetActive(false);
}

void EnemyUnit::ShowShieldVisuals() {
    if (engine::GameObject* lv1 = GoShieldLv1.Get()) lv1->SetActive(ShieldHitsLeft == 1);
    if (engine::GameObject* lv2 = GoShieldLv2.Get()) lv2->SetActive(ShieldHitsLeft > 1);
}

// ---- states ----

void EnemyUnit::SetState(EnemyState newState) {
    if (newState == CurrState || CurrState == EnemyState::Die) return;
    CurrState = newState;
    if (newState == EnemyState::Die)
        if (MapUnit* map = MapUnit::Instance()) map->AddDiedEnemy(*this);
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
        CrossFade("idle");
        break;
    case EnemyState::Chase:
        if (GameSoundManager* sounds = Sounds()) sounds->PlayRandEnemyFoundPlayerSound();
        CrossFade("run");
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
        DropGold();
        CrossFade("die");
        stop();
        break;
    case EnemyState::Hit:
        StopAttackLine();
        CrossFade("hit");
        stop();
        break;
    default:
        break;
    }
}

void EnemyUnit::DropGold() {
    if (!TableData) return;
    ResourceManager* pools = ResourceManager::Instance();
    if (!pools) return;
    for (int i = 0; i < TableData->KILL_REWARD / 2; ++i)
        if (DropGoldUnit* coin = pools->GetPooledDropGoldUnit()) coin->Init(this);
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
    return uiCam->ScreenToWorldPoint(main->WorldToScreenPoint(anchor->Position()));
}

// ---- route ----

Vector3 EnemyUnit::GetPatrolStartPos() const {
    if (!CurrEnemyData) return GetTransform().Position();
    const Vector3 p = CurrEnemyData->EnemyPatrolStartPos;
    return {p.x, 0.0f, p.z};
}

Vector3 EnemyUnit::GetPatrolDestPos() const {
    if (!CurrEnemyData) return GetTransform().Position();
    const Vector3 p = CurrEnemyData->EnemyPatrolDestPos;
    return {p.x, 0.0f, p.z};
}

void EnemyUnit::FaceYawTowards(Vector3 point) {
    Transform& t = GetTransform();
    engine::Quaternion look;
    // A point where the unit stands gives no direction: the unit keeps its rotation.
    if (!engine::Quaternion::TryLookRotation(point - t.Position(), look)) return;
    t.SetLocalEulerAngles({0.0f, look.EulerAngles().y, 0.0f});
}

void EnemyUnit::FacePatrolStart() {
    FaceYawTowards(GetPatrolStartPos());
}

void EnemyUnit::FacePatrolDest() {
    FaceYawTowards(GetPatrolDestPos());
}

void EnemyUnit::OnPatrolLoopEnd() {
    FacePatrolDest();
    RunPatrol();
}

// The turn is taken from the yaw the unit has when the turn starts, always in the flag's direction and
// ending on the facing asked for: half a turn when the unit arrives facing along its route.
engine::TweenHandle EnemyUnit::PatrolEndTurn(float facing, bool clockwise, float duration) {
    return Tween::To(
               *this, [] { return 0.0f; },
               [this](float progress) {
                   TurnProgress = progress;
                   GetTransform().SetEulerAngles({0.0f, TurnStartYaw + TurnAngle * progress, 0.0f});
               },
               1.0f, duration)
        .OnStart([this, facing, clockwise] {
            TurnStartYaw = GetTransform().EulerAngles().y;
            const float ahead = Wrap360(facing - TurnStartYaw);
            TurnAngle = clockwise ? ahead : (ahead == 0.0f ? 0.0f : ahead - 360.0f);
            TurnProgress = 0.0f;
        });
}

void EnemyUnit::RunPatrol() {
    Tween::Kill(TweenId("Patrol"));
    SetState(EnemyState::Patrol);
    if (!CurrEnemyData) return;
    Transform& t = GetTransform();
    engine::TweenHandle sequence = Tween::Sequence(*this).SetId("Patrol", GetInstanceID());
    const float pace = WalkPace();
    const Vector3 start = GetPatrolStartPos();
    const Vector3 dest = GetPatrolDestPos();
    const float yaw = CurrEnemyData->EnemyStartEuler.y;

    const float toStart = Vector3::Distance(t.Position(), start);
    if (toStart > AtPointDistance) {
        sequence.Append(Tween::Move(t, start, toStart * pace).OnStart([this] { FacePatrolStart(); }));
        sequence.Append(
            Tween::Rotate(t, Vector3(0.0f, yaw, 0.0f), WalkBackTurnSeconds, engine::RotateMode::Fast));
    }
    const float length = Vector3::Distance(start, dest);
    const float turnSeconds = GameConst::TurnSecondsPerDegree * 180.0f;
    const float yawAtDest = IsTurnClockwiseOnDest ? yaw + 180.0f : yaw - 180.0f;
    const float yawAtStart = IsTurnClockwiseOnStart ? yawAtDest + 180.0f : yawAtDest - 180.0f;
    sequence.Append(Tween::Move(t, dest, length * pace).OnStart([this] { FacePatrolDest(); }));
    sequence.Append(PatrolEndTurn(yawAtDest, IsTurnClockwiseOnDest, turnSeconds));
    sequence.Append(Tween::Move(t, start, length * pace).OnStart([this] { FacePatrolStart(); }));
    sequence.Append(PatrolEndTurn(yawAtStart, IsTurnClockwiseOnStart, turnSeconds));
    sequence.OnComplete([this] { OnPatrolLoopEnd(); });
}

void EnemyUnit::LookAround() {
    Tween::Kill(TweenId("LookAround"));
    SetState(EnemyState::LookAround);
    if (!CurrEnemyData) return;
    Transform& t = GetTransform();
    const float angle = TableData ? TableData->INP_PATROL_ANGLE : 45.0f;
    const GameDataManager* data = GameDataManager::Instance();
    const float secondsPerDegree = data ? data->EnemyLookAroundSpeed() : 0.0f;
    const float yaw = CurrEnemyData->EnemyStartEuler.y;
    const bool clockwise = CurrEnemyData->IsTurnClockwiseOnStart;
    const float sweepStart = clockwise ? yaw - angle / 2 : yaw + angle / 2;
    const float sweepEnd = clockwise ? yaw + angle / 2 : yaw - angle / 2;

    const Vector3 post = GetPatrolStartPos();
    const float toPost = Vector3::Distance(t.Position(), post);
    if (toPost > AtPointDistance) {
        Tween::Move(t, post, toPost * WalkPace())
            .SetId("LookAround", GetInstanceID())
            .OnStart([this] {
                FacePatrolStart();
                CrossFade("walk");
            })
            .OnComplete([this, sweepStart] {
                CrossFade("idle");
                Tween::Rotate(GetTransform(), Vector3(0.0f, sweepStart, 0.0f), WalkBackTurnSeconds,
                              engine::RotateMode::Fast)
                    .SetId("LookAround", GetInstanceID())
                    .OnComplete([this] {
                        GetTransform().SetPosition(GetPatrolStartPos());
                        LookAround();
                    });
            });
        return;
    }
    t.SetEulerAngles({0.0f, sweepStart, 0.0f});
    const float halfSweep = angle * secondsPerDegree;
    // A sweep of no angle or no time holds still: an endless loop of zero length would only flicker.
    if (angle == 0.0f || !(halfSweep > 0.0f)) {
        CrossFade("idle");
        return;
    }
    Tween::Rotate(t, Vector3(0.0f, sweepEnd, 0.0f), halfSweep, engine::RotateMode::Fast)
        .SetId("LookAround", GetInstanceID())
        .SetEase(engine::Ease::InOutQuart)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .OnStart([this] { CrossFade("idle"); });
}

// ---- the per-frame driver ----

void EnemyUnit::Update() {
    if (engine::LineRenderer* trail = TrailLine.Get()) {
        trail->SetPosition(0, LinePoints.GetStartPosition());
        trail->SetPosition(1, LinePoints.GetEndPosition());
    }
    if (TransHudPos) {
        for (const auto* icon : {&ExclamationIcon, &QuestionIcon}) {
            engine::GameObject* go = icon->Get();
            if (!go || !go->ActiveInHierarchy()) continue;
            go->GetTransform().SetPosition(GetHudIconPos());
            go->GetTransform().SetAsLastSibling();
        }
    }
    if (BaseVisionCone* cone = CurrVisionCone.Get()) {
        const bool near = IsNearPlayer();
        if (cone->GetGameObject().ActiveSelf() != near) cone->GetGameObject().SetActive(near);
    }
    if (!IsReadyPlaying()) return;

    PlayerUnit* agent = CurrPlayer();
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
        IsAttackLocked = false;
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
        } else if (CurrState != EnemyState::ComeBack && IsBlockedWay()) {
            HangAround(HangAroundStep + 1);
        }
        break;
    case EnemyState::Chase:
        if (seesAgent()) {
            SetState(EnemyState::Attack);
        } else if (FindVisibleDiedEnemy()) {
            SetState(EnemyState::Chase);
        } else if (arrived()) {
            if (ChaseTarget == ChaseTargetType::DiedEnemy)
                HangAround(0);
            else
                SetState(EnemyState::GoBack);
            ChaseTarget = ChaseTargetType::None;
        }
        break;
    case EnemyState::Attack:
        IsAttackLocked = true;
        if (agent) GetTransform().LookAt(agent->GetTransform());
        break;
    default:
        break;
    }
}

bool EnemyUnit::IsBlockedWay() const {
    if (!HasSearchPoint) return false;
    const Vector3 from = GetTransform().Position();
    const Vector3 to = HangAroundPoint - from;
    return engine::Physics::RaycastAny(from, to.Normalized(), to.Magnitude() + BlockedWayExtra,
                                       GameConst::GetObstacleLayerMask(true));
}

// ---- sight, corpses and search ----

bool EnemyUnit::CanSeeTarget(Vector3 point, float rayHeight, ChaseTargetType type) {
    if (type == ChaseTargetType::Player) {
        const PlayerUnit* agent = CurrPlayer();
        if (!agent || (agent->IsCloakingState && !IsAttackLocked)) return false;
        const BaseVisionCone* cone = CurrVisionCone.Get();
        if (!cone || !cone->GetGameObject().ActiveInHierarchy()) return false;
    }
    const Transform& t = GetTransform();
    const Vector3 position = t.Position();
    const Vector3 d = point - position;
    const float length = VisionLength();
    if (!(d.Magnitude() < length)) return false;
    const Vector3 direction = d.Normalized();
    if (!(Vector3::Dot(direction, t.Forward()) > VisionCosThreshold)) return false;

    engine::RaycastHit hit;
    const std::uint32_t mask =
        GameConst::GetObstacleLayerMask(false) | engine::LayerMask::GetMask({"PlayerUnit", "EnemyUnit"});
    if (!engine::Physics::Raycast({position.x, rayHeight, position.z}, direction, hit, length, mask)) {
        ChaseTarget = ChaseTargetType::None;
        return false;
    }
    const char* expectedTag = nullptr;
    if (type == ChaseTargetType::DiedEnemy) {
        if (OwnsHideBuff()) {
            ChaseTarget = ChaseTargetType::None;
            return false;
        }
        expectedTag = "EnemyUnit";
    } else if (type == ChaseTargetType::Player) {
        expectedTag = "PlayerUnit";
    }
    if (!expectedTag || !hit.Collider || !hit.Collider->CompareTag(expectedTag)) {
        ChaseTarget = ChaseTargetType::None;
        return false;
    }
    if (PathAgent* path = PathSetter.Get()) path->SetDestination(point);
    ChaseTarget = type;
    return true;
}

int EnemyUnit::CompareByDistance(const EnemyUnit& a, const EnemyUnit& b) const {
    const Vector3 here = GetTransform().Position();
    const float da = Vector3::SqrDistance(here, a.GetTransform().Position());
    const float db = Vector3::SqrDistance(here, b.GetTransform().Position());
    return da < db ? -1 : (db < da ? 1 : 0);
}

EnemyUnit* EnemyUnit::FindVisibleDiedEnemy() {
    MapUnit* map = MapUnit::Instance();
    if (!map) return nullptr;
    engine::ScratchList<engine::Handle<EnemyUnit>> scratch;
    MapUnit::UnitList<EnemyUnit>& corpses = *scratch;
    map->GetDiedEnemyList(this, corpses);
    // Beyond the sight's reach no corpse can be seen (the first test of CanSeeTarget, which changes
    // nothing): leaving those out keeps the sort short.
    const Vector3 here = GetTransform().Position();
    const float reach = VisionLength();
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
        const float height = chest ? chest->GetTransform().Position().y : corpse->GetTransform().Position().y;
        if (!CanSeeTarget(corpse->GetTransform().Position(), height, ChaseTargetType::DiedEnemy)) continue;
        map->OnBuzzerAlert(true, corpse);
        return corpse;
    }
    return nullptr;
}

void EnemyUnit::HangAround(int step) {
    HangAroundStep = step;
    const MapUnit* map = MapUnit::Instance();
    if (step >= 3 && !(map && map->IsBuzzerAlert())) {
        HangAroundStep = 0;
        SetState(EnemyState::GoBack);
        return;
    }
    const float angle = (HangAroundStep == 0 ? -45.0f : 90.0f) * engine::Mathf::Deg2Rad;
    const Transform& t = GetTransform();
    const Vector3 v = t.Forward() * GameConst::HangAroundDistance;
    const Vector3 turned{v.x * std::cos(angle) + v.z * std::sin(angle), v.y,
                         v.z * std::cos(angle) - v.x * std::sin(angle)};
    HangAroundPoint = t.Position() + turned;
    HasSearchPoint = true;
    if (PathAgent* path = PathSetter.Get()) path->SetDestination(HangAroundPoint);
    SetState(EnemyState::HangAround);
}

void EnemyUnit::OnTriggerEnter(engine::Collider& other) {
    if (CurrState == EnemyState::HangAround) {
        if (IsSearchObstacleTag(other)) HangAround(HangAroundStep + 1);
    } else if (CurrState == EnemyState::Die || CurrState == EnemyState::Hit) {
        if (!other.CompareTag("Glass")) return;
        if (GlassUnit* glass = other.GetComponentInParent<GlassUnit>(true); glass && !glass->IsBroken())
            glass->BrokeGlass(GetTransform().Position());
    }
}

// ---- attack ----

void EnemyUnit::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.FunctionName == "OnAttack")
        OnAttack();
    else if (event.FunctionName == "OnAttackEnd")
        OnAttackEnd();
    else if (event.FunctionName == "OnTakeHitEnd")
        OnTakeHitEnd();
}

void EnemyUnit::OnAttack() {
    engine::LineRenderer* trail = TrailLine.Get();
    // Only an attacking unit shoots, and only at an agent that is there to be aimed at.
    if (!trail || CurrState != EnemyState::Attack) return;
    PlayerUnit* agent = CurrPlayer();
    const Transform* spine = agent ? agent->TransSpine.Get() : nullptr;
    const Transform* muzzle = TransAtkPoint.Get();
    if (!spine || !muzzle) return;
    if (GameSoundManager* sounds = Sounds()) sounds->PlayRandEnemyShot();
    Tween::Kill(TweenId("OnAttackLineStart"));
    Tween::Kill(TweenId("OnAttackLineEnd"));
    LinePoints.StartTrans = TransAtkPoint;
    const Vector3 target = spine->Position();
    if (engine::ParticleSystem* flash = FxMuzzle.Get()) {
        flash->Stop();
        flash->Play();
    }
    const Vector3 from = muzzle->Position();
    engine::RaycastHit hit;
    const std::uint32_t mask =
        GameConst::GetObstacleLayerMask(true) | engine::LayerMask::GetMask({"PlayerUnit"});
    if (!engine::Physics::Raycast(from, (target - from).Normalized(), hit, ShotRange, mask)) return;

    LinePoints.SetEndPoint(hit.Point);
    const int layer = hit.Collider->GetGameObject().Layer();
    if (layer == engine::LayerMask::NameToLayer("Glass")) {
        if (GlassUnit* glass = hit.Collider->GetComponentInParent<GlassUnit>(true)) glass->BrokeGlass(from);
    } else if (layer == engine::LayerMask::NameToLayer("BombBarrel")) {
        if (BombBarrelUnit* barrel = hit.Collider->GetComponentInParent<BombBarrelUnit>(true))
            barrel->RunExplosion();
    } else if (layer == engine::LayerMask::NameToLayer("CrashProp")) {
        if (CrashPropUnit* prop = hit.Collider->GetComponentInParent<CrashPropUnit>(true))
            prop->BrokeProp(hit.Point);
    } else if (layer == engine::LayerMask::NameToLayer("PlayerUnit")) {
        if (TableData && agent->OnDamage(TableData->ATK, false, false)) {
            agent->RecoveryCounterStart();
            ResourceManager* pools = ResourceManager::Instance();
            if (engine::ParticleSystem* fx = pools ? pools->GetPooledHitFx() : nullptr) {
                fx->Stop();
                Transform& ft = fx->GetTransform();
                ft.SetPosition(target);
                ft.LookAt(GetTransform().Position());
                ft.Rotate(Vector3(0.0f, 180.0f, 0.0f), engine::Space::World);
                fx->Play();
            }
        }
        LinePoints.EndTrans = agent->TransSpine;
    }

    trail->SetPosition(0, LinePoints.GetStartPosition());
    trail->SetPosition(1, LinePoints.GetEndPosition());
    trail->SetStartColor(BulletTrailColor);
    trail->SetEndColor(BulletTrailColor);
    engine::Color faded = BulletTrailColor;
    faded.a = 0.0f;
    const engine::Handle<engine::LineRenderer> line = TrailLine;
    Tween::To(
        *this, [line] { return line ? line->StartColor() : engine::Color(0, 0, 0, 0); },
        [line](engine::Color c) {
            if (line) line->SetStartColor(c);
        },
        faded, TrailFadeSeconds)
        .SetEase(engine::Ease::OutCubic)
        .SetId("OnAttackLineStart", GetInstanceID());
    Tween::To(
        *this, [line] { return line ? line->EndColor() : engine::Color(0, 0, 0, 0); },
        [line](engine::Color c) {
            if (line) line->SetEndColor(c);
        },
        faded, TrailFadeSeconds)
        .SetEase(engine::Ease::OutCubic)
        .SetId("OnAttackLineEnd", GetInstanceID());
}

void EnemyUnit::OnAttackEnd() {
    if (CurrState != EnemyState::Attack) return;
    PlayerUnit* agent = CurrPlayer();
    if (!agent || agent->IsDied()) {
        SetState(EnemyState::GoBack);
        return;
    }
    if (!CanSeeTarget(agent->GetTransform().Position(), GameConst::SightEyeHeight, ChaseTargetType::Player))
        SetState(EnemyState::Chase);
}

void EnemyUnit::StopAttackLine() {
    Tween::Kill(TweenId("OnAttackLineStart"));
    Tween::Kill(TweenId("OnAttackLineEnd"));
    if (engine::LineRenderer* trail = TrailLine.Get()) {
        trail->SetStartColor(engine::Color(0, 0, 0, 0));
        trail->SetEndColor(engine::Color(0, 0, 0, 0));
    }
}

// ---- damage, hit and death ----

void EnemyUnit::OnDamage(Vector3 hitOrigin) {
    BaseEnemyUnit::OnDamage(hitOrigin);
    if (IsDied()) return;
    if (GameSoundManager* sounds = Sounds()) sounds->PlayEnemyDeathSound(EnemyIndex);
    ShieldHitsLeft -= 1;
    ShowShieldVisuals();

    const bool dies = ShieldHitsLeft < 0;
    if (dies) {
        SetState(EnemyState::Die);
        if (MapUnit* map = MapUnit::Instance()) map->OnDeathEnemy(this);
        if (PlayerUnit* agent = CurrPlayer()) agent->RecoverySkillCheckAndPlay();
    } else {
        ResourceManager* pools = ResourceManager::Instance();
        const engine::GameObject* broken = ShieldHitsLeft == 1   ? GoShieldLv2.Get()
                                           : ShieldHitsLeft == 0 ? GoShieldLv1.Get()
                                                                 : nullptr;
        if (broken && pools) {
            engine::ParticleSystem* fx = ShieldHitsLeft == 1 ? pools->GetPooledBrokenShieldLv2Fx()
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
        SetState(EnemyState::Hit);
        if (GameSoundManager* sounds = Sounds()) sounds->PlaySound(SoundType::EnemyHitShield, 0.0f);
    }

    LastHitFromPos = hitOrigin;
    Tween::Kill(TweenId("OnDeathFly"));
    Transform& t = GetTransform();
    const Vector3 position = t.Position();
    const Vector3 away = Vector3(position.x - hitOrigin.x, 0.0f, position.z - hitOrigin.z).Normalized();
    const GameDataManager* data = GameDataManager::Instance();
    const float reach = data ? data->KnockBackDistance() : 0.0f;
    float distance = reach;
    engine::RaycastHit wall;
    if (engine::Physics::Raycast(position + Vector3(0.0f, 1.0f, 0.0f), away, wall, reach,
                                 engine::LayerMask::GetMask({"Wall", "ButtonDoor", "FinishDoor"})))
        distance = wall.Distance;
    const float power = GameConst::GetDeathJumpPower(data ? data->CurrWeapon() : WeaponType::None);
    engine::TweenHandle fly =
        Tween::Jump(t, position + away * distance, power, 1, dies ? DeathFlySeconds : KnockBackSeconds)
            .SetEase(engine::Ease::OutQuad)
            .SetId("OnDeathFly", GetInstanceID());
    if (dies) fly.OnComplete([this] { OnDeathFlyEnd(); });
}

void EnemyUnit::OnDeathFlyEnd() {
    const GameMainManager* main = GameMainManager::Instance();
    if (!main || !main->IsGamePlaying || !main->IsReadyPlaying) return;
    if (PlayerUnit* agent = CurrPlayer()) agent->EnemyKillEvent();
    if (!OwnsHideBuff()) return;
    if (engine::CapsuleCollider* capsule = BodyCapsule.Get()) capsule->SetEnabled(false);
    const ResourceManager* pools = ResourceManager::Instance();
    if (!pools) return;
    for (const auto& renderer : RenderBodyMeshList)
        if (engine::Renderer* r = renderer.Get())
            r->SetSharedMaterial(pools->ResPrefabBundle.MatAndroidCloaking);
}

void EnemyUnit::OnTakeHitEnd() {
    if (IsDied()) return;
    Transform& t = GetTransform();
    engine::Quaternion target = t.Rotation();
    // A hit from where the unit stands gives no direction: the unit keeps its rotation.
    engine::Quaternion::TryLookRotation((LastHitFromPos - t.Position()).Normalized(), target);
    const float angle = std::clamp(engine::Quaternion::Angle(t.Rotation(), target), 0.0f, 180.0f);
    const float duration = (TableData ? TableData->ROTATE_MAX_TIME : 1.0f) * angle / 180.0f;
    Tween::Rotate(t, target, duration)
        .SetEase(engine::Ease::InOutQuart)
        .SetId("ComeBackRotate", GetInstanceID())
        .OnComplete([this] { WalkToHitPoint(); });
    SetState(EnemyState::ComeBack);
}

void EnemyUnit::WalkToHitPoint() {
    if (IsDied()) return;
    CrossFade("walk");
    if (PathAgent* path = PathSetter.Get()) {
        path->SetDestination(LastHitFromPos);
        path->RunMove();
    }
}

// ---- blackout and revive ----

void EnemyUnit::OnBlackOutControl(bool on) {
    BlackOutWithinSkillReach(on);
}

void EnemyUnit::OnRevivePlayer() {
    BaseEnemyUnit::OnRevivePlayer();
    if (IsDied() || CurrState != EnemyState::Attack) return;
    if (PathAgent* path = PathSetter.Get()) path->StopMove();
    StopAttackLine();
    ChaseTarget = ChaseTargetType::None;
    SetState(EnemyState::GoBack);
}
