// Declares one designer table from its column list: the row (an ITableRow over its JSON twin), the twin,
// the import-side data asset and table manager, and the row's binding to the table data file. Every
// column is listed once, so the four forms cannot drift apart.
#pragma once

#include "engine/store/RowReader.h"
#include "game/core/AbstractDataManager.h"
#include "game/core/DataAsset.h"
#include "game/core/ITableRow.h"
#include "game/core/TableRecord.h"

#include <string>
#include <string_view>
#include <tuple>

namespace Tarnwick::detail {

// The overloads pick the RowReader getter from the type of the row's field. Because the field is
// taken by non-const reference, a column declared as double or bool matches none of them and fails
// to compile instead of being converted silently. A new column type needs its overload here first.
inline void ReadColumn(const engine::RowReader& row, std::string_view column, int& out) {
    out = row.GetInt(column);
}
// X(float, SPEED) ends up here. An int column cannot, since a float reference does not bind to an
// int member.
inline void ReadColumn(const engine::RowReader& row, std::string_view column, float& out) {
    out = row.GetFloat(column);
}
// The text is stored as the reader returns it; a column that packs several values is not split at
// this level.
inline void ReadColumn(const engine::RowReader& row, std::string_view column, std::string& out) {
    out = row.GetString(column);
}

} // namespace Tarnwick::detail

// The braces start numbers at 0 and strings empty, so a fresh row or twin never holds
// indeterminate values. Row and twin both expand this, which keeps their types and order equal.
#define TARNWICK_COLUMN_FIELD(type, name) type name{};
// Expands inside ApplyJson and relies on its parameter being called json. The key column is copied
// as well, so applying a twin with another key changes what GetKey returns.
#define TARNWICK_COLUMN_COPY(type, name) name = json.name;
// Relies on the names reader and row in FromRow. X(int, GRADE) becomes ReadColumn(reader, "GRADE",
// row.GRADE), so columns are looked up by name, not by position.
#define TARNWICK_COLUMN_READ(type, name) ::Tarnwick::detail::ReadColumn(reader, #name, row.name);
// Wraps each field in a one-element tuple and ends in a comma. The empty tuple after the list in
// Fields absorbs the last comma, so three columns give a tuple of three fields.
#define TARNWICK_COLUMN_TWIN_FIELD(type, name) std::make_tuple(::Orvane::Field(#name, &Twin::name)),

// COLUMNS(X) lists X(type, NAME) for every column in order; KEY is the first column.
#define TARNWICK_TABLE(Row, KEY, COLUMNS)                                                                    \
    class Row##Json {                                                                                        \
    public:                                                                                                  \
        COLUMNS(TARNWICK_COLUMN_FIELD)                                                                       \
        static constexpr auto Fields() {                                                                     \
            using Twin = Row##Json;                                                                          \
            return std::tuple_cat(COLUMNS(TARNWICK_COLUMN_TWIN_FIELD) std::tuple<>());                       \
        }                                                                                                    \
    };                                                                                                       \
                                                                                                             \
    class Row : public ::Orvane::ITableRow<Row##Json, int> {                                                 \
    public:                                                                                                  \
        COLUMNS(TARNWICK_COLUMN_FIELD)                                                                       \
        void ApplyJson(const Row##Json& json) override { COLUMNS(TARNWICK_COLUMN_COPY) }                     \
        int GetKey() const override { return KEY; }                                                          \
        /* The row as the table data file holds it. */                                                       \
        static Row FromRow(const ::engine::RowReader& reader) {                                              \
            Row row;                                                                                         \
            COLUMNS(TARNWICK_COLUMN_READ)                                                                    \
            return row;                                                                                      \
        }                                                                                                    \
    };                                                                                                       \
                                                                                                             \
    class Row##Asset : public ::Orvane::TypedDataAsset<Row##Json> {};                                        \
                                                                                                             \
    class Row##Manager : public ::Orvane::AbstractDataManager<Row##Manager, Row##Json, Row, int> {};
