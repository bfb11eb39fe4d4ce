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

    bool operator==(const WallData&) const = default;
};
