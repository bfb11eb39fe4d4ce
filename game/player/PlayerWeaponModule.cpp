/*
 * Keeps the carried weapon's type, reach and delay, and shows its model and attack effects.
 * EnableWeapon fills these from the weapon table and has to run before they are used; RunMuzzleFx
 * then goes by the stored type. UsableWeapon and EnableWeapon both settle on Katana when a weapon
 * has no row, so animation and model stay in agreement.
 */
#include "game/player/PlayerWeaponModule.h"

#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/data/GameDataManager.h"
#include "game/data/SkillType.h"

using engine::Log;

namespace {

// Null when there is no GameDataManager, which callers treat like a missing row.
const Tarnwick::TableWeapon* WeaponRow(WeaponType type) {
    GameDataManager* data = GameDataManager::Instance();
    return data ? data->GetWeaponData(static_cast<int>(type)) : nullptr;
}

void ShowExactly(const engine::Handle<engine::GameObject>& go, bool on) {
    if (engine::GameObject* model = go.Get()) model->SetActive(on);
}

} // namespace

WeaponType PlayerWeaponModule::UsableWeapon(WeaponType wanted) {
    return WeaponRow(wanted) ? wanted : WeaponType::Katana;
}

void PlayerWeaponModule::EnableWeapon(WeaponType type) {
    const Tarnwick::TableWeapon* row = WeaponRow(type);
    if (!row) {
        Log::Error("No weapon row for weapon {}; the agent carries the first weapon", static_cast<int>(type));
        type = WeaponType::Katana;
        row = WeaponRow(type);
    }
    // By now type is the weapon really carried, so the stored weapon and the model shown match
    // even after the fallback.
    weapon_ = type;
    attackDist_ = row ? row->ATK_DIST : 0.0f;
    attackDelay_ = row ? row->ATK_DELAY : 0.0f;
    if (!row) Log::Error("No weapon row for the first weapon either; reach and delay are 0");

    // The Weapon skill stretches the reach: an ATK_DIST of 4 with a SKILL_VALUE of 1.25 gives 5.
    // Each call starts again from the table row, so repeated calls do not pile up.
    if (GameDataManager* data = GameDataManager::Instance())
        if (const Tarnwick::TableAlly* ally = data->GetCurrAllyCharacterData();
            ally && ally->SKILL_TYPE == static_cast<int>(SkillType::Weapon))
            attackDist_ *= ally->SKILL_VALUE;

    ShowExactly(GoKatana, type == WeaponType::Katana);
    ShowExactly(GoPistol, type == WeaponType::Pistol);
    ShowExactly(GoRifle, type == WeaponType::Rifle);
    ShowExactly(GoRpg, type == WeaponType::Rpg || type == WeaponType::SRpg);
}

// A weapon without a case, such as Katana, and a point that is not set both fall back to the
// module's own transform, so the caller gets a valid reference.
engine::Transform& PlayerWeaponModule::GetAtkPointTrans(WeaponType type) const {
    engine::Transform* point = nullptr;
    switch (type) {
    case WeaponType::Pistol:
        point = TransFxParentPistol.Get();
        break;
    case WeaponType::Rifle:
        point = TransFxParentRifle.Get();
        break;
    case WeaponType::Rpg:
    case WeaponType::SRpg:
        point = TransFxParentRpg.Get();
        break;
    default:
        break;
    }
    return point ? *point : GetTransform();
}

engine::Vector3 PlayerWeaponModule::GetAtkPoint(WeaponType type) const {
    return GetAtkPointTrans(type).Position();
}

void PlayerWeaponModule::RunMuzzleFx() {
    engine::ParticleSystem* muzzle = FxMuzzle.Get();
    if (!muzzle) return;
    muzzle->Stop();
    if (weapon_ == WeaponType::Katana) {
        if (engine::ParticleSystem* swing = FxTrailSword.Get()) {
            swing->Stop();
            swing->Play();
        }
    } else if (weapon_ == WeaponType::Pistol || weapon_ == WeaponType::Rifle || weapon_ == WeaponType::Rpg ||
               weapon_ == WeaponType::SRpg) {
        // The parent is set before the local position and angles below, because those are relative
        // to it; in the other order they would refer to the previous weapon's point.
        muzzle->GetTransform().SetParent(&GetAtkPointTrans(weapon_), false);
    }
    muzzle->GetTransform().SetLocalPosition(engine::Vector3::Zero());
    muzzle->GetTransform().SetLocalEulerAngles(engine::Vector3(0, 90, 0));
    muzzle->Play();
}

void PlayerWeaponModule::CleanupFields() {
    CleanFields(GoKatana, GoPistol, GoRifle, GoRpg, FxMuzzle, FxTrailSword, TransFxParentPistol,
                TransFxParentRifle, TransFxParentRpg);
    BaseBehaviour::CleanupFields();
}
