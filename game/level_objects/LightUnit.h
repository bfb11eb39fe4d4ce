// A point light of the floor with the record's range, colour and intensity.
#pragma once

#include "engine/render/Light.h"
#include "engine/scene/Handle.h"
#include "game/core/BaseBehaviour.h"

struct LightData;

class LightUnit : public BaseBehaviour {
public:
    // The light kind, set on the template; the pool's key.
    int LightIndex = 0;
    engine::Handle<engine::Light> PointLight;

    // Shown when placed from a record, hidden without one.
    void Init(const LightData* data);
    void OnRelease();
};
