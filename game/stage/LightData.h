// Placement of a light; the index is the 1-based template.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

struct LightData {
    int LightIndex = 0;
    engine::Vector3 LightPos = engine::Vector3::Zero();
    engine::Vector3 LightEuler = engine::Vector3::Zero();
    engine::Color LightColor = engine::Color::White();
    float LightRange = 0.0f;
    float LightIntensity = 0.0f;

    LightData() = default;
    LightData(int index, engine::Vector3 pos, engine::Vector3 euler, engine::Color color, float range,
              float intensity)
        : LightIndex(index), LightPos(pos), LightEuler(euler), LightColor(color), LightRange(range),
          LightIntensity(intensity) {}

    // The fields by their names in a floor file, for the layout reader and writer.
    template <class Visit, class Self> static void Fields(Visit& v, Self& d) {
        v("LightIndex", d.LightIndex);
        v("LightPos", d.LightPos);
        v("LightEuler", d.LightEuler);
        v("LightColor", d.LightColor);
        v("LightRange", d.LightRange);
        v("LightIntensity", d.LightIntensity);
    }

    bool operator==(const LightData&) const = default;
};
