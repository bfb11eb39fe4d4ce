/*
 * Serves a floor's units and effects from pools and takes them back. A unit request goes through
 * Take, which looks for a free unit under a key, builds one from the template if there is none,
 * marks it used and hangs it under the floor's object; Release puts it back in the queue. The
 * finish door stands apart, kept in two handles instead of a keyed pool. Effects are not handed
 * back by their users: TakeFx starts a routine that frees them after a fixed wait.
 * DisposeAllPooling sweeps up what is still out before the next floor is built.
 */
#include "game/stage/IFloorHud.h"
#include "game/stage/ResourceManager.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "game/level_objects/FinishDoorUnit.h"
#include "game/stage/MapUnit.h"
#include "game/stage/UnitKinds.h"

namespace {
// Key function for kinds whose row names none. It must return 0, the key that the takes without an
// index ask for, or released units would wait in a queue that no take looks in.
template <class T> int SingleQueue(const T&) {
    return 0;
}
} // namespace

ResourceManager::ResourceManager() {
    // The generic lambda runs once per unit kind and stores a pool of that type. Take and Pool
    // look their pool up as an existing one, so this has to be done before the first take.
    ForEachUnitKind([this](const auto& kind) {
        using Unit = UnitOf<decltype(kind)>;
        pools_.Put(KindPool<Unit>{UnitPool<Unit>(kind.KeyOfUnit ? kind.KeyOfUnit : SingleQueue<Unit>),
                                  kind.Templates, kind.PooledInMapEditor});
    });
}

ResourceManager::~ResourceManager() = default;

bool ResourceManager::IsMapEditorScene() {
    return engine::Application::ActiveSceneBuildIndex() != 0;
}

void ResourceManager::CleanupFields() {
    // Only these members are cleared here; the base class then does its own cleanup.
    CleanFields(FloorConfigList, PooledFinishDoorUnit, UsedFinishDoorUnit, PlayerEndingFx);
    MonoSingleton<ResourceManager>::CleanupFields();
}

// Units -----------------------------------------------------------------------------------------------

void ResourceManager::DestroyNow(engine::GameObject* go) {
    // MakeUnit in the header destroys through this function, so the header does not need the
    // engine's own include.
    engine::Engine::Instance().DestroyImmediate(go);
}

void ResourceManager::AttachToFloor(engine::Transform& unit) {
    // Without a map the unit keeps the parent it has.
    if (MapUnit* map = MapUnit::Instance()) unit.SetParent(&map->GetTransform(), true);
}

GroundUnit* ResourceManager::GetPooledGroundUnit(int groundIndex) {
    // The index is converted first, so template and free queue are both looked up by the GroundKey
    // result and not by the raw index.
    return Take<GroundUnit>(ResourcePrefabBundle::GroundKey(groundIndex));
}
WallUnit* ResourceManager::GetPooledWallUnit(int wallIndex) {
    return Take<WallUnit>(wallIndex);
}
CrashPropUnit* ResourceManager::GetPooledCrashPropUnit(int crashPropIndex) {
    return Take<CrashPropUnit>(crashPropIndex);
}
BombBarrelUnit* ResourceManager::GetPooledBombBarrelUnit(int bombBarrelIndex) {
    return Take<BombBarrelUnit>(bombBarrelIndex);
}
EnemyUnit* ResourceManager::GetPooledEnemyUnit(int enemyIndex) {
    return Take<EnemyUnit>(enemyIndex);
}
BossUnit* ResourceManager::GetPooledBossUnit(int bossIndex) {
    return Take<BossUnit>(bossIndex);
}
LightUnit* ResourceManager::GetPooledLightUnit(int lightIndex) {
    return Take<LightUnit>(lightIndex);
}
PropUnit* ResourceManager::GetPooledPropUnit(int propIndex) {
    return Take<PropUnit>(propIndex);
}
DoorButtonUnit* ResourceManager::GetPooledDoorButtonUnit(DoorType type) {
    // The enum's number serves as the key. It has to agree with the key the unit is queued under
    // on release, or the unit would not be found again.
    return Take<DoorButtonUnit>(static_cast<int>(type));
}
ButtonDoorUnit* ResourceManager::GetPooledButtonDoorUnit(DoorType type) {
    return Take<ButtonDoorUnit>(static_cast<int>(type));
}
BulletUnit* ResourceManager::GetPooledBulletUnit(BulletType type) {
    return Take<BulletUnit>(static_cast<int>(type));
}
GlassUnit* ResourceManager::GetPooledGlassUnit() {
    // Key 0 matches SingleQueue; the other takes without an argument work the same way.
    return Take<GlassUnit>(0);
}
ElecTrapUnit* ResourceManager::GetPooledElecTrapUnit() {
    return Take<ElecTrapUnit>(0);
}
LaserTrapUnit* ResourceManager::GetPooledLaserTrapUnit() {
    return Take<LaserTrapUnit>(0);
}
DropGoldUnit* ResourceManager::GetPooledDropGoldUnit() {
    return Take<DropGoldUnit>(0);
}
BuzzerUnit* ResourceManager::GetPooledBuzzerUnit() {
    return Take<BuzzerUnit>(0);
}
SecureCamUnit* ResourceManager::GetPooledSecureCamUnit() {
    return Take<SecureCamUnit>(0);
}
TurretUnit* ResourceManager::GetPooledTurretUnit() {
    return Take<TurretUnit>(0);
}

// Hands out the finish door, swapping between the free and the used handle. With A in use and B
// free, a take returns B and moves A to the free slot; the next take returns A and frees B.
FinishDoorUnit* ResourceManager::GetPooledFinishDoorUnit() {
    const auto& b = ResPrefabBundle;
    if (b.GoResDoorList.empty()) return nullptr;
    const ObjectTemplate* doorTemplate = b.GetDoorTemplate(static_cast<int>(DoorType::Finish));
    FinishDoorUnit* door = nullptr;
    // In the map editor the door is made fresh and neither handle is touched.
    if (IsMapEditorScene()) {
        door = MakeUnit<FinishDoorUnit>(doorTemplate);
    } else {
        door = PooledFinishDoorUnit.Get();
        // The free slot is emptied at once, which leaves room for the replaced door below.
        PooledFinishDoorUnit.Reset();
        if (!door) door = MakeUnit<FinishDoorUnit>(doorTemplate);
        // Leaves before the used door is touched, so a failed build does not take away the door in
        // use.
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
    // An occupied free slot keeps its door, so giving the same door back twice leaves the handles
    // unchanged.
    if (!PooledFinishDoorUnit.Get()) PooledFinishDoorUnit = unit;
    unit->OnRelease();
}

void ResourceManager::ReleaseGroundUnit(GroundUnit* unit) {
    // The pointer's type selects the pool, here and in the wrappers below. The unit is already
    // queued when its OnRelease runs.
    Release(unit);
}
void ResourceManager::ReleaseWallUnit(WallUnit* unit) {
    Release(unit);
}
void ResourceManager::ReleaseCrashPropUnit(CrashPropUnit* unit) {
    Release(unit);
}
void ResourceManager::ReleaseBombBarrelUnit(BombBarrelUnit* unit) {
    Release(unit);
}
void ResourceManager::ReleaseEnemyUnit(EnemyUnit* unit) {
    Release(unit);
}
void ResourceManager::ReleaseBossUnit(BossUnit* unit) {
    Release(unit);
}
void ResourceManager::ReleaseLightUnit(LightUnit* unit) {
    Release(unit);
}
void ResourceManager::ReleasePropUnit(PropUnit* unit) {
    Release(unit);
}
void ResourceManager::ReleaseDoorButtonUnit(DoorButtonUnit* unit) {
    Release(unit);
}
void ResourceManager::ReleaseButtonDoorUnit(ButtonDoorUnit* unit) {
    Release(unit);
}
void ResourceManager::ReleaseBulletUnit(BulletUnit* unit) {
    Release(unit);
}
void ResourceManager::ReleaseGlassUnit(GlassUnit* unit) {
    Release(unit);
}
void ResourceManager::ReleaseElecTrapUnit(ElecTrapUnit* unit) {
    Release(unit);
}
void ResourceManager::ReleaseLaserTrapUnit(LaserTrapUnit* unit) {
    Release(unit);
}
void ResourceManager::ReleaseDropGoldUnit(DropGoldUnit* unit) {
    Release(unit);
}

void ResourceManager::WarmDropGoldUnits(int count) {
    // A count of zero or less must stop here, because a negative one would turn into a huge size
    // in the reserve below.
    if (IsMapEditorScene() || count <= 0) return;
    // Taken all at once (the free ones first, in their order) and given back in that order.
    std::vector<DropGoldUnit*> taken;
    taken.reserve(static_cast<size_t>(count));
    // All units are held before any is given back; releasing each one straight away would hand out
    // the same unit again and again. With 2 free and a count of 5, two are reused and three made,
    // leaving 5 free.
    for (int i = 0; i < count; ++i) {
        DropGoldUnit* unit = GetPooledDropGoldUnit();
        // Without a unit to take or build the loop ends early, and those already taken still go
        // back.
        if (!unit) break;
        taken.push_back(unit);
    }
    for (DropGoldUnit* unit : taken)
        ReleaseDropGoldUnit(unit);
}
void ResourceManager::ReleaseBuzzerUnit(BuzzerUnit* unit) {
    Release(unit);
}
void ResourceManager::ReleaseSecureCamUnit(SecureCamUnit* unit) {
    Release(unit);
}
void ResourceManager::ReleaseTurretUnit(TurretUnit* unit) {
    Release(unit);
}

void ResourceManager::DisposeAllPooling() {
    // Enemy icons are released before the enemies themselves go back to their pool.
    if (IFloorHud* hud = IFloorHud::Current()) hud->ReleaseEnemyIcons();
    if (FinishDoorUnit* door = UsedFinishDoorUnit.Get()) {
        door->OnRelease();
        PooledFinishDoorUnit = door;
    }
    UsedFinishDoorUnit.Reset();

    ForEachUnitKind([this](const auto& kind) {
        // GiveBackAll gets OnRelease as its callback, so units swept up here are reset just as
        // those released one by one.
        Pool<UnitOf<decltype(kind)>>().GiveBackAll([](auto& unit) { unit.OnRelease(); });
    });

    HitFxPool.StopAll();
    ExplosionFxPool.StopAll();
    TurretFxPool.StopAll();
    BrokenShieldLv1FxPool.StopAll();
    BrokenShieldLv2FxPool.StopAll();
}

// Effects ---------------------------------------------------------------------------------------------

engine::ParticleSystem* ResourceManager::TakeFx(EffectPool& pool, const ObjectTemplate& effectTemplate) {
    // The number identifies this particular take and goes with the effect to the release, since
    // the same effect may be handed out again later.
    const EffectPool::Take take = pool.TakeEffect(effectTemplate);
    if (take.Effect)
        StartRoutine(
            ReleaseFxRoutine(&pool, engine::Handle<engine::ParticleSystem>(take.Effect), take.Number));
    return take.Effect;
}

// The handle is passed by value because the routine outlives the call that started it. An effect
// destroyed during the wait is no longer reached through a stale pointer.
engine::Routine ResourceManager::ReleaseFxRoutine(EffectPool* pool,
                                                  engine::Handle<engine::ParticleSystem> effect,
                                                  uint64_t take) {
    co_await FxReleaseWait;
    pool->Release(effect.Get(), take);
}

void ResourceManager::WarmEffects(const EffectNeeds& needs) {
    // Each pool is paired with the same template as in its getter below; a mismatch would warm
    // effects of the wrong kind.
    HitFxPool.Warm(ResPrefabBundle.GoResFxHit, needs.Hits);
    ExplosionFxPool.Warm(ResPrefabBundle.GoResFxExplosion, needs.Explosions);
    TurretFxPool.Warm(ResPrefabBundle.GoResFxTurret, needs.TurretShots);
    BrokenShieldLv1FxPool.Warm(ResPrefabBundle.GoResFxBrokenShieldLv1, needs.ShieldLv1);
    BrokenShieldLv2FxPool.Warm(ResPrefabBundle.GoResFxBrokenShieldLv2, needs.ShieldLv2);
    // Made and dropped unstarted, all at once: their frames wait in the routine frame pool.
    std::vector<engine::Routine> frames;
    // The vector keeps all frames alive together, because dropping each before making the next
    // could reuse a single one. Needs of 4 hits, 2 explosions and 3 turret shots give 9 frames.
    frames.reserve(needs.Total());
    for (size_t i = 0; i < needs.Total(); ++i)
        frames.push_back(ReleaseFxRoutine(nullptr, {}, 0));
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
    // The effect is built on first use, as a child of this manager, and then reused.
    if (!PlayerEndingFx.Get()) {
        engine::GameObject* go = effectTemplate.Instantiate(&GetTransform());
        if (!go) return;
        engine::ParticleSystem* fx = go->GetComponent<engine::ParticleSystem>();
        if (!fx) {
            // A template without a particle system is of no use here, so its object is destroyed
            // instead of being left in the scene.
            engine::Engine::Instance().DestroyImmediate(go);
            return;
        }
        PlayerEndingFx = fx;
    }
    engine::ParticleSystem* fx = PlayerEndingFx.Get();
    fx->GetTransform().SetPosition(position);
    fx->Stop(true);
    // The routine below leaves the object inactive after each showing, so it has to be activated
    // before Play.
    fx->GetGameObject().SetActive(true);
    fx->Play(true);
    StartRoutine(OnCompletePlayerEndingFx());
}

engine::Routine ResourceManager::OnCompletePlayerEndingFx() {
    co_await FxReleaseWait;
    // The handle is read after the wait, as the effect may have gone in the meantime.
    if (engine::ParticleSystem* fx = PlayerEndingFx.Get()) {
        fx->Stop(true);
        fx->GetGameObject().SetActive(false);
    }
}

FloorConfig* ResourceManager::GetLoadedFloorConfigData(int n) const {
    // Testing n < 1 first keeps a negative number from becoming a huge index in the cast. With 30
    // entries, n = 30 reads index 29 and n = 31 gives nullptr.
    if (n < 1 || static_cast<size_t>(n) > FloorConfigList.size()) return nullptr;
    return FloorConfigList[static_cast<size_t>(n - 1)].Get();
}
