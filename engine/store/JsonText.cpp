/*
 * Scans raw JSON text before a parser sees it, to measure its nesting or to replace numbers a
 * double cannot hold. Neither scan validates: each tracks whether it is inside a string, where
 * brackets and digits mean nothing, and leaves malformed text for the parser to judge.
 */
#include "engine/store/JsonText.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace engine {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsNumberChar(char c) {
    return IsDigit(c) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// Whether a number token the double cannot hold is too large (rather than too small): the power of ten
// of its leading digit decides, since a token out of range is either huge or tiny.
bool IsTooLarge(std::string_view token) {
    if (!token.empty() && token[0] == '-') token.remove_prefix(1);
    const size_t exponentAt = token.find_first_of("eE");
    std::string_view mantissa = token.substr(0, exponentAt);
    long exponent = 0;
    if (exponentAt != std::string_view::npos) {
        std::string_view digits = token.substr(exponentAt + 1);
        const bool negative = !digits.empty() && digits[0] == '-';
        if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) digits.remove_prefix(1);
        for (char c : digits) {
            if (!IsDigit(c)) break;
            // The cap stops a long run of exponent digits from growing the value without bound;
            // the sign is applied afterwards.
            exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000L);
        }
        if (negative) exponent = -exponent;
    }
    const size_t point = mantissa.find('.');
    std::string_view whole = mantissa.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : mantissa.substr(point + 1);
    while (!whole.empty() && whole[0] == '0')
        whole.remove_prefix(1);
    // Counts the digits before the point without leading zeros, or minus the zeros that follow the
    // point. 12e400 gives 2 + 400, too large; 0.001e-400 gives -2 - 400, too small.
    long magnitude = static_cast<long>(whole.size());
    if (whole.empty()) {
        const size_t firstNonZero = fraction.find_first_not_of('0');
        // With no digit but zeros the number is zero whatever its exponent, so it is never too
        // large.
        if (firstNonZero == std::string_view::npos) return false;
        magnitude = -static_cast<long>(firstNonZero);
    }
    return magnitude + exponent > 0;
}

} // namespace

bool JsonText::NestsDeeperThan(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Stops at the first bracket beyond the limit: "[[1]]" passes with a limit of 2 and is
            // caught with 1.
            if (++depth > maxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

std::string JsonText::NullOutOfRangeNumbers(std::string_view text, int& replaced) {
    replaced = 0;
    std::string out;
    out.reserve(text.size());
    bool inString = false;
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (inString) {
            out += c;
            if (c == '\\' && i + 1 < text.size())
                out += text[++i];
            else if (c == '"')
                inString = false;
            ++i;
            continue;
        }
        if (c == '"') inString = true;
        if (c != '-' && !IsDigit(c)) {
            out += c;
            ++i;
            continue;
        }
        size_t end = i;
        // Takes the longest run of number characters, even a malformed one. For "1-2" from_chars
        // reads just the 1 and reports no range error, so the run is copied unchanged.
        while (end < text.size() && IsNumberChar(text[end]))
            ++end;
        const std::string_view token = text.substr(i, end - i);
        double value = 0;
        const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
        // from_chars gives the same error for both ends of the range, so 1e400 becomes null while
        // 1e-400 is kept.
        if (result.ec == std::errc::result_out_of_range && IsTooLarge(token)) {
            out += "null";
            ++replaced;
        } else {
            out.append(token);
        }
        i = end;
    }
    return out;
}

} // namespace engine
