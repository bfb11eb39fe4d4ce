// Placement of a static prop; the index is the 1-based template.
#pragma once

#include "engine/core/Vector3.h"

struct PropData {
    int PropIndex = 0;
    engine::Vector3 PropPos = engine::Vector3::Zero();
    engine::Vector3 PropEuler = engine::Vector3::Zero();
    engine::Vector3 PropScale = engine::Vector3::One();

    PropData() = default;
    PropData(int index, engine::Vector3 pos, engine::Vector3 euler, engine::Vector3 scale)
        : PropIndex(index), PropPos(pos), PropEuler(euler), PropScale(scale) {}

    // The fields by their names in a floor file, for the layout reader and writer.
    template <class Visit, class Self> static void Fields(Visit& v, Self& d) {
        v("PropIndex", d.PropIndex);
        v("PropPos", d.PropPos);
        v("PropEuler", d.PropEuler);
        v("PropScale", d.PropScale);
    }

    bool operator==(const PropData&) const = default;
};
