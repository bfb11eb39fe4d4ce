// The read-only table data file: one JSON object of tables under the row type's full name
// ("Tarnwick.TableStage"), each an object of rows under their integer key.
#pragma once

#include "engine/store/RowReader.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TableDataFile {
public:
    using RowVisitor = std::function<void(int key, const RowReader& row)>;

    TableDataFile();
    ~TableDataFile();
    TableDataFile(TableDataFile&&) noexcept;
    TableDataFile& operator=(TableDataFile&&) noexcept;

    // A missing or malformed file logs an error and gives a file without tables.
    static TableDataFile LoadFile(const std::filesystem::path& path);
    static TableDataFile FromText(std::string_view text, std::string_view sourceName = "<text>");

    bool HasTable(std::string_view table) const;
    std::vector<std::string> TableNames() const;

    // Visits every row of the table in ascending key order; false when the table is absent. Rows whose
    // key is not an integer, or that are not objects, are skipped with an error in the log.
    bool ForEachRow(std::string_view table, const RowVisitor& visit) const;

    // The table's rows made by `bind` (a callable taking a const RowReader& and giving a Row), keyed by
    // row key; none when the table is absent.
    template <typename Row, typename Binder>
    std::optional<std::map<int, Row>> LoadTable(std::string_view table, Binder&& bind) const {
        std::map<int, Row> Rows;
        if (!ForEachRow(table, [&](int key, const RowReader& row) { Rows.emplace(key, bind(row)); }))
            return std::nullopt;
        return Rows;
    }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
