// A half-line in world space: origin and unit direction.
#pragma once

#include "engine/core/Vector3.h"

namespace engine {

struct Ray {
    Vector3 Origin;
    Vector3 Direction = Vector3::Forward();

    Ray() = default;
    // The direction is normalised; a zero direction keeps forward.
    Ray(Vector3 origin_, Vector3 direction_) : Origin(origin_) {
        const Vector3 d = direction_.Normalized();
        Direction = d.SqrMagnitude() > 0.0f ? d : Vector3::Forward();
    }
    Vector3 GetPoint(float distance) const { return Origin + Direction * distance; }
};

} // namespace engine
