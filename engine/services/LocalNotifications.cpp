/*
 * Keeps scheduled notifications in a list that is loaded once from a JSON file and written back as
 * a whole after changes. Schedule, Cancel and CancelAll edit the list and save it; List returns a
 * sorted copy. No timer runs here: a notification that comes due stays pending until Initialize is
 * called, which logs it and removes it.
 */
#include "engine/services/LocalNotifications.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {

using nlohmann::json;

namespace {

// A missing or non-string member reads as empty text, so an entry without its texts still loads.
std::string TextOf(const json& e, const char* key) {
    auto it = e.find(key);
    return it != e.end() && it->is_string() ? it->get<std::string>() : std::string();
}

} // namespace

LocalNotifications::LocalNotifications(std::filesystem::path folder, std::string_view fileName)
    : file_(folder / fileName) {
    AtomicFile::EnsureFolder(folder);
    Load(); // List() may come first
}

void LocalNotifications::Initialize(bool) {
    Load();
    const int64_t now = Clock::NowUnixSeconds();
    // One fixed time serves both passes below, so exactly the notifications that were logged are
    // erased. A due time equal to now counts as due.
    const auto due = [now](const ScheduledNotification& n) { return n.DueUnixSeconds <= now; };
    for (const auto& n : pending_)
        if (due(n)) Log::Info("Notification delivered: {}: {}", n.Title, n.Message);
    if (std::erase_if(pending_, due) > 0) Save();
}

int LocalNotifications::Schedule(std::string_view title, std::string_view message, std::chrono::seconds delay,
                                 std::string_view extra1, std::string_view extra2, std::string_view extra3) {
    Load();
    // A negative delay counts as zero, making the notification due at once.
    const int64_t seconds = std::max<int64_t>(delay.count(), 0);
    ScheduledNotification n{
        nextId_++,           std::string(title),  std::string(message), Clock::NowUnixSeconds() + seconds,
        std::string(extra1), std::string(extra2), std::string(extra3)};
    pending_.push_back(std::move(n));
    Save();
    // Read from the list, since n has been moved from.
    return pending_.back().Id;
}

bool LocalNotifications::Cancel(int id) {
    Load();
    if (std::erase_if(pending_, [id](const ScheduledNotification& n) { return n.Id == id; }) == 0)
        return false;
    Save();
    return true;
}

void LocalNotifications::CancelAll() {
    Load();
    pending_.clear();
    Save();
}

std::vector<ScheduledNotification> LocalNotifications::List() const {
    auto list = pending_;
    // The stable sort keeps notifications with equal due times in their stored order.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a.DueUnixSeconds < b.DueUnixSeconds; });
    return list;
}

void LocalNotifications::Load() {
    // Guards against a second read, which would append the file's entries to the list again.
    if (loaded_) return;
    loaded_ = true;
    bool missing = false;
    auto text = AtomicFile::Read(file_, missing);
    if (missing) return;
    json root = text ? json::parse(*text, nullptr, false) : json();
    // Covers an unreadable file, bad JSON and a missing "pending" array alike; the list then stays
    // empty and numbering starts at 1.
    if (!root.is_object() || !root.contains("pending") || !root["pending"].is_array()) {
        const auto aside = AtomicFile::MoveAside(file_);
        Log::Error("The notifications file {} was unusable; moved aside to {}", file_.string(),
                   aside.string());
        return;
    }
    for (const auto& e : root["pending"]) {
        // Id and due time are required; an entry without them is skipped, and the next Save drops
        // it from the file.
        if (!e.is_object() || !e.contains("id") || !e["id"].is_number_integer() || !e.contains("due") ||
            !e["due"].is_number_integer())
            continue;
        pending_.push_back({static_cast<int>(e["id"].get<int64_t>()), TextOf(e, "title"),
                            TextOf(e, "message"), e["due"].get<int64_t>(), TextOf(e, "extra1"),
                            TextOf(e, "extra2"), TextOf(e, "extra3")});
        // Keeps new ids clear of the loaded ones: ids 3 and 7 make the next one 8. Only pending
        // entries count, so the id of a delivered or cancelled notification can return after a
        // restart.
        nextId_ = std::max(nextId_, pending_.back().Id + 1);
    }
}

bool LocalNotifications::Save() const {
    json pending = json::array();
    for (const auto& n : pending_)
        pending.push_back({{"id", n.Id},
                           {"title", n.Title},
                           {"message", n.Message},
                           {"due", n.DueUnixSeconds},
                           {"extra1", n.Extra1},
                           {"extra2", n.Extra2},
                           {"extra3", n.Extra3}});
    const json root = {{"pending", pending}};
    return AtomicFile::Write(file_, root.dump(1, '\t', false, json::error_handler_t::replace),
                             FileSync::Data);
}

} // namespace engine
