/*
 * Places a pooled light from its record and shows it; a null record changes no placement or light
 * setting and only hides the object, as OnRelease does.
 */
#include "game/level_objects/LightUnit.h"

#include "game/stage/LightData.h"

void LightUnit::Init(const LightData* data) {
    if (data) {
        GetTransform().SetPosition(data->LightPos);
        GetTransform().SetEulerAngles(data->LightEuler);
        if (engine::Light* light = PointLight.Get()) {
            light->SetRange(data->LightRange);
            light->SetColor(data->LightColor);
            light->SetIntensity(data->LightIntensity);
        }
    }
    GetGameObject().SetActive(data != nullptr);
}

void LightUnit::OnRelease() {
    GetGameObject().SetActive(false);
}
