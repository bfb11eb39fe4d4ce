#include "game/stage/MapUnit.h"

#include "engine/core/GuardedCall.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/nav/NavGraph.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/CommonUtil.h"
#include "game/core/GameConst.h"
#include "game/data/GameDataManager.h"
#include "game/level_objects/FinishDoorUnit.h"
#include "game/player/FloatingJoystick.h"
#include "game/sound/GameSoundManager.h"
#include "game/stage/GameMainManager.h"
#include "game/stage/ResourceManager.h"
#include "game/stage/UnitKinds.h"
#include "game/ui/hud/EnemyCountFrame.h"
#include "game/ui/hud/GameUIManager.h"

#include <algorithm>
#include <utility>

using engine::Vector3;

namespace {

// A supply stop puts the agent left of and behind the room's centre.
constexpr Vector3 SupplyStartPoint{-1.5f, 0.0f, -3.5f};
// How far from a boss position its path may end for the position to count as reached.
constexpr float ReachSlack = 0.5f;

ResourceManager* Pools() {
    return ResourceManager::Instance();
}

// A unit placed from its record; an enemy also gets the HUD's next free alert icons.
template <class Unit, class Record> void PlaceUnit(Unit& unit, const Record& record) {
    unit.Init(&record);
}
void PlaceUnit(EnemyUnit& enemy, const EnemyData& record) {
    GameUIManager* hud = GameUIManager::IsValid() ? GameUIManager::Instance() : nullptr;
    enemy.Init(&record, hud ? hud->GetPooledExclamationImg() : nullptr,
               hud ? hud->GetPooledQuestionImg() : nullptr);
}

// The sound manager when the scene has one; none is made for a floor event.
GameSoundManager* Sounds() {
    return GameSoundManager::IsValid() ? GameSoundManager::Instance() : nullptr;
}

} // namespace

void MapUnit::CleanupFields() {
    CleanFields(TransStartPoint, GoSupply, CurrFinishDoorUnit, CurrPlayer, CurrBoss, FoundDiedEnemyList,
                InitDoneCallback);
    ForEachUnitKind([this](const auto& kind) {
        if constexpr (IsPlaced<decltype(kind)>) CleanFields(UnitsOf<UnitOf<decltype(kind)>>());
    });
    MonoSingleton<MapUnit>::CleanupFields();
}

// Building ----------------------------------------------------------------------------------------------

void MapUnit::AsyncInit(const FloorConfigData* layout, const Tarnwick::TableStage* stage,
                        std::function<void()> onDone) {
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
    AsyncInitRoutine.Reset();
    if (std::function<void()> done = std::exchange(InitDoneCallback, nullptr))
        engine::GuardedCall("the floor's build callback", done);
}

void MapUnit::StopBuild() {
    StopRoutine(AsyncInitRoutine);
    InitDoneCallback = nullptr;
}

void MapUnit::Prepare(const FloorConfigData* layout, const Tarnwick::TableStage* stage) {
    StopBuild();
    if (ResourceManager* pools = Pools()) pools->DisposeAllPooling();
    ClearUnitLists();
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
    ForEachUnitKind([this](const auto& kind) {
        if constexpr (IsPlaced<decltype(kind)>) UnitsOf<UnitOf<decltype(kind)>>() = {};
    });
    CurrFinishDoorUnit.Reset();
    CurrBoss.Reset();
    FoundDiedEnemyList = {};
    diedEnemies_.clear();
}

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
        InitBoss();
        return WarmGoldDrops();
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
    list = {};
    ResourceManager* pools = Pools();
    if (!CurrConfig || !pools) return;
    for (const auto& record : (*CurrConfig).*kind.Records) {
        Unit* unit = pools->Take<Unit>(kind.KeyOfRecord ? kind.KeyOfRecord(record) : 0);
        if (!unit) continue;
        PlaceUnit(*unit, record);
        list.emplace_back(unit);
    }
}

template <class Unit> void MapUnit::BuildKindOf() {
    WithUnitKind<Unit>([this](const auto& kind) { Build(kind); });
}

void MapUnit::InitSupply(const Tarnwick::TableSupply* /*row*/) {
    StopBuild();
    if (ResourceManager* pools = Pools()) pools->DisposeAllPooling();
    ClearUnitLists();
    CurrConfig.reset();
    if (engine::Transform* start = TransStartPoint.Get()) {
        start->SetPosition(SupplyStartPoint);
        start->SetEulerAngles(Vector3::Zero());
        start->GetGameObject().SetActive(false);
    }
    if (engine::GameObject* supply = GoSupply.Get()) supply->SetActive(true);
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
        if (agent) engine::DestroyImmediate(agent);
        return;
    }
    CurrPlayer = player;
    if (const engine::Transform* start = TransStartPoint.Get()) {
        agent->GetTransform().SetPosition(start->Position());
        agent->GetTransform().SetRotation(start->Rotation());
    }
    GameUIManager* hud = GameUIManager::IsValid() ? GameUIManager::Instance() : nullptr;
    player->Init(hud ? hud->JoyStick.Get() : nullptr);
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
            stand->BossOrder = static_cast<int>(i) + 1;
            stand->GetTransform().SetPosition(record.BossPosList[i]);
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

void MapUnit::WarmGoldDrops() {
    ResourceManager* pools = Pools();
    if (!pools) return;
    int drops = 0;
    for (const auto& handle : CurrEnemyUnitList)
        if (const EnemyUnit* enemy = handle.Get(); enemy && enemy->TableData)
            drops += std::max(0, enemy->TableData->KILL_REWARD / 2);
    if (const BossUnit* boss = CurrBoss.Get(); boss && boss->TableData)
        drops += std::max(0, boss->TableData->KILL_REWARD / 2);
    pools->WarmDropGoldUnits(drops);
}

void MapUnit::RescanNavGraph() {
    if (ResourceManager::IsMapEditorScene()) return;
    std::vector<BaseDoorUnit*> doors;
    for (const auto& door : CurrButtonDoorUnitList)
        if (ButtonDoorUnit* d = door.Get()) doors.push_back(d);
    if (FinishDoorUnit* finish = CurrFinishDoorUnit.Get()) doors.push_back(finish);
    std::vector<engine::GameObject*> panes;
    for (const auto& glass : CurrGlassUnitList)
        if (GlassUnit* g = glass.Get())
            if (engine::GameObject* pane = g->GoGlass.Get(); pane && pane->ActiveSelf())
                panes.push_back(pane);

    // Doorways count as passable and glass as open floor.
    for (BaseDoorUnit* door : doors)
        door->OpenDoor(false);
    for (engine::GameObject* pane : panes)
        pane->SetActive(false);
    engine::NavGraph::Instance().Scan();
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
    for (size_t i = 1; i < positions.size(); ++i) {
        const engine::NavPath path = graph.FindPath(positions[i - 1], positions[i]);
        const Vector3 miss = path.End - positions[i];
        if (path.Status == engine::NavPathStatus::Complete &&
            Vector3(miss.x, 0.0f, miss.z).SqrMagnitude() <= ReachSlack * ReachSlack)
            continue;
        engine::Log::Warning("The boss cannot run from its position {} to position {} ({}, {}, {}); it will "
                             "stop where its path ends",
                             i, i + 1, positions[i].x, positions[i].y, positions[i].z);
    }
}

void MapUnit::RegisterTrap3DAudio() {
    GameSoundManager::SourceList sources;
    for (const auto& laser : CurrLaserTrapUnitList)
        if (LaserTrapUnit* trap = laser.Get()) {
            if (trap->SrcLaserFrom) sources.push_back(trap->SrcLaserFrom);
            if (trap->SrcLaserTo) sources.push_back(trap->SrcLaserTo);
        }
    for (const auto& elec : CurrElecTrapUnitList)
        if (ElecTrapUnit* trap = elec.Get())
            if (trap->SrcElecSpark) sources.push_back(trap->SrcElecSpark);
    if (GameSoundManager* sound = GameSoundManager::Instance()) sound->Init3DAudioList(std::move(sources));
}

// Floor events ------------------------------------------------------------------------------------------

void MapUnit::OnPushDoorButton(DoorType type) {
    if (type == DoorType::None) return;
    if (type == DoorType::Green)
        if (GameMainManager* main = GameMainManager::Instance()) main->OnOpenStartDoor();
    for (const auto& handle : CurrDoorButtonUnitList)
        if (DoorButtonUnit* button = handle.Get(); button && button->DoorType == type) button->OnPushButton();
    for (const auto& handle : CurrButtonDoorUnitList)
        if (ButtonDoorUnit* door = handle.Get(); door && door->DoorType == type) door->OpenDoor(true);
}

void MapUnit::OnBuzzerAlert(bool on, EnemyUnit* corpse) {
    GameSoundManager* sound = Sounds();
    if (on) {
        if (!IsBuzzerAlert())
            for (size_t i = 0; i < CurrEnemyUnitList.size(); ++i) {
                EnemyUnit* enemy = CurrEnemyUnitList[i].Get();
                if (!enemy || enemy->IsDied()) continue;
                const EnemyState state = enemy->GetCurrState();
                if (state == EnemyState::Patrol || state == EnemyState::LookAround ||
                    state == EnemyState::GoBack)
                    enemy->HangAround(0);
            }
        if (sound && !sound->IsPlaying(SoundType::BuzzerLoop)) sound->PlaySound(SoundType::BuzzerLoop, 0.0f);
        GameDataManager* data = GameDataManager::Instance();
        RemainBuzzerAlertTime = data ? data->BuzzerAlertDuration() : 0.0f;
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
    if (RemainBuzzerAlertTime < 0.0f) return;
    RemainBuzzerAlertTime -= engine::Time::DeltaTime();
    if (RemainBuzzerAlertTime < 0.0f) OnBuzzerAlert(false, nullptr);
}

void MapUnit::GetDiedEnemyList(const EnemyUnit* asker, UnitList<EnemyUnit>& found) const {
    found.clear();
    for (const auto& handle : diedEnemies_) {
        EnemyUnit* enemy = handle.Get();
        if (!enemy || !enemy->IsDied() || enemy == asker) continue;
        if (std::any_of(FoundDiedEnemyList.begin(), FoundDiedEnemyList.end(),
                        [enemy](const engine::Handle<EnemyUnit>& h) { return h.Is(enemy); }))
            continue;
        found.emplace_back(enemy);
    }
}

void MapUnit::AddDiedEnemy(EnemyUnit& enemy) {
    if (std::none_of(diedEnemies_.begin(), diedEnemies_.end(),
                     [&enemy](const engine::Handle<EnemyUnit>& h) { return h.Is(&enemy); }))
        diedEnemies_.emplace_back(&enemy);
}

void MapUnit::OnExplosion(Vector3 point) {
    if (ResourceManager* pools = Pools())
        if (engine::ParticleSystem* fx = pools->GetPooledExplosionFx()) {
            if (GameSoundManager* sound = Sounds())
                sound->PlaySound(SoundType::ExplosionRpg, 0.0f);
            fx->Stop();
            fx->GetTransform().SetPosition(point);
            fx->GetTransform().SetEulerAngles(Vector3::Zero());
            fx->Play();
        }
    const Vector3 ground{point.x, 0.0f, point.z};
    auto inRange = [ground](const engine::Component& unit) {
        return (CommonUtil::ToGroundPlane(unit.GetTransform().Position()) - ground).SqrMagnitude() <=
               GameConst::ExplosionRadiusSqr;
    };
    // By index, re-reading the size: a barrel's own blast runs inside this walk.
    for (size_t i = 0; i < CurrEnemyUnitList.size(); ++i)
        if (EnemyUnit* enemy = CurrEnemyUnitList[i].Get(); enemy && !enemy->IsDied() && inRange(*enemy))
            enemy->OnDamage(point);
    for (size_t i = 0; i < CurrBombBarrelUnitList.size(); ++i)
        if (BombBarrelUnit* barrel = CurrBombBarrelUnitList[i].Get(); barrel && inRange(*barrel))
            barrel->RunExplosion();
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
    if (!CurrBoss) {
        const bool anyAlive =
            std::any_of(CurrEnemyUnitList.begin(), CurrEnemyUnitList.end(),
                        [](const engine::Handle<EnemyUnit>& h) { return h && !h->IsDied(); });
        if (!anyAlive) {
            if (FinishDoorUnit* door = CurrFinishDoorUnit.Get()) door->OpenDoor(true);
            if (GameSoundManager* sound = Sounds())
                sound->PlaySound(SoundType::SectorClear, 1.5f);
        }
    }
    if (GameUIManager* hud = GameUIManager::IsValid() ? GameUIManager::Instance() : nullptr) {
        if (EnemyCountFrame* counter = hud->EnemyCntInfo.Get()) counter->OnDieEnemy();
        hud->RunKillAlert();
    }
}

void MapUnit::OnPlayerAttack() {
    for (size_t i = 0; i < CurrGlassUnitList.size(); ++i)
        if (GlassUnit* glass = CurrGlassUnitList[i].Get(); glass && !glass->IsBroken()) glass->OnPlayerAttack();
}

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
    if (BossUnit* boss = CurrBoss.Get()) boss->OnRevivePlayer();
}

void MapUnit::OnHitEndAnimEvent() {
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
