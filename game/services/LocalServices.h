// The desktop's phone services: the local back end of each, kept in the save folder, installed for the
// game's managers, with the ad network's panel in the window of the current engine.
#pragma once

#include "engine/services/LocalAdNetwork.h"
#include "game/services/ServiceBackends.h"

#include <filesystem>
#include <memory>

namespace engine {
class LocalAdNetworkPanel;
}

struct LocalServices {
    ServiceBackends Backends;
    std::shared_ptr<engine::LocalAdNetwork> AdNetwork;
    engine::LocalAdNetworkPanel* Panel = nullptr;

    // Makes and installs the local services for the current engine (which pumps the ad network and the
    // vibrator); `save` is the game data's save store.
    static LocalServices Install(const std::filesystem::path& folder, std::shared_ptr<engine::SaveStore> save,
                                 engine::LocalAdNetworkTiming adTiming = {});
};
