/*
 * Fills the weapon cards from the weapon table, passing each slot its row and its place in the
 * staggered entrance.
 */
#include "game/ui/menus/SupplyWeaponFrame.h"

#include "game/core/GameConst.h"
#include "game/data/GameDataManager.h"
#include "game/ui/menus/SupplySlotItem.h"

void SupplyWeaponFrame::Init() {
    const GameDataManager* data = GameDataManager::Instance();
    for (size_t i = 0; i < SlotList.size(); ++i) {
        SupplySlotItem* slot = SlotList[i].Get();
        if (!slot) continue;
        const float step = GameConst::SupplySlotShowTime;
        // Slot 2 asks for weapon 3 and waits two steps; without data it gets null and hides.
        slot->InitWeapon(data ? data->GetWeaponData(static_cast<int>(i) + 1) : nullptr, step * static_cast<float>(i),
                         step);
    }
}
