// Placement of a breakable prop; the index is the 1-based template.
#pragma once

#include "engine/core/Vector3.h"

struct CrashPropData {
    int CrashPropIndex = 0;
    engine::Vector3 CrashPropPos = engine::Vector3::Zero();
    engine::Vector3 CrashPropEuler = engine::Vector3::Zero();
    engine::Vector3 CrashPropScale = engine::Vector3::One();

    CrashPropData() = default;
    CrashPropData(int index, engine::Vector3 pos, engine::Vector3 euler, engine::Vector3 scale)
        : CrashPropIndex(index), CrashPropPos(pos), CrashPropEuler(euler), CrashPropScale(scale) {}

    // The fields by their names in a floor file, for the layout reader and writer.
    template <class Visit, class Self> static void Fields(Visit& v, Self& d) {
        v("CrashPropIndex", d.CrashPropIndex);
        v("CrashPropPos", d.CrashPropPos);
        v("CrashPropEuler", d.CrashPropEuler);
        v("CrashPropScale", d.CrashPropScale);
    }

    bool operator==(const CrashPropData&) const = default;
};
