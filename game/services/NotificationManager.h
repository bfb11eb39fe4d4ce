// Local notifications queued while the game runs and handed to the service when the player leaves it;
// coming back (or starting) restarts the service and empties the queue.
#pragma once

#include "game/core/OrvaneMonoSingleton.h"

#include <chrono>
#include <string>
#include <vector>

namespace Orvane {

struct NotificationInfo {
    std::string Message;
    std::chrono::seconds Delay{0};
    std::string Extra1, Extra2, Extra3;
};

class NotificationManager : public MonoSingleton<NotificationManager> {
public:
    std::string openedFromNotification;
    std::vector<NotificationInfo> NotificatinoInforList;

    void Initialize(bool flag);
    void AddNotification(std::string message, std::chrono::seconds delay, std::string extra1,
                         std::string extra2, std::string extra3);
    // Schedules at once; false (logged) when the service is missing or failed.
    bool SendNotification(const NotificationInfo& info);
    bool SendNotification(std::string_view title, std::string_view message, std::chrono::seconds delay,
                          std::string_view extra1, std::string_view extra2, std::string_view extra3);

    void OnApplicationFocus(bool focused) override;

protected:
    void OnSingletonInit() override { Initialize(true); }
};

} // namespace Orvane
