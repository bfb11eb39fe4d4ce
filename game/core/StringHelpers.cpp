/*
 * Parses, escapes, tests and filters text, with no state kept between calls. The list readers
 * share ParseList, which turns "N/A" into no value and hands each piece from Split to an item
 * parser. Numbers are read by std::from_chars after Trim and StripPlus, so the locale plays no
 * part. The email test judges both sides of the first '@' piece by piece, and the symbol filter
 * decodes UTF-8 and searches a sorted range table. Trim and Split return views into the caller's
 * text, which must outlive them.
 */
#include "game/core/StringHelpers.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <stdexcept>

namespace {

constexpr std::string_view kNotAvailable = "N/A";

// Both ends are inclusive, so a lone character such as '$' is {0x24, 0x24}. IsSymbol searches by
// First, so the ranges must stay in ascending order without overlap.
struct CodePointRange {
    uint32_t First;
    uint32_t Last;
};

// Unicode 14 code points of the categories Sm, Sc, Sk and So, generated from the character database.
constexpr CodePointRange kSymbolRanges[] = {
    {0x24, 0x24},       {0x2B, 0x2B},       {0x3C, 0x3E},       {0x5E, 0x5E},       {0x60, 0x60},
    {0x7C, 0x7C},       {0x7E, 0x7E},       {0xA2, 0xA6},       {0xA8, 0xA9},       {0xAC, 0xAC},
    {0xAE, 0xB1},       {0xB4, 0xB4},       {0xB8, 0xB8},       {0xD7, 0xD7},       {0xF7, 0xF7},
    {0x2C2, 0x2C5},     {0x2D2, 0x2DF},     {0x2E5, 0x2EB},     {0x2ED, 0x2ED},     {0x2EF, 0x2FF},
    {0x375, 0x375},     {0x384, 0x385},     {0x3F6, 0x3F6},     {0x482, 0x482},     {0x58D, 0x58F},
    {0x606, 0x608},     {0x60B, 0x60B},     {0x60E, 0x60F},     {0x6DE, 0x6DE},     {0x6E9, 0x6E9},
    {0x6FD, 0x6FE},     {0x7F6, 0x7F6},     {0x7FE, 0x7FF},     {0x888, 0x888},     {0x9F2, 0x9F3},
    {0x9FA, 0x9FB},     {0xAF1, 0xAF1},     {0xB70, 0xB70},     {0xBF3, 0xBFA},     {0xC7F, 0xC7F},
    {0xD4F, 0xD4F},     {0xD79, 0xD79},     {0xE3F, 0xE3F},     {0xF01, 0xF03},     {0xF13, 0xF13},
    {0xF15, 0xF17},     {0xF1A, 0xF1F},     {0xF34, 0xF34},     {0xF36, 0xF36},     {0xF38, 0xF38},
    {0xFBE, 0xFC5},     {0xFC7, 0xFCC},     {0xFCE, 0xFCF},     {0xFD5, 0xFD8},     {0x109E, 0x109F},
    {0x1390, 0x1399},   {0x166D, 0x166D},   {0x17DB, 0x17DB},   {0x1940, 0x1940},   {0x19DE, 0x19FF},
    {0x1B61, 0x1B6A},   {0x1B74, 0x1B7C},   {0x1FBD, 0x1FBD},   {0x1FBF, 0x1FC1},   {0x1FCD, 0x1FCF},
    {0x1FDD, 0x1FDF},   {0x1FED, 0x1FEF},   {0x1FFD, 0x1FFE},   {0x2044, 0x2044},   {0x2052, 0x2052},
    {0x207A, 0x207C},   {0x208A, 0x208C},   {0x20A0, 0x20C0},   {0x2100, 0x2101},   {0x2103, 0x2106},
    {0x2108, 0x2109},   {0x2114, 0x2114},   {0x2116, 0x2118},   {0x211E, 0x2123},   {0x2125, 0x2125},
    {0x2127, 0x2127},   {0x2129, 0x2129},   {0x212E, 0x212E},   {0x213A, 0x213B},   {0x2140, 0x2144},
    {0x214A, 0x214D},   {0x214F, 0x214F},   {0x218A, 0x218B},   {0x2190, 0x2307},   {0x230C, 0x2328},
    {0x232B, 0x2426},   {0x2440, 0x244A},   {0x249C, 0x24E9},   {0x2500, 0x2767},   {0x2794, 0x27C4},
    {0x27C7, 0x27E5},   {0x27F0, 0x2982},   {0x2999, 0x29D7},   {0x29DC, 0x29FB},   {0x29FE, 0x2B73},
    {0x2B76, 0x2B95},   {0x2B97, 0x2BFF},   {0x2CE5, 0x2CEA},   {0x2E50, 0x2E51},   {0x2E80, 0x2E99},
    {0x2E9B, 0x2EF3},   {0x2F00, 0x2FD5},   {0x2FF0, 0x2FFB},   {0x3004, 0x3004},   {0x3012, 0x3013},
    {0x3020, 0x3020},   {0x3036, 0x3037},   {0x303E, 0x303F},   {0x309B, 0x309C},   {0x3190, 0x3191},
    {0x3196, 0x319F},   {0x31C0, 0x31E3},   {0x3200, 0x321E},   {0x322A, 0x3247},   {0x3250, 0x3250},
    {0x3260, 0x327F},   {0x328A, 0x32B0},   {0x32C0, 0x33FF},   {0x4DC0, 0x4DFF},   {0xA490, 0xA4C6},
    {0xA700, 0xA716},   {0xA720, 0xA721},   {0xA789, 0xA78A},   {0xA828, 0xA82B},   {0xA836, 0xA839},
    {0xAA77, 0xAA79},   {0xAB5B, 0xAB5B},   {0xAB6A, 0xAB6B},   {0xFB29, 0xFB29},   {0xFBB2, 0xFBC2},
    {0xFD40, 0xFD4F},   {0xFDCF, 0xFDCF},   {0xFDFC, 0xFDFF},   {0xFE62, 0xFE62},   {0xFE64, 0xFE66},
    {0xFE69, 0xFE69},   {0xFF04, 0xFF04},   {0xFF0B, 0xFF0B},   {0xFF1C, 0xFF1E},   {0xFF3E, 0xFF3E},
    {0xFF40, 0xFF40},   {0xFF5C, 0xFF5C},   {0xFF5E, 0xFF5E},   {0xFFE0, 0xFFE6},   {0xFFE8, 0xFFEE},
    {0xFFFC, 0xFFFD},   {0x10137, 0x1013F}, {0x10179, 0x10189}, {0x1018C, 0x1018E}, {0x10190, 0x1019C},
    {0x101A0, 0x101A0}, {0x101D0, 0x101FC}, {0x10877, 0x10878}, {0x10AC8, 0x10AC8}, {0x1173F, 0x1173F},
    {0x11FD5, 0x11FF1}, {0x16B3C, 0x16B3F}, {0x16B45, 0x16B45}, {0x1BC9C, 0x1BC9C}, {0x1CF50, 0x1CFC3},
    {0x1D000, 0x1D0F5}, {0x1D100, 0x1D126}, {0x1D129, 0x1D164}, {0x1D16A, 0x1D16C}, {0x1D183, 0x1D184},
    {0x1D18C, 0x1D1A9}, {0x1D1AE, 0x1D1EA}, {0x1D200, 0x1D241}, {0x1D245, 0x1D245}, {0x1D300, 0x1D356},
    {0x1D6C1, 0x1D6C1}, {0x1D6DB, 0x1D6DB}, {0x1D6FB, 0x1D6FB}, {0x1D715, 0x1D715}, {0x1D735, 0x1D735},
    {0x1D74F, 0x1D74F}, {0x1D76F, 0x1D76F}, {0x1D789, 0x1D789}, {0x1D7A9, 0x1D7A9}, {0x1D7C3, 0x1D7C3},
    {0x1D800, 0x1D9FF}, {0x1DA37, 0x1DA3A}, {0x1DA6D, 0x1DA74}, {0x1DA76, 0x1DA83}, {0x1DA85, 0x1DA86},
    {0x1E14F, 0x1E14F}, {0x1E2FF, 0x1E2FF}, {0x1ECAC, 0x1ECAC}, {0x1ECB0, 0x1ECB0}, {0x1ED2E, 0x1ED2E},
    {0x1EEF0, 0x1EEF1}, {0x1F000, 0x1F02B}, {0x1F030, 0x1F093}, {0x1F0A0, 0x1F0AE}, {0x1F0B1, 0x1F0BF},
    {0x1F0C1, 0x1F0CF}, {0x1F0D1, 0x1F0F5}, {0x1F10D, 0x1F1AD}, {0x1F1E6, 0x1F202}, {0x1F210, 0x1F23B},
    {0x1F240, 0x1F248}, {0x1F250, 0x1F251}, {0x1F260, 0x1F265}, {0x1F300, 0x1F6D7}, {0x1F6DD, 0x1F6EC},
    {0x1F6F0, 0x1F6FC}, {0x1F700, 0x1F773}, {0x1F780, 0x1F7D8}, {0x1F7E0, 0x1F7EB}, {0x1F7F0, 0x1F7F0},
    {0x1F800, 0x1F80B}, {0x1F810, 0x1F847}, {0x1F850, 0x1F859}, {0x1F860, 0x1F887}, {0x1F890, 0x1F8AD},
    {0x1F8B0, 0x1F8B1}, {0x1F900, 0x1FA53}, {0x1FA60, 0x1FA6D}, {0x1FA70, 0x1FA74}, {0x1FA78, 0x1FA7C},
    {0x1FA80, 0x1FA86}, {0x1FA90, 0x1FAAC}, {0x1FAB0, 0x1FABA}, {0x1FAC0, 0x1FAC5}, {0x1FAD0, 0x1FAD9},
    {0x1FAE0, 0x1FAE7}, {0x1FAF0, 0x1FAF6}, {0x1FB00, 0x1FB92}, {0x1FB94, 0x1FBCA},
};

// Binary search for the one range that could hold cp: upper_bound gives the first range starting
// beyond it, so the candidate is the one before. For '=' (0x3D) that is {0x3C, 0x3E}, a match; '?'
// (0x3F) reaches the same range but lies past its Last.
bool IsSymbol(uint32_t cp) {
    auto it = std::upper_bound(std::begin(kSymbolRanges), std::end(kSymbolRanges), cp,
                               [](uint32_t value, const CodePointRange& r) { return value < r.First; });
    // A cp below the first range, such as a space (0x20), has no earlier range to step back to.
    if (it == std::begin(kSymbolRanges)) return false;
    --it;
    return cp <= it->Last;
}

// Decodes one UTF-8 sequence at text[i]; gives its length, or 0 for an invalid byte. Encoded surrogates
// (0xED 0xA0..0xBF) are decoded so that they can be removed.
size_t DecodeUtf8(std::string_view text, size_t i, uint32_t& cp) {
    // char may be signed, and a byte of 0x80 or more would then compare as negative and pass for
    // ASCII.
    const auto b0 = static_cast<unsigned char>(text[i]);
    size_t len = 0;
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    // The high bits of the first byte give the length, and the mask keeps its payload bits. The
    // euro sign E2 82 AC starts as 0x2, grows to 0x82 and ends as 0x20AC after the loop below.
    if ((b0 & 0xE0) == 0xC0) {
        len = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4;
        cp = b0 & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid; without this test the loop would read
    // past the view.
    if (i + len > text.size()) return 0;
    for (size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    return len;
}

// Shared body of the list readers. The "N/A" comparison is exact and covers the whole cell, so an
// "N/A" between separators goes to parse like other text. Empty text is one empty piece, not an
// empty list: the number parsers throw on it, while ParseStringList gives one empty string.
template <typename T, typename Parse>
std::optional<std::vector<T>> ParseList(std::string_view text, Parse parse) {
    if (text == kNotAvailable) return std::nullopt;
    std::vector<T> result;
    for (std::string_view piece : StringHelpers::Split(text, '|'))
        result.push_back(parse(piece));
    return result;
}

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// from_chars takes no leading '+'; a single one is allowed before the digits.
std::string_view StripPlus(std::string_view text) {
    // A second sign blocks the stripping, or "+-5" would become "-5" and be accepted. A lone "+"
    // also stays, and from_chars then refuses it.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') return text.substr(1);
    return text;
}

} // namespace

std::string_view StringHelpers::Trim(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Gives one piece more than there are separators and keeps empty ones: "a||b" gives "a", "" and
// "b". IsEmailLocalPart depends on this to refuse doubled, leading and trailing dots.
std::vector<std::string_view> StringHelpers::Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// The number must fill the whole trimmed text: " +12 " gives 12. Overflow gives none, just as
// malformed text does; ParseIntList tells the two apart.
std::optional<int> StringHelpers::TryParseInt(std::string_view text) {
    text = StripPlus(Trim(text));
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so "12a" reads as 12 without an error;
    // comparing end with the end of the text refuses it.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Fixed and exponent notation are both read, so "1.5e3" gives 1500; a decimal comma ends the read
// early and the text is refused.
std::optional<float> StringHelpers::TryParseFloat(std::string_view text) {
    text = StripPlus(Trim(text));
    float value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Reads with from_chars directly, because TryParseInt would hide the error code that chooses the
// exception. "1|2|" throws for its empty last piece.
std::optional<std::vector<int>> StringHelpers::ParseIntList(std::string_view text) {
    return ParseList<int>(text, [](std::string_view piece) {
        std::string_view t = StripPlus(Trim(piece));
        int value = 0;
        const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
        // Must come before the format test, which also fails on any error code and would report
        // 2147483648 as malformed instead of too large.
        if (ec == std::errc::result_out_of_range)
            throw std::out_of_range("Value was too large or too small.");
        if (ec != std::errc() || end != t.data() + t.size() || t.empty())
            throw std::invalid_argument("Input string was not in a correct format.");
        return value;
    });
}

// TryParseFloat gives no value for each kind of failure, so an out-of-range number raises
// std::invalid_argument here, as malformed text does.
std::optional<std::vector<float>> StringHelpers::ParseFloatList(std::string_view text) {
    return ParseList<float>(text, [](std::string_view piece) {
        const std::optional<float> value = TryParseFloat(piece);
        if (!value) throw std::invalid_argument("Input string was not in a correct format.");
        return *value;
    });
}

std::optional<std::vector<std::string>> StringHelpers::ParseStringList(std::string_view text) {
    return ParseList<std::string>(text, [](std::string_view piece) { return std::string(piece); });
}

std::optional<std::string> StringHelpers::NullIfNotAvailable(std::string_view text) {
    if (text == kNotAvailable) return std::nullopt;
    return std::string(text);
}

std::string StringHelpers::UnescapeLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The size test lets a backslash at the very end be copied as it is. A doubled backslash
        // is no escape: before an 'n', the first is copied and the second still makes a line
        // break.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

std::string StringHelpers::EscapeJson(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '/':
            out += "\\/";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                constexpr char kHex[] = "0123456789abcdef";
                out += "\\u00";
                out += kHex[(c >> 4) & 0xF];
                out += kHex[c & 0xF];
            } else {
                out += c;
            }
        }
    }
    return out;
}

bool StringHelpers::HasSpecialCharacter(std::string_view text) {
    constexpr std::string_view kSpecial = "~!@#$%^&*()=+|\\/:;?\"<>'";
    return text.find_first_of(kSpecial) != std::string_view::npos;
}

namespace {

bool IsWordOrHyphen(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}
bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// True for an empty view, since all_of finds nothing to refuse, so callers check for emptiness or
// length first.
bool AllWordOrHyphen(std::string_view s) {
    return std::all_of(s.begin(), s.end(), IsWordOrHyphen);
}

// [\w-]+ pieces joined by dots (two or more), a single letter, or two or more [\w-].
bool IsEmailLocalPart(std::string_view local) {
    const std::vector<std::string_view> pieces = StringHelpers::Split(local, '.');
    for (std::string_view piece : pieces)
        if (piece.empty() || !AllWordOrHyphen(piece)) return false;
    // The loop has already refused an empty local part, so local[0] exists. "7" fails here, while
    // "a", "77" and "7.8" pass.
    return pieces.size() > 1 || local.size() >= 2 || IsAsciiLetter(local[0]);
}

// [0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9]
bool IsEmailOctet(std::string_view s) {
    if (s.empty() || s.size() > 3) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    // One or two digits always fit, leading zeros included. Three digits are decided from the
    // left: 199 passes on its first digit, 249 on its second and 255 on its third, where 256
    // fails.
    return s.size() < 3 || s[0] <= '1' || (s[0] == '2' && (s[1] <= '4' || (s[1] == '5' && s[2] <= '5')));
}

// Four octets, or labels of a letter and one or more [\w-] each followed by a dot, then 2 to 4 letters.
bool IsEmailDomain(std::string_view domain) {
    const std::vector<std::string_view> pieces = StringHelpers::Split(domain, '.');
    // Four pieces that are not all octets go on to the name form, which allows four labels too; a
    // last piece of 256 then fails for not being letters.
    if (pieces.size() == 4 && std::all_of(pieces.begin(), pieces.end(), IsEmailOctet)) return true;
    if (pieces.size() < 2) return false;
    const std::string_view top = pieces.back();
    if (top.size() < 2 || top.size() > 4 || !std::all_of(top.begin(), top.end(), IsAsciiLetter)) return false;
    for (size_t i = 0; i + 1 < pieces.size(); ++i)
        if (pieces[i].size() < 2 || !IsAsciiLetter(pieces[i][0]) || !AllWordOrHyphen(pieces[i])) return false;
    return true;
}

} // namespace

// Matched by hand rather than by std::regex, whose recursion overflows the stack on texts of some
// ten thousand characters; the result is that of EmailPattern (\w read as ASCII letters, digits, '_').
bool StringHelpers::IsEmailAddress(std::string_view text) {
    // A second '@' lands in the domain, where no piece accepts it. An '@' at the end leaves an
    // empty domain, refused for having fewer than two pieces. Nothing is trimmed, so surrounding
    // white space fails the test.
    const size_t at = text.find('@');
    if (at == std::string_view::npos || at == 0) return false;
    return IsEmailLocalPart(text.substr(0, at)) && IsEmailDomain(text.substr(at + 1));
}

std::string StringHelpers::RemoveSurrogatesAndSymbols(std::string_view text, bool allowSurrogates,
                                                      bool allowSymbols) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        uint32_t cp = 0;
        const size_t len = DecodeUtf8(text, i, cp);
        if (len == 0) {
            // Only one byte is passed over, so the next can start a sequence of its own: in 0xC3
            // followed by '$', the first byte is kept and the '$' is still tested as a symbol.
            out += text[i++];
            continue;
        }
        // Walked as UTF-16 units, a character beyond U+FFFF is a surrogate pair, and surrogates are of
        // no symbol category: with surrogates allowed an emoji stays whatever the symbol flag says.
        const bool surrogate = cp > 0xFFFF || (cp >= 0xD800 && cp <= 0xDFFF);
        const bool remove = surrogate ? !allowSurrogates : !allowSymbols && IsSymbol(cp);
        if (!remove) out.append(text.substr(i, len));
        i += len;
    }
    return out;
}
