// Number text that reads and writes the same in every locale ("C" format), with exact float round trips.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class InvariantNumber {
public:
    // Shortest text that reads back as exactly `value` (also "inf", "-inf", "nan").
    static std::string FormatFloat(float value);
    // The whole text as a float; none when it is empty, has trailing characters or is out of range.
    static std::optional<float> ParseFloat(std::string_view text);
    // The whole text as a 32-bit integer (an optional leading "-" or "+", decimal digits).
    static std::optional<int> ParseInt(std::string_view text);
};

} // namespace engine
