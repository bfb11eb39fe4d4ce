#include "game/stage/ResourceManager.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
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
#include "game/player/BulletUnit.h"
#include "game/stage/GroundUnit.h"
#include "game/stage/MapUnit.h"
#include "game/stage/WallUnit.h"
#include "game/ui/hud/GameUIManager.h"

namespace {
template <class T> int SingleQueue(const T&) {
    return 0;
}
} // namespace

ResourceManager::ResourceManager()
    : GroundUnitPool([](const GroundUnit& u) { return u.GroundIndex; }),
      GlassUnitPool(SingleQueue<GlassUnit>), ElecTrapUnitPool(SingleQueue<ElecTrapUnit>),
      LaserTrapUnitPool(SingleQueue<LaserTrapUnit>), DropGoldUnitPool(SingleQueue<DropGoldUnit>),
      BuzzerUnitPool(SingleQueue<BuzzerUnit>), SecureCamUnitPool(SingleQueue<SecureCamUnit>),
      TurretUnitPool(SingleQueue<TurretUnit>), WallUnitPool([](const WallUnit& u) { return u.WallIndex; }),
      CrashPropUnitPool([](const CrashPropUnit& u) { return u.CrashPropIndex; }),
      BombBarrelUnitPool([](const BombBarrelUnit& u) { return u.BombBarrelIndex; }),
      EnemyUnitPool([](const EnemyUnit& u) { return u.EnemyIndex; }),
      BossUnitPool([](const BossUnit& u) { return u.BossIndex; }),
      LightUnitPool([](const LightUnit& u) { return u.LightIndex; }),
      PropUnitPool([](const PropUnit& u) { return u.PropIndex; }),
      DoorButtonUnitPool([](const DoorButtonUnit& u) { return static_cast<int>(u.DoorType); }),
      ButtonDoorUnitPool([](const ButtonDoorUnit& u) { return static_cast<int>(u.DoorType); }),
      BulletUnitPool([](const BulletUnit& u) { return static_cast<int>(u.BulletType); }) {}

ResourceManager::~ResourceManager() = default;

bool ResourceManager::IsMapEditorScene() {
    return engine::Application::ActiveSceneBuildIndex() != 0;
}

void ResourceManager::CleanupFields() {
    CleanFields(FloorConfigList, PooledFinishDoorUnit, UsedFinishDoorUnit, PlayerEndingFx);
    MonoSingleton<ResourceManager>::CleanupFields();
}

// Units -----------------------------------------------------------------------------------------------

template <class T> T* ResourceManager::MakeUnit(const ObjectTemplate* unitTemplate) {
    if (!unitTemplate) return nullptr;
    engine::GameObject* go = unitTemplate->Instantiate();
    if (!go) return nullptr;
    T* unit = go->GetComponent<T>();
    if (!unit) engine::Engine::Instance().DestroyImmediate(go); // a template of another kind
    return unit;
}

void ResourceManager::AttachToFloor(engine::Transform& unit) {
    if (MapUnit* map = MapUnit::Instance()) unit.SetParent(&map->GetTransform(), true);
}

template <class T>
T* ResourceManager::TakeUnit(UnitPool<T>& pool, int queueKey, bool kindHasTemplates,
                             const ObjectTemplate* unitTemplate, bool pooledInMapEditor) {
    if (!kindHasTemplates) return nullptr;
    T* unit = nullptr;
    if (IsMapEditorScene() && !pooledInMapEditor) {
        unit = MakeUnit<T>(unitTemplate);
        if (!unit) return nullptr;
    } else {
        unit = pool.TakeFree(queueKey);
        if (!unit) unit = MakeUnit<T>(unitTemplate);
        if (!unit) return nullptr;
        pool.MarkUsed(*unit);
    }
    AttachToFloor(unit->GetTransform());
    return unit;
}

template <class T> void ResourceManager::ReleaseUnit(UnitPool<T>& pool, T* unit) {
    if (!unit) return;
    pool.GiveBack(*unit);
    unit->OnRelease();
}

GroundUnit* ResourceManager::GetPooledGroundUnit(int groundIndex) {
    // Keys 0 and 1 share the first template, and its units come back under its own key, 1.
    const int queueKey = groundIndex == 0 ? 1 : groundIndex;
    const auto& b = ResPrefabBundle;
    return TakeUnit(GroundUnitPool, queueKey, !b.GoResGroundList.empty(), b.GetGroundTemplate(groundIndex));
}
WallUnit* ResourceManager::GetPooledWallUnit(int wallIndex) {
    const auto& b = ResPrefabBundle;
    return TakeUnit(WallUnitPool, wallIndex, !b.GoResWallList.empty(), b.GetWallTemplate(wallIndex));
}
CrashPropUnit* ResourceManager::GetPooledCrashPropUnit(int crashPropIndex) {
    const auto& b = ResPrefabBundle;
    return TakeUnit(CrashPropUnitPool, crashPropIndex, !b.GoResCrashPropList.empty(),
                    b.GetCrashPropTemplate(crashPropIndex));
}
BombBarrelUnit* ResourceManager::GetPooledBombBarrelUnit(int bombBarrelIndex) {
    const auto& b = ResPrefabBundle;
    return TakeUnit(BombBarrelUnitPool, bombBarrelIndex, !b.GoResBombBarrelList.empty(),
                    b.GetBombBarrelTemplate(bombBarrelIndex));
}
EnemyUnit* ResourceManager::GetPooledEnemyUnit(int enemyIndex) {
    const auto& b = ResPrefabBundle;
    return TakeUnit(EnemyUnitPool, enemyIndex, !b.GoResEnemyList.empty(), b.GetEnemyTemplate(enemyIndex));
}
BossUnit* ResourceManager::GetPooledBossUnit(int bossIndex) {
    const auto& b = ResPrefabBundle;
    return TakeUnit(BossUnitPool, bossIndex, !b.GoResBossList.empty(), b.GetBossTemplate(bossIndex));
}
LightUnit* ResourceManager::GetPooledLightUnit(int lightIndex) {
    const auto& b = ResPrefabBundle;
    return TakeUnit(LightUnitPool, lightIndex, !b.GoResLightList.empty(), b.GetLightTemplate(lightIndex));
}
PropUnit* ResourceManager::GetPooledPropUnit(int propIndex) {
    const auto& b = ResPrefabBundle;
    return TakeUnit(PropUnitPool, propIndex, !b.GoResPropList.empty(), b.GetPropTemplate(propIndex));
}
DoorButtonUnit* ResourceManager::GetPooledDoorButtonUnit(DoorType type) {
    const auto& b = ResPrefabBundle;
    const int key = static_cast<int>(type);
    return TakeUnit(DoorButtonUnitPool, key, !b.GoResDoorButtonList.empty(), b.GetDoorButtonTemplate(key));
}
ButtonDoorUnit* ResourceManager::GetPooledButtonDoorUnit(DoorType type) {
    const auto& b = ResPrefabBundle;
    const int key = static_cast<int>(type);
    return TakeUnit(ButtonDoorUnitPool, key, !b.GoResDoorList.empty(), b.GetDoorTemplate(key));
}
BulletUnit* ResourceManager::GetPooledBulletUnit(BulletType type) {
    const auto& b = ResPrefabBundle;
    const int key = static_cast<int>(type);
    return TakeUnit(BulletUnitPool, key, !b.GoResBulletList.empty(), b.GetBulletTemplate(key), true);
}
GlassUnit* ResourceManager::GetPooledGlassUnit() {
    const auto& t = ResPrefabBundle.GoResGlassWall;
    return TakeUnit(GlassUnitPool, 0, t.IsSet(), &t);
}
ElecTrapUnit* ResourceManager::GetPooledElecTrapUnit() {
    const auto& t = ResPrefabBundle.GoResElecTrap;
    return TakeUnit(ElecTrapUnitPool, 0, t.IsSet(), &t);
}
LaserTrapUnit* ResourceManager::GetPooledLaserTrapUnit() {
    const auto& t = ResPrefabBundle.GoResLaserTrap;
    return TakeUnit(LaserTrapUnitPool, 0, t.IsSet(), &t);
}
DropGoldUnit* ResourceManager::GetPooledDropGoldUnit() {
    const auto& t = ResPrefabBundle.GoResDropGold;
    return TakeUnit(DropGoldUnitPool, 0, t.IsSet(), &t);
}
BuzzerUnit* ResourceManager::GetPooledBuzzerUnit() {
    const auto& t = ResPrefabBundle.GoResBuzzer;
    return TakeUnit(BuzzerUnitPool, 0, t.IsSet(), &t);
}
SecureCamUnit* ResourceManager::GetPooledSecureCamUnit() {
    const auto& t = ResPrefabBundle.GoResSecureCam;
    return TakeUnit(SecureCamUnitPool, 0, t.IsSet(), &t);
}
TurretUnit* ResourceManager::GetPooledTurretUnit() {
    const auto& t = ResPrefabBundle.GoResTurret;
    return TakeUnit(TurretUnitPool, 0, t.IsSet(), &t);
}

FinishDoorUnit* ResourceManager::GetPooledFinishDoorUnit() {
    const auto& b = ResPrefabBundle;
    if (b.GoResDoorList.empty()) return nullptr;
    const ObjectTemplate* doorTemplate = b.GetDoorTemplate(static_cast<int>(DoorType::Finish));
    FinishDoorUnit* door = nullptr;
    if (IsMapEditorScene()) {
        door = MakeUnit<FinishDoorUnit>(doorTemplate);
    } else {
        door = PooledFinishDoorUnit.Get();
        PooledFinishDoorUnit.Reset();
        if (!door) door = MakeUnit<FinishDoorUnit>(doorTemplate);
        if (!door) return nullptr;
        // A door still in use is given back rather than lost to the pool.
        if (FinishDoorUnit* replaced = UsedFinishDoorUnit.Get(); replaced && replaced != door) {
            replaced->OnRelease();
            PooledFinishDoorUnit = replaced;
        }
        UsedFinishDoorUnit = door;
    }
    if (!door) return nullptr;
    AttachToFloor(door->GetTransform());
    return door;
}

void ResourceManager::ReleaseFinishDoorUnit(FinishDoorUnit* unit) {
    if (!unit) return;
    if (UsedFinishDoorUnit.Is(unit)) UsedFinishDoorUnit.Reset();
    if (!PooledFinishDoorUnit.Get()) PooledFinishDoorUnit = unit;
    unit->OnRelease();
}

void ResourceManager::ReleaseGroundUnit(GroundUnit* unit) {
    ReleaseUnit(GroundUnitPool, unit);
}
void ResourceManager::ReleaseWallUnit(WallUnit* unit) {
    ReleaseUnit(WallUnitPool, unit);
}
void ResourceManager::ReleaseCrashPropUnit(CrashPropUnit* unit) {
    ReleaseUnit(CrashPropUnitPool, unit);
}
void ResourceManager::ReleaseBombBarrelUnit(BombBarrelUnit* unit) {
    ReleaseUnit(BombBarrelUnitPool, unit);
}
void ResourceManager::ReleaseEnemyUnit(EnemyUnit* unit) {
    ReleaseUnit(EnemyUnitPool, unit);
}
void ResourceManager::ReleaseBossUnit(BossUnit* unit) {
    ReleaseUnit(BossUnitPool, unit);
}
void ResourceManager::ReleaseLightUnit(LightUnit* unit) {
    ReleaseUnit(LightUnitPool, unit);
}
void ResourceManager::ReleasePropUnit(PropUnit* unit) {
    ReleaseUnit(PropUnitPool, unit);
}
void ResourceManager::ReleaseDoorButtonUnit(DoorButtonUnit* unit) {
    ReleaseUnit(DoorButtonUnitPool, unit);
}
void ResourceManager::ReleaseButtonDoorUnit(ButtonDoorUnit* unit) {
    ReleaseUnit(ButtonDoorUnitPool, unit);
}
void ResourceManager::ReleaseBulletUnit(BulletUnit* unit) {
    ReleaseUnit(BulletUnitPool, unit);
}
void ResourceManager::ReleaseGlassUnit(GlassUnit* unit) {
    ReleaseUnit(GlassUnitPool, unit);
}
void ResourceManager::ReleaseElecTrapUnit(ElecTrapUnit* unit) {
    ReleaseUnit(ElecTrapUnitPool, unit);
}
void ResourceManager::ReleaseLaserTrapUnit(LaserTrapUnit* unit) {
    ReleaseUnit(LaserTrapUnitPool, unit);
}
void ResourceManager::ReleaseDropGoldUnit(DropGoldUnit* unit) {
    ReleaseUnit(DropGoldUnitPool, unit);
}

void ResourceManager::WarmDropGoldUnits(int count) {
    if (IsMapEditorScene() || count <= 0) return;
    // Taken all at once (the free ones first, in their order) and given back in that order.
    std::vector<DropGoldUnit*> taken;
    taken.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        DropGoldUnit* unit = GetPooledDropGoldUnit();
        if (!unit) break;
        taken.push_back(unit);
    }
    for (DropGoldUnit* unit : taken)
        ReleaseDropGoldUnit(unit);
}
void ResourceManager::ReleaseBuzzerUnit(BuzzerUnit* unit) {
    ReleaseUnit(BuzzerUnitPool, unit);
}
void ResourceManager::ReleaseSecureCamUnit(SecureCamUnit* unit) {
    ReleaseUnit(SecureCamUnitPool, unit);
}
void ResourceManager::ReleaseTurretUnit(TurretUnit* unit) {
    ReleaseUnit(TurretUnitPool, unit);
}

void ResourceManager::DisposeAllPooling() {
    if (GameUIManager::IsValid()) {
        GameUIManager* hud = GameUIManager::Instance();
        hud->DisableUnusedEnemyEmotionImg();
        hud->DisposePooledEnemyEmotionImg();
    }
    if (FinishDoorUnit* door = UsedFinishDoorUnit.Get()) {
        door->OnRelease();
        PooledFinishDoorUnit = door;
    }
    UsedFinishDoorUnit.Reset();

    const auto release = [](auto& unit) { unit.OnRelease(); };
    GroundUnitPool.GiveBackAll(release);
    GlassUnitPool.GiveBackAll(release);
    ElecTrapUnitPool.GiveBackAll(release);
    LaserTrapUnitPool.GiveBackAll(release);
    DropGoldUnitPool.GiveBackAll(release);
    BuzzerUnitPool.GiveBackAll(release);
    SecureCamUnitPool.GiveBackAll(release);
    TurretUnitPool.GiveBackAll(release);
    WallUnitPool.GiveBackAll(release);
    CrashPropUnitPool.GiveBackAll(release);
    BombBarrelUnitPool.GiveBackAll(release);
    EnemyUnitPool.GiveBackAll(release);
    BossUnitPool.GiveBackAll(release);
    LightUnitPool.GiveBackAll(release);
    PropUnitPool.GiveBackAll(release);
    DoorButtonUnitPool.GiveBackAll(release);
    ButtonDoorUnitPool.GiveBackAll(release);
    BulletUnitPool.GiveBackAll(release);

    HitFxPool.StopAll();
    ExplosionFxPool.StopAll();
    TurretFxPool.StopAll();
    BrokenShieldLv1FxPool.StopAll();
    BrokenShieldLv2FxPool.StopAll();
}

// Effects ---------------------------------------------------------------------------------------------

engine::ParticleSystem* ResourceManager::TakeFx(EffectPool& pool, const ObjectTemplate& effectTemplate) {
    const EffectPool::Take take = pool.TakeEffect(effectTemplate);
    if (take.Effect)
        StartRoutine(
            ReleaseFxRoutine(&pool, engine::Handle<engine::ParticleSystem>(take.Effect), take.Number));
    return take.Effect;
}

engine::Routine ResourceManager::ReleaseFxRoutine(EffectPool* pool,
                                                  engine::Handle<engine::ParticleSystem> effect,
                                                  uint64_t take) {
    co_await FxReleaseWait;
    pool->Release(effect.Get(), take);
}

engine::ParticleSystem* ResourceManager::GetPooledHitFx() {
    return TakeFx(HitFxPool, ResPrefabBundle.GoResFxHit);
}
engine::ParticleSystem* ResourceManager::GetPooledExplosionFx() {
    return TakeFx(ExplosionFxPool, ResPrefabBundle.GoResFxExplosion);
}
engine::ParticleSystem* ResourceManager::GetPooledTurretFx() {
    return TakeFx(TurretFxPool, ResPrefabBundle.GoResFxTurret);
}
engine::ParticleSystem* ResourceManager::GetPooledBrokenShieldLv1Fx() {
    return TakeFx(BrokenShieldLv1FxPool, ResPrefabBundle.GoResFxBrokenShieldLv1);
}
engine::ParticleSystem* ResourceManager::GetPooledBrokenShieldLv2Fx() {
    return TakeFx(BrokenShieldLv2FxPool, ResPrefabBundle.GoResFxBrokenShieldLv2);
}

void ResourceManager::OnPlayPlayerEndingFx(engine::Vector3 position) {
    const ObjectTemplate& effectTemplate = ResPrefabBundle.GoResFxPlayerEnding;
    if (!effectTemplate) return;
    if (!PlayerEndingFx.Get()) {
        engine::GameObject* go = effectTemplate.Instantiate(&GetTransform());
        if (!go) return;
        engine::ParticleSystem* fx = go->GetComponent<engine::ParticleSystem>();
        if (!fx) {
            engine::Engine::Instance().DestroyImmediate(go);
            return;
        }
        PlayerEndingFx = fx;
    }
    engine::ParticleSystem* fx = PlayerEndingFx.Get();
    fx->GetTransform().SetPosition(position);
    fx->Stop(true);
    fx->GetGameObject().SetActive(true);
    fx->Play(true);
    StartRoutine(OnCompletePlayerEndingFx());
}

engine::Routine ResourceManager::OnCompletePlayerEndingFx() {
    co_await FxReleaseWait;
    if (engine::ParticleSystem* fx = PlayerEndingFx.Get()) {
        fx->Stop(true);
        fx->GetGameObject().SetActive(false);
    }
}

FloorConfig* ResourceManager::GetLoadedFloorConfigData(int n) const {
    if (n < 1 || static_cast<size_t>(n) > FloorConfigList.size()) return nullptr;
    return FloorConfigList[static_cast<size_t>(n - 1)].Get();
}
