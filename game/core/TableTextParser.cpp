#include "game/core/TableTextParser.h"

#include "engine/core/Log.h"
#include "engine/store/JsonText.h"
#include "game/core/FrameworkException.h"
#include "game/core/StringHelpers.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_set>

namespace Orvane {

namespace {

using ordered_json = nlohmann::ordered_json;

char ToLowerAscii(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}
char ToUpperAscii(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}
bool IsUpperAscii(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsLowerOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (ToLowerAscii(a[i]) != ToLowerAscii(b[i])) return false;
    return true;
}

std::optional<TableColumnType> ColumnTypeByName(std::string_view name) {
    if (name == "int") return TableColumnType::Int;
    if (name == "float") return TableColumnType::Float;
    if (name == "string") return TableColumnType::String;
    if (name == "bool") return TableColumnType::Bool;
    return std::nullopt;
}

// A decimal number in plain invariant form ("007" is 7, "1.50" is 1.5, "-0.0" is 0); none otherwise.
std::optional<std::string> CanonicalDecimal(std::string_view cell) {
    std::string_view s = cell;
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    const size_t point = s.find('.');
    std::string_view whole = s.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view() : s.substr(point + 1);
    if (whole.empty() && fraction.empty()) return std::nullopt;
    for (std::string_view part : {whole, fraction})
        for (char c : part)
            if (c < '0' || c > '9') return std::nullopt;
    while (whole.size() > 1 && whole[0] == '0')
        whole.remove_prefix(1);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.remove_suffix(1);
    std::string out(whole.empty() ? "0" : whole);
    if (!fraction.empty()) out += "." + std::string(fraction);
    if (negative && out.find_first_not_of("0.") != std::string::npos) out = "-" + out;
    return out;
}

std::optional<int> ParseBool(std::string_view cell) {
    if (EqualsIgnoreCase(cell, "true")) return 1;
    if (EqualsIgnoreCase(cell, "false")) return 0;
    return std::nullopt;
}

std::string QuotedText(std::string_view cell) {
    return "\"" + StringHelpers::EscapeJson(cell) + "\"";
}

// Whether a decimal in plain form is too large for a JSON reader (a double); such a cell is kept as
// text. A decimal too small to hold reads as 0 and is left alone.
bool BeyondDoubleRange(std::string_view decimal) {
    double value = 0;
    const auto [end, ec] = std::from_chars(decimal.data(), decimal.data() + decimal.size(), value);
    if (ec != std::errc::result_out_of_range) return false;
    if (decimal.starts_with('-')) decimal.remove_prefix(1);
    return !decimal.starts_with("0");
}

// The JSON value text of one cell as the column's declared type reads it. A cell the type does not
// read (and a number no reader could hold) is written as an undeclared cell, with `problem` set.
std::string CellValue(std::string_view cell, TableColumnType type, std::string& problem) {
    auto undeclared = [&](std::string reason) {
        problem = std::move(reason);
        return CellValue(cell, TableColumnType::Inferred, problem);
    };
    switch (type) {
    case TableColumnType::Inferred:
        if (auto number = CanonicalDecimal(cell)) {
            if (!BeyondDoubleRange(*number)) return *number;
            problem = fmt::format("\"{}\" is beyond the range of a number; written as text", cell);
            return QuotedText(cell);
        }
        if (auto flag = ParseBool(cell)) return std::to_string(*flag);
        return QuotedText(cell);
    case TableColumnType::String:
        return QuotedText(cell);
    case TableColumnType::Int: {
        if (cell.empty()) return "0";
        std::string_view digits = cell;
        if (digits.size() > 1 && digits[0] == '+' && digits[1] != '-') digits.remove_prefix(1);
        int value = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (ec == std::errc() && end == digits.data() + digits.size()) return std::to_string(value);
        return undeclared(fmt::format("\"{}\" is not a 32-bit integer", cell));
    }
    case TableColumnType::Float: {
        if (cell.empty()) return "0";
        std::string_view digits = cell;
        if (digits.size() > 1 && digits[0] == '+' && digits[1] != '-') digits.remove_prefix(1);
        float value = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (ec == std::errc() && end == digits.data() + digits.size() && std::isfinite(value))
            return fmt::format("{}", value);
        return undeclared(fmt::format("\"{}\" is not a number", cell));
    }
    case TableColumnType::Bool: {
        if (cell.empty() || cell == "0") return "0";
        if (cell == "1") return "1";
        if (auto flag = ParseBool(cell)) return std::to_string(*flag);
        return undeclared(fmt::format("\"{}\" is not a boolean", cell));
    }
    }
    return QuotedText(cell);
}

// Lines end with "\n", "\r\n" or a lone "\r" (older spreadsheet exports).
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// The offset of the first byte that is not well-formed UTF-8 (overlong forms, surrogates and code
// points beyond U+10FFFF included, as a JSON reader rejects them), or npos.
size_t InvalidUtf8At(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        if (b0 < 0x80) {
            ++i;
            continue;
        }
        size_t length = 0;
        uint32_t cp = 0;
        uint32_t least = 0;
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            length = 2, cp = b0 & 0x1F, least = 0x80;
        } else if ((b0 & 0xF0) == 0xE0) {
            length = 3, cp = b0 & 0x0F, least = 0x800;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            length = 4, cp = b0 & 0x07, least = 0x10000;
        } else {
            return i;
        }
        if (i + length > text.size()) return i;
        for (size_t k = 1; k < length; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            if ((b & 0xC0) != 0x80) return i;
            cp = (cp << 6) | (b & 0x3F);
        }
        if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return i;
        i += length;
    }
    return std::string_view::npos;
}

TableValue ToTableValue(const ordered_json& v) {
    switch (v.type()) {
    case ordered_json::value_t::boolean:
        return TableValue::FromBool(v.get<bool>());
    case ordered_json::value_t::number_integer:
        return TableValue::FromInt(v.get<int64_t>());
    case ordered_json::value_t::number_unsigned: {
        const auto u = v.get<uint64_t>();
        if (u <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            return TableValue::FromInt(static_cast<int64_t>(u));
        return TableValue::FromFloat(static_cast<double>(u));
    }
    case ordered_json::value_t::number_float:
        return TableValue::FromFloat(v.get<double>());
    case ordered_json::value_t::string:
        return TableValue::FromText(v.get<std::string>());
    case ordered_json::value_t::null:
    case ordered_json::value_t::discarded:
        return TableValue();
    default:
        return TableValue::FromText(v.dump());
    }
}

ordered_json ToJsonValue(const TableValue& v) {
    switch (v.GetKind()) {
    case TableValue::Kind::Bool:
        return *v.AsBool();
    case TableValue::Kind::Int:
        return *v.AsInt();
    case TableValue::Kind::Float:
        return *v.AsFloat();
    case TableValue::Kind::Text:
        return *v.AsText();
    case TableValue::Kind::Null:
        break;
    }
    return nullptr;
}

ordered_json ToJsonObject(const TableRecord& record) {
    ordered_json object = ordered_json::object();
    for (const auto& [key, value] : record.Fields())
        object[key] = ToJsonValue(value);
    return object;
}

void ConvertKeysIn(ordered_json& node, KeyCaseConversion conversion) {
    if (node.is_array()) {
        for (auto& item : node)
            ConvertKeysIn(item, conversion);
    } else if (node.is_object()) {
        ordered_json converted = ordered_json::object();
        for (auto& [key, value] : node.items()) {
            ConvertKeysIn(value, conversion);
            converted[TableTextParser::ConvertKey(key, conversion)] = std::move(value);
        }
        node = std::move(converted);
    }
}

std::vector<TableRecord> ItemsOf(const ordered_json& wrapper) {
    std::vector<TableRecord> records;
    if (!wrapper.is_object()) return records;
    const auto items = wrapper.find("Items");
    if (items == wrapper.end() || !items->is_array()) return records;
    for (const ordered_json& item : *items) {
        TableRecord record;
        if (item.is_object())
            for (const auto& [key, value] : item.items())
                record.Set(key, ToTableValue(value));
        records.push_back(std::move(record));
    }
    return records;
}

} // namespace

std::string TableTextParser::ConvertKey(std::string_view key, KeyCaseConversion conversion) {
    std::string out;
    switch (conversion) {
    case KeyCaseConversion::NONE:
        return std::string(key);
    case KeyCaseConversion::SNAKE_TO_CAMEL:
        for (size_t i = 0; i < key.size(); ++i) {
            if (key[i] == '_' && i + 1 < key.size()) {
                out += ToUpperAscii(ToLowerAscii(key[++i]));
            } else {
                out += ToLowerAscii(key[i]);
            }
        }
        return out;
    case KeyCaseConversion::CAMEL_TO_SNAKE_LOWER:
    case KeyCaseConversion::CAMEL_TO_SNAKE_UPPER: {
        const bool upper = conversion == KeyCaseConversion::CAMEL_TO_SNAKE_UPPER;
        for (size_t i = 0; i < key.size(); ++i) {
            if (IsUpperAscii(key[i]) && i + 1 < key.size() && IsLowerOrDigit(key[i + 1])) out += '_';
            out += upper ? ToUpperAscii(key[i]) : ToLowerAscii(key[i]);
        }
        return out;
    }
    }
    return std::string(key);
}

std::string TableTextParser::ConvertKeys(std::string_view json, KeyCaseConversion conversion) {
    if (conversion == KeyCaseConversion::NONE || engine::JsonText::NestsDeeperThan(json))
        return std::string(json);
    ordered_json parsed = ordered_json::parse(json, nullptr, false);
    if (parsed.is_discarded()) return std::string(json);
    ConvertKeysIn(parsed, conversion);
    return parsed.dump();
}

TabDelimitedTable TableTextParser::ParseTabDelimitedTable(std::string_view text) {
    TabDelimitedTable table;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    auto fail = [&](int line, int column, std::string message) {
        table.Errors.push_back({line, column, std::move(message)});
    };
    auto warn = [&](int line, int column, std::string message) {
        table.Warnings.push_back({line, column, std::move(message)});
    };
    auto finish = [&](std::string json) {
        table.Json = table.Errors.empty() ? std::move(json) : "[]";
        return std::move(table);
    };

    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) {
        fail(1, 0, "the text is UTF-16; save the table as UTF-8");
        return finish("[]");
    }
    if (const size_t nul = text.find('\0'); nul != std::string_view::npos) {
        fail(static_cast<int>(SplitLines(text.substr(0, nul + 1)).size()), 0,
             "the text holds NUL bytes (UTF-16?); save the table as UTF-8");
        return finish("[]");
    }

    std::string json = "[";
    bool firstLine = true;
    bool haveHeader = false;
    std::vector<TableColumnType> declared;
    int lineNumber = 0;
    for (const std::string_view line : SplitLines(text)) {
        ++lineNumber;
        if (StringHelpers::Trim(line).empty()) continue;
        // The line itself is not trimmed: a row whose first cell is empty starts with a tab.
        std::vector<std::string_view> cells = StringHelpers::Split(line, '\t');
        for (std::string_view& cell : cells)
            cell = StringHelpers::Trim(cell);
        if (const size_t bad = InvalidUtf8At(line); bad != std::string_view::npos) {
            const auto column =
                std::count(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(bad), '\t') + 1;
            fail(lineNumber, static_cast<int>(column),
                 fmt::format("invalid UTF-8 (byte {} of the line); save the table as UTF-8", bad + 1));
            continue;
        }

        if (firstLine) {
            firstLine = false;
            const bool isTypeLine = std::any_of(cells.begin(), cells.end(), [](std::string_view cell) {
                return cell == "int" || cell == "string";
            });
            if (isTypeLine) {
                table.HasTypeLine = true;
                for (std::string_view cell : cells)
                    declared.push_back(ColumnTypeByName(cell).value_or(TableColumnType::Inferred));
                continue;
            }
        }

        if (!haveHeader) {
            haveHeader = true;
            // Spreadsheets write empty cells after the last column.
            while (!cells.empty() && cells.back().empty())
                cells.pop_back();
            std::unordered_set<std::string_view> seen;
            for (size_t j = 0; j < cells.size(); ++j) {
                const int column = static_cast<int>(j + 1);
                if (cells[j].empty())
                    fail(lineNumber, column, "empty column name");
                else if (!seen.insert(cells[j]).second)
                    fail(lineNumber, column, fmt::format("repeated column name \"{}\"", cells[j]));
                table.Columns.emplace_back(cells[j]);
                table.ColumnTypes.push_back(j < declared.size() ? declared[j] : TableColumnType::Inferred);
            }
            continue;
        }

        if (!table.RowLines.empty()) json += ",";
        table.RowLines.push_back(lineNumber);
        json += "{";
        bool firstPair = true;
        for (size_t j = 0; j < table.Columns.size(); ++j) {
            // Without a type line a short row simply lacks its last pairs; with one every column is written,
            // since spreadsheets drop trailing empty cells when the line is trimmed.
            if (j >= cells.size() && !table.HasTypeLine) break;
            const std::string_view cell = j < cells.size() ? cells[j] : std::string_view();
            std::string problem;
            const std::string value = CellValue(cell, table.ColumnTypes[j], problem);
            if (!problem.empty())
                warn(lineNumber, static_cast<int>(j + 1),
                     fmt::format("column \"{}\": {}", table.Columns[j], problem));
            if (!firstPair) json += ",";
            firstPair = false;
            json += QuotedText(table.Columns[j]) + ":" + value;
        }
        json += "}";
        for (size_t j = table.Columns.size(); j < cells.size(); ++j)
            if (!cells[j].empty())
                warn(lineNumber, static_cast<int>(j + 1),
                     fmt::format("cell beyond the header's {} columns is ignored", table.Columns.size()));
    }
    json += "]";
    return finish(std::move(json));
}

std::string TableTextParser::ParseTabDelimited(std::string_view text) {
    TabDelimitedTable table = ParseTabDelimitedTable(text);
    for (const TableTextError& e : table.Errors)
        engine::Log::Error("Table text line {}, column {}: {}", e.Line, e.Column, e.Message);
    for (const TableTextError& e : table.Warnings)
        engine::Log::Warning("Table text line {}, column {}: {}", e.Line, e.Column, e.Message);
    return std::move(table.Json);
}

std::vector<TableRecord> TableTextParser::FromText(std::string_view text, TableTextFormat format,
                                                   KeyCaseConversion conversion) {
    std::string json = format == TableTextFormat::TAB_DELIMITED ? ParseTabDelimited(text) : std::string(text);
    const std::string_view trimmed = StringHelpers::Trim(json);
    const bool isArray = trimmed.starts_with('[') && trimmed.ends_with(']');
    // Converting keys and reading values walk the text recursively, so a text beyond the depth limit is
    // rejected before either, as the reader rejects a malformed one.
    if (engine::JsonText::NestsDeeperThan(trimmed)) {
        const std::string message =
            fmt::format("the JSON text nests deeper than {} levels", engine::JsonText::MaxDepth);
        if (!isArray) throw FrameworkException(message);
        engine::Log::Error("Exception : {}\nat Orvane::TableTextParser::FromText", message);
        return {};
    }
    json = ConvertKeys(trimmed, conversion);
    if (isArray) {
        const std::string wrapped = "{\"Items\":" + json + "}";
        try {
            return ItemsOf(ordered_json::parse(wrapped));
        } catch (const nlohmann::json::exception& e) {
            engine::Log::Error("Exception : {}\nat Orvane::TableTextParser::FromText\n{}", e.what(), wrapped);
            return {};
        }
    }
    try {
        return ItemsOf(ordered_json::parse(json));
    } catch (const nlohmann::json::exception& e) {
        throw FrameworkException(e.what());
    }
}

std::string TableTextParser::ToJson(const TableRecord& record, bool pretty) {
    return ToJsonObject(record).dump(pretty ? 4 : -1);
}

std::string TableTextParser::ToJson(const std::vector<TableRecord>& records, bool pretty) {
    ordered_json items = ordered_json::array();
    for (const TableRecord& record : records)
        items.push_back(ToJsonObject(record));
    ordered_json wrapper = ordered_json::object();
    wrapper["Items"] = std::move(items);
    const std::string text = wrapper.dump(pretty ? 4 : -1);
    const size_t open = text.find('[');
    const size_t close = text.rfind('}');
    return text.substr(open, close - open);
}

} // namespace Orvane
