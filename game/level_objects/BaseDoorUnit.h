// Base of the coloured doors and the finish door: two panels that slide apart.
#pragma once

#include "engine/core/Vector3.h"
#include "engine/scene/Handle.h"
#include "game/core/BaseBehaviour.h"
#include "game/stage/DoorType.h"

struct DoorData;

class BaseDoorUnit : public BaseBehaviour {
public:
    // The colour (Finish for the finish door), set on the template; the pool's key.
    ::DoorType DoorType = ::DoorType::None;
    engine::Handle<engine::GameObject> TransLeftDoor;
    engine::Handle<engine::GameObject> TransRightDoor;

    // Placed from the record and shown.
    virtual void Init(const DoorData* data);
    // Closes at once, without animation, and hides the door.
    virtual void OnRelease();

    // The panels' closed places, taken from the template as built.
    void CaptureClosedPlaces();

protected:
    void SnapClosed();

    engine::Vector3 leftClosed_ = engine::Vector3::Zero();
    engine::Vector3 rightClosed_ = engine::Vector3::Zero();
};
