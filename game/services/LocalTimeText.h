// Local dates and times as the controllers save them: ISO text ("2026-12-30T08:15:00", "2026-12-30")
// that reads back to the second, and differences counted on the local calendar.
#pragma once

#include "engine/core/Clock.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace LocalTimeText {

std::string FormatDateTime(const engine::LocalDate& date);
std::string FormatDate(const engine::LocalDate& date);
// None unless the text is exactly one valid date and time (or date) in the form above.
std::optional<engine::LocalDate> ParseDateTime(std::string_view text);
std::optional<engine::LocalDate> ParseDate(std::string_view text);
// Seconds from `from` to `to` on the local calendar (negative when `to` is earlier).
int64_t SecondsBetween(const engine::LocalDate& from, const engine::LocalDate& to);

} // namespace LocalTimeText
