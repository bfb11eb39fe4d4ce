#include "game/player/PlayerUnit.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/Renderer.h"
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
#include "game/data/BuffType.h"
#include "game/data/GameDataManager.h"
#include "game/data/SkillType.h"
#include "game/enemies/BaseEnemyUnit.h"
#include "game/enemies/BossUnit.h"
#include "game/enemies/EnemyState.h"
#include "game/enemies/EnemyUnit.h"
#include "game/level_objects/BombBarrelUnit.h"
#include "game/level_objects/CrashPropUnit.h"
#include "game/level_objects/GlassUnit.h"
#include "game/player/BulletUnit.h"
#include "game/player/FloatingJoystick.h"
#include "game/player/PlayerWeaponModule.h"
#include "game/sound/GameSoundManager.h"
#include "game/stage/GameMainManager.h"
#include "game/stage/MapUnit.h"
#include "game/stage/ResourceManager.h"
#include "game/ui/hud/CharStatBar.h"
#include "game/ui/hud/GainGoldFrame.h"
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
// Seconds from the start of a hit reaction before another can start: the reaction's own 0.4 s, then
// 0.6 s with the stick, time enough to step out of a beam.
constexpr float HitReactionRest = 1.0f;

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

// Hit points never leave 0 to the maximum, whatever a table's values make of a change (a negative attack
// or tick heals, a revive share above 1).
float WithinHpRange(float hp, float maxHp) {
    return std::max(0.0f, std::min(hp, maxHp));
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

    MakeSpineRotator();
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
    CurrHp = data->CurrSubStage() == 1 ? MaxHp : WithinHpRange(data->LastHp(), MaxHp);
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

void PlayerUnit::MakeSpineRotator() {
    engine::Transform* spine = TransSpine.Get();
    if (!spine || TransSpineRotator) return;
    engine::GameObject* rotator = engine::GameObject::Create("SpineRotator", spine->Parent());
    engine::Transform& t = rotator->GetTransform();
    t.SetLocalPosition(Vector3::Zero());
    t.SetLocalRotation(engine::Quaternion::Identity());
    t.SetLocalScale(Vector3::One());
    TransSpineRotator = &t;
    spine->SetParent(&t);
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

bool PlayerUnit::IsWithinSkillReach(Vector3 point) {
    const MapUnit* map = MapUnit::Instance();
    const PlayerUnit* agent = map ? map->CurrPlayer.Get() : nullptr;
    const GameDataManager* data = GameDataManager::Instance();
    const Tarnwick::TableAlly* ally = data ? data->GetCurrAllyCharacterData() : nullptr;
    if (!agent || !ally) return false;
    return Vector3::Distance(point, agent->GetTransform().Position()) <= ally->SKILL_VALUE;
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
    if (hitReactionRest_ > 0) hitReactionRest_ -= engine::Time::DeltaTime();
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

    // Guards wait until the start door opens and are not shot at before: a kill from the lobby would
    // fall outside the floor's count.
    if (IsReadyPlaying()) UpdateTargeting();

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

namespace {

void PlaySfx(SoundType id) {
    if (GameSoundManager::IsValid()) GameSoundManager::Instance()->PlaySound(id, 0);
}

CharStatBar* StatBar() {
    return GameUIManager::IsValid() ? GameUIManager::Instance()->PlayerStatInfo.Get() : nullptr;
}

void Restart(const engine::Handle<engine::ParticleSystem>& fx) {
    if (engine::ParticleSystem* p = fx.Get()) {
        p->Stop();
        p->Play();
    }
}

void ShowAndRestart(const engine::Handle<engine::ParticleSystem>& fx) {
    if (engine::ParticleSystem* p = fx.Get()) {
        p->Stop();
        p->GetGameObject().SetActive(true);
        p->Play();
    }
}

engine::Color DebuffTint(DebuffType type) {
    switch (type) {
    case DebuffType::Frozen:
        return engine::Color(0, 0, 1, 1);
    case DebuffType::Poison:
        return engine::Color(0, 1, 0, 1);
    case DebuffType::Burning:
        return engine::Color(1, 0, 0, 1);
    default:
        return engine::Color(1, 1, 1, 1);
    }
}

} // namespace

bool PlayerUnit::OnDamage(float damage, bool isDebuffTick, bool playHit) {
    if (IsDied() || IsUnbeatable) return false;
    // The boss is beaten and the floor is being won.
    if (const MapUnit* map = MapUnit::Instance())
        if (const BossUnit* boss = map->CurrBoss.Get(); boss && boss->CurrHp <= 0) return false;

    if (ShieldCount > 0) {
        if (ResourceManager* pools = ResourceManager::Instance())
            if (engine::ParticleSystem* fx = pools->GetPooledBrokenShieldLv1Fx()) {
                fx->Stop();
                engine::Transform& t = fx->GetTransform();
                t.SetPosition(GetTransform().Position());
                t.SetLocalScale(GetTransform().LocalScale());
                t.SetEulerAngles(Vector3::Zero());
                fx->Play();
            }
        --ShieldCount;
        if (ShieldCount <= 0) {
            EnemyKillCount = 0;
            DisableAllSkillFx();
        }
        if (CharStatBar* bar = StatBar()) bar->Init();
        PlaySfx(SoundType::PlayerHitShield);
        return false;
    }

    const float taken = CurrDef * damage;
    if (AllySkill() == SkillType::Unbeatable && AllyData && CurrHpRatio() > AllyData->SKILL_VALUE) {
        // Above the threshold the hit only brings the invulnerability nearer: no sound, no reaction and
        // no death, even when it took every hit point.
        CurrHp = WithinHpRange(CurrHp - taken, MaxHp);
        if (CurrHpRatio() <= AllyData->SKILL_VALUE) PlayerUnbeatableControl(true);
        return false;
    }

    CurrHp = WithinHpRange(CurrHp - taken, MaxHp);
    if (CurrHp == 0) {
        SetState(PlayerState::Death);
        return true;
    }

    if (!isDebuffTick) {
        if (AllySkill() == SkillType::MoveSpeed && AllyData) {
            ++MoveSpeedSkillLevel;
            const int maxLevel = GameDataManager::Instance() ? GameDataManager::Instance()->MoveSpeedMaxLevel() : 0;
            if (MoveSpeedSkillLevel > maxLevel)
                MoveSpeedSkillLevel = maxLevel;
            else
                MoveSpeed_Skill *= AllyData->SKILL_VALUE;
            if (CharStatBar* bar = StatBar()) bar->OnChangeSkillCounter(MoveSpeedSkillLevel);
            const engine::ParticleSystem* fx = FxSkillMoveSpeed.Get();
            if (!fx || !fx->GetGameObject().ActiveSelf()) SetSkillFx(SkillType::MoveSpeed);
        }
        if (GameSoundManager::IsValid()) GameSoundManager::Instance()->PlayRandPlayerDamage();
    } else if (engine::Random::Shared().Value() < 0.2f) {
        if (GameSoundManager::IsValid()) GameSoundManager::Instance()->PlayRandPlayerDamage();
    }

    // A hurt that repeats faster than the reaction lasts (a beam) would hold the agent in it for good: a
    // new reaction waits until the player has had the stick back a while.
    if (playHit && hitReactionRest_ <= 0 &&
        (currState_ == PlayerState::Idle || currState_ == PlayerState::Run)) {
        SetState(PlayerState::Hit);
        hitReactionRest_ = HitReactionRest;
    }
    return true;
}

void PlayerUnit::OnHealBuff(float ratio) {
    CurrHp = WithinHpRange(CurrHp + std::max(0.0f, MaxHp * ratio), MaxHp);
    if (GameDataManager* data = GameDataManager::Instance()) data->SetLastHp(CurrHp);
    Restart(FxGainGold);
}

const Tarnwick::TableDebuff* PlayerUnit::CurrDebuffRow() const {
    GameDataManager* data = GameDataManager::Instance();
    return data && currDebuff_ != DebuffType::None ? data->GetDebuffData(static_cast<int>(currDebuff_)) : nullptr;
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
    const bool same = type == currDebuff_;
    if (!same) ClearDebuffFx();
    currDebuff_ = type;
    DebuffRemainTime = duration;

    switch (type) {
    case DebuffType::None:
        ClearDebuffFx();
        break;
    case DebuffType::Frozen:
        if (!same) PlaySfx(SoundType::OnDebuffFrozen);
        break;
    case DebuffType::Poison:
        if (!same) PlaySfx(SoundType::OnDebuffPoison);
        OnDamageDebuffTick();
        break;
    case DebuffType::Burning:
        if (!same) PlaySfx(SoundType::OnDebuffFire);
        OnDamageDebuffTick();
        break;
    }
    if (!same) {
        if (type == DebuffType::Frozen) ShowAndRestart(FxDebuffFrozen);
        if (type == DebuffType::Poison) ShowAndRestart(FxDebuffPoison);
        if (type == DebuffType::Burning) ShowAndRestart(FxDebuffBurning);
    }
    ApplyBodyTint(DebuffTint(type));
}

void PlayerUnit::ApplyBodyTint(engine::Color tint) {
    // The body's materials are flat colours, not white textures a tint multiplies: white leaves the
    // block empty, so each mesh shows its own colour again.
    if (!BodyPropertyBlock || tint == engine::Color(1, 1, 1, 1))
        BodyPropertyBlock = std::make_shared<engine::MaterialPropertyBlock>();
    if (tint != engine::Color(1, 1, 1, 1)) BodyPropertyBlock->SetColor("_Color", tint);
    for (const auto& handle : RenderBodyMeshList)
        if (engine::Renderer* body = handle.Get()) body->SetPropertyBlock(*BodyPropertyBlock);
}

void PlayerUnit::OnDamageDebuffTick() {
    if (currDebuff_ != DebuffType::Poison && currDebuff_ != DebuffType::Burning) return;
    const Tarnwick::TableDebuff* row = CurrDebuffRow();
    if (!row) return;
    const float value = row->DEBUFF_VALUE;
    if (CurrHp - value * CurrDef <= 0) {
        // Poison never kills: it leaves the agent at a sliver of hit points.
        if (currDebuff_ == DebuffType::Poison)
            CurrHp = std::min(0.1f, CurrHp);
        else
            OnDamage(value, true, false);
    } else {
        OnDamage(value, true, false);
    }
    if (row->DEBUFF_TICK <= 0) {
        // A tick of no time would run the chain without end within one frame.
        Log::Error("Debuff {} has no tick time; its ticks stop", static_cast<int>(currDebuff_));
        return;
    }
    Invoke("OnDamageDebuffTick", row->DEBUFF_TICK, [this] { OnDamageDebuffTick(); });
}

void PlayerUnit::ClearDebuffFx() {
    StopAndHide(FxDebuffFrozen);
    StopAndHide(FxDebuffPoison);
    StopAndHide(FxDebuffBurning);
}

void PlayerUnit::OnElecDamaged() {
    Restart(FxElecDamage);
}

void PlayerUnit::OnGainGold(int gold) {
    GameDataManager* data = GameDataManager::Instance();
    GainGoldFrame* label = GameUIManager::IsValid() ? GameUIManager::Instance()->GainGoldInfo.Get() : nullptr;
    if (AllySkill() == SkillType::Gold && AllyData) {
        const float multiplier = AllyData->SKILL_VALUE;
        if (data) data->AddGold(static_cast<int>(std::floor(multiplier * static_cast<float>(gold))),
                                GameConst::CurrencyTweenDuration);
        if (label) label->OnMultiplyGainDropGold(gold, multiplier);
    } else {
        if (data) data->AddGold(gold, GameConst::CurrencyTweenDuration);
        if (label) label->OnGainDropGold(gold);
    }
    Restart(FxGainGold);
}

void PlayerUnit::OnDeathEndAnimEvent() {
    GameDataManager* data = GameDataManager::Instance();
    if (data && data->ContainBuff(BuffType::ExtraLife)) {
        Revive(false, {});
        // The owned row of that type goes, whatever its place in the buff table.
        for (int index = 1; const Tarnwick::TableBuff* row = data->GetBuffData(index); ++index)
            if (row->BUFF_TYPE == static_cast<int>(BuffType::ExtraLife) && data->ContainBuff(index)) {
                data->OnSubBuff(index);
                break;
            }
        return;
    }
    if (GameMainManager* main = GameMainManager::Instance()) main->OnResultGame(false);
}

void PlayerUnit::Revive(bool withAds, std::function<void()> callbackFadeOut) {
    const engine::Handle<PlayerUnit> self(this);
    auto afterFadeOut = [self, withAds, callback = std::move(callbackFadeOut)] {
        if (PlayerUnit* unit = self.Get()) unit->ReviveAfterFadeOut(withAds, callback);
    };
    if (GameUIManager::IsValid())
        GameUIManager::Instance()->RunFadeCam(true, std::move(afterFadeOut));
    else
        afterFadeOut();
}

void PlayerUnit::ReviveAfterFadeOut(bool withAds, const std::function<void()>& callbackFadeOut) {
    CurrTarget.Reset();
    MakeSpineRotator();
    GameDataManager* data = GameDataManager::Instance();
    if (AllyData) MaxHp = AllyData->HP;
    CurrHp = WithinHpRange(MaxHp * (withAds && data ? data->ReviveHpRatio() : 1.0f), MaxHp);
    if (data) data->SetLastHp(CurrHp);

    currState_ = PlayerState::None;
    SetState(PlayerState::Idle);
    SetDebuff(DebuffType::None);

    if (engine::ParticleSystem* fx = FxRevive.Get()) {
        if (!fx->GetGameObject().ActiveSelf()) fx->GetGameObject().SetActive(true);
        fx->Stop();
        PlaySfx(SoundType::EnterPortal);
        fx->Play();
    }
    if (ReviveRoutine.IsRunning()) StopRoutine(ReviveRoutine);
    StopSkillRoutine();

    IsUnbeatable = true;
    IsReviveUnbeatable = true;
    if (CharStatBar* bar = StatBar()) bar->DisableAllSkillBar();
    ReviveRoutine = StartRoutine(ReviveUnbeatableRoutine());
    if (MapUnit* map = MapUnit::Instance()) map->OnRevivePlayer();
    if (callbackFadeOut) callbackFadeOut();

    const engine::Handle<PlayerUnit> self(this);
    auto afterFadeIn = [self] {
        if (PlayerUnit* unit = self.Get()) Restart(unit->FxGainGold);
    };
    if (GameUIManager::IsValid())
        GameUIManager::Instance()->RunFadeCam(false, std::move(afterFadeIn));
    else
        afterFadeIn();
}

engine::Routine PlayerUnit::ReviveUnbeatableRoutine() {
    DisableAllSkillFx();
    if (engine::ParticleSystem* fx = FxSkillUnbeatable.Get()) {
        fx->Stop();
        fx->GetGameObject().SetActive(true);
        fx->Play();
        PlaySfx(SoundType::PlayerShieldActive);
    }
    GameDataManager* data = GameDataManager::Instance();
    const float total = data ? data->ReviveUnbeatableTime() : 0.0f;
    float t = total;
    while (t > 0) {
        if (CharStatBar* bar = StatBar()) bar->OnChangeUnbeatableTime(t / total);
        co_await engine::WaitFrame{};
        t -= engine::Time::DeltaTime();
    }
    if (CharStatBar* bar = StatBar()) bar->Init();
    IsUnbeatable = false;
    IsReviveUnbeatable = false;
    StopAndHide(FxSkillUnbeatable);
    const SkillType skill = AllySkill();
    if (skill == SkillType::Weapon || skill == SkillType::Gold) ShowAndRestart(FxSkillActive);
    if (skill == SkillType::MoveSpeed && MoveSpeedSkillLevel > 0) {
        ShowAndRestart(FxSkillActive);
        if (engine::ParticleSystem* fx = FxSkillMoveSpeed.Get()) {
            fx->GetGameObject().SetActive(true);
            fx->Play();
        }
    }
    ReviveRoutine.Reset();
}

// Skills ----------------------------------------------------------------------------------------------

void PlayerUnit::InitSkill() {
    StopSkillRoutine();
    DisableAllSkillFx();
    ShieldCount = 0;
    MoveSpeedSkillLevel = 0;
    IsCloakingState = false;
    IsBlackOutActive = false;
    MoveSpeed_Skill = 1;
    RecoveryRemainTime = -1;
    if (MapUnit* map = MapUnit::Instance()) map->BlackOutControl(false);
    PlayerUnbeatableControl(false);
    switch (AllySkill()) {
    case SkillType::Weapon:
    case SkillType::Gold:
        SetSkillFx(AllySkill());
        break;
    case SkillType::Cloacking:
        SetCloaking(false);
        break;
    case SkillType::BlackOut:
        if (engine::Transform* area = TrfBlackOutArea.Get()) {
            const float size = AllyData ? AllyData->SKILL_VALUE / 7.0f : 0.0f;
            area->SetLocalScale(Vector3(size, size, size));
        }
        break;
    default:
        break;
    }
    if (CharStatBar* bar = StatBar()) bar->Init();
}

void PlayerUnit::SetSkillFx(SkillType type) {
    ShowAndRestart(FxSkillActive);
    switch (type) {
    case SkillType::MoveSpeed:
        if (engine::ParticleSystem* fx = FxSkillMoveSpeed.Get()) {
            fx->GetGameObject().SetActive(true);
            fx->Play();
        }
        break;
    case SkillType::BlackOut:
        ShowAndRestart(FxSkillBlackOutStart);
        break;
    case SkillType::Unbeatable:
        ShowAndRestart(FxSkillUnbeatable);
        break;
    case SkillType::Shield:
        ShowAndRestart(FxSkillShield);
        break;
    case SkillType::Cloacking:
        if (!RenderBodyMeshList.empty() && AllySkill() == SkillType::Cloacking) SetBodyMaterial(true);
        break;
    default:
        break;
    }
}

void PlayerUnit::DisableAllSkillFx() {
    StopAndHide(FxSkillActive);
    StopAndHide(FxSkillMoveSpeed);
    StopAndHide(FxSkillShield);
    StopAndHide(FxSkillBlackOutStart);
    if (AllySkill() == SkillType::Cloacking) SetBodyMaterial(false);
    if (!IsReviveUnbeatable) StopAndHide(FxSkillUnbeatable);
}

void PlayerUnit::SkillHealFxPlay(int level) {
    if (level == 1) Restart(FxSkillHealLv1);
    if (level == 2) Restart(FxSkillHealLv2);
}

void PlayerUnit::SetBodyMaterial(bool cloaking) {
    if (RenderBodyMeshList.empty()) return;
    engine::Renderer* body = RenderBodyMeshList.front().Get();
    const ResourceManager* pools = ResourceManager::Instance();
    if (!body || !pools) return;
    const auto& bundle = pools->ResPrefabBundle;
    if (const auto& material = cloaking ? bundle.MatAndroidCloaking : bundle.MatAndroidNormal)
        body->SetSharedMaterial(material);
}

void PlayerUnit::StartSkillRoutine() {
    StopSkillRoutine();
    SkillRoutine = StartRoutine(ActiveSkillRoutine());
}

void PlayerUnit::StopSkillRoutine() {
    if (!SkillRoutine.IsRunning()) return;
    StopRoutine(SkillRoutine);
    OnActiveSkillEnd();
}

engine::Routine PlayerUnit::ActiveSkillRoutine() {
    const SkillType skill = AllySkill();
    const float total = AllyData ? AllyData->SKILL_PLAY_TIME : 0.0f;
    switch (skill) {
    case SkillType::BlackOut:
    case SkillType::Unbeatable: {
        const bool blackOut = skill == SkillType::BlackOut;
        if (blackOut) IsBlackOutActive = true;
        float t = total;
        SetSkillFx(skill);
        if (blackOut) {
            if (MapUnit* map = MapUnit::Instance()) map->BlackOutControl(true);
            PlaySfx(SoundType::PlayerBlackOutActive);
        }
        while (t > 0) {
            t -= engine::Time::DeltaTime();
            if (CharStatBar* bar = StatBar()) {
                if (blackOut)
                    bar->OnChangeBlackOutTime(t / total);
                else
                    bar->OnChangeUnbeatableTime(t / total);
            }
            co_await engine::WaitFrame{};
        }
        OnActiveSkillEnd();
        break;
    }
    case SkillType::HpRecovery:
        RecoveryRemainTime = total;
        SetSkillFx(skill);
        for (;;) {
            if (RecoveryRemainTime <= 0) {
                OnActiveSkillEnd();
                break;
            }
            RecoveryRemainTime -= engine::Time::DeltaTime();
            if (CharStatBar* bar = StatBar()) bar->OnChangeRecoveryTime(RecoveryRemainTime / total);
            co_await engine::WaitFrame{};
        }
        break;
    default:
        break;
    }
}

void PlayerUnit::OnActiveSkillEnd() {
    SkillRoutine.Reset();
    if (AllySkill() == SkillType::Unbeatable) IsUnbeatable = false;
    if (AllySkill() == SkillType::BlackOut) {
        IsBlackOutActive = false;
        if (MapUnit* map = MapUnit::Instance()) map->BlackOutControl(false);
    }
    DisableAllSkillFx();
    if (CharStatBar* bar = StatBar()) bar->Init();
}

void PlayerUnit::PlayerUnbeatableControl(bool on) {
    if (!on && IsReviveUnbeatable) return;
    // The running routine's end handling comes first, so it cannot undo the new state.
    StopSkillRoutine();
    IsUnbeatable = on;
    if (on)
        SkillRoutine = StartRoutine(ActiveSkillRoutine());
    else
        StopAndHide(FxSkillUnbeatable);
}

void PlayerUnit::RecoveryCounterStart() {
    if (AllySkill() != SkillType::HpRecovery || RecoveryRemainTime > 0) return;
    RecoveryRemainTime = AllyData ? AllyData->SKILL_PLAY_TIME : 0.0f;
    StartSkillRoutine();
}

void PlayerUnit::RecoverySkillCheckAndPlay() {
    if (RecoveryRemainTime <= 0 || AllySkill() != SkillType::HpRecovery) return;
    StopSkillRoutine();
    const float share = AllyData ? AllyData->SKILL_VALUE : 0.0f;
    CurrHp = WithinHpRange(CurrHp + std::max(0.0f, MaxHp * share), MaxHp);
    SkillHealFxPlay(2);
    RecoveryRemainTime = -1;
    DisableAllSkillFx();
    if (CharStatBar* bar = StatBar()) bar->Init();
    PlaySfx(SoundType::PlayerIncreaseHP);
}

void PlayerUnit::EnemyKillEvent() {
    const SkillType skill = AllySkill();
    if (skill == SkillType::BlackOut && !IsBlackOutActive) StartSkillRoutine();
    if (skill == SkillType::Shield && ShieldCount <= 0 && AllyData) {
        ++EnemyKillCount;
        if (AllyData->SKILL_VALUE <= static_cast<float>(EnemyKillCount)) {
            // Halves round to the even whole number.
            ShieldCount = static_cast<int>(std::nearbyint(AllyData->SKILL_PLAY_TIME));
            SetSkillFx(SkillType::Shield);
            if (CharStatBar* bar = StatBar()) bar->DisableAllSkillBar();
            PlaySfx(SoundType::PlayerShieldActive);
        } else if (CharStatBar* bar = StatBar()) {
            bar->OnChangeSkillCounter(EnemyKillCount);
        }
    }
}

void PlayerUnit::SetCloaking(bool on) {
    if (RenderBodyMeshList.empty() || AllySkill() != SkillType::Cloacking) return;
    IsCloakingState = on;
    if (on) {
        SetSkillFx(SkillType::Cloacking);
        PlaySfx(SoundType::StealthOn);
    } else {
        DisableAllSkillFx();
        SetBodyMaterial(false);
    }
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
        if (MapUnit* map = MapUnit::Instance()) map->OnPlayerAttack();
        break;
    case WeaponType::Rpg:
    case WeaponType::SRpg:
        PlayShotSound(SoundType::ShotRpg);
        Invoke("ClearTarget", GameConst::ShotTargetHoldTime, [this] { ClearTarget(); });
        RunSlowDown();
        if (PlayerWeaponModule* module = WeaponModule.Get()) module->RunMuzzleFx();
        FireMissile(weapon);
        if (MapUnit* map = MapUnit::Instance()) map->OnPlayerAttack();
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

void PlayerUnit::FireMissile(WeaponType weapon) {
    // A target that died or went back to its pool meanwhile is not shot at.
    BaseEnemyUnit* target = CurrTarget.Get();
    if (!target || target->IsDied() || !target->GetGameObject().ActiveInHierarchy()) return;
    ResourceManager* pools = ResourceManager::Instance();
    BulletUnit* missile = pools ? pools->GetPooledBulletUnit(BulletType::GuideMissile) : nullptr;
    if (!missile) return;
    engine::GameObject* chest = target->TransChestPoint.Get();
    const PlayerWeaponModule* module = WeaponModule.Get();
    missile->Init(true, GameConst::MissileSpeed, chest ? &chest->GetTransform() : &target->GetTransform(),
                  module ? module->GetAtkPoint(weapon) : GetTransform().Position(), weapon == WeaponType::SRpg,
                  0);
}

void PlayerUnit::OnAttackAnimEvent() {
    RunSlowDown();
    // The swing needs no ray: reach and sight were checked when the target was taken. A target that
    // died since takes no hit.
    if (BaseEnemyUnit* target = CurrTarget.Get(); target && !target->IsDied())
        target->OnDamage(GetTransform().Position());
    if (MapUnit* map = MapUnit::Instance()) map->OnPlayerAttack();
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
    engine::GameObject* struck = hit.GetGameObject();
    const int layer = struck ? struck->Layer() : -1;
    if (engine::LayerMask::Contains(glass, layer)) {
        // The pane gives way and the same ray goes on; what stands behind the glass other than a unit
        // is not hit.
        if (GlassUnit* pane = struck->GetComponentInParent<GlassUnit>()) pane->BrokeGlass(origin);
        mask &= ~glass;
        engine::RaycastHit behind;
        if (engine::Physics::Raycast(origin, direction, behind, ShotRayLength, mask)) damageUnitAt(behind);
    } else if (struck && layer == engine::LayerMask::NameToLayer("BombBarrel")) {
        if (BombBarrelUnit* barrel = struck->GetComponentInParent<BombBarrelUnit>()) barrel->RunExplosion();
    } else if (struck && layer == engine::LayerMask::NameToLayer("CrashProp")) {
        if (CrashPropUnit* prop = struck->GetComponentInParent<CrashPropUnit>()) prop->BrokeProp(hit.Point);
    } else {
        // Walls and doors stop the shot; only a unit takes it.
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
