#include "game/player/PlayerUnit.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/core/GameConst.h"
#include "game/data/GameDataManager.h"
#include "game/data/SkillType.h"
#include "game/enemies/BaseEnemyUnit.h"
#include "game/enemies/BossUnit.h"
#include "game/enemies/EnemyState.h"
#include "game/enemies/EnemyUnit.h"
#include "game/player/FloatingJoystick.h"
#include "game/player/PlayerWeaponModule.h"
#include "game/sound/GameSoundManager.h"
#include "game/stage/GameMainManager.h"
#include "game/stage/MapUnit.h"
#include "game/ui/hud/GameUIManager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

using engine::Log;
using engine::Vector3;

namespace {

constexpr float RadToDeg = 57.29578f;
// Speed at which the run animation plays at its normal rate.
constexpr float RunAnimReferenceSpeed = 5.0f;
constexpr float MinRunAnimSpeed = 0.1f;
constexpr float HudHeight = 2.8f;

void StopAndHide(const engine::Handle<engine::ParticleSystem>& fx) {
    if (engine::ParticleSystem* p = fx.Get()) {
        p->Stop();
        p->GetGameObject().SetActive(false);
    }
}

bool IsGamePlaying() {
    GameMainManager* main = GameMainManager::Instance();
    return main && main->IsGamePlaying;
}

bool IsReadyPlaying() {
    GameMainManager* main = GameMainManager::Instance();
    return main && main->IsReadyPlaying;
}

bool IsPopupOpen() {
    return GameUIManager::IsValid() && GameUIManager::Instance()->IsEnablePopup();
}

} // namespace

float PlayerUnit::AttackDelay() const {
    const PlayerWeaponModule* module = WeaponModule.Get();
    return module ? module->AttackDelay() : 0.0f;
}

float PlayerUnit::AttackDist() const {
    const PlayerWeaponModule* module = WeaponModule.Get();
    return module ? module->AttackDist() : 0.0f;
}

WeaponType PlayerUnit::CurrWeapon() const {
    GameDataManager* data = GameDataManager::Instance();
    return data ? PlayerWeaponModule::UsableWeapon(data->CurrWeapon()) : WeaponType::Katana;
}

SkillType PlayerUnit::AllySkill() const {
    if (!AllyData) return SkillType::None;
    const int type = AllyData->SKILL_TYPE;
    return type >= 1 && type <= 8 ? static_cast<SkillType>(type) : SkillType::None;
}

// Set-up --------------------------------------------------------------------------------------------

bool PlayerUnit::Init(FloatingJoystick* joyStick) {
    JoyStick = joyStick;
    GameDataManager* data = GameDataManager::Instance();
    const Tarnwick::TableAlly* ally = data ? data->GetCurrAllyCharacterData() : nullptr;
    if (!ally) {
        Log::Error("No row for the current ally {}; the agent is left out",
                   data ? data->CurrAllyCharacter() : 0);
        currState_ = PlayerState::None;
        return false;
    }

    if (engine::Transform* spine = TransSpine.Get(); spine && !TransSpineRotator) {
        engine::GameObject* rotator = engine::GameObject::Create("SpineRotator", spine->Parent());
        engine::Transform& t = rotator->GetTransform();
        t.SetLocalPosition(Vector3::Zero());
        t.SetLocalRotation(engine::Quaternion::Identity());
        t.SetLocalScale(Vector3::One());
        TransSpineRotator = &t;
        spine->SetParent(&t);
    }
    if (!TrailLine) TrailLine = GetComponent<engine::LineRenderer>();
    if (engine::LineRenderer* line = TrailLine.Get(); line && line->PositionCount() < 2)
        line->SetPositionCount(2);

    if (ReviveRoutine.IsRunning()) StopRoutine(ReviveRoutine);
    if (SkillRoutine.IsRunning()) {
        StopRoutine(SkillRoutine);
        OnActiveSkillEnd();
    }

    OnChangeWeapon();

    AllyData = *ally;
    CurrDef = ally->DEF * data->GetBuffedDef();
    CurrSpeed = data->GetBuffedMoveSpeed();
    MoveSpeed_Skill = 1;
    EnemyKillCount = 0;
    MoveSpeedSkillLevel = 0;
    MaxHp = ally->HP;

    // The first floor of a stage starts full; later ones carry the hit points over.
    CurrHp = data->CurrSubStage() == 1 ? MaxHp : std::min(data->LastHp(), MaxHp);
    data->SetLastHp(CurrHp);

    IsUnbeatable = false;
    IsReviveUnbeatable = false;
    StopAndHide(FxRevive);
    StopAndHide(FxSkillMoveSpeed);

    AttackTimer = AttackDelay();
    CurrTarget.Reset();

    currState_ = PlayerState::None;
    SetState(PlayerState::Idle);
    SetDebuff(DebuffType::None);
    InitSkill();
    return true;
}

void PlayerUnit::OnChangeWeapon() {
    // The module logs and falls back to the first weapon when the saved one has no row.
    if (PlayerWeaponModule* module = WeaponModule.Get())
        if (GameDataManager* data = GameDataManager::Instance()) module->EnableWeapon(data->CurrWeapon());
    PlayCurrStateAnim();
    if (engine::ParticleSystem* ring = FxAttackRange.Get()) {
        const float size = 2.0f * AttackDist();
        ring->GetTransform().SetLocalScale(Vector3(size, size, size));
    }
}

// States and animation ------------------------------------------------------------------------------

void PlayerUnit::SetState(PlayerState state) {
    if (state == currState_ || currState_ == PlayerState::Death) return;
    currState_ = state;
    PlayCurrStateAnim();
    if (state != PlayerState::Idle && state != PlayerState::Run) SetCloaking(false);
    if (state != PlayerState::Run)
        if (engine::Animator* anim = AnimPlayer.Get()) anim->SetSpeed(1);
}

void PlayerUnit::PlayCurrStateAnim() {
    if (engine::Animator* anim = AnimPlayer.Get()) anim->Play(GetStateAnimName());
}

std::string PlayerUnit::StateAnimName(PlayerState state, WeaponType weapon) {
    const char* stateWord = "idle";
    switch (state) {
    case PlayerState::Run:
        stateWord = "run";
        break;
    case PlayerState::Attack:
        stateWord = "attack";
        break;
    case PlayerState::Hit:
        stateWord = "hit";
        break;
    case PlayerState::Death:
        stateWord = "die";
        break;
    default:
        break;
    }
    const char* weaponWord = "katana";
    switch (weapon) {
    case WeaponType::Pistol:
        weaponWord = "pistol";
        break;
    case WeaponType::Rifle:
        weaponWord = "rifle";
        break;
    case WeaponType::Rpg:
    case WeaponType::SRpg:
        weaponWord = "rpg";
        break;
    default:
        break;
    }
    return fmt::format("{0}_{1}", stateWord, weaponWord);
}

Vector3 PlayerUnit::GetGroundPosition() const {
    const Vector3 p = GetTransform().Position();
    return Vector3(p.x, 0, p.z);
}

Vector3 PlayerUnit::GetHudPosition() const {
    return GetTransform().Position() + Vector3::Up() * HudHeight;
}

void PlayerUnit::OnHitEndAnimEvent() {
    SetState(PlayerState::Idle);
}

void PlayerUnit::OnAttackEndAnimEvent() {
    ClearTarget();
    SetState(PlayerState::Idle);
}

void PlayerUnit::OnDeathEndAnimEvent() {}

void PlayerUnit::SnapToGround() {
    if (!GetGameObject().ActiveInHierarchy()) return;
    engine::Transform& t = GetTransform();
    const Vector3 p = t.Position();
    t.SetPosition(Vector3(p.x, 0, p.z));
}

// Frame ---------------------------------------------------------------------------------------------

void PlayerUnit::Start() {
    InvokeRepeating("SnapToGround", 0.0f, 1.0f, [this] { SnapToGround(); });
}

void PlayerUnit::Update() {
    if (engine::LineRenderer* line = TrailLine.Get(); line && line->PositionCount() >= 2) {
        line->SetPosition(0, LinePoints.GetStartPosition());
        line->SetPosition(1, LinePoints.GetEndPosition());
    }
    if (DebuffRemainTime > 0) {
        DebuffRemainTime -= engine::Time::DeltaTime();
        if (DebuffRemainTime <= 0) SetDebuff(DebuffType::None);
    }

    if (!IsGamePlaying() || IsPopupOpen()) return;
    if (currState_ != PlayerState::Idle && currState_ != PlayerState::Run) return;

    bool moving = false;
    UpdateMovement(moving);

    if (engine::ParticleSystem* ring = FxAttackRange.Get()) {
        const bool show = AttackTimer >= AttackDelay() && !IsCloakingState;
        if (ring->GetGameObject().ActiveSelf() != show) ring->GetGameObject().SetActive(show);
    }

    UpdateTargeting();

    if (IsReadyPlaying() && moving == IsCloakingState) SetCloaking(!moving);
}

void PlayerUnit::UpdateMovement(bool& moving) {
    const FloatingJoystick* stick = JoyStick.Get();
    if (!engine::Input::GetMouseButton(0) || !stick || !stick->IsActiveJoyStick()) {
        SetState(PlayerState::Idle);
        CurrMoveSpeed = 0;
        return;
    }
    const float h = stick->Horizontal();
    const float v = stick->Vertical();
    if (h == 0 && v == 0) {
        // Centred but touched: standing, facing where it last ran.
        SetState(PlayerState::Idle);
        CurrMoveSpeed = 0;
        return;
    }

    SetState(PlayerState::Run);
    GameDataManager* data = GameDataManager::Instance();
    float debuffFactor = 1.0f;
    if (currDebuff_ == DebuffType::Frozen && data)
        if (const Tarnwick::TableDebuff* row = data->GetDebuffData(static_cast<int>(DebuffType::Frozen)))
            debuffFactor = row->DEBUFF_VALUE;
    const float baseSpeed = data ? data->PlayerBaseMoveSpeed() : 0.0f;
    const float speed = debuffFactor * baseSpeed * MoveSpeed_Skill * CurrSpeed;
    // World axes, not normalised: the stick's length scales the speed.
    const Vector3 d(h, 0, v);
    const float length = d.Magnitude();
    if (engine::CharacterController* mover = Controller.Get())
        mover->Move(d * (engine::Time::DeltaTime() * speed));
    if (engine::Animator* anim = AnimPlayer.Get())
        anim->SetSpeed(currState_ == PlayerState::Run
                           ? std::max(MinRunAnimSpeed, speed * length / RunAnimReferenceSpeed)
                           : 1.0f);
    CurrMoveSpeed = speed * length;
    GetTransform().SetRotation(engine::Quaternion::Euler(0, std::atan2(d.x, d.z) * RadToDeg, 0));
    moving = true;
}

void PlayerUnit::UpdateTargeting() {
    if (BaseEnemyUnit* target = CurrTarget.Get()) {
        const Vector3 at = target->GetTransform().Position();
        LookAtPoint = Vector3(at.x, GetTransform().Position().y, at.z);
        GetTransform().LookAt(LookAtPoint, Vector3::Up());
        return;
    }
    const float delay = AttackDelay();
    if (AttackTimer < delay) AttackTimer += engine::Time::DeltaTime();
    if (AttackTimer >= delay && !IsCloakingState)
        if (BaseEnemyUnit* target = FindAttackTarget()) OnTargetTaken(*target);
}

void PlayerUnit::OnTargetTaken(BaseEnemyUnit& target) {
    CurrTarget = &target;
    StartRoutine(AttackRoutine());
    AttackTimer = 0;
}

// Hit points, debuffs and skills --------------------------------------------------------------------

void PlayerUnit::OnHealBuff(float ratio) {
    CurrHp = std::min(CurrHp + std::max(0.0f, MaxHp * ratio), MaxHp);
}

void PlayerUnit::SetDebuff(DebuffType type) {
    float duration = 0;
    if (type != DebuffType::None) {
        GameDataManager* data = GameDataManager::Instance();
        const Tarnwick::TableDebuff* row = data ? data->GetDebuffData(static_cast<int>(type)) : nullptr;
        if (!row) {
            Log::Error("No debuff row for debuff {}; the agent takes none", static_cast<int>(type));
            type = DebuffType::None;
        } else {
            duration = row->DEBUFF_DURATION;
        }
    }
    currDebuff_ = type;
    DebuffRemainTime = duration;
}

void PlayerUnit::InitSkill() {
    if (SkillRoutine.IsRunning()) {
        StopRoutine(SkillRoutine);
        OnActiveSkillEnd();
    }
    ShieldCount = 0;
    MoveSpeedSkillLevel = 0;
    IsCloakingState = false;
    IsBlackOutActive = false;
    MoveSpeed_Skill = 1;
    RecoveryRemainTime = -1;
    PlayerUnbeatableControl(false);
    if (AllySkill() == SkillType::Cloacking) SetCloaking(false);
}

void PlayerUnit::OnActiveSkillEnd() {
    SkillRoutine.Reset();
    if (AllySkill() == SkillType::Unbeatable) IsUnbeatable = false;
    if (AllySkill() == SkillType::BlackOut) IsBlackOutActive = false;
}

void PlayerUnit::PlayerUnbeatableControl(bool on) {
    if (!on && IsReviveUnbeatable) return;
    IsUnbeatable = on;
    if (SkillRoutine.IsRunning()) {
        StopRoutine(SkillRoutine);
        OnActiveSkillEnd();
    }
}

void PlayerUnit::SetCloaking(bool on) {
    if (RenderBodyMeshList.empty() || AllySkill() != SkillType::Cloacking) return;
    IsCloakingState = on;
}

void PlayerUnit::CleanupFields() {
    CleanFields(TransSpine, TrfBlackOutArea, AnimPlayer, Controller, WeaponModule, RenderBodyMeshList,
                FxDebuffFrozen, FxDebuffPoison, FxDebuffBurning, FxElecDamage, FxGainGold, FxAttackRange,
                FxRevive, FxSkillMoveSpeed, FxSkillHealLv1, FxSkillHealLv2, FxSkillUnbeatable, FxSkillShield,
                FxSkillActive, FxSkillBlackOutStart, CurrTarget, TrailLine, JoyStick, TransSpineRotator);
    BaseBehaviour::CleanupFields();
}

// Targeting and attacks -----------------------------------------------------------------------------

namespace {

constexpr float ShotRayLength = 1000.0f;
constexpr float KatanaSoundDelay = 0.2f;
constexpr float TrailFadeTime = 0.5f;

Vector3 ChestPosition(const BaseEnemyUnit& unit) {
    const engine::GameObject* chest = unit.TransChestPoint.Get();
    return chest ? chest->GetTransform().Position() : unit.GetTransform().Position();
}

uint32_t HostileUnitLayers() {
    return engine::LayerMask::GetMask({"EnemyUnit", "BossUnit"});
}

void PlayShotSound(SoundType id, float delay = 0.0f) {
    if (GameSoundManager::IsValid()) GameSoundManager::Instance()->PlaySound(id, delay);
}

void RunSlowDown() {
    if (GameMainManager* main = GameMainManager::Instance()) main->RunSlowDown();
}

} // namespace

bool PlayerUnit::IsAttackable(const BaseEnemyUnit* unit) const {
    if (!unit || unit->IsDied()) return false;
    const EnemyState state = unit->GetCurrState();
    if (state == EnemyState::Hit || state == EnemyState::RunAway) return false;
    // Reach is measured to the edge of the unit's body.
    const float distance = Vector3::Distance(unit->GetTransform().Position(), GetTransform().Position());
    return AttackDist() >= distance - unit->GetColliderRadious();
}

int PlayerUnit::CompareByDistance(const BaseEnemyUnit& a, const BaseEnemyUnit& b) const {
    const Vector3 self = GetTransform().Position();
    return Vector3::SqrDistance(a.GetTransform().Position(), self) <
                   Vector3::SqrDistance(b.GetTransform().Position(), self)
               ? -1
               : 1;
}

BaseEnemyUnit* PlayerUnit::FindAttackTarget() {
    MapUnit* map = MapUnit::Instance();
    if (!map) return nullptr;
    std::vector<BaseEnemyUnit*> candidates;
    for (const engine::Handle<EnemyUnit>& enemy : map->CurrEnemyUnitList)
        if (IsAttackable(enemy.Get())) candidates.push_back(enemy.Get());
    if (BossUnit* boss = map->CurrBoss.Get(); IsAttackable(boss)) candidates.push_back(boss);
    if (candidates.empty()) return nullptr;
    std::sort(candidates.begin(), candidates.end(), [this](const BaseEnemyUnit* a, const BaseEnemyUnit* b) {
        return CompareByDistance(*a, *b) < 0;
    });

    // Glass does not block the search: shots break it on their way.
    const uint32_t mask = GameConst::GetObstacleLayerMask(false) | HostileUnitLayers();
    const engine::Transform* spine = TransSpine.Get();
    const Vector3 origin = spine ? spine->Position() : GetTransform().Position();
    for (BaseEnemyUnit* candidate : candidates) {
        engine::RaycastHit hit;
        const Vector3 direction = (ChestPosition(*candidate) - origin).Normalized();
        if (!engine::Physics::Raycast(origin, direction, hit, ShotRayLength, mask)) continue;
        // Any hostile unit in front of the candidate counts as seeing it.
        const engine::GameObject* seen = hit.GetGameObject();
        if (seen && (seen->CompareTag("EnemyUnit") || seen->CompareTag("BossUnit"))) return candidate;
    }
    return nullptr;
}

engine::Routine PlayerUnit::AttackRoutine() {
    co_await engine::WaitFrame{};
    switch (const WeaponType weapon = CurrWeapon()) {
    case WeaponType::Pistol:
    case WeaponType::Rifle:
        PlayShotSound(weapon == WeaponType::Pistol ? SoundType::ShotPistol : SoundType::ShotRifle);
        Invoke("ClearTarget", GameConst::ShotTargetHoldTime, [this] { ClearTarget(); });
        RunSlowDown();
        ShootTarget();
        break;
    case WeaponType::Rpg:
    case WeaponType::SRpg:
        PlayShotSound(SoundType::ShotRpg);
        Invoke("ClearTarget", GameConst::ShotTargetHoldTime, [this] { ClearTarget(); });
        RunSlowDown();
        if (PlayerWeaponModule* module = WeaponModule.Get()) module->RunMuzzleFx();
        break;
    case WeaponType::Katana:
        PlayShotSound(SoundType::ShotKatana, KatanaSoundDelay);
        if (PlayerWeaponModule* module = WeaponModule.Get()) module->RunMuzzleFx();
        SetState(PlayerState::Attack);
        break;
    default:
        break;
    }
}

void PlayerUnit::OnAttackAnimEvent() {
    RunSlowDown();
    // The swing needs no ray: reach and sight were checked when the target was taken. A target that
    // died since takes no hit.
    if (BaseEnemyUnit* target = CurrTarget.Get(); target && !target->IsDied())
        target->OnDamage(GetTransform().Position());
}

void PlayerUnit::ShootTarget() {
    BaseEnemyUnit* target = CurrTarget.Get();
    if (!target) return;
    const std::string startId = fmt::format("OnAttackLineStart{0}", GetInstanceID());
    const std::string endId = fmt::format("OnAttackLineEnd{0}", GetInstanceID());
    engine::Tween::Kill(startId);
    engine::Tween::Kill(endId);

    const WeaponType weapon = CurrWeapon();
    PlayerWeaponModule* module = WeaponModule.Get();
    engine::Transform& muzzle = module ? module->GetAtkPointTrans(weapon) : GetTransform();
    LinePoints.StartTrans = &muzzle;
    const Vector3 self = GetTransform().Position();
    const Vector3 origin(self.x, muzzle.Position().y, self.z);
    const Vector3 direction = (ChestPosition(*target) - origin).Normalized();
    const uint32_t glass = engine::LayerMask::GetMask({"Glass"});
    const uint32_t units = HostileUnitLayers();
    uint32_t mask = GameConst::GetObstacleLayerMask(true) | units;
    if (module) module->RunMuzzleFx();

    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(origin, direction, hit, ShotRayLength, mask)) return;
    LinePoints.SetEndPoint(hit.Point);
    // A live hostile unit on a unit layer takes the shot and the trail follows its chest.
    const auto damageUnitAt = [&](const engine::RaycastHit& at) {
        engine::GameObject* go = at.GetGameObject();
        if (!go || !engine::LayerMask::Contains(units, go->Layer())) return;
        BaseEnemyUnit* unit = go->GetComponent<BaseEnemyUnit>();
        if (!unit || unit->IsDied()) return;
        unit->OnDamage(self);
        if (engine::GameObject* chest = unit->TransChestPoint.Get())
            LinePoints.EndTrans = &chest->GetTransform();
    };
    const int layer = hit.GetGameObject() ? hit.GetGameObject()->Layer() : -1;
    if (engine::LayerMask::Contains(glass, layer)) {
        // The pane gives way and the same ray goes on; what stands behind the glass other than a unit
        // is not hit.
        mask &= ~glass;
        engine::RaycastHit behind;
        if (engine::Physics::Raycast(origin, direction, behind, ShotRayLength, mask)) damageUnitAt(behind);
    } else {
        // Barrels, props, walls and doors stop the shot; only a unit takes it.
        damageUnitAt(hit);
    }

    engine::LineRenderer* line = TrailLine.Get();
    if (!line) return;
    if (line->PositionCount() < 2) line->SetPositionCount(2);
    line->SetPosition(0, LinePoints.GetStartPosition());
    line->SetPosition(1, LinePoints.GetEndPosition());
    line->SetStartColor(BulletTrailColor);
    line->SetEndColor(BulletTrailColor);
    engine::Color clear = BulletTrailColor;
    clear.a = 0;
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
