// Notifications kept in the save folder ("notifications.json"); a due one is "delivered" to the log at
// the next Initialize, since the desktop has no notification tray of the game's own.
#pragma once

#include "engine/services/Notifications.h"

#include <filesystem>

namespace engine {

class LocalNotifications final : public Notifications {
public:
    static constexpr std::string_view DefaultFileName = "notifications.json";

    explicit LocalNotifications(std::filesystem::path folder, std::string_view fileName = DefaultFileName);

    void Initialize(bool flag) override;
    std::string OpenedFromNotification() const override { return {}; }
    int Schedule(std::string_view title, std::string_view message, std::chrono::seconds delay,
                 std::string_view extra1, std::string_view extra2, std::string_view extra3) override;
    bool Cancel(int id) override;
    void CancelAll() override;
    std::vector<ScheduledNotification> List() const override;

private:
    void Load();
    bool Save() const;

    std::filesystem::path file_;
    bool loaded_ = false;
    int nextId_ = 1;
    std::vector<ScheduledNotification> pending_;
};

} // namespace engine
