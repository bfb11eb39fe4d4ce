/*
 * Holds table cells as typed values and converts them on reading. A TableValue keeps a bool in the
 * same field as an integer, so the As methods treat both alike, and a kind that can't be converted
 * gives no value instead of an exception. TableRecord keeps its fields in the order they were
 * first set and finds them by linear search.
 */
#include "game/core/TableRecord.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace Orvane {

TableValue TableValue::FromBool(bool v) {
    TableValue t;
    t.kind_ = Kind::Bool;
    t.int_ = v ? 1 : 0;
    return t;
}

TableValue TableValue::FromInt(int64_t v) {
    TableValue t;
    t.kind_ = Kind::Int;
    t.int_ = v;
    return t;
}

TableValue TableValue::FromFloat(double v) {
    TableValue t;
    t.kind_ = Kind::Float;
    t.float_ = v;
    return t;
}

TableValue TableValue::FromText(std::string v) {
    TableValue t;
    t.kind_ = Kind::Text;
    t.text_ = std::move(v);
    return t;
}

std::optional<int64_t> TableValue::AsInt() const {
    switch (kind_) {
    case Kind::Bool:
    case Kind::Int:
        return int_;
    case Kind::Float:
        // Casting a double outside the int64_t range is undefined behaviour, so the bound sits
        // just below 2^63 (about 9.22e18). Within it the cast drops the fraction: -2.7 gives -2.
        if (!std::isfinite(float_) || std::fabs(float_) >= 9.2e18) return std::nullopt;
        return static_cast<int64_t>(float_);
    default:
        return std::nullopt;
    }
}

std::optional<double> TableValue::AsFloat() const {
    switch (kind_) {
    case Kind::Bool:
    case Kind::Int:
        return static_cast<double>(int_);
    case Kind::Float:
        return float_;
    default:
        return std::nullopt;
    }
}

std::optional<bool> TableValue::AsBool() const {
    switch (kind_) {
    case Kind::Bool:
    case Kind::Int:
        return int_ != 0;
    case Kind::Float:
        return float_ != 0;
    default:
        return std::nullopt;
    }
}

std::optional<std::string> TableValue::AsText() const {
    switch (kind_) {
    case Kind::Text:
        return text_;
    case Kind::Bool:
    case Kind::Int:
        // A bool comes out as "1" or "0", not as a word.
        return fmt::format("{}", int_);
    case Kind::Float:
        return fmt::format("{}", float_);
    default:
        return std::nullopt;
    }
}

void TableRecord::Set(std::string_view key, TableValue value) {
    for (Field& f : fields_) {
        if (f.first == key) {
            f.second = std::move(value);
            return;
        }
    }
    fields_.emplace_back(std::string(key), std::move(value));
}

const TableValue* TableRecord::Find(std::string_view key) const {
    for (const Field& f : fields_)
        if (f.first == key) return &f.second;
    return nullptr;
}

double FloatToShortestDouble(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    // Going through the shortest decimal text keeps the number as written: 0.1f gives 0.1, while a
    // direct cast would give 0.10000000149011612.
    const std::string text = fmt::format("{}", value);
    double result = 0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

} // namespace Orvane
