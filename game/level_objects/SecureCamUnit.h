// A security camera: seeing the agent in its swept ground circle raises the floor's alarm and keeps it
// up while the agent stays in sight. A blackout started within the ally's skill range switches it off.
#pragma once

#include "game/level_objects/BaseCamUnit.h"

class SecureCamUnit : public BaseCamUnit {
public:
    void OnRelease() override;
    void Init(const BaseCamData* data) override;
    // Found: the alarm starts, or restarts its full time. Losing the agent never stops it.
    void OnTriggerTarget(bool found) override;
    // On: only when the agent stands within the current ally's skill range (inclusive); off: always.
    void OnBlackOutControl(bool on) override;
    // The alarm's time is held at its full duration.
    void OnTriggerStayTarget() override;

    // The marker follows the eye's forward axis over the ground.
    void Update() override;
};
