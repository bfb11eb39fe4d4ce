// A JSON-twin record in generic form (ordered fields of plain values), and the binding that reads and
// writes a typed twin's fields from one. Twins list their columns once in a static Fields() tuple.
#pragma once

#include "engine/core/Log.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Orvane {

class TableValue {
public:
    enum class Kind { Null, Bool, Int, Float, Text };

    TableValue() = default;
    static TableValue FromBool(bool v);
    static TableValue FromInt(int64_t v);
    static TableValue FromFloat(double v);
    static TableValue FromText(std::string v);

    Kind GetKind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsNumber() const { return kind_ == Kind::Int || kind_ == Kind::Float || kind_ == Kind::Bool; }

    // Numbers convert to each other (a float to an int truncates); a text gives none.
    std::optional<int64_t> AsInt() const;
    std::optional<double> AsFloat() const;
    std::optional<bool> AsBool() const;
    // A text as it is, a number in its invariant decimal form; none for null.
    std::optional<std::string> AsText() const;

    bool operator==(const TableValue&) const = default;

private:
    Kind kind_ = Kind::Null;
    int64_t int_ = 0;
    double float_ = 0;
    std::string text_;
};

class TableRecord {
public:
    using Field = std::pair<std::string, TableValue>;

    // Sets the field, keeping its first position when it exists.
    void Set(std::string_view key, TableValue value);
    const TableValue* Find(std::string_view key) const;
    const std::vector<Field>& Fields() const { return fields_; }
    size_t Count() const { return fields_.size(); }

    bool operator==(const TableRecord&) const = default;

private:
    std::vector<Field> fields_;
};

template <typename Owner, typename Member> struct TableField {
    std::string_view Name;
    Member Owner::*Pointer;
};

template <typename Owner, typename Member>
constexpr TableField<Owner, Member> Field(std::string_view name, Member Owner::*pointer) {
    return {name, pointer};
}

// The double whose shortest text equals the float's (0.1f is written 0.1, not 0.10000000149011612).
double FloatToShortestDouble(float value);

namespace detail {

// False (leaving `out` alone) when the value is a number the field's type cannot hold.
template <typename M> bool ReadValue(const TableValue& v, M& out) {
    if constexpr (std::is_same_v<M, bool>) {
        if (auto b = v.AsBool()) out = *b;
    } else if constexpr (std::is_integral_v<M>) {
        const std::optional<int64_t> i = v.AsInt();
        if (v.IsNumber() && (!i || !std::in_range<M>(*i))) return false;
        if (i) out = static_cast<M>(*i);
    } else if constexpr (std::is_floating_point_v<M>) {
        if (auto f = v.AsFloat()) {
            if (std::isfinite(*f) && std::fabs(*f) > static_cast<double>(std::numeric_limits<M>::max()))
                return false;
            out = static_cast<M>(*f);
        }
    } else if constexpr (std::is_same_v<M, std::string>) {
        if (auto t = v.AsText()) out = std::move(*t);
    } else if constexpr (std::is_same_v<M, std::optional<std::string>>) {
        out = v.AsText();
    } else {
        static_assert(sizeof(M) == 0, "unsupported twin field type");
    }
    return true;
}

template <typename M> TableValue WriteValue(const M& in) {
    if constexpr (std::is_same_v<M, bool>) {
        return TableValue::FromBool(in);
    } else if constexpr (std::is_integral_v<M>) {
        return TableValue::FromInt(static_cast<int64_t>(in));
    } else if constexpr (std::is_same_v<M, float>) {
        return TableValue::FromFloat(FloatToShortestDouble(in));
    } else if constexpr (std::is_floating_point_v<M>) {
        return TableValue::FromFloat(static_cast<double>(in));
    } else if constexpr (std::is_same_v<M, std::string>) {
        return TableValue::FromText(in);
    } else if constexpr (std::is_same_v<M, std::optional<std::string>>) {
        return in ? TableValue::FromText(*in) : TableValue();
    } else {
        static_assert(sizeof(M) == 0, "unsupported twin field type");
    }
}

} // namespace detail

// T lists its fields as `static constexpr auto Fields()` returning a tuple of Field(name, &T::member).
template <typename T> T ReadTwin(const TableRecord& record) {
    T twin{};
    std::apply(
        [&](const auto&... field) {
            ((void)([&] {
                 const TableValue* v = record.Find(field.Name);
                 if (v && !detail::ReadValue(*v, twin.*(field.Pointer)))
                     engine::Log::Warning(
                         "Table field {}: {} is beyond the field's range; the default is kept", field.Name,
                         v->AsText().value_or(""));
             }()),
             ...);
        },
        T::Fields());
    return twin;
}

template <typename T> TableRecord WriteTwin(const T& twin) {
    TableRecord record;
    std::apply(
        [&](const auto&... field) {
            (record.Set(field.Name, detail::WriteValue(twin.*(field.Pointer))), ...);
        },
        T::Fields());
    return record;
}

} // namespace Orvane
