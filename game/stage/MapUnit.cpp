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
#include "game/enemies/BossUnit.h"
#include "game/enemies/EnemyUnit.h"
#include "game/level_objects/BombBarrelUnit.h"
#include "game/level_objects/ButtonDoorUnit.h"
#include "game/level_objects/BuzzerUnit.h"
#include "game/level_objects/CrashPropUnit.h"
#include "game/level_objects/DoorButtonUnit.h"
#include "game/level_objects/DropGoldUnit.h"
#include "game/level_objects/ElecTrapUnit.h"
#include "game/level_objects/FinishDoorUnit.h"
#include "game/level_objects/GlassUnit.h"
#include "game/level_objects/LaserTrapUnit.h"
#include "game/level_objects/LightUnit.h"
#include "game/level_objects/PropUnit.h"
#include "game/level_objects/SecureCamUnit.h"
#include "game/level_objects/TurretUnit.h"
#include "game/player/FloatingJoystick.h"
#include "game/sound/GameSoundManager.h"
#include "game/stage/GameMainManager.h"
#include "game/stage/GroundUnit.h"
#include "game/stage/ResourceManager.h"
#include "game/stage/WallUnit.h"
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

// Replaces the list with a unit per record that the pool gives; a record the pool gives nothing for is
// skipped.
template <class Unit, class Record, class Take>
void FillList(MapUnit::UnitList<Unit>& list, const std::vector<Record>* records, Take take) {
    list = {};
    if (!records) return;
    for (const Record& record : *records) {
        Unit* unit = take(record);
        if (!unit) continue;
        unit->Init(&record);
        list.emplace_back(unit);
    }
}

template <class Record>
const std::vector<Record>* ListOf(const std::optional<FloorConfigData>& layout,
                                  std::vector<Record> FloorConfigData::*field) {
    return layout ? &((*layout).*field) : nullptr;
}

ResourceManager* Pools() {
    return ResourceManager::Instance();
}

// The sound manager when the scene has one; none is made for a floor event.
GameSoundManager* Sounds() {
    return GameSoundManager::IsValid() ? GameSoundManager::Instance() : nullptr;
}

} // namespace

void MapUnit::CleanupFields() {
    CleanFields(TransStartPoint, GoSupply, CurrGroundUnitList, CurrWallUnitList, CurrGlassUnitList,
                CurrElecTrapUnitList, CurrLaserTrapUnitList, CurrCrashPropUnitList, CurrDropGoldUnitList,
                CurrBombBarrelUnitList, CurrBuzzerUnitList, CurrSecureCamUnitList, CurrTurretUnitUnitList,
                CurrLightUnitList, CurrPropUnitList, CurrDoorButtonUnitList, CurrButtonDoorUnitList,
                CurrFinishDoorUnit, CurrPlayer, CurrBoss, CurrEnemyUnitList, FoundDiedEnemyList,
                InitDoneCallback);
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
    CurrGroundUnitList = {};
    CurrWallUnitList = {};
    CurrGlassUnitList = {};
    CurrElecTrapUnitList = {};
    CurrLaserTrapUnitList = {};
    CurrCrashPropUnitList = {};
    CurrDropGoldUnitList = {};
    CurrBombBarrelUnitList = {};
    CurrBuzzerUnitList = {};
    CurrSecureCamUnitList = {};
    CurrTurretUnitUnitList = {};
    CurrLightUnitList = {};
    CurrPropUnitList = {};
    CurrDoorButtonUnitList = {};
    CurrButtonDoorUnitList = {};
    CurrFinishDoorUnit.Reset();
    CurrBoss.Reset();
    CurrEnemyUnitList = {};
    FoundDiedEnemyList = {};
    diedEnemies_.clear();
}

void MapUnit::RunStep(int step) {
    switch (step) {
    case 1:
        return InitGround();
    case 2:
        return InitPlayer();
    case 3:
        return InitWall();
    case 4:
        return InitGlass();
    case 5:
        return InitButtonDoor();
    case 6:
        return InitDoorButton();
    case 7:
        return InitFinishDoor();
    case 8:
        return InitElecTrap();
    case 9:
        return InitLaserTrap();
    case 10:
        return InitCrashProp();
    case 11:
        return InitDropGold();
    case 12:
        return InitBombBarrel();
    case 13:
        return InitBuzzer();
    case 14:
        return InitSecureCam();
    case 15:
        return InitTurret();
    case 16:
        return InitLight();
    case 17:
        return InitProp();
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
    ResourceManager* pools = Pools();
    FillList(
        CurrGroundUnitList, ListOf(CurrConfig, &FloorConfigData::GroundDataList),
        [pools](const GroundData& r) { return pools ? pools->GetPooledGroundUnit(r.GroundIndex) : nullptr; });
}

void MapUnit::InitWall() {
    ResourceManager* pools = Pools();
    FillList(CurrWallUnitList, ListOf(CurrConfig, &FloorConfigData::WallDataList),
             [pools](const WallData& r) { return pools ? pools->GetPooledWallUnit(r.WallIndex) : nullptr; });
}

void MapUnit::InitGlass() {
    ResourceManager* pools = Pools();
    FillList(CurrGlassUnitList, ListOf(CurrConfig, &FloorConfigData::GlassDataList),
             [pools](const GlassData&) { return pools ? pools->GetPooledGlassUnit() : nullptr; });
}

void MapUnit::InitButtonDoor() {
    ResourceManager* pools = Pools();
    FillList(
        CurrButtonDoorUnitList, ListOf(CurrConfig, &FloorConfigData::ButtonDoorDataList),
        [pools](const DoorData& r) { return pools ? pools->GetPooledButtonDoorUnit(r.DoorType) : nullptr; });
}

void MapUnit::InitDoorButton() {
    ResourceManager* pools = Pools();
    FillList(CurrDoorButtonUnitList, ListOf(CurrConfig, &FloorConfigData::DoorButtonDataList),
             [pools](const DoorButtonData& r) {
                 return pools ? pools->GetPooledDoorButtonUnit(r.DoorType) : nullptr;
             });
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
    ResourceManager* pools = Pools();
    FillList(CurrElecTrapUnitList, ListOf(CurrConfig, &FloorConfigData::ElecTrapDataList),
             [pools](const ElecTrapData&) { return pools ? pools->GetPooledElecTrapUnit() : nullptr; });
}

void MapUnit::InitLaserTrap() {
    ResourceManager* pools = Pools();
    FillList(CurrLaserTrapUnitList, ListOf(CurrConfig, &FloorConfigData::LaserTrapDataList),
             [pools](const LaserTrapData&) { return pools ? pools->GetPooledLaserTrapUnit() : nullptr; });
}

void MapUnit::InitCrashProp() {
    ResourceManager* pools = Pools();
    FillList(CurrCrashPropUnitList, ListOf(CurrConfig, &FloorConfigData::CrashPropDataList),
             [pools](const CrashPropData& r) {
                 return pools ? pools->GetPooledCrashPropUnit(r.CrashPropIndex) : nullptr;
             });
}

void MapUnit::InitDropGold() {
    ResourceManager* pools = Pools();
    FillList(CurrDropGoldUnitList, ListOf(CurrConfig, &FloorConfigData::DropGoldDataList),
             [pools](const DropGoldData&) { return pools ? pools->GetPooledDropGoldUnit() : nullptr; });
}

void MapUnit::InitBombBarrel() {
    ResourceManager* pools = Pools();
    FillList(CurrBombBarrelUnitList, ListOf(CurrConfig, &FloorConfigData::BombBarrelDataList),
             [pools](const BombBarrelData& r) {
                 return pools ? pools->GetPooledBombBarrelUnit(r.BombBarrelIndex) : nullptr;
             });
}

void MapUnit::InitBuzzer() {
    ResourceManager* pools = Pools();
    FillList(CurrBuzzerUnitList, ListOf(CurrConfig, &FloorConfigData::BuzzerDataList),
             [pools](const BuzzerData&) { return pools ? pools->GetPooledBuzzerUnit() : nullptr; });
}

void MapUnit::InitSecureCam() {
    ResourceManager* pools = Pools();
    FillList(CurrSecureCamUnitList, ListOf(CurrConfig, &FloorConfigData::SecureCamDataList),
             [pools](const BaseCamData&) { return pools ? pools->GetPooledSecureCamUnit() : nullptr; });
}

void MapUnit::InitTurret() {
    ResourceManager* pools = Pools();
    FillList(CurrTurretUnitUnitList, ListOf(CurrConfig, &FloorConfigData::TurretDataList),
             [pools](const BaseCamData&) { return pools ? pools->GetPooledTurretUnit() : nullptr; });
}

void MapUnit::InitLight() {
    ResourceManager* pools = Pools();
    FillList(
        CurrLightUnitList, ListOf(CurrConfig, &FloorConfigData::LightDataList),
        [pools](const LightData& r) { return pools ? pools->GetPooledLightUnit(r.LightIndex) : nullptr; });
}

void MapUnit::InitProp() {
    ResourceManager* pools = Pools();
    FillList(CurrPropUnitList, ListOf(CurrConfig, &FloorConfigData::PropDataList),
             [pools](const PropData& r) { return pools ? pools->GetPooledPropUnit(r.PropIndex) : nullptr; });
}

void MapUnit::InitEnemies() {
    FoundDiedEnemyList = {};
    CurrEnemyUnitList = {};
    diedEnemies_.clear();
    ResourceManager* pools = Pools();
    if (!CurrConfig || !pools) return;
    // Each enemy gets the HUD's next free alert icons with its record.
    GameUIManager* hud = GameUIManager::IsValid() ? GameUIManager::Instance() : nullptr;
    for (const EnemyData& record : CurrConfig->EnemyDataList) {
        EnemyUnit* unit = pools->GetPooledEnemyUnit(record.EnemyIdx);
        if (!unit) continue;
        unit->Init(&record, hud ? hud->GetPooledExclamationImg() : nullptr,
                   hud ? hud->GetPooledQuestionImg() : nullptr);
        CurrEnemyUnitList.emplace_back(unit);
    }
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
