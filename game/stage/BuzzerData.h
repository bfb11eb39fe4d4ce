// Placement of an alarm buzzer (its fields are lower-case in the layout files).
#pragma once

#include "engine/core/Vector3.h"

struct BuzzerData {
    engine::Vector3 buzzerPos = engine::Vector3::Zero();
    engine::Vector3 buzzerEuler = engine::Vector3::Zero();

    BuzzerData() = default;
    BuzzerData(engine::Vector3 pos, engine::Vector3 euler) : buzzerPos(pos), buzzerEuler(euler) {}

    // The fields by their names in a floor file, for the layout reader and writer.
    template <class Visit, class Self> static void Fields(Visit& v, Self& d) {
        v("buzzerPos", d.buzzerPos);
        v("buzzerEuler", d.buzzerEuler);
    }

    bool operator==(const BuzzerData&) const = default;
};
