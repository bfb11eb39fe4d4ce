// The templates of every unit and effect the pools make, and the shared materials of vision and
// cloaking. Index getters are 1-based (the ground list also takes 0 for its first entry) and give
// nothing for an index outside their list.
#pragma once

#include "game/stage/ObjectTemplate.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Material;
}

struct ResourcePrefabBundle {
    std::shared_ptr<engine::Material> MatVisionWhite;
    std::shared_ptr<engine::Material> MatVisionRed;
    std::shared_ptr<engine::Material> MatAndroidNormal;
    std::shared_ptr<engine::Material> MatAndroidCloaking;

    ObjectTemplate GoResFxHit;
    ObjectTemplate GoResFxExplosion;
    ObjectTemplate GoResFxTurret;
    ObjectTemplate GoResFxBrokenShieldLv1;
    ObjectTemplate GoResFxBrokenShieldLv2;
    ObjectTemplate GoResFxPlayerEnding;

    std::vector<ObjectTemplate> GoResPlayerList;
    std::vector<ObjectTemplate> GoResEnemyList;
    std::vector<ObjectTemplate> GoResBossList;
    std::vector<ObjectTemplate> GoResBombBarrelList;
    std::vector<ObjectTemplate> GoResCrashPropList;
    // Green, Blue, Red, Yellow, then the finish door.
    std::vector<ObjectTemplate> GoResDoorList;
    std::vector<ObjectTemplate> GoResDoorButtonList;
    std::vector<ObjectTemplate> GoResWallList;
    // Bullet, then GuideMissile.
    std::vector<ObjectTemplate> GoResBulletList;
    std::vector<ObjectTemplate> GoResGroundList;
    std::vector<ObjectTemplate> GoResLightList;
    std::vector<ObjectTemplate> GoResPropList;

    ObjectTemplate GoResGlassWall;
    ObjectTemplate GoResBuzzer;
    ObjectTemplate GoResDropGold;
    ObjectTemplate GoResDropGoldBundle;
    ObjectTemplate GoResElecTrap;
    ObjectTemplate GoResLaserTrap;
    ObjectTemplate GoResSecureCam;
    ObjectTemplate GoResTurret;

    const ObjectTemplate* GetEnemyTemplate(int index) const {
        return Entry(GoResEnemyList, int64_t{index} - 1);
    }
    const ObjectTemplate* GetBossTemplate(int index) const {
        return Entry(GoResBossList, int64_t{index} - 1);
    }
    const ObjectTemplate* GetWallTemplate(int index) const {
        return Entry(GoResWallList, int64_t{index} - 1);
    }
    const ObjectTemplate* GetCrashPropTemplate(int index) const {
        return Entry(GoResCrashPropList, int64_t{index} - 1);
    }
    const ObjectTemplate* GetBombBarrelTemplate(int index) const {
        return Entry(GoResBombBarrelList, int64_t{index} - 1);
    }
    const ObjectTemplate* GetLightTemplate(int index) const {
        return Entry(GoResLightList, int64_t{index} - 1);
    }
    const ObjectTemplate* GetPropTemplate(int index) const {
        return Entry(GoResPropList, int64_t{index} - 1);
    }
    // By ally index.
    const ObjectTemplate* GetPlayerTemplate(int index) const {
        return Entry(GoResPlayerList, int64_t{index} - 1);
    }
    // By DoorType value: Finish gives the fifth entry.
    const ObjectTemplate* GetDoorTemplate(int index) const {
        return Entry(GoResDoorList, int64_t{index} - 1);
    }
    const ObjectTemplate* GetDoorButtonTemplate(int index) const {
        return Entry(GoResDoorButtonList, int64_t{index} - 1);
    }
    // By BulletType value.
    const ObjectTemplate* GetBulletTemplate(int index) const {
        return Entry(GoResBulletList, int64_t{index} - 1);
    }
    // Indices 0 and 1 both give the first ground.
    const ObjectTemplate* GetGroundTemplate(int index) const {
        return Entry(GoResGroundList, index == 0 ? 0 : int64_t{index} - 1);
    }

    const std::shared_ptr<engine::Material>& GetVisionMaterial(bool found) const {
        return found ? MatVisionRed : MatVisionWhite;
    }

    // The entry at a 0-based position, or nothing outside the list.
    template <class T> static const T* Entry(const std::vector<T>& list, int64_t i) {
        return i >= 0 && static_cast<size_t>(i) < list.size() ? &list[static_cast<size_t>(i)] : nullptr;
    }
};
