// MapUnit's floor events: door buttons, the buzzer, explosions, deaths, black-outs, animation events.
#include "game/stage/MapUnit.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/CommonUtil.h"
#include "game/core/GameConst.h"
#include "game/data/GameDataManager.h"
#include "game/level_objects/FinishDoorUnit.h"
#include "game/sound/GameSoundManager.h"
#include "game/stage/GameMainManager.h"
#include "game/stage/IFloorHud.h"
#include "game/stage/ResourceManager.h"
#include "game/stage/UnitKinds.h"

#include <algorithm>

using engine::Vector3;

namespace {

// The sound manager when the scene has one; none is made for a floor event.
GameSoundManager* Sounds() {
    // IsValid is asked first, so Instance is reached only while a manager exists; callers must
    // handle null.
    return GameSoundManager::IsValid() ? GameSoundManager::Instance() : nullptr;
}

} // namespace

void MapUnit::OnPushDoorButton(DoorType type) {
    // None has to leave early, since the loops below match by equality and would set off each
    // button and door whose own type is None.
    if (type == DoorType::None) return;
    // Green also opens the start door through the main manager, then carries on to the green
    // buttons and doors like any other type.
    if (type == DoorType::Green)
        if (GameMainManager* main = GameMainManager::Instance()) main->OnOpenStartDoor();
    // Both walks hold list iterators, so OnPushButton and OpenDoor must not add to or remove from
    // the list being walked.
    for (const auto& handle : CurrDoorButtonUnitList)
        if (DoorButtonUnit* button = handle.Get(); button && button->DoorType == type) button->OnPushButton();
    for (const auto& handle : CurrButtonDoorUnitList)
        if (ButtonDoorUnit* door = handle.Get(); door && door->DoorType == type) door->OpenDoor(true);
}

// Switching on starts or renews the alert, and Update calls this with false once the time has run
// out. The corpse may be null; one passed in is remembered as found, so GetDiedEnemyList stops
// reporting it.
void MapUnit::OnBuzzerAlert(bool on, EnemyUnit* corpse) {
    GameSoundManager* sound = Sounds();
    if (on) {
        // Asked before the time is set below. A repeated call during an alert skips the enemies
        // and only renews the time, the sound and the buzzers.
        if (!IsBuzzerAlert())
            for (size_t i = 0; i < CurrEnemyUnitList.size(); ++i) {
                EnemyUnit* enemy = CurrEnemyUnitList[i].Get();
                if (!enemy || enemy->IsDied()) continue;
                const EnemyState state = enemy->GetCurrState();
                // Enemies in any other state keep doing what they are doing.
                if (state == EnemyState::Patrol || state == EnemyState::LookAround ||
                    state == EnemyState::GoBack)
                    enemy->HangAround(0);
            }
        if (sound && !sound->IsPlaying(SoundType::BuzzerLoop)) sound->PlaySound(SoundType::BuzzerLoop, 0.0f);
        GameDataManager* data = GameDataManager::Instance();
        // The time is set, not added to, so a second alert starts the full duration again. Without
        // a data manager it is 0, which Update still counts as running, and the next frame with a
        // positive delta ends the alert.
        RemainBuzzerAlertTime = data ? data->BuzzerAlertDuration() : 0.0f;
        // A corpse is listed once, however many alerts name it.
        if (corpse && std::none_of(FoundDiedEnemyList.begin(), FoundDiedEnemyList.end(),
                                   [corpse](const engine::Handle<EnemyUnit>& h) { return h.Is(corpse); }))
            FoundDiedEnemyList.emplace_back(corpse);
    } else if (sound) {
        sound->StopSound(SoundType::BuzzerLoop);
    }
    for (size_t i = 0; i < CurrBuzzerUnitList.size(); ++i)
        if (BuzzerUnit* buzzer = CurrBuzzerUnitList[i].Get())
            on ? buzzer->OnAlertBuzzer() : buzzer->OnStopBuzzer();
}

void MapUnit::Update() {
    // A negative time means that no alert is running. With 0.010 left and a frame of 0.016, the
    // time becomes -0.006, the alert is switched off once, and later frames return here.
    if (RemainBuzzerAlertTime < 0.0f) return;
    RemainBuzzerAlertTime -= engine::Time::DeltaTime();
    if (RemainBuzzerAlertTime < 0.0f) OnBuzzerAlert(false, nullptr);
}

// Fills found with the dead enemies that have not yet been reported through OnBuzzerAlert.
// Whatever found held before is dropped, and the asker never gets itself.
void MapUnit::GetDiedEnemyList(const EnemyUnit* asker, UnitList<EnemyUnit>& found) const {
    found.clear();
    // Room for every death of the floor from the first call on, so a new corpse grows no list.
    found.reserve(diedEnemies_.capacity());
    for (const auto& handle : diedEnemies_) {
        EnemyUnit* enemy = handle.Get();
        // Being in the list is not enough: the unit must still exist and still report itself dead.
        if (!enemy || !enemy->IsDied() || enemy == asker) continue;
        if (std::any_of(FoundDiedEnemyList.begin(), FoundDiedEnemyList.end(),
                        [enemy](const engine::Handle<EnemyUnit>& h) { return h.Is(enemy); }))
            continue;
        found.emplace_back(enemy);
    }
}

// Keeps one handle per enemy, so a death reported twice adds a single entry.
void MapUnit::AddDiedEnemy(EnemyUnit& enemy) {
    if (std::none_of(diedEnemies_.begin(), diedEnemies_.end(),
                     [&enemy](const engine::Handle<EnemyUnit>& h) { return h.Is(&enemy); }))
        diedEnemies_.emplace_back(&enemy);
}

void MapUnit::OnExplosion(Vector3 point) {
    // The sound is played inside the effect's branch, so a blast that gets no effect is silent
    // too. The damage below happens either way.
    if (ResourceManager* pools = ResourceManager::Instance())
        if (engine::ParticleSystem* fx = pools->GetPooledExplosionFx()) {
            if (GameSoundManager* sound = Sounds())
                sound->PlaySound(SoundType::ExplosionRpg, 0.0f);
            // Stopped before it is moved, so that Play starts the effect afresh at the new point.
            fx->Stop();
            fx->GetTransform().SetPosition(point);
            fx->GetTransform().SetEulerAngles(Vector3::Zero());
            fx->Play();
        }
    // Range is measured on the ground plane, so height does not count. For a blast at (0, 5, 0)
    // and a unit at (3, 2, 4) the difference is (3, 0, 4), and its squared length 25 is compared
    // with the squared radius, which needs no square root.
    const Vector3 ground{point.x, 0.0f, point.z};
    auto inRange = [ground](const engine::Component& unit) {
        return (CommonUtil::ToGroundPlane(unit.GetTransform().Position()) - ground).SqrMagnitude() <=
               GameConst::ExplosionRadiusSqr;
    };
    // By index, re-reading the size: a barrel's own blast runs inside this walk.
    for (size_t i = 0; i < CurrEnemyUnitList.size(); ++i)
        if (EnemyUnit* enemy = CurrEnemyUnitList[i].Get(); enemy && !enemy->IsDied() && inRange(*enemy))
            enemy->OnDamage(point);
    // This walk does not ask whether a barrel has already gone off, so a chain of barrels within
    // range of each other relies on RunExplosion to end it.
    for (size_t i = 0; i < CurrBombBarrelUnitList.size(); ++i)
        if (BombBarrelUnit* barrel = CurrBombBarrelUnitList[i].Get(); barrel && inRange(*barrel))
            barrel->RunExplosion();
    // Props and glass come after the barrels, whose nested blasts may already have broken some;
    // the state is therefore read at each one's turn.
    for (size_t i = 0; i < CurrCrashPropUnitList.size(); ++i)
        if (CrashPropUnit* prop = CurrCrashPropUnitList[i].Get();
            prop && !prop->IsCrashed() && inRange(*prop))
            prop->BrokeProp(point);
    for (size_t i = 0; i < CurrGlassUnitList.size(); ++i)
        if (GlassUnit* glass = CurrGlassUnitList[i].Get(); glass && !glass->IsBroken() && inRange(*glass))
            glass->BrokeGlass(point);
}

void MapUnit::OnDeathEnemy(EnemyUnit* enemy) {
    if (!enemy) return;
    // With a boss on the floor, clearing the other enemies does not open the finish door here.
    if (!CurrBoss) {
        // The enemy passed in is not left out of the count, so it must already report IsDied()
        // when this is called, or the last death would leave the door shut.
        const bool anyAlive =
            std::any_of(CurrEnemyUnitList.begin(), CurrEnemyUnitList.end(),
                        [](const engine::Handle<EnemyUnit>& h) { return h && !h->IsDied(); });
        if (!anyAlive) {
            if (FinishDoorUnit* door = CurrFinishDoorUnit.Get()) door->OpenDoor(true);
            if (GameSoundManager* sound = Sounds())
                sound->PlaySound(SoundType::SectorClear, 1.5f);
        }
    }
    // The HUD hears of each death, on boss floors too.
    if (IFloorHud* hud = IFloorHud::Current()) hud->OnFloorEnemyDied();
}

// No range is checked here: each unbroken pane is told of the attack and decides for itself.
void MapUnit::OnPlayerAttack() {
    for (size_t i = 0; i < CurrGlassUnitList.size(); ++i)
        if (GlassUnit* glass = CurrGlassUnitList[i].Get(); glass && !glass->IsBroken()) glass->OnPlayerAttack();
}

// Enemies are told whether alive or dead, along with turrets and cameras; the boss handle is not
// used here.
void MapUnit::BlackOutControl(bool on) {
    for (size_t i = 0; i < CurrEnemyUnitList.size(); ++i)
        if (EnemyUnit* enemy = CurrEnemyUnitList[i].Get()) enemy->OnBlackOutControl(on);
    for (size_t i = 0; i < CurrTurretUnitUnitList.size(); ++i)
        if (TurretUnit* turret = CurrTurretUnitUnitList[i].Get()) turret->OnBlackOutControl(on);
    for (size_t i = 0; i < CurrSecureCamUnitList.size(); ++i)
        if (SecureCamUnit* cam = CurrSecureCamUnitList[i].Get()) cam->OnBlackOutControl(on);
}

void MapUnit::OnRevivePlayer() {
    for (size_t i = 0; i < CurrEnemyUnitList.size(); ++i)
        if (EnemyUnit* enemy = CurrEnemyUnitList[i].Get()) enemy->OnRevivePlayer();
    // The boss is reached through its own handle, which is empty on a floor without one.
    if (BossUnit* boss = CurrBoss.Get()) boss->OnRevivePlayer();
}

void MapUnit::OnHitEndAnimEvent() {
    // This and the three methods below pass an animation event on to the player; an event that
    // arrives while there is no player is dropped.
    if (PlayerUnit* player = CurrPlayer.Get()) player->OnHitEndAnimEvent();
}
void MapUnit::OnAttackEndAnimEvent() {
    if (PlayerUnit* player = CurrPlayer.Get()) player->OnAttackEndAnimEvent();
}
void MapUnit::OnDeathEndAnimEvent() {
    if (PlayerUnit* player = CurrPlayer.Get()) player->OnDeathEndAnimEvent();
}
void MapUnit::OnAttackAnimEvent() {
    if (PlayerUnit* player = CurrPlayer.Get()) player->OnAttackAnimEvent();
}
