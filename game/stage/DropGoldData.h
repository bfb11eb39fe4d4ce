// Placement of a gold coin lying on the floor.
#pragma once

#include "engine/core/Vector3.h"

struct DropGoldData {
    engine::Vector3 DropGoldPos = engine::Vector3::Zero();
    engine::Vector3 DropGoldEuler = engine::Vector3::Zero();

    DropGoldData() = default;
    DropGoldData(engine::Vector3 pos, engine::Vector3 euler) : DropGoldPos(pos), DropGoldEuler(euler) {}

    bool operator==(const DropGoldData&) const = default;
};
