// The weapon choice at the start of a stage: slot i offers weapon i + 1, each coming in one step after
// the one before.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <vector>

class SupplySlotItem;

class SupplyWeaponFrame : public engine::Component {
public:
    // In display order; entries may be empty.
    std::vector<engine::Handle<SupplySlotItem>> SlotList;

    void Init();
};
