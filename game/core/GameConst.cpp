/*
 * Picks boss and death tuning values by weapon type and builds the obstacle mask from layer names.
 */
#include "game/core/GameConst.h"

#include "engine/scene/LayerMask.h"

float GameConst::GetKnockDistance(WeaponType weapon, bool reduced) {
    // Weapons without a case keep this 3.5, the same as Rifle. A reduced Katana knock is 2.3 * 0.6
    // = 1.38.
    float distance = 3.5f;
    switch (weapon) {
    case WeaponType::Katana:
        distance = 2.3f;
        break;
    case WeaponType::Pistol:
        distance = 2.8f;
        break;
    case WeaponType::Rifle:
        distance = 3.5f;
        break;
    case WeaponType::Rpg:
    case WeaponType::SRpg:
        distance = 4.0f;
        break;
    default:
        break;
    }
    return reduced ? distance * 0.6f : distance;
}

float GameConst::GetDeathJumpPower(WeaponType weapon) {
    return weapon == WeaponType::Rpg || weapon == WeaponType::SRpg ? 1.35f : 1.0f;
}

std::uint32_t GameConst::GetObstacleLayerMask(bool withGlass) {
    std::uint32_t mask =
        engine::LayerMask::GetMask({"Wall", "ButtonDoor", "FinishDoor", "BombBarrel", "CrashProp"});
    // OR-ed in, so the base layers stay set.
    if (withGlass) mask |= engine::LayerMask::GetMask({"Glass"});
    return mask;
}
