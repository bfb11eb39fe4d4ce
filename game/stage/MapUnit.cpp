/*
 * Turns a floor layout into a furnished floor in 21 ordered steps. Prepare ends any earlier build,
 * gives the old units back and copies the layout; RunStep then places the listed kinds through
 * Build, and its switch adds the agent, the finish door, the enemies and the boss. The late steps
 * lean on the earlier ones: reserves are counted from the filled lists, and the navigation scan
 * and the sound registration walk them too. CoAsyncInit spreads the steps over frames, SyncInit
 * runs them in one go, and InitSupply takes a shorter way that places only the agent.
 */
#include "game/stage/MapUnit.h"

#include "engine/core/GuardedCall.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/nav/NavGraph.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "game/data/GameDataManager.h"
#include "game/level_objects/FinishDoorUnit.h"
#include "game/player/FloatingJoystick.h"
#include "game/sound/GameSoundManager.h"
#include "game/stage/IFloorHud.h"
#include "game/stage/ResourceManager.h"
#include "game/stage/UnitKinds.h"

#include <algorithm>
#include <utility>

using engine::Vector3;

namespace {

// A supply stop puts the agent left of and behind the room's centre.
constexpr Vector3 SupplyStartPoint{-1.5f, 0.0f, -3.5f};
// How far from a boss position its path may end for the position to count as reached.
constexpr float ReachSlack = 0.5f;

// May be null, so the callers below test it before use.
ResourceManager* Pools() {
    return ResourceManager::Instance();
}

// A unit placed from its record; an enemy also gets the HUD's next free alert icons.
template <class Unit, class Record> void PlaceUnit(Unit& unit, const Record& record) {
    unit.Init(&record);
}
// Overload resolution prefers this plain function to the template above for an enemy and its
// record, so Build needs no special case. Without a HUD the enemy is still placed, with null for
// both icons.
void PlaceUnit(EnemyUnit& enemy, const EnemyData& record) {
    IFloorHud* hud = IFloorHud::Current();
    enemy.Init(&record, hud ? hud->TakeExclamationIcon() : nullptr, hud ? hud->TakeQuestionIcon() : nullptr);
}

} // namespace

void MapUnit::CleanupFields() {
    CleanFields(TransStartPoint, GoSupply, CurrFinishDoorUnit, CurrPlayer, CurrBoss, FoundDiedEnemyList,
                InitDoneCallback);
    // Kinds that are not placed are passed over; asking UnitsOf for one would create an empty list
    // for it.
    ForEachUnitKind([this](const auto& kind) {
        if constexpr (IsPlaced<decltype(kind)>) CleanFields(UnitsOf<UnitOf<decltype(kind)>>());
    });
    MonoSingleton<MapUnit>::CleanupFields();
}

// Building ----------------------------------------------------------------------------------------------

void MapUnit::AsyncInit(const FloorConfigData* layout, const Tarnwick::TableStage* stage,
                        std::function<void()> onDone) {
    // Must come before the callback is stored, because Prepare clears InitDoneCallback through
    // StopBuild.
    Prepare(layout, stage);
    InitDoneCallback = std::move(onDone);
    AsyncInitRoutine = StartRoutine(CoAsyncInit());
}

void MapUnit::SyncInit(const FloorConfigData* layout, const Tarnwick::TableStage* stage) {
    Prepare(layout, stage);
    for (int step = 1; step <= StepCount; ++step)
        RunStep(step);
}

engine::Routine MapUnit::CoAsyncInit() {
    for (int step = 1; step <= StepCount; ++step) {
        RunStep(step);
        co_await engine::WaitFrame{};
    }
    // Handle and callback are both cleared before the call, so a callback that starts another
    // build neither stops this finishing routine nor has its own new callback wiped afterwards.
    AsyncInitRoutine.Reset();
    if (std::function<void()> done = std::exchange(InitDoneCallback, nullptr))
        engine::GuardedCall("the floor's build callback", done);
}

// A build stopped here never reports: its callback is dropped, not called.
void MapUnit::StopBuild() {
    StopRoutine(AsyncInitRoutine);
    InitDoneCallback = nullptr;
}

void MapUnit::Prepare(const FloorConfigData* layout, const Tarnwick::TableStage* stage) {
    // Comes first, or a build still under way would go on placing units into the lists emptied
    // below.
    StopBuild();
    if (ResourceManager* pools = Pools()) pools->DisposeAllPooling();
    ClearUnitLists();
    // Stage and layout are copied, so the steps of later frames do not depend on the caller's
    // pointers staying valid.
    CurrStageData = stage ? std::optional(*stage) : std::nullopt;
    CurrConfig = layout ? std::optional(*layout) : std::nullopt;
    RemainBuzzerAlertTime = 0.0f;
    if (engine::Transform* start = TransStartPoint.Get()) {
        if (layout) {
            start->SetPosition(layout->PlayerGenPoint);
            start->SetEulerAngles(layout->PlayerGenEuler);
        }
        start->GetGameObject().SetActive(ResourceManager::IsMapEditorScene());
    }
    if (engine::GameObject* supply = GoSupply.Get()) supply->SetActive(false);
}

void MapUnit::ClearUnitLists() {
    // The lists are emptied where they stand. The named list members are references to these very
    // objects, so putting new ones into the store would leave those references dangling.
    ForEachUnitKind([this](const auto& kind) {
        if constexpr (IsPlaced<decltype(kind)>) UnitsOf<UnitOf<decltype(kind)>>() = {};
    });
    CurrFinishDoorUnit.Reset();
    CurrBoss.Reset();
    FoundDiedEnemyList = {};
    diedEnemies_.clear();
}

// A step with neither a matching kind nor a case does nothing, yet still takes its frame in the
// asynchronous build.
void MapUnit::RunStep(int step) {
    // First the lists of the kinds whose step it is, then the floor's own part of the step.
    ForEachUnitKind([this, step](const auto& kind) {
        if constexpr (IsPlaced<decltype(kind)>)
            if (kind.Step == step) Build(kind);
    });
    switch (step) {
    case 2:
        return InitPlayer();
    case 7:
        return InitFinishDoor();
    case 18:
        return InitEnemies();
    case 19:
        // The boss must exist before the two counts that follow, since its reward, tweens and
        // routines are part of them; the enemies they walk were placed in step 18.
        InitBoss();
        return ReserveForPlay(WarmGoldDrops());
    case 20:
        return RescanNavGraph();
    case 21:
        return RegisterTrap3DAudio();
    default:
        return;
    }
}

template <class Kind> void MapUnit::Build(const Kind& kind) {
    using Unit = UnitOf<Kind>;
    UnitList<Unit>& list = UnitsOf<Unit>();
    // Emptied before the checks, so a missing layout or pool leaves an empty list rather than the
    // last one. Only handles are dropped here; the units themselves go back through
    // DisposeAllPooling.
    list = {};
    ResourceManager* pools = Pools();
    if (!CurrConfig || !pools) return;
    for (const auto& record : (*CurrConfig).*kind.Records) {
        // A kind without a key function takes key 0. A record that gets no unit is skipped, so the
        // list can be shorter than the records and its indices need not match theirs.
        Unit* unit = pools->Take<Unit>(kind.KeyOfRecord ? kind.KeyOfRecord(record) : 0);
        if (!unit) continue;
        PlaceUnit(*unit, record);
        list.emplace_back(unit);
    }
}

// Finds the table entry by unit type, so one kind can be rebuilt outside the numbered steps.
template <class Unit> void MapUnit::BuildKindOf() {
    WithUnitKind<Unit>([this](const auto& kind) { Build(kind); });
}

void MapUnit::InitSupply(const Tarnwick::TableSupply* /*row*/) {
    StopBuild();
    if (ResourceManager* pools = Pools()) pools->DisposeAllPooling();
    ClearUnitLists();
    // With no layout, a later call to a kind's Init method only empties that kind's list.
    CurrConfig.reset();
    if (engine::Transform* start = TransStartPoint.Get()) {
        start->SetPosition(SupplyStartPoint);
        start->SetEulerAngles(Vector3::Zero());
        start->GetGameObject().SetActive(false);
    }
    if (engine::GameObject* supply = GoSupply.Get()) supply->SetActive(true);
    // Last, because the agent copies its position and rotation from the marker moved above.
    InitPlayer();
}

void MapUnit::InitPlayer() {
    if (ResourceManager::IsMapEditorScene()) return;
    // At once, not at the end of the frame: the old agent's delayed calls, routines and tweens end here,
    // and no reader finds two agents. Nothing calls this from inside the agent itself.
    if (PlayerUnit* old = CurrPlayer.Get()) engine::DestroyImmediate(&old->GetGameObject());
    CurrPlayer.Reset();

    ResourceManager* pools = Pools();
    GameDataManager* data = GameDataManager::Instance();
    // Without a data manager, ally 1 is used.
    const int ally = data ? data->CurrAllyCharacter() : 1;
    const ObjectTemplate* agentTemplate = pools ? pools->ResPrefabBundle.GetPlayerTemplate(ally) : nullptr;
    if (!agentTemplate) {
        engine::Log::Error("No agent template for ally {}; the floor has no agent", ally);
        return;
    }
    engine::GameObject* agent = agentTemplate->Instantiate(&GetTransform());
    PlayerUnit* player = agent ? agent->GetComponent<PlayerUnit>() : nullptr;
    if (!player) {
        engine::Log::Error("The agent template of ally {} makes no agent", ally);
        // An instance without the agent component is removed again, so no stray object stays under
        // the floor.
        if (agent) engine::DestroyImmediate(agent);
        return;
    }
    CurrPlayer = player;
    // Placed before Init, which therefore runs with the agent already at the marker. Without a
    // marker the agent stays where its template puts it.
    if (const engine::Transform* start = TransStartPoint.Get()) {
        agent->GetTransform().SetPosition(start->Position());
        agent->GetTransform().SetRotation(start->Rotation());
    }
    IFloorHud* hud = IFloorHud::Current();
    player->Init(hud ? hud->AgentStick() : nullptr);
}

void MapUnit::InitGround() {
    BuildKindOf<GroundUnit>();
}
void MapUnit::InitWall() {
    BuildKindOf<WallUnit>();
}
void MapUnit::InitGlass() {
    BuildKindOf<GlassUnit>();
}
void MapUnit::InitButtonDoor() {
    BuildKindOf<ButtonDoorUnit>();
}
void MapUnit::InitDoorButton() {
    BuildKindOf<DoorButtonUnit>();
}

// The layout has at most one finish door, so it is kept in a single handle instead of a list.
void MapUnit::InitFinishDoor() {
    CurrFinishDoorUnit.Reset();
    ResourceManager* pools = Pools();
    if (!CurrConfig || !CurrConfig->HasFinishDoor() || !pools) return;
    if (FinishDoorUnit* door = pools->GetPooledFinishDoorUnit()) {
        door->Init(&*CurrConfig->FinishDoorData);
        CurrFinishDoorUnit = door;
    }
}

void MapUnit::InitElecTrap() {
    BuildKindOf<ElecTrapUnit>();
}
void MapUnit::InitLaserTrap() {
    BuildKindOf<LaserTrapUnit>();
}
void MapUnit::InitCrashProp() {
    BuildKindOf<CrashPropUnit>();
}
void MapUnit::InitDropGold() {
    BuildKindOf<DropGoldUnit>();
}
void MapUnit::InitBombBarrel() {
    BuildKindOf<BombBarrelUnit>();
}
void MapUnit::InitBuzzer() {
    BuildKindOf<BuzzerUnit>();
}
void MapUnit::InitSecureCam() {
    BuildKindOf<SecureCamUnit>();
}
void MapUnit::InitTurret() {
    BuildKindOf<TurretUnit>();
}
void MapUnit::InitLight() {
    BuildKindOf<LightUnit>();
}
void MapUnit::InitProp() {
    BuildKindOf<PropUnit>();
}
void MapUnit::InitEnemies() {
    // Both death lists hold handles to enemies of the list about to be rebuilt, so they are
    // emptied with it.
    FoundDiedEnemyList = {};
    diedEnemies_.clear();
    BuildKindOf<EnemyUnit>();
    // Sized for the floor, so that deaths and their reports allocate nothing.
    diedEnemies_.reserve(CurrEnemyUnitList.size());
    FoundDiedEnemyList.reserve(CurrEnemyUnitList.size());
}

void MapUnit::InitBoss() {
    CurrBoss.Reset();
    ResourceManager* pools = Pools();
    if (!CurrConfig || !CurrConfig->HasBoss() || !pools) return;
    const BossData& record = *CurrConfig->BossEnemyData;
    if (ResourceManager::IsMapEditorScene()) {
        // Every stand gets a boss numbered by its place, for the editor to move and read back.
        for (size_t i = 0; i < record.BossPosList.size(); ++i) {
            BossUnit* stand = pools->GetPooledBossUnit(record.BossIndex);
            if (!stand) continue;
            // Three positions give stands numbered 1, 2 and 3. They are not initialised from the
            // record, and CurrBoss stays none in the editor.
            stand->BossOrder = static_cast<int>(i) + 1;
            stand->GetTransform().SetPosition(record.BossPosList[i]);
            // The list of angles may be shorter than that of positions; a stand without an entry
            // keeps the rotation it came with.
            if (i < record.BossEulerList.size())
                stand->GetTransform().SetEulerAngles(record.BossEulerList[i]);
        }
        return;
    }
    if (BossUnit* boss = pools->GetPooledBossUnit(record.BossIndex)) {
        boss->Init(&record);
        CurrBoss = boss;
    }
}

int MapUnit::WarmGoldDrops() {
    ResourceManager* pools = Pools();
    if (!pools) return 0;
    int drops = 0;
    // One drop per two points of reward, rounded down for each enemy: rewards of 25 and 10 give 12
    // + 5 = 17 drops. A negative reward counts as zero, and an enemy without table data adds
    // nothing.
    for (const auto& handle : CurrEnemyUnitList)
        if (const EnemyUnit* enemy = handle.Get(); enemy && enemy->TableData)
            drops += std::max(0, enemy->TableData->KILL_REWARD / 2);
    if (const BossUnit* boss = CurrBoss.Get(); boss && boss->TableData)
        drops += std::max(0, boss->TableData->KILL_REWARD / 2);
    pools->WarmDropGoldUnits(drops);
    return drops;
}

void MapUnit::ReserveForPlay(int goldDrops) {
    ResourceManager* pools = Pools();
    if (!pools || ResourceManager::IsMapEditorScene()) return;
    // Effects: a guard's shot can hit the agent, and each shield breaks once, within one effect's life.
    ResourceManager::EffectNeeds effects;
    for (const auto& handle : CurrEnemyUnitList) {
        const EnemyUnit* enemy = handle.Get();
        if (!enemy) continue;
        ++effects.Hits;
        // Each comparison adds 0 or 1. A shield of level two counts in both lines, as it can break
        // once at each level.
        effects.ShieldLv1 += enemy->ShieldLevel >= ShieldLevelType::LevelOne;
        effects.ShieldLv2 += enemy->ShieldLevel >= ShieldLevelType::LevelTwo;
    }
    // Also the agent's own shield, and a missile's blast.
    ++effects.ShieldLv1;
    effects.Explosions = CurrBombBarrelUnitList.size() + 1;
    effects.TurretShots = CurrTurretUnitUnitList.size() * 2;
    pools->WarmEffects(effects);

    // The busiest moment: every guard between two patrol rounds (the old sequence and the new one alive
    // at once), its alerts and its death, while every coin of the floor flies out.
    constexpr size_t BaseTweens = 128, TweensPerEnemy = 24, BaseRoutines = 64, RoutinesPerEnemy = 4;
    // Ten enemies and a boss count as 11: with 30 gold drops that reserves 128 + 24 * 11 + 30 =
    // 422 tweens, and 64 + 4 * 11 = 108 routines plus one for each effect counted above. Gold is
    // clamped at zero before the cast, since a negative number would turn into a huge size.
    const size_t enemies = CurrEnemyUnitList.size() + (CurrBoss ? 1 : 0);
    engine::TweenManager::Instance().Reserve(BaseTweens + TweensPerEnemy * enemies +
                                             static_cast<size_t>(std::max(0, goldDrops)));
    engine::Engine::Instance().ReserveRoutines(BaseRoutines + RoutinesPerEnemy * enemies + effects.Total());
    // Every collider of the floor, each coin shown, in about two overlaps each.
    engine::PhysicsWorld& physics = engine::PhysicsWorld::Instance();
    physics.ReservePairs(2 * (physics.ColliderCount() + static_cast<size_t>(std::max(0, goldDrops))));
}

void MapUnit::RescanNavGraph() {
    if (ResourceManager::IsMapEditorScene()) return;
    std::vector<BaseDoorUnit*> doors;
    for (const auto& door : CurrButtonDoorUnitList)
        if (ButtonDoorUnit* d = door.Get()) doors.push_back(d);
    if (FinishDoorUnit* finish = CurrFinishDoorUnit.Get()) doors.push_back(finish);
    std::vector<engine::GameObject*> panes;
    // Only panes showing now are collected, so the restoring loop does not bring back one that was
    // already hidden.
    for (const auto& glass : CurrGlassUnitList)
        if (GlassUnit* g = glass.Get())
            if (engine::GameObject* pane = g->GoGlass.Get(); pane && pane->ActiveSelf())
                panes.push_back(pane);

    // Doorways count as passable and glass as open floor.
    for (BaseDoorUnit* door : doors)
        door->OpenDoor(false);
    for (engine::GameObject* pane : panes)
        pane->SetActive(false);
    // Must stand between the two pairs of loops, while the doors are open and the panes hidden.
    engine::NavGraph::Instance().Scan();
    // Closes every collected door whatever its state was before, so the scan belongs to the build,
    // before play opens any.
    for (BaseDoorUnit* door : doors)
        door->CloseDoor(false);
    for (engine::GameObject* pane : panes)
        pane->SetActive(true);
    LogUnreachableBossPositions();
}

void MapUnit::LogUnreachableBossPositions() const {
    if (!CurrBoss || !CurrConfig || !CurrConfig->HasBoss()) return;
    const std::vector<Vector3>& positions = CurrConfig->BossEnemyData->BossPosList;
    const engine::NavGraph& graph = engine::NavGraph::Instance();
    // Starts at the second position, as each is checked from the one before; a single position
    // needs no check.
    for (size_t i = 1; i < positions.size(); ++i) {
        const engine::NavPath path = graph.FindPath(positions[i - 1], positions[i]);
        // Height is left out of the distance. A path ending 0.3 off in both x and z gives 0.18,
        // within the squared slack of 0.25; 0.4 in both gives 0.32 and is logged.
        const Vector3 miss = path.End - positions[i];
        if (path.Status == engine::NavPathStatus::Complete &&
            Vector3(miss.x, 0.0f, miss.z).SqrMagnitude() <= ReachSlack * ReachSlack)
            continue;
        // The message counts positions from 1, so i names the starting position at index i - 1,
        // and i + 1 the target at index i.
        engine::Log::Warning("The boss cannot run from its position {} to position {} ({}, {}, {}); it will "
                             "stop where its path ends",
                             i, i + 1, positions[i].x, positions[i].y, positions[i].z);
    }
}

void MapUnit::RegisterTrap3DAudio() {
    GameSoundManager::SourceList sources;
    for (const auto& laser : CurrLaserTrapUnitList)
        if (LaserTrapUnit* trap = laser.Get()) {
            // A laser adds up to two sources, one for each end, and a source that is not set is
            // left out.
            if (trap->SrcLaserFrom) sources.push_back(trap->SrcLaserFrom);
            if (trap->SrcLaserTo) sources.push_back(trap->SrcLaserTo);
        }
    for (const auto& elec : CurrElecTrapUnitList)
        if (ElecTrapUnit* trap = elec.Get())
            if (trap->SrcElecSpark) sources.push_back(trap->SrcElecSpark);
    // Handed over even when empty, so a floor without such traps also reports its list.
    if (GameSoundManager* sound = GameSoundManager::Instance()) sound->Init3DAudioList(std::move(sources));
}
