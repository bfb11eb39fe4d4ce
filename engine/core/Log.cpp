/*
 * Drops log lines below a shared minimum level and passes the rest to one shared sink, which
 * prints to stderr until another is installed. LogCapture works by swapping that sink: it holds
 * the one it displaced and puts it back when destroyed. Nested captures must therefore end in
 * reverse order of creation, or an outer one would be reinstalled after its death.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {

LogLevel minimumLevel = LogLevel::Debug;

void DefaultSink(LogLevel level, std::string_view text) {
    // Indexed by the enum's value, so the order must match LogLevel.
    static constexpr const char* names[] = {"debug", "info", "warning", "error"};
    // The precision argument is needed because a string_view need not end in a null character.
    std::fprintf(stderr, "[%s] %.*s\n", names[static_cast<int>(level)], static_cast<int>(text.size()),
                 text.data());
}

Log::Sink& CurrentSink() {
    static Log::Sink sink = DefaultSink;
    return sink;
}

} // namespace

void Log::Write(LogLevel level, std::string_view text) {
    if (level < minimumLevel) return;
    CurrentSink()(level, text);
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = sink ? std::move(sink) : Sink(DefaultSink);
    return previous;
}

void Log::SetMinimumLevel(LogLevel level) {
    minimumLevel = level;
}

LogCapture::LogCapture() {
    previous_ = Log::SetSink([this](LogLevel level, std::string_view text) {
        entries_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous_));
}

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& e : entries_)
        if (e.Text.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    for (const auto& e : entries_)
        if (e.Level == level && e.Text.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& e : entries_)
        if (e.Level == level) ++n;
    return n;
}

} // namespace engine
