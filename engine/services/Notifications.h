// The local-notification service: notifications scheduled for later, cancelled and listed.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ScheduledNotification {
    int Id = 0;
    std::string Title;
    std::string Message;
    int64_t DueUnixSeconds = 0;
    std::string Extra1, Extra2, Extra3;
};

class Notifications {
public:
    virtual ~Notifications() = default;
    // (Re)starts the service; notifications already due are delivered and leave the list.
    virtual void Initialize(bool flag) = 0;
    // What the service knows of the app being opened from a notification (empty when it was not).
    virtual std::string OpenedFromNotification() const = 0;
    // Schedules a notification `delay` from now and gives its id.
    virtual int Schedule(std::string_view title, std::string_view message, std::chrono::seconds delay,
                         std::string_view extra1, std::string_view extra2, std::string_view extra3) = 0;
    virtual bool Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    // The pending notifications, soonest first.
    virtual std::vector<ScheduledNotification> List() const = 0;
};

} // namespace engine
