/*
 * Queues notification records and schedules them through the installed service when focus is lost.
 * Gaining focus runs Initialize, which empties the queue and starts the service again. Calls into
 * the service go through a guard, and its result decides whether a record may leave the queue.
 */
#include "game/services/NotificationManager.h"

#include "engine/core/GuardedCall.h"
#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "engine/services/Notifications.h"
#include "game/services/ServiceBackends.h"

namespace Orvane {

namespace {
engine::Notifications* Service() {
    return ServiceBackends::Current().Notifications.get();
}
} // namespace

void NotificationManager::Initialize(bool flag) {
    // Comes before the service check, so the queue is emptied even when no service is installed.
    NotificatinoInforList.clear();
    engine::Notifications* service = Service();
    if (!service) {
        engine::Log::Warning("NotificationManager: no notification service is installed");
        return;
    }
    engine::GuardedCall("The notification service's start", [&] {
        // If this call throws, the assignment after it is skipped and openedFromNotification keeps
        // its earlier value.
        service->Initialize(flag);
        openedFromNotification = service->OpenedFromNotification();
    });
    engine::Log::Info("Opened from notification: {}", openedFromNotification);
}

void NotificationManager::AddNotification(std::string message, std::chrono::seconds delay, std::string extra1,
                                          std::string extra2, std::string extra3) {
    NotificatinoInforList.push_back(
        {std::move(message), delay, std::move(extra1), std::move(extra2), std::move(extra3)});
}

bool NotificationManager::SendNotification(const NotificationInfo& info) {
    // A queued record carries no title of its own, so the product name is used.
    return SendNotification(engine::Application::Info().ProductName, info.Message, info.Delay, info.Extra1,
                            info.Extra2, info.Extra3);
}

bool NotificationManager::SendNotification(std::string_view title, std::string_view message,
                                           std::chrono::seconds delay, std::string_view extra1,
                                           std::string_view extra2, std::string_view extra3) {
    engine::Notifications* service = Service();
    if (!service) {
        engine::Log::Warning("NotificationManager: no notification service is installed");
        return false;
    }
    // The guard's result is passed on because OnApplicationFocus removes a record only after a
    // true result.
    return engine::GuardedCall("Scheduling a notification",
                               [&] { service->Schedule(title, message, delay, extra1, extra2, extra3); });
}

void NotificationManager::OnApplicationFocus(bool focused) {
    if (focused) {
        Initialize(true);
        return;
    }
    // Each record leaves the queue once scheduled, so a failure part-way neither loses the rest nor
    // schedules the first ones twice at the next hand-over.
    while (!NotificatinoInforList.empty()) {
        // Stops with the failed record still at the front: with three queued and the second
        // failing, the first is gone and two remain.
        if (!SendNotification(NotificatinoInforList.front())) return;
        NotificatinoInforList.erase(NotificatinoInforList.begin());
    }
}

} // namespace Orvane
