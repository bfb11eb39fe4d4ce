/*
 * Sets off a barrel's blast on contact or on request and hands the barrel back to its pool, with
 * the object's active flag telling a live barrel from a spent one.
 */
#include "game/level_objects/BombBarrelUnit.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/enemies/EnemyUnit.h"
#include "game/stage/BombBarrelData.h"
#include "game/stage/MapUnit.h"
#include "game/stage/ResourceManager.h"

void BombBarrelUnit::Init(const BombBarrelData* data) {
    if (!data) return;
    GetTransform().SetPosition(data->BombBarrelPos);
    GetTransform().SetEulerAngles(data->BombBarrelEuler);
    GetGameObject().SetActive(true);
}

void BombBarrelUnit::RunExplosion() {
    if (GetGameObject().ActiveSelf()) {
        // Spent before the blast, so the blast that sets off every barrel in range skips this one.
        GetGameObject().SetActive(false);
        if (MapUnit* map = MapUnit::Instance()) map->OnExplosion(GetTransform().Position());
    }
    // Reached by a spent barrel too; without a pool manager the barrel is just hidden.
    if (ResourceManager* pools = ResourceManager::Instance())
        pools->ReleaseBombBarrelUnit(this);
    else
        OnRelease();
}

void BombBarrelUnit::OnRelease() {
    GetGameObject().SetActive(false);
}

void BombBarrelUnit::OnTriggerEnter(engine::Collider& other) {
    const engine::GameObject& go = other.GetGameObject();
    if (go.CompareTag("EnemyUnit")) {
        const EnemyUnit* enemy = go.GetComponent<EnemyUnit>();
        // A living enemy that walks into the barrel does not set it off; it must be dead or in the
        // Hit state at the moment of contact, whereas the boss triggers it in any state.
        if (enemy && (enemy->IsDied() || enemy->GetCurrState() == EnemyState::Hit)) RunExplosion();
    } else if (go.CompareTag("BossUnit")) {
        RunExplosion();
    }
}
