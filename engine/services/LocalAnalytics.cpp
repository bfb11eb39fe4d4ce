/*
 * Turns analytics, attribution and social calls into JSON lines that share one log file. Each
 * service builds its fields as JSON text and passes them to EventLogFile::Append, which adds the
 * time, service and event name and opens the file anew for that one line. The services hold the
 * log by reference, so it must outlive them. Attribution needs Initialize before Start, which
 * otherwise only warns; the other calls write their line whether or not Initialize came first.
 */
#include "engine/services/LocalAnalytics.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace engine {
namespace {

using nlohmann::json;

json ToJson(const EventParameters& parameters) {
    // An array of pairs keeps the order the caller gave.
    json out = json::array();
    // Parameters b=1, a=2 become [["b","1"],["a","2"]]; a JSON object would sort the keys.
    for (const auto& [key, value] : parameters)
        out.push_back({key, value});
    return out;
}

std::string_view StatusName(ProgressionStatus status) {
    switch (status) {
    case ProgressionStatus::Start:
        return "Start";
    case ProgressionStatus::Complete:
        return "Complete";
    case ProgressionStatus::Fail:
        return "Fail";
    }
    return "?";
}

// Texts from callers may hold invalid UTF-8; it is replaced rather than thrown.
std::string Text(const json& j) {
    // Indent -1 gives compact text, and line breaks inside strings are escaped, so one event stays
    // on one line.
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace

EventLogFile::EventLogFile(std::filesystem::path file) : file_(std::move(file)) {
    AtomicFile::EnsureFolder(file_.parent_path());
}

void EventLogFile::Append(std::string_view service, std::string_view event, std::string_view fieldsJson) {
    json line = {{"unix", Clock::NowUnixSeconds()}, {"service", service}, {"event", event}};
    if (!fieldsJson.empty()) {
        // Parsing with exceptions off yields a discarded value for bad JSON. That is not an
        // object, so the line is still written, without the extra fields.
        json fields = json::parse(fieldsJson, nullptr, false);
        // Equal keys are overwritten: a field named "unix", "service" or "event" replaces the
        // line's own.
        if (fields.is_object()) line.update(fields);
    }
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << Text(line) << '\n';
    out.flush();
    // Checked after the flush, because a buffered write may fail only there.
    if (!out && !reportedFailure_) {
        reportedFailure_ = true;
        Log::Error("Cannot append to the event log {}; events are dropped", file_.string());
    }
}

void LocalGameAnalytics::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    log_.Append("analytics", "initialize", {});
}

void LocalGameAnalytics::ProgressionEvent(ProgressionStatus status, std::string_view part1,
                                          std::string_view part2, std::optional<int> score) {
    if (!initialized_) Log::Warning("Analytics event before the service was initialised");
    json fields = {{"status", StatusName(status)}, {"progression", {part1, part2}}};
    if (score) fields["score"] = *score;
    log_.Append("analytics", "progression", Text(fields));
}

void LocalGameAnalytics::Timer(std::string_view event, std::string_view name) {
    log_.Append("analytics", event, Text(json{{"name", name}}));
}

void LocalAttribution::Initialize(std::string_view developerKey, std::string_view appId,
                                  ConversionListener* listener) {
    initialized_ = true;
    listener_ = listener;
    // The key itself never reaches the log.
    log_.Append("attribution", "initialize",
                Text(json{{"app_id", appId}, {"has_key", !developerKey.empty()}, {"debug", debug_}}));
}

void LocalAttribution::Start() {
    if (!initialized_) {
        Log::Warning("Attribution started before it was initialised");
        return;
    }
    // A repeated Start returns here, so the listener gets its conversion data at most once from
    // this object.
    if (started_) return;
    started_ = true;
    log_.Append("attribution", "start", {});
    if (listener_) listener_->OnConversionData({{"af_status", "Organic"}, {"is_first_launch", "true"}});
}

void LocalAttribution::TrackEvent(std::string_view name, const EventParameters& parameters) {
    log_.Append("attribution", name, Text(json{{"parameters", ToJson(parameters)}}));
}

void LocalAttribution::LogLine(std::string_view tag, std::string_view text) {
    if (debug_) Log::Debug("attribution {}: {}", tag, text);
    log_.Append("attribution", "log", Text(json{{"tag", tag}, {"text", text}}));
}

void LocalSocialService::Initialize(std::function<void()> done) {
    if (!initialized_) {
        initialized_ = true;
        log_.Append("social", "initialize", {});
    }
    // Runs on repeated calls too, so a later caller is also told that the service is ready.
    if (done) done();
}

void LocalSocialService::ActivateApp() {
    log_.Append("social", "activate_app", {});
}

} // namespace engine
