// Placement of a door button of one colour; it stands on the ground plane (x and z only).
#pragma once

#include "engine/core/Vector3.h"
#include "game/stage/DoorType.h"

struct DoorButtonData {
    ::DoorType DoorType = ::DoorType::None;
    engine::Vector3 DoorButtonPos = engine::Vector3::Zero();
    engine::Vector3 DoorButtonEuler = engine::Vector3::Zero();

    DoorButtonData() = default;
    DoorButtonData(::DoorType type, engine::Vector3 pos, engine::Vector3 euler)
        : DoorType(type), DoorButtonPos(pos), DoorButtonEuler(euler) {}

    // The fields by their names in a floor file, for the layout reader and writer.
    template <class Visit, class Self> static void Fields(Visit& v, Self& d) {
        v("DoorType", d.DoorType);
        v("DoorButtonPos", d.DoorButtonPos);
        v("DoorButtonEuler", d.DoorButtonEuler);
    }

    bool operator==(const DoorButtonData&) const = default;
};
