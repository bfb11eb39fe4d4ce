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

    // The fields by their names in a floor file, for the layout reader and writer.
    template <class Visit, class Self> static void Fields(Visit& v, Self& d) {
        v("BombBarrelIndex", d.BombBarrelIndex);
        v("BombBarrelPos", d.BombBarrelPos);
        v("BombBarrelEuler", d.BombBarrelEuler);
    }

    bool operator==(const BombBarrelData&) const = default;
};
