// A door button on the floor: the agent stepping on it opens the doors of its colour (Green: the start
// door). It shines until pushed; the floor marks every button of the colour pushed at once.
#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "game/core/BaseBehaviour.h"
#include "game/stage/DoorType.h"

struct DoorButtonData;

namespace engine {
class Collider;
}

class DoorButtonUnit : public BaseBehaviour {
public:
    // The colour, set on the template; the pool's key.
    ::DoorType DoorType = ::DoorType::None;
    // Played once when pushed; may be unset.
    engine::Handle<engine::ParticleSystem> FxTurnOffBtn;
    // Shown while the button can be pushed; may be unset.
    engine::Handle<engine::GameObject> GoFxShineBtn;

    // No record: nothing. Otherwise ready, shining and shown on the ground plane at the record's x and z.
    void Init(const DoorButtonData* data);
    // Marks the button pushed: the shine goes out and the turn-off effect plays from its start.
    void OnPushButton();
    void OnRelease();
    // A pushed button ignores the agent until its next placement.
    bool IsPushed() const { return isPushed_; }

    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool isPushed_ = false;
};
