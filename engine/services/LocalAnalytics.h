// Local analytics, attribution and social services: each event is one JSON line appended to a log file
// in the save folder ("analytics.jsonl" by default), tagged with its service.
#pragma once

#include "engine/services/Attribution.h"
#include "engine/services/GameAnalytics.h"
#include "engine/services/SocialService.h"

#include <filesystem>
#include <string_view>

namespace engine {

// Appends one JSON object per line; a file that cannot be written is logged once and events are dropped.
class EventLogFile {
public:
    static constexpr std::string_view DefaultFileName = "analytics.jsonl";
    explicit EventLogFile(std::filesystem::path file);
    // `fieldsJson` is the text of a JSON object whose members join the line's time, service and event.
    void Append(std::string_view service, std::string_view event, std::string_view fieldsJson);
    const std::filesystem::path& Path() const { return file_; }

private:
    std::filesystem::path file_;
    bool reportedFailure_ = false;
};

class LocalGameAnalytics final : public GameAnalytics {
public:
    explicit LocalGameAnalytics(EventLogFile& log) : log_(log) {}
    void Initialize() override;
    bool IsInitialized() const override { return initialized_; }
    void ProgressionEvent(ProgressionStatus status, std::string_view part1, std::string_view part2,
                          std::optional<int> score) override;
    void StartTimer(std::string_view name) override { Timer("timer_start", name); }
    void PauseTimer(std::string_view name) override { Timer("timer_pause", name); }
    void ResumeTimer(std::string_view name) override { Timer("timer_resume", name); }

private:
    void Timer(std::string_view event, std::string_view name);
    EventLogFile& log_;
    bool initialized_ = false;
};

class LocalAttribution final : public Attribution {
public:
    explicit LocalAttribution(EventLogFile& log) : log_(log) {}
    void SetDebug(bool debug) override { debug_ = debug; }
    void Initialize(std::string_view developerKey, std::string_view appId,
                    ConversionListener* listener) override;
    // Starting reports an organic install to the listener, as a network does for a store install.
    void Start() override;
    void TrackEvent(std::string_view name, const EventParameters& parameters) override;
    void LogLine(std::string_view tag, std::string_view text) override;

private:
    EventLogFile& log_;
    bool debug_ = false;
    bool initialized_ = false;
    bool started_ = false;
    ConversionListener* listener_ = nullptr;
};

class LocalSocialService final : public SocialService {
public:
    explicit LocalSocialService(EventLogFile& log) : log_(log) {}
    void Initialize(std::function<void()> done) override;
    bool IsInitialized() const override { return initialized_; }
    void ActivateApp() override;

private:
    EventLogFile& log_;
    bool initialized_ = false;
};

} // namespace engine
