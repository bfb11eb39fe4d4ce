// The menus of the game scene as canvas trees: the supply panel (weapon choice and supply stop), the
// goods shop, the character panel with its preview camera, the in-play stage map and the lobby's shop
// and character buttons. Each is handed to the interface manager.
#pragma once

namespace engine {
class RectTransform;
}
class GameUIManager;

namespace MenuScreens {

// Builds every menu under the canvas (the stage map under the in-game display when there is one).
void Build(engine::RectTransform& canvas, GameUIManager& hud);

} // namespace MenuScreens
