/*
 * Feeds small tab-delimited tables to the importer and checks what comes out: the JSON text, the
 * table names, the errors and the warnings. Text goes in through AddTable directly or through
 * AddPaths from files in a temporary folder, and problems are read back afterwards with their
 * file, line and column. Lines and columns count from 1, and 0 stands for a problem that has no
 * such place. A rejected table adds no rows, while good tables beside it are kept.
 */
#include "game/core/TableDataImporter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

using Orvane::TableDataImporter;

namespace {

const char* kStageTable = "int\tint\tstring\tstring\n"
                          "STAGE_INDEX\tREWARD\tSUB_STAGES\tTOP_RANK_NOTI_VALUE\n"
                          "1\t100\tF1/S1/F2\t42\n"
                          "2\t250\tF3\t7\n";

// Owns a folder for one test and deletes it on destruction. Create it inside a running test: the
// path is built from the current test's name, and current_test_info() is null outside a test.
class TempFolder {
public:
    TempFolder() {
        path_ = std::filesystem::temp_directory_path() /
                ("table_importer_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                 "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left under the same name, since a folder import
        // would pick up stray table files.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        // Binary mode keeps line ends as written on every platform. The temporary stream closes at
        // the end of this statement, so the text is in the file before the path is returned.
        std::ofstream(path_ / name, std::ios::binary) << text;
        return path_ / name;
    }

private:
    std::filesystem::path path_;
};

} // namespace

TEST(TableDataImporter, GoodTableBecomesRowsUnderTheRowTypesFullName) {
    TableDataImporter importer;
    ASSERT_TRUE(importer.AddTable("TableStage.tsv", "TableStage", kStageTable));
    const auto root = nlohmann::json::parse(importer.ToJsonText());
    const auto& stage = root.at("Tarnwick.TableStage");
    EXPECT_EQ(stage.size(), 2u);
    EXPECT_EQ(stage.at("1").at("REWARD"), 100);
    EXPECT_EQ(stage.at("1").at("SUB_STAGES"), "F1/S1/F2");
    EXPECT_EQ(stage.at("1").at("TOP_RANK_NOTI_VALUE"), "42");
    EXPECT_EQ(stage.at("2").at("STAGE_INDEX"), 2);
}

TEST(TableDataImporter, KeyProblemsNameTheRowsLineAndTheFirstColumn) {
    struct Case {
        std::string Rows;
        int Line;
        std::string Fragment;
    };
    const Case cases[] = {
        {"1\ta\n1\tb\n", 3, "repeated key ID 1 (first on line 2)"},
        {"1\ta\n3\tb\n", 3, "found 3 where 2 was expected"},
        {"1\ta\n2.5\tb\n", 3, "is not a 32-bit integer"},
        {"2\ta\n1\tb\n", 0, ""},
    };
    for (const Case& c : cases) {
        TableDataImporter importer;
        const bool ok = importer.AddTable("T.tsv", "T", "ID\tNAME\n" + c.Rows);
        if (c.Line == 0) {
            EXPECT_TRUE(ok) << c.Rows;
            continue;
        }
        ASSERT_FALSE(ok) << c.Rows;
        // Fatal, because the checks below read element 0.
        ASSERT_EQ(importer.Errors().size(), 1u);
        EXPECT_EQ(importer.Errors()[0].Line, c.Line);
        EXPECT_EQ(importer.Errors()[0].Column, 1);
        EXPECT_NE(importer.Errors()[0].Message.find(c.Fragment), std::string::npos)
            << importer.Errors()[0].Message;
    }
}

TEST(TableDataImporter, MalformedFileIsReportedWithFileLineAndColumnAndAddsNothing) {
    TempFolder folder;
    folder.Write("TableStage.tsv", kStageTable);
    const auto bad = folder.Write("TableWeapon.tsv", "int\tfloat\nWEAPON_INDEX\tRANGE\n1\t2.5\n2\t3,5\n");
    TableDataImporter importer;
    EXPECT_FALSE(importer.AddPaths({folder.Path()}));
    ASSERT_EQ(importer.Errors().size(), 1u);
    EXPECT_EQ(importer.Errors()[0].ToString(),
              bad.string() + ":4:2: error: column \"RANGE\": \"3,5\" is not a number");
    // AddPaths returned false, yet the good table of the same folder stays in the importer.
    EXPECT_EQ(importer.TableNames(), (std::vector<std::string>{"Tarnwick.TableStage"}));
}

TEST(TableDataImporter, FolderGivesItsTableFilesInNameOrder) {
    TempFolder folder;
    // Written in reverse name order, so a result in creation order would fail. Both .tsv and .txt
    // count as tables here, while README.md is passed over.
    folder.Write("TableWeapon.tsv", "WEAPON_INDEX\n1\n");
    folder.Write("TableAlly.txt", "ALLY_INDEX\n1\n");
    folder.Write("README.md", "not a table");
    // The constructor argument takes the place of the "Tarnwick" prefix in the table names.
    TableDataImporter importer("Game");
    ASSERT_TRUE(importer.AddPaths({folder.Path()}));
    EXPECT_EQ(importer.TableNames(), (std::vector<std::string>{"Game.TableAlly", "Game.TableWeapon"}));
}

TEST(TableDataImporter, WholeFileProblemsHaveNoLine) {
    TempFolder folder;
    TableDataImporter importer;
    // Errors come in the order of the paths given: the missing file first, then the file that
    // holds nothing but blank lines.
    EXPECT_FALSE(importer.AddPaths({folder.Path() / "missing.tsv", folder.Write("Empty.tsv", "\n\n")}));
    ASSERT_EQ(importer.Errors().size(), 2u);
    EXPECT_EQ(importer.Errors()[0].ToString(),
              (folder.Path() / "missing.tsv").string() + ": error: no such file or folder");
    EXPECT_NE(importer.Errors()[1].ToString().find("no header line"), std::string::npos);
    EXPECT_FALSE(importer.AddTable("a", "Table Stage", "ID\n1\n"));
    // Adding one name twice must not succeed both times.
    EXPECT_FALSE(importer.AddTable("b", "Dup", "ID\n1\n") && importer.AddTable("c", "Dup", "ID\n1\n"));
}

TEST(TableDataImporter, TablesTheGameWouldReadWronglyAreErrorsWithTheirLine) {
    struct Case {
        const char* Name;
        std::string Text;
        int Line;
        int Column;
        std::string Fragment;
    };
    const Case cases[] = {
        {"cell beyond the header", "ID\tN\n1\ta\tb\n", 2, 3, "beyond the header's 2 columns"},
        {"invalid UTF-8", "ID\tN\n1\tcaf\xE9\n", 2, 2, "invalid UTF-8"},
        {"UTF-16", std::string("\xFF\xFEI\0D\0\n\0", 8), 1, 0, "UTF-16"},
        {"UTF-16 without a mark", std::string("I\0D\0\n\0", 6), 1, 0, "UTF-8"},
        {"key beyond 64 bits", "ID\tN\n18446744073709551615\ta\n", 2, 1, "ID 18446744073709551615 is not"},
        {"number beyond a double", "ID\tV\n1\t" + std::string(400, '9') + "\n", 2, 2, "beyond the range"},
    };
    for (const Case& c : cases) {
        // Names the case in a failure, as some of the texts are not printable.
        SCOPED_TRACE(c.Name);
        TableDataImporter importer;
        EXPECT_FALSE(importer.AddTable("T.tsv", "T", c.Text));
        ASSERT_EQ(importer.Errors().size(), 1u);
        const Orvane::TableImportError& e = importer.Errors()[0];
        EXPECT_EQ(e.File, "T.tsv");
        EXPECT_EQ(e.Line, c.Line);
        EXPECT_EQ(e.Column, c.Column);
        EXPECT_NE(e.Message.find(c.Fragment), std::string::npos) << e.Message;
        EXPECT_TRUE(importer.TableNames().empty());
    }
}

TEST(TableDataImporter, CarriageReturnLineEndsImportEveryRow) {
    TableDataImporter importer;
    // Bare carriage returns have to cut lines here; otherwise the whole text would be one header
    // line with no rows.
    ASSERT_TRUE(importer.AddTable("T.tsv", "T", "ID\tNAME\r1\ta\r2\tb\r"));
    EXPECT_EQ(nlohmann::json::parse(importer.ToJsonText()).at("Tarnwick.T").size(), 2u);
}

TEST(TableDataImporter, AnOutputThatIsAnInputIsRefused) {
    TempFolder folder;
    const auto table = folder.Write("TableStage.tsv", kStageTable);
    const auto old = folder.Write("tables.json", "{}");
    // A true result carries the problem, and an empty one means the output may be written.
    EXPECT_TRUE(TableDataImporter::CheckOutput(table, {table}));
    EXPECT_TRUE(TableDataImporter::CheckOutput(table, {folder.Path()}));
    EXPECT_FALSE(TableDataImporter::CheckOutput(old, {folder.Path()})) << "not a table file of the folder";
    // A file that does not exist yet is not an input, even with a table's extension inside an
    // input folder.
    EXPECT_FALSE(TableDataImporter::CheckOutput(folder.Path() / "new.tsv", {folder.Path()}));
    EXPECT_FALSE(TableDataImporter::CheckOutput(old, {table}));
    const auto clash = TableDataImporter::CheckOutput(table, {table});
    ASSERT_TRUE(clash);
    EXPECT_NE(clash->ToString().find(table.string() + ": error: the output is also an input"),
              std::string::npos)
        << clash->ToString();
}

TEST(TableDataImporter, NegativeValuesOfWatchedColumnsWarnWithoutFailing) {
    TableDataImporter importer;
    // Watching goes by table and column together. In the row below, -0.5 in column 2 warns, 0 is
    // not negative, and -3 stands in a column that is not listed.
    importer.WarnWhenNegative("TableConfig", {"TURRET_TICK", "ELECTRAP_TICK"});
    ASSERT_TRUE(importer.AddTable("TableConfig.tsv", "TableConfig",
                                  "int\tfloat\tfloat\tfloat\n"
                                  "CONFIG_INDEX\tTURRET_TICK\tELECTRAP_TICK\tOTHER\n"
                                  "1\t-0.5\t0\t-3\n"));
    ASSERT_EQ(importer.Warnings().size(), 1u) << "zero and unwatched columns pass";
    const Orvane::TableImportError& w = importer.Warnings()[0];
    EXPECT_EQ(w.Line, 3);
    EXPECT_EQ(w.Column, 2);
    EXPECT_EQ(w.ToString(), "TableConfig.tsv:3:2: warning: TURRET_TICK -0.5 is negative");
    EXPECT_TRUE(importer.Errors().empty());
    // Another table's column of the same name is not watched.
    ASSERT_TRUE(importer.AddTable("TableOther.tsv", "TableOther", "ID\tTURRET_TICK\n1\t-1\n"));
    EXPECT_EQ(importer.Warnings().size(), 1u);
}
