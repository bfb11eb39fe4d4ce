// A transform's world placement copied at one moment.
#pragma once

#include "engine/core/Vector3.h"

namespace engine {
class Transform;
}

struct TransformSnapshot {
    engine::Vector3 Position;
    engine::Vector3 EulerAngles; // degrees, each in [0, 360)

    explicit TransformSnapshot(const engine::Transform& transform);
};
