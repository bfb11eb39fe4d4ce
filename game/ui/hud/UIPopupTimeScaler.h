// Put on a popup that pauses play: scaled time stops while any such popup is shown and runs at
// normal speed again once the last of them is hidden.
#pragma once

#include "engine/scene/Component.h"

class UIPopupTimeScaler : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    // How many pausing popups are shown now.
    static int OpenCount();
};
