// The templates of every unit and effect the pools make, and the shared materials of vision and
// cloaking. Index getters are 1-based (the ground list also takes 0 for its first entry) and give
// nothing for an index outside their list.
#pragma once

#include "game/stage/BundleEntry.h"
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
        return BundleEntry(GoResEnemyList, int64_t{index} - 1);
    }
    const ObjectTemplate* GetBossTemplate(int index) const {
        return BundleEntry(GoResBossList, int64_t{index} - 1);
    }
    const ObjectTemplate* GetWallTemplate(int index) const {
        return BundleEntry(GoResWallList, int64_t{index} - 1);
    }
    const ObjectTemplate* GetCrashPropTemplate(int index) const {
        return BundleEntry(GoResCrashPropList, int64_t{index} - 1);
    }
    const ObjectTemplate* GetBombBarrelTemplate(int index) const {
        return BundleEntry(GoResBombBarrelList, int64_t{index} - 1);
    }
    const ObjectTemplate* GetLightTemplate(int index) const {
        return BundleEntry(GoResLightList, int64_t{index} - 1);
    }
    const ObjectTemplate* GetPropTemplate(int index) const {
        return BundleEntry(GoResPropList, int64_t{index} - 1);
    }
    // By ally index.
    const ObjectTemplate* GetPlayerTemplate(int index) const {
        return BundleEntry(GoResPlayerList, int64_t{index} - 1);
    }
    // By DoorType value: Finish gives the fifth entry.
    const ObjectTemplate* GetDoorTemplate(int index) const {
        return BundleEntry(GoResDoorList, int64_t{index} - 1);
    }
    const ObjectTemplate* GetDoorButtonTemplate(int index) const {
        return BundleEntry(GoResDoorButtonList, int64_t{index} - 1);
    }
    // By BulletType value.
    const ObjectTemplate* GetBulletTemplate(int index) const {
        return BundleEntry(GoResBulletList, int64_t{index} - 1);
    }
    // Indices 0 and 1 both give the first ground.
    const ObjectTemplate* GetGroundTemplate(int index) const {
        return BundleEntry(GoResGroundList, int64_t{GroundKey(index)} - 1);
    }
    // The ground index that 0 stands for: the first ground's own, 1.
    static int GroundKey(int index) { return index == 0 ? 1 : index; }

    const std::shared_ptr<engine::Material>& GetVisionMaterial(bool found) const {
        return found ? MatVisionRed : MatVisionWhite;
    }
};
