// The scene's pools: every unit placed on a floor, the bullets and the short effects are made once and
// given back instead of destroyed. Also holds the template and icon bundles and the floor layouts.
#pragma once

#include "engine/core/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "game/core/MonoSingleton.h"
#include "game/stage/BulletType.h"
#include "game/stage/DoorType.h"
#include "game/stage/EffectPool.h"
#include "game/stage/FloorConfig.h"
#include "game/stage/KindStore.h"
#include "game/stage/ResourcePrefabBundle.h"
#include "game/stage/ResourceUITexBundle.h"
#include "game/stage/UnitKind.h"
#include "game/stage/UnitPool.h"

#include <cstdint>
#include <vector>

class GroundUnit;
class WallUnit;
class GlassUnit;
class ElecTrapUnit;
class LaserTrapUnit;
class DropGoldUnit;
class BuzzerUnit;
class SecureCamUnit;
class TurretUnit;
class CrashPropUnit;
class BombBarrelUnit;
class EnemyUnit;
class BossUnit;
class LightUnit;
class PropUnit;
class DoorButtonUnit;
class ButtonDoorUnit;
class FinishDoorUnit;
class BulletUnit;

namespace engine {
class ParticleSystem;
}

class ResourceManager : public MonoSingleton<ResourceManager> {
public:
    ResourceManager();
    ~ResourceManager() override;

    // The one wait every effect release yields: 1.2 s of game time.
    const engine::WaitSeconds FxReleaseWait{1.2f};
    // Entry n - 1 is floor layout n; an entry is empty where that floor did not load.
    std::vector<engine::Handle<FloorConfig>> FloorConfigList;
    ResourcePrefabBundle ResPrefabBundle;
    ResourceUITexBundle ResUITexBundle;

    // The finish door: one free slot and one in use.
    engine::Handle<FinishDoorUnit> PooledFinishDoorUnit;
    engine::Handle<FinishDoorUnit> UsedFinishDoorUnit;

    EffectPool HitFxPool;
    EffectPool ExplosionFxPool;
    EffectPool TurretFxPool;
    EffectPool BrokenShieldLv1FxPool;
    EffectPool BrokenShieldLv2FxPool;
    engine::Handle<engine::ParticleSystem> PlayerEndingFx;

    // Build index 0 is the game scene; any other counts as the map editor, where units are made fresh
    // and not tracked.
    static bool IsMapEditorScene();

    // Takes a unit of any kind of the table of unit kinds: a unit made a child of the floor's object
    // (world placement kept), to be placed by its own Init; nothing when the kind has no template for
    // the key and none of the key is free. Kinds of one template take key 0.
    template <class Unit> Unit* Take(int key);
    // Gives back a unit of any kind: it is queued once under its own key and its OnRelease runs;
    // nothing is ignored.
    template <class Unit> void Release(Unit* unit);
    // Free and in-use units of a kind: a keyed kind queues a unit under its own key field, a kind of one
    // template every unit under key 0.
    template <class Unit> UnitPool<Unit>& Pool() { return pools_.Existing<KindPool<Unit>>().Pool; }
    template <class Unit> const UnitPool<Unit>& Pool() const {
        return pools_.Existing<KindPool<Unit>>().Pool;
    }

    // The takes by kind.
    GroundUnit* GetPooledGroundUnit(int groundIndex);
    WallUnit* GetPooledWallUnit(int wallIndex);
    CrashPropUnit* GetPooledCrashPropUnit(int crashPropIndex);
    BombBarrelUnit* GetPooledBombBarrelUnit(int bombBarrelIndex);
    EnemyUnit* GetPooledEnemyUnit(int enemyIndex);
    BossUnit* GetPooledBossUnit(int bossIndex);
    LightUnit* GetPooledLightUnit(int lightIndex);
    PropUnit* GetPooledPropUnit(int propIndex);
    DoorButtonUnit* GetPooledDoorButtonUnit(DoorType type);
    ButtonDoorUnit* GetPooledButtonDoorUnit(DoorType type);
    FinishDoorUnit* GetPooledFinishDoorUnit();
    BulletUnit* GetPooledBulletUnit(BulletType type);
    GlassUnit* GetPooledGlassUnit();
    ElecTrapUnit* GetPooledElecTrapUnit();
    LaserTrapUnit* GetPooledLaserTrapUnit();
    DropGoldUnit* GetPooledDropGoldUnit();
    BuzzerUnit* GetPooledBuzzerUnit();
    SecureCamUnit* GetPooledSecureCamUnit();
    TurretUnit* GetPooledTurretUnit();

    // The give-backs by kind.
    void ReleaseGroundUnit(GroundUnit* unit);
    void ReleaseWallUnit(WallUnit* unit);
    void ReleaseCrashPropUnit(CrashPropUnit* unit);
    void ReleaseBombBarrelUnit(BombBarrelUnit* unit);
    void ReleaseEnemyUnit(EnemyUnit* unit);
    void ReleaseBossUnit(BossUnit* unit);
    void ReleaseLightUnit(LightUnit* unit);
    void ReleasePropUnit(PropUnit* unit);
    void ReleaseDoorButtonUnit(DoorButtonUnit* unit);
    void ReleaseButtonDoorUnit(ButtonDoorUnit* unit);
    void ReleaseFinishDoorUnit(FinishDoorUnit* unit);
    void ReleaseBulletUnit(BulletUnit* unit);
    void ReleaseGlassUnit(GlassUnit* unit);
    void ReleaseElecTrapUnit(ElecTrapUnit* unit);
    void ReleaseLaserTrapUnit(LaserTrapUnit* unit);
    void ReleaseDropGoldUnit(DropGoldUnit* unit);
    // Makes gold drops until at least `count` wait free, so that the kills of a floor take their coins
    // without making any during play.
    void WarmDropGoldUnits(int count);
    void ReleaseBuzzerUnit(BuzzerUnit* unit);
    void ReleaseSecureCamUnit(SecureCamUnit* unit);
    void ReleaseTurretUnit(TurretUnit* unit);

    // Effects: stopped and placed by the caller, which then plays them; each is marked free 1.2 s after
    // its take.
    engine::ParticleSystem* GetPooledHitFx();
    engine::ParticleSystem* GetPooledExplosionFx();
    engine::ParticleSystem* GetPooledTurretFx();
    engine::ParticleSystem* GetPooledBrokenShieldLv1Fx();
    engine::ParticleSystem* GetPooledBrokenShieldLv2Fx();
    // Plays the one player-ending effect at a world position and hides it 1.2 s later.
    void OnPlayPlayerEndingFx(engine::Vector3 position);
    // How many effects of each kind a floor can have playing at once.
    struct EffectNeeds {
        size_t Hits = 0, ShieldLv1 = 0, ShieldLv2 = 0, Explosions = 0, TurretShots = 0;
        size_t Total() const { return Hits + ShieldLv1 + ShieldLv2 + Explosions + TurretShots; }
    };
    // Makes the effects (stopped, unseen) and the frames of their release routines ahead of play, so
    // that taking them in play allocates nothing.
    void WarmEffects(const EffectNeeds& needs);

    // Gives back every unit in use and stops every effect; run before every floor and supply stop.
    void DisposeAllPooling();

    // Floor layout n (from 1), or none.
    FloorConfig* GetLoadedFloorConfigData(int n) const;

protected:
    void CleanupFields() override;

private:
    // A kind's pool with what its row says about its templates.
    template <class Unit> struct KindPool {
        UnitPool<Unit> Pool;
        KindTemplates Templates;
        bool PooledInMapEditor = false;
    };

    template <class T> static T* MakeUnit(const ObjectTemplate* unitTemplate);
    static void DestroyNow(engine::GameObject* go);
    void AttachToFloor(engine::Transform& unit);
    engine::ParticleSystem* TakeFx(EffectPool& pool, const ObjectTemplate& effectTemplate);
    engine::Routine ReleaseFxRoutine(EffectPool* pool, engine::Handle<engine::ParticleSystem> effect,
                                     uint64_t take);
    engine::Routine OnCompletePlayerEndingFx();

    // One KindPool per row of the table of unit kinds.
    KindStore pools_;
};

template <class T> T* ResourceManager::MakeUnit(const ObjectTemplate* unitTemplate) {
    engine::GameObject* go = unitTemplate ? unitTemplate->Instantiate() : nullptr;
    if (!go) return nullptr;
    T* unit = go->GetComponent<T>();
    if (!unit) DestroyNow(go); // a template of another kind
    return unit;
}

template <class Unit> Unit* ResourceManager::Take(int key) {
    KindPool<Unit>& kind = pools_.Existing<KindPool<Unit>>();
    if (!kind.Templates.AnyIn(ResPrefabBundle)) return nullptr;
    const ObjectTemplate* unitTemplate = kind.Templates.For(ResPrefabBundle, key);
    Unit* unit = nullptr;
    if (IsMapEditorScene() && !kind.PooledInMapEditor) {
        unit = MakeUnit<Unit>(unitTemplate);
        if (!unit) return nullptr;
    } else {
        unit = kind.Pool.TakeFree(key);
        if (!unit) unit = MakeUnit<Unit>(unitTemplate);
        if (!unit) return nullptr;
        kind.Pool.MarkUsed(*unit);
    }
    AttachToFloor(unit->GetTransform());
    return unit;
}

template <class Unit> void ResourceManager::Release(Unit* unit) {
    if (!unit) return;
    Pool<Unit>().GiveBack(*unit);
    unit->OnRelease();
}
