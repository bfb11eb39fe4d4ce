// The HUD's screens on the game scene's canvas: the common bar with the balances, the in-play frames
// (enemy counter, boss gauge, kill banner, gold label, alert icons, ready buttons), the result frame,
// the settings popup, the exit alert, the reward fly-in, the error line, the busy indicator and the
// input block, each wired into the manager's scene fields.
#pragma once

class GameUIManager;
struct ResourceUITexBundle;
namespace engine {
class RectTransform;
}

namespace HudTemplates {

// Builds the screens under `canvas` (the in-play frames under `inGame`) and wires them into `hud`.
void Build(GameUIManager& hud, engine::RectTransform& canvas, engine::RectTransform& inGame,
           const ResourceUITexBundle& icons);
// Puts the result frame, the goods shop, the fly-ins, the popups, the error line, the busy indicator and
// the input block back over whatever was added to the canvas since, in that order.
void RaiseOverlays(GameUIManager& hud);

} // namespace HudTemplates
