/*
 * Prepares the agent for a floor, runs its state machine and steps its parts each frame. Init
 * takes the current ally and weapon from GameDataManager, resets the fields the parts share and
 * enters Idle. From there SetState keeps animation and cloak in step, while Update moves, targets
 * and cloaks only in Idle or Run; the end events of the attack and hit animations lead back to
 * Idle. Calls about damage, debuffs, skills and revival go straight to the part that holds that
 * logic and works on the agent's fields.
 */
#include "game/player/PlayerUnit.h"

#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/render/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/data/GameDataManager.h"
#include "game/data/SkillType.h"
#include "game/player/FloatingJoystick.h"
#include "game/player/PlayerFx.h"
#include "game/player/PlayerWeaponModule.h"
#include "game/stage/GameMainManager.h"
#include "game/ui/hud/GameUIManager.h"

#include <fmt/format.h>

using engine::Log;
using engine::Vector3;

namespace {

// Height above the agent's position, in world units, at which the HUD is anchored.
constexpr float HudHeight = 2.8f;

// Without a GameMainManager the game counts as not playing, so Update stops early.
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

// The weapon module supplies the figure. Without a module the delay is 0, which makes an attack
// count as ready at once.
float PlayerUnit::AttackDelay() const {
    const PlayerWeaponModule* module = WeaponModule.Get();
    return module ? module->AttackDelay() : 0.0f;
}

float PlayerUnit::AttackDist() const {
    const PlayerWeaponModule* module = WeaponModule.Get();
    return module ? module->AttackDist() : 0.0f;
}

// Uses the same fallback to Katana as EnableWeapon, so the animation name and the model shown
// agree when the saved weapon has no row.
WeaponType PlayerUnit::CurrWeapon() const {
    GameDataManager* data = GameDataManager::Instance();
    return data ? PlayerWeaponModule::UsableWeapon(data->CurrWeapon()) : WeaponType::Katana;
}

// Table numbers outside 1 to 8, such as 0 or 9, become None instead of an enum value that no
// switch knows. Before Init has copied a row the result is None too.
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
    // Without a row the set-up ends here. None is neither Idle nor Run, so Update then goes no
    // further than the trail, hit points and debuffs.
    if (!ally) {
        Log::Error("No row for the current ally {}; the agent is left out",
                   data ? data->CurrAllyCharacter() : 0);
        currState_ = PlayerState::None;
        return false;
    }

    MakeSpineRotator();
    if (!TrailLine) TrailLine = GetComponent<engine::LineRenderer>();
    // Update writes points 0 and 1, so the line needs at least two.
    if (engine::LineRenderer* line = TrailLine.Get(); line && line->PositionCount() < 2)
        line->SetPositionCount(2);

    if (ReviveRoutine.IsRunning()) StopRoutine(ReviveRoutine);
    // Has to come before AllyData is replaced: the end handling asks AllySkill which flags to undo
    // and must still see the ally that started the routine.
    skills_.StopSkillRoutine();

    // Comes before AttackTimer is set below, which needs the new weapon's delay. The module reads
    // the ally from GameDataManager, so AllyData need not be filled yet.
    OnChangeWeapon();

    AllyData = *ally;
    // The ally's own value and the buff multiply: a DEF of 0.9 with a buff of 0.8 gives 0.72, so a
    // hit of 100 takes 72.
    CurrDef = ally->DEF * data->GetBuffedDef();
    CurrSpeed = data->GetBuffedMoveSpeed();
    MoveSpeed_Skill = 1;
    EnemyKillCount = 0;
    MoveSpeedSkillLevel = 0;
    MaxHp = ally->HP;

    // The first floor of a stage starts full; later ones carry the hit points over.
    CurrHp = data->CurrSubStage() == 1 ? MaxHp : PlayerHitPoints::WithinHpRange(data->LastHp(), MaxHp);
    // Stored at once, so the saved value matches the hit points the floor really starts with.
    data->SetLastHp(CurrHp);

    IsUnbeatable = false;
    // Cleared before InitSkill, because while it is set PlayerUnbeatableControl(false) returns
    // early and DisableAllSkillFx keeps the Unbeatable effect.
    IsReviveUnbeatable = false;
    PlayerFx::StopAndHide(FxRevive);
    PlayerFx::StopAndHide(FxSkillMoveSpeed);

    // Starts fully charged, so the first attack does not have to wait.
    AttackTimer = AttackDelay();
    CurrTarget.Reset();

    // Written directly because SetState refuses to leave Death and ignores the state already held.
    // From None the change to Idle goes through and plays its animation.
    currState_ = PlayerState::None;
    SetState(PlayerState::Idle);
    SetDebuff(DebuffType::None);
    InitSkill();
    return true;
}

// Slips a new node between the spine and its parent. The neutral local transform leaves the pose
// as it was, while a turn applied to the node carries the spine along without changing the spine's
// own local rotation. A second Init finds the node and adds no other.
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
        // AttackDist is a radius and the scale a diameter, so a reach of 3.5 gives 7. The module
        // has to switch weapons first, or the ring would keep the old reach.
        const float size = 2.0f * AttackDist();
        ring->GetTransform().SetLocalScale(Vector3(size, size, size));
    }
}

// States and animation ------------------------------------------------------------------------------

void PlayerUnit::SetState(PlayerState state) {
    // Death is final for this method: a late animation event that asks for Idle cannot bring the
    // agent back.
    if (state == currState_ || currState_ == PlayerState::Death) return;
    currState_ = state;
    // Follows the assignment, as the animation name is built from currState_.
    PlayCurrStateAnim();
    if (state != PlayerState::Idle && state != PlayerState::Run) SetCloaking(false);
    // A playback speed set while running must not carry over into the other animations.
    if (state != PlayerState::Run)
        if (engine::Animator* anim = AnimPlayer.Get()) anim->SetSpeed(1);
}

void PlayerUnit::PlayCurrStateAnim() {
    if (engine::Animator* anim = AnimPlayer.Get()) anim->Play(GetStateAnimName());
}

// The animator has to know the names built here. Run with SRpg gives "run_rpg", as Rpg and SRpg
// share a word; None falls back to "idle", and a weapon without a case to "katana".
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

// The target is released as well, because AttackTimer counts while none is held and the next
// attack can then charge.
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
    // Runs at once and then every second, taking back any height the agent has gained or lost in
    // between.
    InvokeRepeating("SnapToGround", 0.0f, 1.0f, [this] { SnapToGround(); });
}

// The trail, hit points and debuffs are stepped even while the game is not playing or a popup is
// open. Movement, ring, targeting and cloak wait for play without a popup, in Idle or Run.
void PlayerUnit::Update() {
    if (engine::LineRenderer* line = TrailLine.Get(); line && line->PositionCount() >= 2) {
        line->SetPosition(0, LinePoints.GetStartPosition());
        line->SetPosition(1, LinePoints.GetEndPosition());
    }
    hitPoints_.Update();
    debuffs_.Update();

    if (!IsGamePlaying() || IsPopupOpen()) return;
    if (currState_ != PlayerState::Idle && currState_ != PlayerState::Run) return;

    const bool moving = movement_.Update();

    if (engine::ParticleSystem* ring = FxAttackRange.Get()) {
        // The ring tells that the next attack is ready, and the cloak hides it. SetActive is
        // called only when the visibility changes.
        const bool show = AttackTimer >= AttackDelay() && !IsCloakingState;
        if (ring->GetGameObject().ActiveSelf() != show) ring->GetGameObject().SetActive(show);
    }

    // Guards wait until the start door opens and are not shot at before: a kill from the lobby would
    // fall outside the floor's count.
    if (IsReadyPlaying()) attack_.UpdateTargeting();

    // The cloak should be the opposite of moving, so equal values mean a change is due: standing
    // uncloaked (false, false) puts it on, moving cloaked (true, true) takes it off. Allies
    // without the skill come through here on each standing frame, and SetCloaking turns them away.
    if (IsReadyPlaying() && moving == IsCloakingState) SetCloaking(!moving);
}

// Targeting and attacks -----------------------------------------------------------------------------

BaseEnemyUnit* PlayerUnit::FindAttackTarget() {
    return attack_.FindAttackTarget();
}

bool PlayerUnit::IsAttackable(const BaseEnemyUnit* unit) const {
    return attack_.IsAttackable(unit);
}

int PlayerUnit::CompareByDistance(const BaseEnemyUnit& a, const BaseEnemyUnit& b) const {
    return attack_.CompareByDistance(a, b);
}

void PlayerUnit::ShootTarget() {
    attack_.ShootTarget();
}

void PlayerUnit::OnAttackAnimEvent() {
    attack_.OnAttackAnimEvent();
}

// Hit points, debuffs, death and revive -------------------------------------------------------------

bool PlayerUnit::OnDamage(float damage, bool isDebuffTick, bool playHit) {
    return hitPoints_.OnDamage(damage, isDebuffTick, playHit);
}

void PlayerUnit::OnHealBuff(float ratio) {
    hitPoints_.OnHealBuff(ratio);
}

void PlayerUnit::OnElecDamaged() {
    hitPoints_.OnElecDamaged();
}

void PlayerUnit::SetDebuff(DebuffType type) {
    debuffs_.SetDebuff(type);
}

void PlayerUnit::OnDamageDebuffTick() {
    debuffs_.OnDamageDebuffTick();
}

void PlayerUnit::ClearDebuffFx() {
    debuffs_.ClearDebuffFx();
}

void PlayerUnit::OnDeathEndAnimEvent() {
    revive_.OnDeathEndAnimEvent();
}

void PlayerUnit::Revive(bool withAds, std::function<void()> callbackFadeOut) {
    // Moved on, so whatever the callback has captured is not copied again.
    revive_.Revive(withAds, std::move(callbackFadeOut));
}

// Skills and gold -----------------------------------------------------------------------------------

bool PlayerUnit::IsWithinSkillReach(Vector3 point) {
    return PlayerSkills::IsWithinSkillReach(point);
}

void PlayerUnit::InitSkill() {
    skills_.InitSkill();
}

void PlayerUnit::SetSkillFx(SkillType type) {
    skills_.SetSkillFx(type);
}

void PlayerUnit::DisableAllSkillFx() {
    skills_.DisableAllSkillFx();
}

void PlayerUnit::SkillHealFxPlay(int level) {
    skills_.SkillHealFxPlay(level);
}

// Reachable on the unit because the static skill routine holds nothing but the unit and ends
// through it.
void PlayerUnit::OnActiveSkillEnd() {
    skills_.OnActiveSkillEnd();
}

void PlayerUnit::PlayerUnbeatableControl(bool on) {
    skills_.PlayerUnbeatableControl(on);
}

void PlayerUnit::RecoveryCounterStart() {
    skills_.RecoveryCounterStart();
}

void PlayerUnit::RecoverySkillCheckAndPlay() {
    skills_.RecoverySkillCheckAndPlay();
}

void PlayerUnit::EnemyKillEvent() {
    skills_.EnemyKillEvent();
}

void PlayerUnit::SetCloaking(bool on) {
    skills_.SetCloaking(on);
}

void PlayerUnit::OnGainGold(int gold) {
    skills_.OnGainGold(gold);
}

void PlayerUnit::CleanupFields() {
    // The agent's handles are cleared before the base class does its own cleanup. A new handle
    // field belongs in this list.
    CleanFields(TransSpine, TrfBlackOutArea, AnimPlayer, Controller, WeaponModule, RenderBodyMeshList,
                FxDebuffFrozen, FxDebuffPoison, FxDebuffBurning, FxElecDamage, FxGainGold, FxAttackRange,
                FxRevive, FxSkillMoveSpeed, FxSkillHealLv1, FxSkillHealLv2, FxSkillUnbeatable, FxSkillShield,
                FxSkillActive, FxSkillBlackOutStart, CurrTarget, TrailLine, JoyStick, TransSpineRotator);
    BaseBehaviour::CleanupFields();
}
