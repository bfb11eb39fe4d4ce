// The reward fly-in of the HUD that owns it: a group of icons set at a world point flies to its balance
// counter and fades, and input is blocked until the icon first among its siblings has faded.
#pragma once

#include "engine/core/Vector3.h"
#include "game/ui/hud/SceneFieldCheck.h"

#include <functional>

class GameUIManager;

class HudRewardFlyIn {
public:
    explicit HudRewardFlyIn(GameUIManager& hud);

    // The diamonds' fly-in (true) or the gold's; `onEnd` runs once, when it has ended. A fly-in nothing
    // would end runs `onEnd` at once.
    void Start(bool diamond, engine::Vector3 worldPosition, std::function<void()> onEnd);
    // Both fly-ins back to idle at once, without running their callbacks.
    void Reset();

private:
    GameUIManager& hud_;
    SceneFieldCheck fields_;
};
