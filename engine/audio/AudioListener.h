// The ears of the scene: positional sources are heard relative to the first enabled listener.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

class AudioListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    // Master volume of the current engine, 0 to 1.
    static float Volume();
    static void SetVolume(float v);
};

} // namespace engine
