// CommonUtil's number and text helpers: counter, thousands and percent texts, currency symbols.
#include "game/core/CommonUtil.h"

#include <fmt/format.h>

#include <array>
#include <cctype>
#include <cmath>

namespace {

// Both views point at string literals in the constant table, so they stay valid for the whole run;
// the look-ups still copy the match into a std::string for the caller.
struct Currency {
    std::string_view IsoCode;
    std::string_view Symbol;
};

// Regions in the order the lookups search them; the first of several sharing a symbol wins the reverse
// look-up.
constexpr std::array<Currency, 30> kCurrencies{{
    {"USD", "$"},  {"EUR", "€"},   {"GBP", "£"},  {"JPY", "¥"}, {"KRW", "₩"},   {"CNY", "¥"},
    {"INR", "₹"},  {"RUB", "₽"}, {"BRL", "R$"}, {"CAD", "$"}, {"AUD", "$"},   {"NZD", "$"},
    {"MXN", "$"},  {"HKD", "$"},   {"TWD", "$"},  {"SGD", "$"}, {"CHF", "CHF"}, {"SEK", "kr"},
    {"NOK", "kr"}, {"DKK", "kr."}, {"PLN", "zł"}, {"TRY", "₺"}, {"THB", "฿"},   {"VND", "₫"},
    {"IDR", "Rp"}, {"PHP", "₱"},   {"ZAR", "R"},  {"ILS", "₪"}, {"UAH", "₴"},   {"MYR", "RM"},
}};

// Compares byte by byte, so a multi-byte symbol matches only when its whole encoding does. The
// casts to unsigned char matter because std::tolower is undefined for negative char values, which
// such bytes can give.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Takes bare digits without sign or point; callers add those afterwards. "1234567" has seven
// digits, so the first group is "1", followed by ",234" and ",567".
std::string GroupThousands(std::string_view digits) {
    std::string out;
    // A length divisible by three starts with a full group; a plain remainder of 0 would turn
    // "123456" into ",123,456".
    const size_t first = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out.append(digits.substr(0, first));
    for (size_t i = first; i < digits.size(); i += 3) {
        out += ',';
        out.append(digits.substr(i, 3));
    }
    return out;
}

// The magnitude's decimal digits at 15 significant digits, rounded half away from zero to `places`
// decimals (the rounding of the custom number formats); gives the integer and fraction digit texts.
void RoundedDigits(double magnitude, int places, std::string& whole, std::string& fraction) {
    // Needs a finite, non-negative magnitude, because the digits are cut out by position: one
    // digit, the point, then 14 more. 1234.565 gives the digits "123456500000000" and exponent 3.
    const std::string e = fmt::format("{:.14e}", magnitude);
    std::string digits = e.substr(0, 1) + e.substr(2, 14);
    const int exponent = std::atoi(e.c_str() + e.find('e') + 1);
    // digits d0.d1d2... x 10^exponent; put the point after (exponent + 1) digits.
    int pointAt = exponent + 1;
    // Values below 1 get leading zeros so that the point falls at the start: 0.005 has exponent
    // -3, becomes "005..." with the point at 0, and rounds to "0" and "01".
    if (pointAt <= 0) {
        digits.insert(0, static_cast<size_t>(-pointAt), '0');
        pointAt = 0;
    }
    // Guarantees that the digit deciding the rounding exists, even for large values: 1e20 needs 24
    // digits and has 15.
    if (static_cast<int>(digits.size()) < pointAt + places + 1)
        digits.append(static_cast<size_t>(pointAt + places + 1 - static_cast<int>(digits.size())), '0');
    std::string kept = digits.substr(0, static_cast<size_t>(pointAt + places));
    if (digits[static_cast<size_t>(pointAt + places)] >= '5') {
        // Carries through trailing nines. For 9.995 the kept "999" becomes "000", then "1000" with
        // the point one place further right, giving "10" and an empty fraction.
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[static_cast<size_t>(i)] == '9')
            kept[static_cast<size_t>(i--)] = '0';
        if (i >= 0) {
            ++kept[static_cast<size_t>(i)];
        } else {
            kept.insert(0, 1, '1');
            ++pointAt;
        }
    }
    whole = kept.substr(0, static_cast<size_t>(pointAt));
    fraction = kept.substr(static_cast<size_t>(pointAt));
    // The integer part is empty or all zeros for values below 1; either way it becomes a single
    // "0", which the callers' zero tests rely on.
    const size_t nonZero = whole.find_first_not_of('0');
    whole = nonZero == std::string::npos ? "0" : whole.substr(nonZero);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
}

} // namespace

namespace {
// A non-negative float with one or no decimal, an exact half rounded away from zero (fmt would round it
// to even: 16.25 must read 16.3).
std::string FixedHalfAway(float value, bool oneDecimal) {
    if (!oneDecimal) return fmt::format("{:.0f}", std::round(static_cast<double>(value)));
    // A float times 10 is exact in a double, so the tie test is exact.
    const double tenths = std::round(static_cast<double>(value) * 10.0);
    return fmt::format("{:.1f}", tenths / 10.0);
}
} // namespace

// The remainder decides whether a decimal is shown, before rounding: 12050 leaves 50 and gives
// "12K", while 12999 leaves 999 and gives "13.0K".
std::string CommonUtil::FormatKM(int n) {
    if (n >= 10000000) {
        const float value = static_cast<float>(n) * 0.000001f;
        return FixedHalfAway(value, n % 1000000 >= 100000) + "M";
    }
    if (n < 10000) return std::to_string(n);
    const float value = static_cast<float>(n) * 0.001f;
    return FixedHalfAway(value, n % 1000 >= 100) + "K";
}

// Thresholds are tested from the largest down, against the floored value. Negative values reach
// none of them and are written in full: -25000.5 gives "-25001".
std::string CommonUtil::FormatKMB(float x) {
    const float v = std::floor(x);
    if (v >= 1e10f) return fmt::format("{:.0f}B", std::floor(v * 1e-9f));
    if (v >= 1e7f) return fmt::format("{:.0f}M", std::floor(v * 1e-6f));
    if (v >= 1e4f) return fmt::format("{:.0f}K", std::floor(v * 0.001f));
    return fmt::format("{:.0f}", v);
}

std::string CommonUtil::FormatThousands(int64_t value) {
    // Negating in unsigned arithmetic keeps the lowest int64_t value defined, as its magnitude
    // does not fit the signed type.
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return (value < 0 ? "-" : "") + GroupThousands(std::to_string(magnitude));
}

std::string CommonUtil::FormatThousands(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-∞" : "∞";
    std::string whole;
    std::string fraction;
    RoundedDigits(std::fabs(value), 2, whole, fraction);
    // Tested after rounding, so -0.004 reads "0" and not "-0".
    const bool zero = whole == "0" && fraction.empty();
    std::string out = (value < 0 && !zero ? "-" : "") + GroupThousands(whole);
    if (!fraction.empty()) out += "." + fraction;
    return out;
}

// Unlike FormatThousands, leaves the integer part ungrouped: (12.5, 100) gives "1250%".
std::string CommonUtil::FormatPercent(float value, float scale) {
    const double scaled = static_cast<double>(value * scale);
    // NaN and infinities have no digits for RoundedDigits to split, so FormatThousands supplies
    // their text.
    if (!std::isfinite(scaled)) return FormatThousands(scaled) + "%";
    std::string whole;
    std::string fraction;
    RoundedDigits(std::fabs(scaled), 2, whole, fraction);
    const bool zero = whole == "0" && fraction.empty();
    std::string out = (scaled < 0 && !zero ? "-" : "") + whole;
    if (!fraction.empty()) out += "." + fraction;
    return out + "%";
}

std::optional<std::string> CommonUtil::GetCurrencySymbol(std::string_view isoCode) {
    if (isoCode.empty()) return std::string();
    for (const Currency& c : kCurrencies)
        if (EqualsIgnoreCase(c.IsoCode, isoCode)) return std::string(c.Symbol);
    return std::nullopt;
}

// Table order settles shared symbols: "¥" gives "JPY", not "CNY". An empty symbol matches no entry
// and gives none, whereas GetCurrencySymbol answers an empty code with an empty text.
std::optional<std::string> CommonUtil::GetISOCurrencySymbol(std::string_view symbol) {
    for (const Currency& c : kCurrencies)
        if (EqualsIgnoreCase(c.Symbol, symbol)) return std::string(c.IsoCode);
    return std::nullopt;
}

// Lets the header's ParseEnumIgnoreCase template reach the comparison, which is local to this
// source file.
bool CommonUtil::NamesEqualIgnoreCase(std::string_view a, std::string_view b) {
    return EqualsIgnoreCase(a, b);
}
