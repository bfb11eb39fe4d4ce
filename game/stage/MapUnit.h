// The floor: builds a layout into pooled units one kind per frame, keeps them in one list per kind,
// holds the agent and the boss, and sets up supply stops.
#pragma once

#include "engine/core/Vector3.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "game/core/MonoSingleton.h"
#include "game/data/TableStage.h"
#include "game/player/PlayerUnit.h"
#include "game/stage/DoorType.h"
#include "game/stage/FloorConfigData.h"
#include "game/stage/KindStore.h"

#include <functional>
#include <optional>
#include <vector>

class BossUnit;
class ButtonDoorUnit;
class BombBarrelUnit;
class BuzzerUnit;
class CrashPropUnit;
class DoorButtonUnit;
class DropGoldUnit;
class ElecTrapUnit;
class EnemyUnit;
class FinishDoorUnit;
class GlassUnit;
class GroundUnit;
class LaserTrapUnit;
class LightUnit;
class PropUnit;
class SecureCamUnit;
class TurretUnit;
class WallUnit;

namespace engine {
class Transform;
}
namespace Tarnwick {
class TableSupply;
}

class MapUnit : public MonoSingleton<MapUnit> {
    // One list per kind of the table of unit kinds; declared first, as the named lists below refer to it.
    mutable KindStore lists_;

public:
    template <class T> using UnitList = std::vector<engine::Handle<T>>;

    // The floor's list of a kind of the table of unit kinds.
    template <class Unit> UnitList<Unit>& UnitsOf() { return lists_.Get<UnitList<Unit>>(); }
    template <class Unit> const UnitList<Unit>& UnitsOf() const { return lists_.Get<UnitList<Unit>>(); }

    // The agent's start marker; may be unset.
    engine::Handle<engine::Transform> TransStartPoint;
    // The supply room, shown only during a supply stop; may be unset.
    engine::Handle<engine::GameObject> GoSupply;
    std::optional<Tarnwick::TableStage> CurrStageData;
    // None during a supply stop.
    std::optional<FloorConfigData> CurrConfig;

    // The kinds' lists by their own names.
    UnitList<GroundUnit>& CurrGroundUnitList = UnitsOf<GroundUnit>();
    UnitList<WallUnit>& CurrWallUnitList = UnitsOf<WallUnit>();
    UnitList<GlassUnit>& CurrGlassUnitList = UnitsOf<GlassUnit>();
    UnitList<ElecTrapUnit>& CurrElecTrapUnitList = UnitsOf<ElecTrapUnit>();
    UnitList<LaserTrapUnit>& CurrLaserTrapUnitList = UnitsOf<LaserTrapUnit>();
    UnitList<CrashPropUnit>& CurrCrashPropUnitList = UnitsOf<CrashPropUnit>();
    UnitList<DropGoldUnit>& CurrDropGoldUnitList = UnitsOf<DropGoldUnit>();
    UnitList<BombBarrelUnit>& CurrBombBarrelUnitList = UnitsOf<BombBarrelUnit>();
    UnitList<BuzzerUnit>& CurrBuzzerUnitList = UnitsOf<BuzzerUnit>();
    UnitList<SecureCamUnit>& CurrSecureCamUnitList = UnitsOf<SecureCamUnit>();
    UnitList<TurretUnit>& CurrTurretUnitUnitList = UnitsOf<TurretUnit>();
    UnitList<LightUnit>& CurrLightUnitList = UnitsOf<LightUnit>();
    UnitList<PropUnit>& CurrPropUnitList = UnitsOf<PropUnit>();
    UnitList<DoorButtonUnit>& CurrDoorButtonUnitList = UnitsOf<DoorButtonUnit>();
    UnitList<ButtonDoorUnit>& CurrButtonDoorUnitList = UnitsOf<ButtonDoorUnit>();
    engine::Handle<FinishDoorUnit> CurrFinishDoorUnit;
    // The agent of the current floor or supply room, or none.
    engine::Handle<PlayerUnit> CurrPlayer;
    // The boss of a boss floor, or none.
    engine::Handle<BossUnit> CurrBoss;
    UnitList<EnemyUnit>& CurrEnemyUnitList = UnitsOf<EnemyUnit>();
    UnitList<EnemyUnit> FoundDiedEnemyList;
    float RemainBuzzerAlertTime = 0.0f;

    // Prepares the floor and starts the step-wise build: one step a frame from this one on, then
    // `onDone` in the frame after the last. A build still running is stopped first. No layout: an
    // empty floor.
    void AsyncInit(const FloorConfigData* layout, const Tarnwick::TableStage* stage,
                   std::function<void()> onDone);
    // The same preparation and every step at once.
    void SyncInit(const FloorConfigData* layout, const Tarnwick::TableStage* stage);
    engine::Routine CoAsyncInit();
    // A supply stop: the floor given back, the agent in the supply room. The row is not used here.
    void InitSupply(const Tarnwick::TableSupply* row);
    // (Re)creates the agent at the start marker.
    void InitPlayer();

    void InitGround();
    void InitWall();
    void InitGlass();
    void InitButtonDoor();
    void InitDoorButton();
    void InitFinishDoor();
    void InitElecTrap();
    void InitLaserTrap();
    void InitCrashProp();
    void InitDropGold();
    void InitBombBarrel();
    void InitBuzzer();
    void InitSecureCam();
    void InitTurret();
    void InitLight();
    void InitProp();
    void InitEnemies();
    void InitBoss();
    // Enough free gold drops for every kill of the floor; returns how many.
    int WarmGoldDrops();
    // Room made before play for what the floor's events can need at once (tweens, routines, effects),
    // so that play itself allocates nothing.
    void ReserveForPlay(int goldDrops);
    // Scans the navigation graph with every door open and the glass hidden, then restores both. A boss
    // position the boss cannot run to from the one before is logged.
    void RescanNavGraph();
    // Hands the traps' positional sounds to the sound manager.
    void RegisterTrap3DAudio();

    // The agent stepped on a button of this colour: Green first opens play, then every button of the
    // colour is marked pushed and every door of the colour opens with its animation. None does nothing.
    void OnPushDoorButton(DoorType type);
    // A blast at a point: every live enemy, barrel (in a chain), unbroken prop and unbroken pane whose
    // position lies within the blast radius of the point on the ground plane is hit; the boss is not.
    void OnExplosion(engine::Vector3 point);
    // The agent attacked: every whole pane it stands at breaks.
    void OnPlayerAttack();
    // Every enemy, turret and security camera switches its sight off (true) or on again.
    void BlackOutControl(bool on);
    // The agent is back: every enemy, then the boss, drops its attack on it.
    void OnRevivePlayer();

    // The floor's alarm. On: a new alarm (none running) sends the watching enemies searching; every one
    // restarts the timer, the loop sound and the buzzers and records the corpse once. Off: all stop.
    void OnBuzzerAlert(bool on, EnemyUnit* corpse);
    bool IsBuzzerAlert() const { return RemainBuzzerAlertTime > 0.0f; }
    // Fills `found` with the dead enemies of the floor that no one has reported yet, never the asker, in
    // the order they died; empty when none.
    void GetDiedEnemyList(const EnemyUnit* asker, UnitList<EnemyUnit>& found) const;
    // An enemy of the floor has just died: one of the corpses enemies look for.
    void AddDiedEnemy(EnemyUnit& enemy);
    // An enemy died: the counter and the kill alert; on a floor without boss the last death also opens
    // the finish door and plays the sector clear.
    void OnDeathEnemy(EnemyUnit* enemy);
    // Animation events, handed on to the agent when there is one.
    void OnHitEndAnimEvent();
    void OnAttackEndAnimEvent();
    void OnDeathEndAnimEvent();
    void OnAttackAnimEvent();

    // The alarm countdown.
    void Update() override;

protected:
    void CleanupFields() override;

private:
    // Every enemy that died on this floor, so that a search for corpses walks only them.
    UnitList<EnemyUnit> diedEnemies_;
    static constexpr int StepCount = 21;
    // Build step 1 to 21.
    void RunStep(int step);
    void Prepare(const FloorConfigData* layout, const Tarnwick::TableStage* stage);
    // Every per-kind list, the finish door and the boss emptied, so nothing reads the last floor's units.
    void ClearUnitLists();
    // Places a kind's list of the layout (a build step of the table of unit kinds).
    template <class Kind> void Build(const Kind& kind);
    template <class Unit> void BuildKindOf();
    void LogUnreachableBossPositions() const;
    void StopBuild();

    engine::RoutineHandle AsyncInitRoutine;
    std::function<void()> InitDoneCallback;
};
