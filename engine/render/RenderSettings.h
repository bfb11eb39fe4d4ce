// Per-engine rendering state: ambient light and the registries of enabled cameras and lights that the
// drawer and the camera lookups walk.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/EngineSystem.h"
#include "engine/scene/Handle.h"

#include <vector>

namespace engine {

class Camera;
class Light;

class RenderSettings : public EngineSystem {
public:
    // The current engine's settings (created on first use).
    static RenderSettings& Instance();

    Color AmbientLight() const { return ambientLight_; }
    void SetAmbientLight(Color c) { ambientLight_ = c; }
    float AmbientIntensity() const { return ambientIntensity_; }
    void SetAmbientIntensity(float i) { ambientIntensity_ = i; }

    // Enabled cameras and lights in the order they were enabled (dead entries are skipped).
    std::vector<Camera*> Cameras() const;
    // The first enabled camera that `wanted` accepts, without building a list; nullptr when none.
    template <class Wanted> Camera* FindCamera(Wanted&& wanted) const {
        for (const auto& h : cameras_)
            if (Camera* c = h.Get(); c && wanted(*c)) return c;
        return nullptr;
    }
    std::vector<Light*> Lights() const;

    void AddCamera(Camera& c);
    void RemoveCamera(Camera& c);
    void AddLight(Light& l);
    void RemoveLight(Light& l);

private:
    Color ambientLight_ = Color(0.21f, 0.23f, 0.26f, 1.0f);
    float ambientIntensity_ = 1.0f;
    std::vector<Handle<Camera>> cameras_;
    std::vector<Handle<Light>> lights_;
};

} // namespace engine
