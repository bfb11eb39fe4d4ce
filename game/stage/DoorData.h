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

    // The fields by their names in a floor file, for the layout reader and writer.
    template <class Visit, class Self> static void Fields(Visit& v, Self& d) {
        v("DoorType", d.DoorType);
        v("DoorPos", d.DoorPos);
        v("DoorEuler", d.DoorEuler);
        v("DoorScale", d.DoorScale);
    }

    bool operator==(const DoorData&) const = default;
};
