// Turns a designer table's text (tab-delimited with an optional type line, or JSON) into JSON-twin
// records. Import side only; play reads the finished table data file.
#pragma once

#include "game/core/TableRecord.h"

#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

enum class TableTextFormat { TAB_DELIMITED = 0, JSON = 1 };

enum class KeyCaseConversion {
    NONE = 0,
    SNAKE_TO_CAMEL = 1,
    CAMEL_TO_SNAKE_LOWER = 2,
    CAMEL_TO_SNAKE_UPPER = 3
};

// The column types a type line may declare.
enum class TableColumnType { Inferred, Int, Float, String, Bool };

struct TableTextError {
    int Line = 0;   // from 1, counting every line of the text
    int Column = 0; // from 1, the cell's position in its line
    std::string Message;
};

struct TabDelimitedTable {
    std::string Json; // the JSON array text; "[]" when there are errors
    std::vector<TableTextError> Errors;
    // Cells kept in a form other than the table meant: a cell its declared type does not read (written
    // as an undeclared cell), a number beyond a reader's range (written as text), a cell beyond the
    // header (left out).
    std::vector<TableTextError> Warnings;
    std::vector<std::string> Columns;
    std::vector<TableColumnType> ColumnTypes; // all Inferred without a type line
    std::vector<int> RowLines;                // the text line of each record of Json, in order
    bool HasTypeLine = false;
};

class TableTextParser {
public:
    // Records of the text; a JSON array text the reader rejects logs the error and gives none. A JSON
    // object text the reader rejects raises FrameworkException with the reader's message.
    static std::vector<TableRecord> FromText(std::string_view text, TableTextFormat format,
                                             KeyCaseConversion conversion = KeyCaseConversion::NONE);
    template <typename T>
    static std::vector<T> FromText(std::string_view text, TableTextFormat format,
                                   KeyCaseConversion conversion = KeyCaseConversion::NONE) {
        std::vector<T> result;
        for (const TableRecord& record : FromText(text, format, conversion))
            result.push_back(ReadTwin<T>(record));
        return result;
    }

    // The JSON array text of a tab-delimited table; a malformed table logs each error and gives "[]".
    // Lines end with "\n", "\r\n" or "\r". A type line is a first line with a cell "int" or "string";
    // its cells declare the columns' types (int, float, string, bool; any other cell declares none).
    static std::string ParseTabDelimited(std::string_view text);
    // The same, with the errors, the columns and the line of every row given back.
    static TabDelimitedTable ParseTabDelimitedTable(std::string_view text);

    static std::string ToJson(const TableRecord& record, bool pretty = false);
    static std::string ToJson(const std::vector<TableRecord>& records, bool pretty = false);
    template <typename T> static std::string ToJsonTwin(const T& twin, bool pretty = false) {
        return ToJson(WriteTwin(twin), pretty);
    }
    template <typename T> static std::string ToJsonTwins(const std::vector<T>& twins, bool pretty = false) {
        std::vector<TableRecord> records;
        for (const T& twin : twins)
            records.push_back(WriteTwin(twin));
        return ToJson(records, pretty);
    }

    static std::string ConvertKey(std::string_view key, KeyCaseConversion conversion);
    // Rewrites every object key of a JSON text; gives the text unchanged when it does not read as JSON.
    static std::string ConvertKeys(std::string_view json, KeyCaseConversion conversion);
};

} // namespace Orvane
