/*
 * Sorts placed boss units and splits them into parallel position and rotation lists.
 */
#include "game/stage/BossData.h"

#include "game/enemies/BossUnit.h"

#include <algorithm>

BossData::BossData(std::span<BossUnit* const> units) {
    if (units.empty()) return;
    // A null first unit gives -1, so IsValidBoss fails even if later units add stands.
    BossIndex = units.front() ? units.front()->BossIndex : -1;
    std::vector<BossUnit*> ordered;
    for (BossUnit* unit : units)
        if (unit) ordered.push_back(unit);
    // Stable, so equal orders keep their span order.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const BossUnit* a, const BossUnit* b) { return a->BossOrder < b->BossOrder; });
    for (const BossUnit* unit : ordered) {
        BossPosList.push_back(unit->GetTransform().Position());
        BossEulerList.push_back(unit->GetTransform().EulerAngles());
    }
}
