// Placement of a gold coin lying on the floor.
#pragma once

#include "engine/core/Vector3.h"

struct DropGoldData {
    engine::Vector3 DropGoldPos = engine::Vector3::Zero();
    engine::Vector3 DropGoldEuler = engine::Vector3::Zero();

    DropGoldData() = default;
    DropGoldData(engine::Vector3 pos, engine::Vector3 euler) : DropGoldPos(pos), DropGoldEuler(euler) {}

    // The fields by their names in a floor file, for the layout reader and writer.
    template <class Visit, class Self> static void Fields(Visit& v, Self& d) {
        v("DropGoldPos", d.DropGoldPos);
        v("DropGoldEuler", d.DropGoldEuler);
    }

    bool operator==(const DropGoldData&) const = default;
};
