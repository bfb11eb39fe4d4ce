// A hit-point bar that hangs over the agent on screen.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/ui/hud/SceneFieldCheck.h"
#include "game/ui/widgets/SlicedFilledImage.h"

class PlayerUnit;

class CharHpBar : public engine::Component {
public:
    engine::Handle<SlicedFilledImage> ImgBar;

    // The floor's current agent, or none.
    PlayerUnit* Owner() const;

    // The bar's fill = the agent's share of hit points (0 without an agent).
    void OnChangeHp();

    // Follows the agent after the frame's updates, so it uses the agent's final place of the frame.
    void LateUpdate() override;

private:
    SceneFieldCheck fields_;
};
