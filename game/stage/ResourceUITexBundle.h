// The icons the screens show: settings, weapons, bosses, buffs, skills, currencies, arrows, and the
// skill pip template. List getters are 1-based and give nothing outside their list.
#pragma once

#include "game/stage/BundleEntry.h"
#include "game/stage/ObjectTemplate.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Sprite;
}
namespace Tarnwick {
class TableBuff;
}

struct ResourceUITexBundle {
    using Icon = std::shared_ptr<engine::Sprite>;

    // Music on, music off, effects on, effects off, vibration on, vibration off.
    std::vector<Icon> SprGameSettingIconList;
    std::vector<Icon> SprWeaponIconList;
    std::vector<Icon> SprBossIconList;
    std::vector<Icon> SprBuffIconList;
    std::vector<Icon> SprSkillIconList;
    Icon SprGoldIcon;
    Icon SprDiamondIcon;
    Icon SprAdvertisementIcon;
    Icon SprArrowUpIcon;
    Icon SprArrowDownIcon;
    ObjectTemplate GoSkillCountItem;

    // The settings icons; nothing when the list is short.
    Icon GetBgmIcon(bool on) const { return At(SprGameSettingIconList, on ? 0 : 1); }
    Icon GetSfxIcon(bool on) const { return At(SprGameSettingIconList, on ? 2 : 3); }
    Icon GetVibrateIcon(bool on) const { return At(SprGameSettingIconList, on ? 4 : 5); }
    Icon GetWeaponIcon(int weaponIndex) const { return At(SprWeaponIconList, int64_t{weaponIndex} - 1); }
    Icon GetBossIcon(int bossIndex) const { return At(SprBossIconList, int64_t{bossIndex} - 1); }
    Icon GetSkillIcon(int allyIndex) const { return At(SprSkillIconList, int64_t{allyIndex} - 1); }
    // A weapon offer (buff type Weapon) shows the icon of the weapon its BUFF_VALUE_MIN names, rounded
    // half to even; any other buff its own icon.
    Icon GetBuffIcon(const Tarnwick::TableBuff* row) const;

private:
    static Icon At(const std::vector<Icon>& list, int64_t i) {
        const Icon* icon = BundleEntry(list, i);
        return icon ? *icon : nullptr;
    }
};
