// Placement of a coloured door or of the finish door; the colour pairs a door with its buttons.
#pragma once

#include "engine/core/Vector3.h"
#include "game/stage/DoorType.h"

struct DoorData {
    ::DoorType DoorType = ::DoorType::None;
    engine::Vector3 DoorPos = engine::Vector3::Zero();
    engine::Vector3 DoorEuler = engine::Vector3::Zero();
    engine::Vector3 DoorScale = engine::Vector3::One();

    DoorData() = default;
    DoorData(::DoorType type, engine::Vector3 pos, engine::Vector3 euler, engine::Vector3 scale)
        : DoorType(type), DoorPos(pos), DoorEuler(euler), DoorScale(scale) {}

    bool operator==(const DoorData&) const = default;
};
