// The floor's boss: one position and one rotation per stand, in the order the boss runs through them.
#pragma once

#include "engine/core/Vector3.h"

#include <span>
#include <vector>

class BossUnit;

struct BossData {
    int BossIndex = -1;
    std::vector<engine::Vector3> BossPosList;
    std::vector<engine::Vector3> BossEulerList;

    BossData() = default;
    // The record of the boss stands placed in the map editor: the boss of the first unit, the stands in
    // ascending BossOrder.
    explicit BossData(std::span<BossUnit* const> units);

    // A boss number, at least one stand, and a rotation for every position.
    bool IsValidBoss() const {
        return BossIndex > 0 && !BossPosList.empty() && !BossEulerList.empty() &&
               BossEulerList.size() >= BossPosList.size();
    }

    // The fields by their names in a floor file, for the layout reader and writer.
    template <class Visit, class Self> static void Fields(Visit& v, Self& d) {
        v("BossIndex", d.BossIndex);
        v("BossPosList", d.BossPosList);
        v("BossEulerList", d.BossEulerList);
    }

    bool operator==(const BossData&) const = default;
};
