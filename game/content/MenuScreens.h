// The menus of the game scene as canvas trees: the supply panel (weapon choice and supply stop), the
// goods shop, the character panel with its preview camera, the stage maps in play and on the result
// popup, and the lobby's shop and character buttons. Each is handed to the interface manager.
#pragma once

namespace engine {
class RectTransform;
}
class GameUIManager;

namespace MenuScreens {

// Builds every menu under the canvas (the in-play stage map under the in-game display when there is one,
// the result's under the result popup's failure group).
void Build(engine::RectTransform& canvas, GameUIManager& hud);

} // namespace MenuScreens
