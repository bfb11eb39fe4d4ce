// One skill pip of the agent's status bar: lit or dark.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/ui/hud/SceneFieldCheck.h"

class SkillCountItem : public engine::Component {
public:
    // The lit part of the pip.
    engine::Handle<engine::GameObject> GoActiveUI;

    void SetState(bool on);

private:
    SceneFieldCheck fields_;
};
