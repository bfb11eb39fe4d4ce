// The agent's weapons on its character: the weapon models, each gun's muzzle, the muzzle and swing
// effects, and the reach and delay of the weapon shown.
#pragma once

#include "engine/core/Vector3.h"
#include "engine/scene/Handle.h"
#include "game/core/BaseBehaviour.h"
#include "game/core/WeaponType.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
} // namespace engine

class PlayerWeaponModule : public BaseBehaviour {
public:
    engine::Handle<engine::GameObject> GoKatana;
    engine::Handle<engine::GameObject> GoPistol;
    engine::Handle<engine::GameObject> GoRifle;
    // Both rocket weapons.
    engine::Handle<engine::GameObject> GoRpg;
    engine::Handle<engine::ParticleSystem> FxMuzzle;
    engine::Handle<engine::ParticleSystem> FxTrailSword;
    engine::Handle<engine::Transform> TransFxParentPistol;
    engine::Handle<engine::Transform> TransFxParentRifle;
    engine::Handle<engine::Transform> TransFxParentRpg;

    float AttackDist() const { return attackDist_; }
    float AttackDelay() const { return attackDelay_; }
    // The weapon EnableWeapon last set up.
    WeaponType CurrWeaponType() const { return weapon_; }

    // The weapon actually carried for a wanted one: itself when the weapon table has its row, else the
    // first weapon (the katana).
    static WeaponType UsableWeapon(WeaponType wanted);

    // Reach and delay from the weapon's row (the reach grown by the ally's Weapon skill) and only that
    // weapon's model shown. A weapon without a row gives the first weapon, with a log line.
    void EnableWeapon(WeaponType type);
    // The weapon's muzzle; this object's own transform for the katana, any other type, or a muzzle
    // the template left unset.
    engine::Transform& GetAtkPointTrans(WeaponType type) const;
    engine::Vector3 GetAtkPoint(WeaponType type) const;
    // Restarts the muzzle flash at the current weapon's muzzle (and the katana's swing trail).
    void RunMuzzleFx();

protected:
    void CleanupFields() override;

private:
    float attackDist_ = 0.0f;
    float attackDelay_ = 0.0f;
    WeaponType weapon_ = WeaponType::None;
};
