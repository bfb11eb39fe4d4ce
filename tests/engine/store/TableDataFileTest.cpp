/*
 * Parses JSON text, given directly or through files in a temporary folder, and checks which
 * tables, rows and cells come out. A table maps integer keys to row objects; a binder turns a
 * RowReader into a typed struct for LoadTable, while ForEachRow hands the reader itself to a
 * callback. Damage is expected to stay local: an unreadable file yields no tables, a bad row or
 * table is skipped, and a bad cell falls back to the caller's default. LogCapture counts the
 * messages, so where it is created decides which of them are counted.
 */
#include "engine/store/TableDataFile.h"

#include "TempFolder.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::TempFolder;

struct StageRow {
    int Index = 0;
    std::string SubStages;
    float Speed = 0.0f;
    bool Boss = false;
};

// Cell order must follow the field order of StageRow, because the struct is filled by position.
// SPEED is the one cell with its own default, 1.0, so a row without it still moves at normal
// speed.
StageRow BindStage(const RowReader& row) {
    return {row.GetInt("STAGE_INDEX"), row.GetString("SUB_STAGES"), row.GetFloat("SPEED", 1.0f),
            row.GetBool("BOSS")};
}

// Keys stand out of order on purpose for the ordering test, and row 10 holds its speed as text and
// its flag as a number to exercise conversion.
constexpr const char* Tables = R"({
  "Tarnwick.TableStage": {
    "2": {"STAGE_INDEX": 2, "SUB_STAGES": "F3/S1", "SPEED": 1.5, "BOSS": true},
    "1": {"STAGE_INDEX": 1, "SUB_STAGES": "F1//S2"},
    "10": {"STAGE_INDEX": 10, "SUB_STAGES": "F9", "SPEED": "0.25", "BOSS": 0}
  },
  "Tarnwick.TableConfig": {"1": {"CONFIG_INDEX": 1, "TURRET_TICK": 0.5}}
})";

TEST(TableDataFile, LoadsTypedRowsByKey) {
    TableDataFile file = TableDataFile::FromText(Tables);
    auto stages = file.LoadTable<StageRow>("Tarnwick.TableStage", BindStage);
    ASSERT_TRUE(stages.has_value());
    ASSERT_EQ(stages->size(), 3u);
    EXPECT_EQ(stages->at(1).SubStages, "F1//S2");
    EXPECT_EQ(stages->at(1).Speed, 1.0f); // missing cell: the binder's default
    EXPECT_EQ(stages->at(2).SubStages, "F3/S1");
    EXPECT_EQ(stages->at(2).Speed, 1.5f);
    EXPECT_TRUE(stages->at(2).Boss);
    EXPECT_EQ(stages->at(10).Index, 10);
    EXPECT_EQ(stages->at(10).Speed, 0.25f);
    EXPECT_FALSE(stages->at(10).Boss);
    EXPECT_TRUE(file.HasTable("Tarnwick.TableConfig"));
}

TEST(TableDataFile, VisitsRowsInAscendingKeyOrder) {
    TableDataFile file = TableDataFile::FromText(Tables);
    std::vector<int> keys;
    file.ForEachRow("Tarnwick.TableStage", [&](int key, const RowReader& row) {
        EXPECT_EQ(row.Key(), key);
        keys.push_back(key);
    });
    // Numeric order is required; sorting the keys as text would give 1, 10, 2.
    EXPECT_EQ(keys, (std::vector<int>{1, 2, 10}));
}

TEST(TableDataFile, AbsentTableIsMissingNotEmpty) {
    TableDataFile file = TableDataFile::FromText(Tables);
    // An absent table gives an empty optional, whereas a table present with no rows gives an empty
    // map. Callers can therefore tell missing data from data that is merely empty.
    EXPECT_FALSE(file.LoadTable<StageRow>("Tarnwick.TableBoss", BindStage).has_value());
    auto empty = TableDataFile::FromText(R"({"Tarnwick.TableBoss": {}})");
    auto rows = empty.LoadTable<StageRow>("Tarnwick.TableBoss", BindStage);
    ASSERT_TRUE(rows.has_value());
    EXPECT_TRUE(rows->empty());
}

TEST(TableDataFile, MalformedOrMissingFileGivesNoTablesAndAnError) {
    TempFolder folder;
    // The first 80 characters end inside the first row, so no brace is closed. The array file is
    // valid JSON, but its root is not an object of tables.
    folder.Write("truncated.json", std::string(Tables).substr(0, 80));
    folder.Write("array.json", "[1,2,3]");
    // Too deep for anything that writes or walks a cell recursively (the unreadable-cell warning did).
    folder.Write("deep.json",
                 R"({"T": {"1": {"NAME": )" + std::string(100000, '[') + std::string(100000, ']') + "}}}");
    for (const char* name : {"truncated.json", "array.json", "deep.json", "missing.json"}) {
        SCOPED_TRACE(name);
        // Created anew for each name and before the load, so the one expected error belongs to
        // that file alone.
        LogCapture log;
        TableDataFile file = TableDataFile::LoadFile(folder.Path() / name);
        EXPECT_TRUE(file.TableNames().empty());
        EXPECT_FALSE(file.LoadTable<StageRow>("Tarnwick.TableStage", BindStage).has_value());
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
    }
}

TEST(TableDataFile, BadTablesAndRowsAreSkippedWithAnError) {
    // Capturing starts before parsing because the three errors span both calls: key "two" is not a
    // number, row "3" is an array, and TableBuff is a number instead of an object.
    LogCapture log;
    TableDataFile file = TableDataFile::FromText(R"({
      "Tarnwick.TableStage": {"1": {"STAGE_INDEX": 1}, "two": {"STAGE_INDEX": 2}, "3": [3]},
      "Tarnwick.TableBuff": 5
    })");
    auto rows = file.LoadTable<StageRow>("Tarnwick.TableStage", BindStage);
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(rows->size(), 1u);
    EXPECT_FALSE(file.HasTable("Tarnwick.TableBuff"));
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
}

TEST(TableDataFile, CellsConvertBetweenNumbersAndText) {
    TableDataFile file = TableDataFile::FromText(R"({"T": {"1": {
        "int": 7, "intText": "7", "whole": 7.0, "half": 7.5, "text": "seven", "empty": "", "null": null,
        "yes": "TRUE", "one": 1, "flagText": "maybe", "huge": 18446744073709551615,
        "far": 1e300, "beyond": 1e400, "list": [[1], {"a": 2}]}}})");
    // Starts after FromText, so messages logged while parsing are not part of the warning count
    // below.
    LogCapture log;
    file.ForEachRow("T", [](int, const RowReader& row) {
        EXPECT_EQ(row.GetInt("int"), 7);
        EXPECT_EQ(row.GetInt("intText"), 7);
        EXPECT_EQ(row.GetInt("whole"), 7);
        // 7.0 reads as the integer 7, but 7.5 has a fraction and is refused rather than cut to 7.
        EXPECT_EQ(row.GetInt("half", -1), -1);
        EXPECT_EQ(row.GetInt("text", -1), -1);
        EXPECT_EQ(row.GetInt("empty", -1), -1);
        // The value is 2^64 - 1, too large for an int, so the default 3 comes back. As a flag it
        // only has to be nonzero.
        EXPECT_EQ(row.GetInt("huge", 3), 3);
        EXPECT_TRUE(row.GetBool("huge"));
        EXPECT_EQ(row.GetFloat("half"), 7.5f);
        EXPECT_EQ(row.GetFloat("intText"), 7.0f);
        EXPECT_EQ(row.GetFloat("null", 2.0f), 2.0f);
        EXPECT_EQ(row.GetFloat("far", 2.0f), 2.0f); // beyond a float, like the text "1e300"
        EXPECT_EQ(row.GetString("far"), "1e+300");
        EXPECT_EQ(row.GetFloat("beyond", 2.0f), 2.0f) << "only this cell is lost";
        EXPECT_EQ(row.GetString("list", "d"), "d");
        EXPECT_EQ(row.GetString("int"), "7");
        EXPECT_EQ(row.GetString("half"), "7.5");
        EXPECT_EQ(row.GetString("null", "d"), "d");
        // Empty text is a value of its own for GetString, while null counts as no value and gives
        // the default.
        EXPECT_EQ(row.GetString("empty", "d"), "");
        EXPECT_TRUE(row.GetBool("yes"));
        EXPECT_TRUE(row.GetBool("one"));
        EXPECT_TRUE(row.GetBool("flagText", true));
        EXPECT_FALSE(row.Has("absent"));
    });
    // Only the cells that hold something of the wrong kind are reported.
    EXPECT_EQ(log.Count(LogLevel::Warning), 6);
}

} // namespace
} // namespace engine
