// The outside services the game's service managers talk to, installed once by whoever builds the game
// (the local back ends on the desktop, recording fakes in tests). An unset back end turns the
// operations that need it into logged no-ops.
#pragma once

#include <memory>

namespace engine {
class AdNetwork;
class Attribution;
class GameAnalytics;
class GameServices;
class LinkOpener;
class Notifications;
class SaveStore;
class SocialService;
class Vibrator;
} // namespace engine

struct ServiceBackends {
    std::shared_ptr<engine::AdNetwork> AdNetwork;
    std::shared_ptr<engine::GameAnalytics> GameAnalytics;
    std::shared_ptr<engine::Attribution> Attribution;
    std::shared_ptr<engine::SocialService> Social;
    std::shared_ptr<engine::GameServices> GameServices;
    std::shared_ptr<engine::Notifications> Notifications;
    std::shared_ptr<engine::Vibrator> Vibrator;
    std::shared_ptr<engine::LinkOpener> LinkOpener;
    // The save store of the controllers' counters: the game data's own store.
    std::shared_ptr<engine::SaveStore> Save;

    static void Install(ServiceBackends backends);
    static const ServiceBackends& Current();
};

// Whether this build logs the services' debug details (other players' ids, attribution data).
#ifdef NDEBUG
inline constexpr bool ServicesDebugLogging = false;
#else
inline constexpr bool ServicesDebugLogging = true;
#endif
