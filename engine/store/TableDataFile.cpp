/*
 * Parses a JSON text into a tree of tables and hands out its rows through typed, forgiving column
 * access. FromText checks the text and drops top-level entries that are not objects, so the tree
 * always holds objects only at that level. Row keys and row shapes are checked later, each time
 * ForEachRow walks a table. It wraps each good row in a short-lived JsonRowReader, whose getters
 * convert cells and fall back to the caller's default.
 */
#include "engine/store/TableDataFile.h"

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/InvariantNumber.h"
#include "engine/store/JsonText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {
namespace {

using nlohmann::json;

// Changes ASCII letters only, whatever the locale; other bytes, such as those of UTF-8 sequences,
// pass through.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return out;
}

// Converting a double beyond the float range is undefined behaviour, not infinity.
bool FitsFloat(double d) {
    return std::abs(d) <= std::numeric_limits<float>::max();
}

// Borrows the table name and the row, so it must not outlive the visit it is made for. ForEachRow
// only makes one for a row that is an object.
class JsonRowReader final : public RowReader {
public:
    JsonRowReader(std::string_view table, int key, const json& row) : table_(table), key_(key), row_(row) {}

    int Key() const override { return key_; }
    bool Has(std::string_view column) const override { return Cell(column) != nullptr; }

    int GetInt(std::string_view column, int defaultValue) const override {
        const json* cell = Cell(column);
        if (!cell || IsEmpty(*cell)) return defaultValue;
        // Tested first because is_number_integer is also true for unsigned values:
        // 18446744073709551615 read as int64_t would turn into -1 and pass the range check below.
        if (cell->is_number_unsigned()) {
            if (cell->get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max()))
                return static_cast<int>(cell->get<uint64_t>());
        } else if (cell->is_number_integer()) {
            const auto wide = cell->get<int64_t>();
            if (wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max())
                return static_cast<int>(wide);
        } else if (cell->is_number_float()) {
            const double d = cell->get<double>();
            // Accepts only whole numbers, so 3.0 gives 3 while 3.5 gives the default with a
            // warning. The range is checked before the cast, which would be undefined outside it.
            if (d == std::floor(d) && std::abs(d) <= std::numeric_limits<int>::max())
                return static_cast<int>(d);
        } else if (cell->is_string()) {
            if (auto v = InvariantNumber::ParseInt(cell->get_ref<const std::string&>())) return *v;
        }
        return Unreadable(column, "an integer", defaultValue);
    }

    float GetFloat(std::string_view column, float defaultValue) const override {
        const json* cell = Cell(column);
        if (!cell || IsEmpty(*cell)) return defaultValue;
        if (cell->is_number()) {
            const double d = cell->get<double>();
            // A value such as 1e39 is a valid double but too large for a float, so it ends in the
            // warning below.
            if (FitsFloat(d)) return static_cast<float>(d);
        } else if (cell->is_string()) {
            if (auto v = InvariantNumber::ParseFloat(cell->get_ref<const std::string&>())) return *v;
        }
        return Unreadable(column, "a number", defaultValue);
    }

    std::string GetString(std::string_view column, std::string_view defaultValue) const override {
        const json* cell = Cell(column);
        // IsEmpty is not used here: an empty text is a valid text and is returned as it is, so
        // only a missing or null cell gives the default.
        if (!cell || cell->is_null()) return std::string(defaultValue);
        if (cell->is_string()) return cell->get<std::string>();
        if (cell->is_number_integer()) return cell->dump();
        // Formatted at float precision when the value fits a float; a larger one keeps the JSON
        // library's own text.
        if (cell->is_number_float())
            return FitsFloat(cell->get<double>()) ? InvariantNumber::FormatFloat(cell->get<float>())
                                                  : cell->dump();
        if (cell->is_boolean()) return cell->get<bool>() ? "true" : "false";
        return Unreadable(column, "a text", std::string(defaultValue));
    }

    bool GetBool(std::string_view column, bool defaultValue) const override {
        const json* cell = Cell(column);
        if (!cell || IsEmpty(*cell)) return defaultValue;
        if (cell->is_boolean()) return cell->get<bool>();
        // Any integer but 0 counts as true. A fractional number type, even 1.0, matches no branch
        // and gives the default with a warning.
        if (cell->is_number_integer()) return cell->get<int64_t>() != 0;
        if (cell->is_string()) {
            const std::string text = Lower(cell->get_ref<const std::string&>());
            if (text == "true" || text == "1") return true;
            if (text == "false" || text == "0") return false;
        }
        return Unreadable(column, "a flag", defaultValue);
    }

private:
    static bool IsEmpty(const json& cell) {
        return cell.is_null() || (cell.is_string() && cell.get_ref<const std::string&>().empty());
    }

    // The pointer leads into the loaded tree; null means that the row lacks the column.
    const json* Cell(std::string_view column) const {
        auto it = row_.find(column);
        return it == row_.end() ? nullptr : &*it;
    }

    // Call it only once the cell is known to exist, because it looks the cell up again and
    // dereferences the result unchecked.
    template <typename T> T Unreadable(std::string_view column, std::string_view what, T defaultValue) const {
        Log::Warning("Table {} row {}: {} is not {} ({}); using the default", table_, key_, column, what,
                     Shown(*Cell(column)));
        return defaultValue;
    }

    // A cell as the log shows it: a list or a record by its kind only, a long text cut short.
    static std::string Shown(const json& cell) {
        if (cell.is_structured()) return fmt::format("{} of {} items", cell.type_name(), cell.size());
        constexpr size_t Longest = 80;
        // The replace handler substitutes invalid UTF-8, where the default one would throw while a
        // mere warning is being written.
        std::string text = cell.dump(-1, ' ', false, json::error_handler_t::replace);
        if (text.size() > Longest) text = text.substr(0, Longest) + "...";
        return text;
    }

    std::string_view table_;
    int key_;
    const json& row_;
};

} // namespace

struct TableDataFile::Impl {
    json Root = json::object();
};

TableDataFile::TableDataFile() : impl_(std::make_unique<Impl>()) {}
// Defaulted here, where Impl is complete, as unique_ptr needs for deleting it. A moved-from file
// has no Impl, so it may only be assigned to or destroyed.
TableDataFile::~TableDataFile() = default;
TableDataFile::TableDataFile(TableDataFile&&) noexcept = default;
TableDataFile& TableDataFile::operator=(TableDataFile&&) noexcept = default;

TableDataFile TableDataFile::LoadFile(const std::filesystem::path& path) {
    bool missing = false;
    std::optional<std::string> text = AtomicFile::Read(path, missing);
    if (!text) {
        Log::Error("The table data file {} is {}; no tables are loaded", path.string(),
                   missing ? "missing" : "unreadable");
        return TableDataFile();
    }
    return FromText(*text, path.string());
}

TableDataFile TableDataFile::FromText(std::string_view text, std::string_view sourceName) {
    TableDataFile file;
    // The depth is checked on the raw text, before the parser builds a tree from it.
    if (JsonText::NestsDeeperThan(text)) {
        Log::Error("The table data file {} nests deeper than {} levels; no tables are loaded", sourceName,
                   JsonText::MaxDepth);
        return file;
    }
    int outOfRange = 0;
    // With exceptions turned off, a syntax error yields a discarded value, which is tested below.
    // Numbers out of range have become null by then, so the getters treat them as empty cells.
    json root = json::parse(JsonText::NullOutOfRangeNumbers(text, outOfRange), nullptr, false);
    if (outOfRange > 0)
        Log::Warning(
            "The table data file {} holds {} number(s) beyond the readable range; they read as empty",
            sourceName, outOfRange);
    if (root.is_discarded() || !root.is_object()) {
        Log::Error("The table data file {} is not a JSON object of tables; no tables are loaded", sourceName);
        return file;
    }
    for (auto it = root.begin(); it != root.end();) {
        if (it->is_object()) {
            ++it;
            continue;
        }
        Log::Error("The table data file {}: table {} is not an object of rows; it is left out", sourceName,
                   it.key());
        // erase returns the following entry, so the iterator advances by itself only for tables
        // that are kept.
        it = root.erase(it);
    }
    file.impl_->Root = std::move(root);
    return file;
}

bool TableDataFile::HasTable(std::string_view table) const {
    return impl_->Root.contains(table);
}

std::vector<std::string> TableDataFile::TableNames() const {
    std::vector<std::string> names;
    for (const auto& [name, rows] : impl_->Root.items())
        names.push_back(name);
    return names;
}

// Row keys are stored as text, where "10" sorts before "2", so they are parsed and sorted as
// numbers before the first visit. The reader given to the visitor is a temporary: copy out what is
// needed and do not keep a reference to it. A table without usable rows still returns true.
bool TableDataFile::ForEachRow(std::string_view table, const RowVisitor& visit) const {
    auto found = impl_->Root.find(table);
    if (found == impl_->Root.end()) return false;

    std::vector<std::pair<int, const json*>> rows;
    for (auto it = found->begin(); it != found->end(); ++it) {
        auto key = InvariantNumber::ParseInt(it.key());
        if (!key) {
            Log::Error("Table {}: row key \"{}\" is not an integer; the row is skipped", table, it.key());
            continue;
        }
        if (!it->is_object()) {
            Log::Error("Table {}: row {} is not an object; the row is skipped", table, *key);
            continue;
        }
        rows.emplace_back(*key, &*it);
    }
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [key, row] : rows)
        visit(key, JsonRowReader(table, key, *row));
    return true;
}

} // namespace engine
