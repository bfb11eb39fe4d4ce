// Designer-cell list parsing ("N/A" is no value, "|" separates items), JSON string escaping and text tests.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class StringHelpers {
public:
    static constexpr std::string_view SpecialCharacterPattern = R"([~!@\#$%^&*\()\=+|\\/:;?"<>'])";
    static constexpr std::string_view EmailPattern =
        R"(^(([\w-]+\.)+[\w-]+|([a-zA-Z]{1}|[\w-]{2,}))@((([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.)"
        R"(([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.)"
        R"(([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])){1}|([a-zA-Z]+[\w-]+\.)+[a-zA-Z]{2,4})$)";

    // None for "N/A"; otherwise every "|"-separated piece parsed. A piece that is not a 32-bit integer
    // raises std::invalid_argument (std::out_of_range when it overflows).
    static std::optional<std::vector<int>> ParseIntList(std::string_view text);
    // As ParseIntList, with the invariant float format (a point for decimals, never the locale's).
    static std::optional<std::vector<float>> ParseFloatList(std::string_view text);
    static std::optional<std::vector<std::string>> ParseStringList(std::string_view text);
    static std::optional<std::string> NullIfNotAvailable(std::string_view text);

    // Backslash before '"', '\' and '/'; control characters become JSON escapes so the result is
    // always a valid JSON string body.
    static std::string EscapeJson(std::string_view text);
    // Each backslash followed by 'n' (as designer texts write a line break) becomes a line break.
    static std::string UnescapeLineBreaks(std::string_view text);

    static bool HasSpecialCharacter(std::string_view text);
    static bool IsEmailAddress(std::string_view text);

    // Text is UTF-8. Without allowSurrogates, every code point outside the basic plane (a surrogate pair
    // in UTF-16) and every encoded lone surrogate is removed; without allowSymbols, every code point of
    // the categories Sm, Sc, Sk and So. Invalid bytes are kept.
    static std::string RemoveSurrogatesAndSymbols(std::string_view text, bool allowSurrogates,
                                                  bool allowSymbols);

    // Invariant number reads of a whole text (surrounding white space allowed); none when it is not one.
    static std::optional<int> TryParseInt(std::string_view text);
    static std::optional<float> TryParseFloat(std::string_view text);
    static std::string_view Trim(std::string_view text);
    static std::vector<std::string_view> Split(std::string_view text, char separator);
};
