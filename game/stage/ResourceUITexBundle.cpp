/*
 * Picks the icon for a buff row: weapon offers go to the weapon icons, other buffs to their own
 * list.
 */
#include "game/stage/ResourceUITexBundle.h"

#include "engine/core/Mathf.h"
#include "game/data/BuffType.h"
#include "game/data/TableBuff.h"

#include <cmath>

ResourceUITexBundle::Icon ResourceUITexBundle::GetBuffIcon(const Tarnwick::TableBuff* row) const {
    if (!row) return nullptr;
    if (row->BUFF_TYPE == static_cast<int>(BuffType::Weapon)) {
        // A value beyond the int range names no weapon.
        const float weapon = engine::Mathf::Round(row->BUFF_VALUE_MIN);
        // Written as a negated less-than so that NaN is turned away too, before the cast to int.
        if (!(std::fabs(weapon) < 1e9f)) return nullptr;
        return GetWeaponIcon(static_cast<int>(weapon));
    }
    return At(SprBuffIconList, int64_t{row->BUFF_INDEX} - 1);
}
