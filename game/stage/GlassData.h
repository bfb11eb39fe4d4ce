// Placement of one breakable glass pane.
#pragma once

#include "engine/core/Vector3.h"

struct GlassData {
    engine::Vector3 GlassPos = engine::Vector3::Zero();
    engine::Vector3 GlassEuler = engine::Vector3::Zero();
    engine::Vector3 GlassScale = engine::Vector3::One();

    GlassData() = default;
    GlassData(engine::Vector3 pos, engine::Vector3 euler, engine::Vector3 scale)
        : GlassPos(pos), GlassEuler(euler), GlassScale(scale) {}

    // The fields by their names in a floor file, for the layout reader and writer.
    template <class Visit, class Self> static void Fields(Visit& v, Self& d) {
        v("GlassPos", d.GlassPos);
        v("GlassEuler", d.GlassEuler);
        v("GlassScale", d.GlassScale);
    }

    bool operator==(const GlassData&) const = default;
};
