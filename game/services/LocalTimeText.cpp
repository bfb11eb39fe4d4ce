/*
 * Converts date fields to fixed-width text and back, and measures intervals through a day count.
 * Parsing checks the length and separators, then digits and ranges, and gives a complete value or
 * none; formatting checks no ranges. Fields are zero-padded from the largest unit down, so date
 * texts with four-digit years sort in calendar order.
 */
#include "game/services/LocalTimeText.h"

#include <fmt/format.h>

namespace LocalTimeText {
namespace {

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int y, int m, int d) {
    // Years are counted from March, which puts the leap day last. For 1970-01-01: y 1969, era 4,
    // yoe 369, doy 306, doe 135080, and 4 * 146097 + 135080 - 719468 = 0.
    y -= m <= 2;
    // Integer division truncates toward zero, so negative years are shifted to round down: -1
    // gives era -1 and yoe 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// Reads exactly `digits` decimal digits at `pos`.
std::optional<int> Digits(std::string_view text, size_t pos, size_t digits) {
    if (pos + digits > text.size()) return std::nullopt;
    int value = 0;
    for (size_t i = pos; i < pos + digits; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

std::optional<engine::LocalDate> ParseDatePart(std::string_view text) {
    if (text.size() < 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto y = Digits(text, 0, 4), m = Digits(text, 5, 2), d = Digits(text, 8, 2);
    // The month is checked before DaysInMonth uses it as a table index. 2023-02-29 fails on the
    // last test, as that month has 28 days.
    if (!y || !m || !d || *m < 1 || *m > 12 || *d < 1 || *d > DaysInMonth(*y, *m)) return std::nullopt;
    return engine::LocalDate{*y, *m, *d, 0, 0, 0};
}

} // namespace

std::string FormatDateTime(const engine::LocalDate& t) {
    return fmt::format("{:04d}-{:02d}-{:02d}T{:02d}:{:02d}:{:02d}", t.Year, t.Month, t.Day, t.Hour, t.Minute,
                       t.Second);
}

std::string FormatDate(const engine::LocalDate& t) {
    return fmt::format("{:04d}-{:02d}-{:02d}", t.Year, t.Month, t.Day);
}

std::optional<engine::LocalDate> ParseDate(std::string_view text) {
    if (text.size() != 10) return std::nullopt;
    return ParseDatePart(text);
}

std::optional<engine::LocalDate> ParseDateTime(std::string_view text) {
    if (text.size() != 19 || text[10] != 'T' || text[13] != ':' || text[16] != ':') return std::nullopt;
    auto date = ParseDatePart(text.substr(0, 10));
    const auto h = Digits(text, 11, 2), mi = Digits(text, 14, 2), s = Digits(text, 17, 2);
    if (!date || !h || !mi || !s || *h > 23 || *mi > 59 || *s > 59) return std::nullopt;
    date->Hour = *h;
    date->Minute = *mi;
    date->Second = *s;
    return date;
}

int64_t SecondsBetween(const engine::LocalDate& from, const engine::LocalDate& to) {
    auto seconds = [](const engine::LocalDate& t) {
        // A day counts as 86400 seconds, so a daylight-saving change between the two times does
        // not alter the result.
        return DaysFromCivil(t.Year, t.Month, t.Day) * 86400 + t.Hour * 3600 + t.Minute * 60 + t.Second;
    };
    return seconds(to) - seconds(from);
}

} // namespace LocalTimeText
