// Builds the read-only table data file from the designers' tab-delimited tables: one object per table
// under the row type's full name ("Tarnwick.TableStage"), each an object of rows under their key.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orvane {

struct TableImportError {
    std::string File;
    int Line = 0;   // 0 when the error concerns the whole file
    int Column = 0; // 0 when the error concerns the whole line
    std::string Message;
    // A warning does not fail the import.
    bool IsWarning = false;

    // "file:line:column: error: message" (or "warning:"), the form build logs and editors link to.
    std::string ToString() const;
};

class TableDataImporter {
public:
    explicit TableDataImporter(std::string rowNamespace = "Tarnwick");
    ~TableDataImporter();
    TableDataImporter(const TableDataImporter&) = delete;
    TableDataImporter& operator=(const TableDataImporter&) = delete;

    // Adds one table under "<namespace>.<tableName>". A malformed table adds nothing, records its errors
    // and gives false; so does a cell the table would not keep as written (see TabDelimitedTable). Keys are
    // the first column: 32-bit integers, unique, running from 1 without gaps.
    bool AddTable(std::string_view file, std::string_view tableName, std::string_view text);
    // Adds table files, a table named after its file's stem; a folder gives its *.tsv and *.txt files
    // in name order. False when any file is missing, unreadable or malformed.
    bool AddPaths(const std::vector<std::filesystem::path>& paths);

    // An error when writing `out` would overwrite one of the inputs (or a table file of an input folder).
    static std::optional<TableImportError> CheckOutput(const std::filesystem::path& out,
                                                       const std::vector<std::filesystem::path>& inputs);

    // Tables added later warn (without failing) about a negative number in any of these columns of
    // the table of that name.
    void WarnWhenNegative(std::string tableName, std::vector<std::string> columns);

    const std::vector<TableImportError>& Errors() const { return errors_; }
    const std::vector<TableImportError>& Warnings() const { return warnings_; }
    std::vector<std::string> TableNames() const;
    // The data file's text; meant to be written only when Errors() is empty.
    std::string ToJsonText() const;

private:
    struct Table {
        std::string FullName;
        std::string RowsJson;
    };

    bool AddFile(const std::filesystem::path& path);

    std::string rowNamespace_;
    std::vector<Table> tables_;
    std::vector<TableImportError> errors_;
    std::vector<TableImportError> warnings_;
    std::vector<std::pair<std::string, std::vector<std::string>>> nonNegative_;
};

} // namespace Orvane
