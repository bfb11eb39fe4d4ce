// Spins its object: adds (x, y, z) degrees to its local euler angles about 60 times a second while
// enabled.
#pragma once

#include "engine/scene/Component.h"

class Rotator : public engine::Component {
public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    void RotateStep();

    void OnEnable() override;
    void OnDisable() override;
};
