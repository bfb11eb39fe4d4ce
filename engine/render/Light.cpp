/*
 * Puts a light on the list held by RenderSettings while it is enabled, and builds the active list
 * by filtering that one.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderSettings.h"

namespace engine {

std::vector<Light*> Light::ActiveLights() {
    std::vector<Light*> out;
    for (Light* l : RenderSettings::Instance().Lights())
        if (l->IsActiveAndEnabled()) out.push_back(l);
    return out;
}

void Light::OnEnable() {
    RenderSettings::Instance().AddLight(*this);
}

void Light::OnDisable() {
    RenderSettings::Instance().RemoveLight(*this);
}

} // namespace engine
