/*
 * Turns tab-delimited tables into one JSON document, checking them on the way. AddPaths finds the
 * files, AddFile reads each one, and AddTable has TableTextParser turn the text into rows, checks
 * the keys and stores the table as JSON text; ToJsonText then joins the stored tables in the order
 * they were added. Errors gather in errors_ across calls, and only a table that added none is
 * stored. WarnWhenNegative must be called before the tables it concerns are added.
 */
#include "game/core/TableDataImporter.h"

#include "game/core/TableTextParser.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace Orvane {

namespace {

using ordered_json = nlohmann::ordered_json;

bool IsIdentifier(std::string_view name) {
    if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// The comparison is case-sensitive. It applies to folder contents and the output check; a file
// named directly in AddPaths is read whatever its extension.
bool IsTableFile(const std::filesystem::path& path) {
    const std::string ext = path.extension().string();
    return ext == ".tsv" || ext == ".txt";
}

} // namespace

std::string TableImportError::ToString() const {
    const char* kind = IsWarning ? "warning" : "error";
    if (Line <= 0) return fmt::format("{}: {}: {}", File, kind, Message);
    if (Column <= 0) return fmt::format("{}:{}: {}: {}", File, Line, kind, Message);
    return fmt::format("{}:{}:{}: {}: {}", File, Line, Column, kind, Message);
}

// tableName is the bare name without the namespace, since AddTable compares it with its own
// argument.
void TableDataImporter::WarnWhenNegative(std::string tableName, std::vector<std::string> columns) {
    nonNegative_.emplace_back(std::move(tableName), std::move(columns));
}

TableDataImporter::TableDataImporter(std::string rowNamespace) : rowNamespace_(std::move(rowNamespace)) {}

TableDataImporter::~TableDataImporter() = default;

bool TableDataImporter::AddTable(std::string_view file, std::string_view tableName, std::string_view text) {
    // errors_ may still hold errors of earlier tables, so success is judged by whether it has
    // grown, not by whether it is empty.
    const size_t errorsBefore = errors_.size();
    auto fail = [&](int line, int column, std::string message) {
        errors_.push_back({std::string(file), line, column, std::move(message)});
    };

    const std::string fullName =
        rowNamespace_.empty() ? std::string(tableName) : fmt::format("{}.{}", rowNamespace_, tableName);
    if (!IsIdentifier(tableName)) fail(0, 0, fmt::format("\"{}\" is not a row type name", tableName));
    for (const Table& t : tables_)
        if (t.FullName == fullName) fail(0, 0, fmt::format("table {} is given twice", fullName));

    const TabDelimitedTable table = TableTextParser::ParseTabDelimitedTable(text);
    for (const TableTextError& e : table.Errors)
        fail(e.Line, e.Column, e.Message);
    // A cell kept otherwise than the table meant would reach the game wrong, so it fails the import.
    for (const TableTextError& e : table.Warnings)
        fail(e.Line, e.Column, e.Message);
    if (table.Columns.empty() && table.Errors.empty()) fail(0, 0, "the table has no header line");
    if (errors_.size() != errorsBefore) return false;

    // With exceptions switched off, a parse failure comes back as a discarded value.
    const ordered_json rows = ordered_json::parse(table.Json, nullptr, false);
    if (rows.is_discarded()) {
        fail(0, 0, "the table's cells could not be read back as JSON");
        return false;
    }
    ordered_json byKey = ordered_json::object();
    std::map<int, int> lineOfKey;
    const std::string& keyColumn = table.Columns.front();
    for (size_t i = 0; i < rows.size(); ++i) {
        const int line = table.RowLines[i];
        const auto cell = rows[i].find(keyColumn);
        // The JSON library stores parsed non-negative integers as unsigned and negative ones as
        // signed, so each kind has its own range test before get<int>() could wrap. 3000000000 is
        // refused here, and so is 1.0, which is a float. A negative key passes and is caught by
        // the run from 1 below.
        const bool isKey = cell != rows[i].end() &&
                           ((cell->is_number_unsigned() && cell->get<uint64_t>() <= uint64_t(INT32_MAX)) ||
                            (cell->is_number_integer() && !cell->is_number_unsigned() &&
                             cell->get<int64_t>() >= INT32_MIN && cell->get<int64_t>() <= INT32_MAX));
        if (!isKey) {
            const std::string shown = cell == rows[i].end() ? "" : cell->dump();
            fail(line, 1, fmt::format("the key {} {} is not a 32-bit integer", keyColumn, shown));
            continue;
        }
        const int key = cell->get<int>();
        // For a repeated key emplace keeps the first entry, so at->second is the line the message
        // names. Bad rows are skipped rather than ending the loop, so one import can report
        // several.
        const auto [at, inserted] = lineOfKey.emplace(key, line);
        if (!inserted) {
            fail(line, 1, fmt::format("repeated key {} {} (first on line {})", keyColumn, key, at->second));
            continue;
        }
        // The ordered object keeps rows in file order, even where their keys are not ascending.
        byKey[std::to_string(key)] = rows[i];
        for (const auto& [name, columns] : nonNegative_) {
            if (name != tableName) continue;
            for (const std::string& column : columns) {
                const auto value = rows[i].find(column);
                if (value == rows[i].end() || !value->is_number() || value->get<double>() >= 0) continue;
                const auto at = std::find(table.Columns.begin(), table.Columns.end(), column);
                // Columns are counted from 1, so index 2 in the header is reported as 3. The
                // warning stays recorded even if a later check refuses the table.
                warnings_.push_back({std::string(file), line, static_cast<int>(at - table.Columns.begin()) + 1,
                                     fmt::format("{} {} is negative", column, value->dump()), true});
            }
        }
    }
    // The game looks rows up by key from 1 to the row count, so a gap would hide rows.
    int expected = 1;
    // The map runs in ascending key order, so keys 1, 2, 4, 5 stop at 4, where 3 was expected;
    // going on would report the same gap again at 5.
    for (const auto& [key, line] : lineOfKey) {
        if (key != expected) {
            fail(line, 1,
                 fmt::format("keys of {} must run from 1 without gaps: found {} where {} was expected",
                             keyColumn, key, expected));
            break;
        }
        ++expected;
    }
    if (errors_.size() != errorsBefore) return false;
    tables_.push_back({fullName, byKey.dump()});
    return true;
}

bool TableDataImporter::AddFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors_.push_back({path.string(), 0, 0, "cannot be read"});
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return AddTable(path.string(), path.stem().string(), text.str());
}

bool TableDataImporter::AddPaths(const std::vector<std::filesystem::path>& paths) {
    bool ok = true;
    for (const std::filesystem::path& path : paths) {
        std::error_code ec;
        if (std::filesystem::is_directory(path, ec)) {
            std::vector<std::filesystem::path> files;
            for (const auto& entry : std::filesystem::directory_iterator(path, ec))
                if (entry.is_regular_file() && IsTableFile(entry.path())) files.push_back(entry.path());
            // Directory iteration has no specified order; sorting keeps the order of tables in the
            // output from depending on the file system.
            std::sort(files.begin(), files.end());
            if (files.empty()) {
                errors_.push_back({path.string(), 0, 0, "holds no table files (*.tsv, *.txt)"});
                ok = false;
            }
            // AddFile stands before && so that the remaining files are still read, and their
            // errors collected, after one has failed.
            for (const auto& file : files)
                ok = AddFile(file) && ok;
        } else if (std::filesystem::exists(path, ec)) {
            ok = AddFile(path) && ok;
        } else {
            errors_.push_back({path.string(), 0, 0, "no such file or folder"});
            ok = false;
        }
    }
    return ok;
}

std::optional<TableImportError>
TableDataImporter::CheckOutput(const std::filesystem::path& out,
                               const std::vector<std::filesystem::path>& inputs) {
    std::error_code ec;
    if (!std::filesystem::exists(out, ec)) return std::nullopt;
    for (const std::filesystem::path& input : inputs) {
        // equivalent compares the files themselves, so another spelling of the path or a link
        // still matches; on an error, such as a missing input, it gives false.
        const bool named = std::filesystem::equivalent(out, input, ec);
        // A bare file name has an empty parent path, so "." is used for the current folder.
        const bool inFolder =
            std::filesystem::is_directory(input, ec) && IsTableFile(out) &&
            std::filesystem::equivalent(out.parent_path().empty() ? "." : out.parent_path(), input, ec);
        if (named || inFolder)
            return TableImportError{
                out.string(), 0, 0,
                fmt::format("the output is also an input ({}); it would be overwritten", input.string())};
    }
    return std::nullopt;
}

std::vector<std::string> TableDataImporter::TableNames() const {
    std::vector<std::string> names;
    for (const Table& t : tables_)
        names.push_back(t.FullName);
    return names;
}

std::string TableDataImporter::ToJsonText() const {
    ordered_json root = ordered_json::object();
    for (const Table& t : tables_)
        root[t.FullName] = ordered_json::parse(t.RowsJson);
    return root.dump(2) + "\n";
}

} // namespace Orvane
