// Base of the coloured doors and the finish door: two panels, each moved by its own position tween
// between its closed place (local zero) and its open place one unit along its own x axis.
#pragma once

#include "engine/core/Vector3.h"
#include "engine/scene/Handle.h"
#include "game/core/BaseBehaviour.h"
#include "game/stage/DoorType.h"

#include <functional>

struct DoorData;
class VelmoraTweenPosition;

class BaseDoorUnit : public BaseBehaviour {
public:
    // The colour (Finish for the finish door), set on the template; the pool's key.
    ::DoorType DoorType = ::DoorType::None;
    // Either may be unset; a missing panel is skipped in every step.
    engine::Handle<VelmoraTweenPosition> DctPosDoorLeft;
    engine::Handle<VelmoraTweenPosition> DctPosDoorRight;

    static constexpr engine::Vector3 LeftOpenPosition{1, 0, 0};
    static constexpr engine::Vector3 RightOpenPosition{-1, 0, 0};

    // Placed from the record and shown; the panels keep their state. No record: nothing.
    void Init(const DoorData* data);
    // Closes at once, without animation, and hides the door.
    virtual void OnRelease();

    // Animated: both panels run from closed to open and the door sound plays. Otherwise they snap open
    // and `callback` runs at once, without sound.
    void OpenDoor(bool animated, std::function<void()> callback = {});
    // The same towards closed, never with a sound.
    void CloseDoor(bool animated, std::function<void()> callback = {});
    // Runs both panel tweens; `callback` rides on the left panel's, on the right one's without a left
    // panel, and runs at once without either, so a caller waiting for it always goes on.
    void RunDoorTweens(std::function<void()> callback);

protected:
    void CleanupFields() override;

private:
    // Kills each panel's tween and gives it its run from `leftFrom`/`rightFrom` to their opposites.
    void SetPanelRuns(engine::Vector3 leftFrom, engine::Vector3 leftTo, engine::Vector3 rightFrom,
                      engine::Vector3 rightTo);
    void SnapPanels(std::function<void()> callback);
};
