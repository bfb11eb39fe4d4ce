// Placement of an explosive barrel; the index is the 1-based template.
#pragma once

#include "engine/core/Vector3.h"

struct BombBarrelData {
    int BombBarrelIndex = 0;
    engine::Vector3 BombBarrelPos = engine::Vector3::Zero();
    engine::Vector3 BombBarrelEuler = engine::Vector3::Zero();

    BombBarrelData() = default;
    BombBarrelData(int index, engine::Vector3 pos, engine::Vector3 euler)
        : BombBarrelIndex(index), BombBarrelPos(pos), BombBarrelEuler(euler) {}

    bool operator==(const BombBarrelData&) const = default;
};
