// Placement of a laser trap: its beam travels between the start and end points in the given seconds.
#pragma once

#include "engine/core/Vector3.h"

struct LaserTrapData {
    engine::Vector3 LaserTrapPos = engine::Vector3::Zero();
    engine::Vector3 LaserTrapEuler = engine::Vector3::Zero();
    engine::Vector3 LaserTrapScale = engine::Vector3::One();
    engine::Vector3 LaserTrapStartPos = engine::Vector3(0, 1.5f, 0);
    engine::Vector3 LaserTrapEndPos = engine::Vector3(0, 1.5f, 0);
    float LaserTrapTweenDuration = 3.0f;

    LaserTrapData() = default;
    LaserTrapData(engine::Vector3 pos, engine::Vector3 euler, engine::Vector3 scale, engine::Vector3 startPos,
                  engine::Vector3 endPos, float tweenDuration)
        : LaserTrapPos(pos), LaserTrapEuler(euler), LaserTrapScale(scale), LaserTrapStartPos(startPos),
          LaserTrapEndPos(endPos), LaserTrapTweenDuration(tweenDuration) {}

    // The fields by their names in a floor file, for the layout reader and writer.
    template <class Visit, class Self> static void Fields(Visit& v, Self& d) {
        v("LaserTrapPos", d.LaserTrapPos);
        v("LaserTrapEuler", d.LaserTrapEuler);
        v("LaserTrapScale", d.LaserTrapScale);
        v("LaserTrapStartPos", d.LaserTrapStartPos);
        v("LaserTrapEndPos", d.LaserTrapEndPos);
        v("LaserTrapTweenDuration", d.LaserTrapTweenDuration);
    }

    bool operator==(const LaserTrapData&) const = default;
};
