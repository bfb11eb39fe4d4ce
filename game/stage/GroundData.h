// Placement of one ground piece. Index 0 and 1 both select the first ground template.
#pragma once

#include "engine/core/Vector3.h"

struct GroundData {
    int GroundIndex = 0;
    engine::Vector3 GroundPos = engine::Vector3::Zero();
    engine::Vector3 GroundEuler = engine::Vector3::Zero();
    engine::Vector3 GroundScale = engine::Vector3::One();

    GroundData() = default;
    GroundData(int index, engine::Vector3 pos, engine::Vector3 euler, engine::Vector3 scale)
        : GroundIndex(index), GroundPos(pos), GroundEuler(euler), GroundScale(scale) {}

    // The fields by their names in a floor file, for the layout reader and writer.
    template <class Visit, class Self> static void Fields(Visit& v, Self& d) {
        v("GroundIndex", d.GroundIndex);
        v("GroundPos", d.GroundPos);
        v("GroundEuler", d.GroundEuler);
        v("GroundScale", d.GroundScale);
    }

    bool operator==(const GroundData&) const = default;
};
