// An electric trap on the floor: it sparks on a cycle after its start delay.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Handle.h"
#include "game/core/BaseBehaviour.h"

struct ElecTrapData;

class ElecTrapUnit : public BaseBehaviour {
public:
    // The spark's positional sound; may be unset.
    engine::Handle<engine::AudioSource> SrcElecSpark;
    // Seconds before the first cycle, from the record.
    float StartDelay = 0.0f;
    bool IsPlayerInside = false;

    // Stands on the ground plane at the record's x and z.
    void Init(const ElecTrapData* data);
    void OnRelease();
};
