// A door button on the floor: the agent stepping on it opens the doors of its colour (Green: the start
// door). It shines until pushed.
#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Handle.h"
#include "game/core/BaseBehaviour.h"
#include "game/stage/DoorType.h"

struct DoorButtonData;

class DoorButtonUnit : public BaseBehaviour {
public:
    // The colour, set on the template; the pool's key.
    ::DoorType DoorType = ::DoorType::None;
    bool IsPushed = false;
    engine::Handle<engine::ParticleSystem> FxShine;
    engine::Handle<engine::ParticleSystem> FxTurnOff;

    // Stands on the ground plane at the record's x and z, unpushed, shining.
    void Init(const DoorButtonData* data);
    void OnRelease();
};
