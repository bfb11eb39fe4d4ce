// The on-screen stick that steers the agent: hidden until a finger touches its area, it appears under
// the finger, follows the drag and hides again when the finger lifts.
#pragma once

#include "engine/core/Vector3.h"
#include "engine/ui/Joystick.h"

class FloatingJoystick : public engine::Joystick {
public:
    // Shows or hides the ring; nothing when there is no ring.
    void SetActiveJoyStick(bool on);
    // The ring exists and is shown: the agent moves only then.
    bool IsActiveJoyStick() const;
    // The ring's world position, or zero without a ring.
    engine::Vector3 GetJoyStickWorldPosition() const;

    void Start() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    // A hidden screen never hears the finger lift: the touch ends here, so the ring is not drawn again
    // when the screen comes back.
    void OnDisable() override;
};
