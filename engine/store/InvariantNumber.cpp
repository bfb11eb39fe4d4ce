/*
 * Converts numbers with to_chars and from_chars, which ignore the locale. Both parsers drop a
 * leading plus and accept the text only if all of it is consumed.
 */
#include "engine/store/InvariantNumber.h"

#include <charconv>
#include <system_error>

namespace engine {
namespace {

// from_chars reads a leading "-" but no "+"; a "+" is dropped here and must be the only sign.
bool DropPlus(std::string_view& text) {
    if (text.empty() || text.front() != '+') return true;
    text.remove_prefix(1);
    // "+5" goes on as "5", but "+-5" is refused here, as from_chars would read the rest as -5.
    return text.empty() || (text.front() != '+' && text.front() != '-');
}

} // namespace

std::string InvariantNumber::FormatFloat(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

std::optional<float> InvariantNumber::ParseFloat(std::string_view text) {
    if (!DropPlus(text) || text.empty()) return std::nullopt;
    float value = 0.0f;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // "1.5x" stops at the x and "1e99" is out of range for a float; both give none.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int> InvariantNumber::ParseInt(std::string_view text) {
    if (!DropPlus(text) || text.empty()) return std::nullopt;
    int value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace engine
