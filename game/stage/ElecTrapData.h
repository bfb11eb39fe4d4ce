// Placement of an electric trap on the ground plane, with its start delay in seconds.
#pragma once

#include "engine/core/Vector3.h"

struct ElecTrapData {
    engine::Vector3 ElecTrapPos = engine::Vector3::Zero();
    engine::Vector3 ElecTrapEuler = engine::Vector3::Zero();
    float Delay = 0.0f;

    ElecTrapData() = default;
    ElecTrapData(engine::Vector3 pos, engine::Vector3 euler, float delay)
        : ElecTrapPos(pos), ElecTrapEuler(euler), Delay(delay) {}

    // The fields by their names in a floor file, for the layout reader and writer.
    template <class Visit, class Self> static void Fields(Visit& v, Self& d) {
        v("ElecTrapPos", d.ElecTrapPos);
        v("ElecTrapEuler", d.ElecTrapEuler);
        v("Delay", d.Delay);
    }

    bool operator==(const ElecTrapData&) const = default;
};
