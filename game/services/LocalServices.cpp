/*
 * Builds the local back ends, publishes them through ServiceBackends and hands those that need a
 * frame step to the current engine, which must exist by then. The ad network is shared between the
 * installed table and the returned value, so a caller can drive the same object the game's
 * managers use. The three event services live in one shared allocation together with their log.
 */
#include "game/services/LocalServices.h"

#include "engine/scene/Engine.h"
#include "engine/services/LinkOpener.h"
#include "engine/services/LocalAdNetworkPanel.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/services/LocalGameServices.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/SdlVibrator.h"

namespace {

// The three event services write to one log file, which must outlive them.
struct EventServices {
    explicit EventServices(const std::filesystem::path& folder)
        : Log(folder / engine::EventLogFile::DefaultFileName), Analytics(Log), Attribution(Log), Social(Log) {
    }
    // Members are built in declaration order and destroyed in reverse, so the log stays first: the
    // services below receive a log that exists and are gone before it is.
    engine::EventLogFile Log;
    engine::LocalGameAnalytics Analytics;
    engine::LocalAttribution Attribution;
    engine::LocalSocialService Social;
};

} // namespace

LocalServices LocalServices::Install(const std::filesystem::path& folder,
                                     std::shared_ptr<engine::SaveStore> save,
                                     engine::LocalAdNetworkTiming adTiming) {
    LocalServices local;
    local.AdNetwork = std::make_shared<engine::LocalAdNetwork>(std::move(adTiming));
    auto events = std::make_shared<EventServices>(folder);

    ServiceBackends& b = local.Backends;
    b.AdNetwork = local.AdNetwork;
    // This pointer leads to a member but shares ownership of the whole EventServices, so holding
    // one of the three services keeps the log alive too.
    b.GameAnalytics = std::shared_ptr<engine::GameAnalytics>(events, &events->Analytics);
    b.Attribution = std::shared_ptr<engine::Attribution>(events, &events->Attribution);
    b.Social = std::shared_ptr<engine::SocialService>(events, &events->Social);
    b.GameServices = std::make_shared<engine::LocalGameServices>(folder);
    b.Notifications = std::make_shared<engine::LocalNotifications>(folder);
    auto vibrator = std::make_shared<engine::SdlVibrator>();
    b.Vibrator = vibrator;
    b.LinkOpener = std::make_shared<engine::SdlLinkOpener>();
    b.Save = std::move(save);
    // Passing `b` copies the table, so the returned Backends and the installed one point to the
    // same services.
    ServiceBackends::Install(b);

    // Both step on the frame's unscaled time, so advertisements load and show while the game is paused.
    engine::Engine& engine = engine::Engine::Instance();
    engine.AddSystem(local.AdNetwork);
    engine.AddSystem(vibrator);

    local.Panel = engine::LocalAdNetworkPanel::Create(local.AdNetwork);
    return local;
}
