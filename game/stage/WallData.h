// Placement of one wall piece; the index is the 1-based wall template.
#pragma once

#include "engine/core/Vector3.h"

struct WallData {
    int WallIndex = 0;
    engine::Vector3 WallPos = engine::Vector3::Zero();
    engine::Vector3 WallEuler = engine::Vector3::Zero();
    engine::Vector3 WallScale = engine::Vector3::One();

    WallData() = default;
    WallData(int index, engine::Vector3 pos, engine::Vector3 euler, engine::Vector3 scale)
        : WallIndex(index), WallPos(pos), WallEuler(euler), WallScale(scale) {}

    // The fields by their names in a floor file, for the layout reader and writer.
    template <class Visit, class Self> static void Fields(Visit& v, Self& d) {
        v("WallIndex", d.WallIndex);
        v("WallPos", d.WallPos);
        v("WallEuler", d.WallEuler);
        v("WallScale", d.WallScale);
    }

    bool operator==(const WallData&) const = default;
};
