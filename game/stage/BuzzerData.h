// Placement of an alarm buzzer (its fields are lower-case in the layout files).
#pragma once

#include "engine/core/Vector3.h"

struct BuzzerData {
    engine::Vector3 buzzerPos = engine::Vector3::Zero();
    engine::Vector3 buzzerEuler = engine::Vector3::Zero();

    BuzzerData() = default;
    BuzzerData(engine::Vector3 pos, engine::Vector3 euler) : buzzerPos(pos), buzzerEuler(euler) {}

    bool operator==(const BuzzerData&) const = default;
};
