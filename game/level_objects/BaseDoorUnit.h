// Base of the coloured doors and the finish door: two panels that slide apart.
#pragma once

#include "engine/core/Vector3.h"
#include "engine/scene/Handle.h"
#include "game/core/BaseBehaviour.h"
#include "game/stage/DoorType.h"

#include <functional>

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

    // The panels slide one unit apart (away from the doorway) or back to their closed places; animated
    // with a tween (and the door sound when opening), else at once.
    // `onComplete` runs when they are there.
    void OpenDoor(bool animated, std::function<void()> onComplete = {});
    void CloseDoor(bool animated, std::function<void()> onComplete = {});

protected:
    void SnapClosed();
    void MovePanels(engine::Vector3 left, engine::Vector3 right, bool animated,
                    std::function<void()> onComplete);

    engine::Vector3 leftClosed_ = engine::Vector3::Zero();
    engine::Vector3 rightClosed_ = engine::Vector3::Zero();
};
