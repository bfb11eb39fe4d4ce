// A ceiling turret: it fires at the agent while its vision circle holds it, drawing a shot line.
#pragma once

#include "engine/render/LineRenderer.h"
#include "engine/scene/Handle.h"
#include "game/level_objects/BaseCamUnit.h"

#include <string>

class TurretUnit : public BaseCamUnit {
public:
    engine::Handle<engine::LineRenderer> AttackLine;

    // Also kills the shot line's tweens and makes the line fully transparent.
    void OnRelease() override;

private:
    // The ids of the shot line's tweens, named after this turret's instance id.
    std::string attackLineStartId_;
    std::string attackLineEndId_;
};
