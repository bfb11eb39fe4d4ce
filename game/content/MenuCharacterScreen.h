// The character panel's builder: the agent preview, its stats and skills, and the buy and pick buttons.
#pragma once

namespace engine {
class RectTransform;
}
class CharacterPanel;

namespace MenuScreens {

CharacterPanel* MakeCharacterPanel(engine::RectTransform* canvas);

} // namespace MenuScreens
