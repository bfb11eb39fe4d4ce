// Scene component that holds the game's setting set so that it is part of the build.
#pragma once

#include "engine/scene/Component.h"
#include "game/core/GameSetting.h"

#include <memory>

namespace Orvane {

class GameManager : public engine::Component {
public:
    std::shared_ptr<GameSetting> settings;
};

} // namespace Orvane
