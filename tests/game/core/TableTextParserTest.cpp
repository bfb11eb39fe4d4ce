/*
 * Checks how tab-delimited and JSON text become JSON, untyped records or typed structs, and how
 * these are written back. ParseTabDelimitedTable returns the JSON with its errors, warnings and
 * row lines, while ParseTabDelimited returns the JSON alone and sends problems to the log. Errors
 * empty the result to "[]", whereas warnings keep the rows with the odd cell left as written.
 * FromText builds on both formats and can convert the case of keys on the way. Tests that look at
 * the log create their LogCapture before the call they watch.
 */
#include "game/core/TableTextParser.h"
#include "game/core/FrameworkException.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

using namespace Orvane;

namespace {

// A struct that the typed calls can fill and write. Fields() pairs a column name with a member,
// and its order is also the order of the keys in the written JSON.
struct StageTwin {
    int STAGE_INDEX = 0;
    float BUFF_VALUE_MIN = 0;
    std::string NAME;

    static constexpr auto Fields() {
        return std::tuple{Field("STAGE_INDEX", &StageTwin::STAGE_INDEX),
                          Field("BUFF_VALUE_MIN", &StageTwin::BUFF_VALUE_MIN),
                          Field("NAME", &StageTwin::NAME)};
    }
};

// Defaults that differ from zero, so a kept default shows.
struct RangeTwin {
    // 7 and 1.5 are the values to look for when a number does not fit its field.
    int I = 7;
    float F = 1.5f;

    static constexpr auto Fields() {
        return std::tuple{Field("I", &RangeTwin::I), Field("F", &RangeTwin::F)};
    }
};

} // namespace

TEST(TableTextParser, TypeLineHeaderAndRowsGiveOneObjectPerRow) {
    // Windows line ends must not leave a carriage return in the last cell, which would turn NAME
    // into another key.
    const std::string text = "int\tstring\r\nID\tNAME\r\n1\tA\r\n2\tB\r\n";
    EXPECT_EQ(TableTextParser::ParseTabDelimited(text), R"([{"ID":1,"NAME":"A"},{"ID":2,"NAME":"B"}])");
}

TEST(TableTextParser, WithoutATypeLineTheFirstLineIsTheHeader) {
    // A line of type names further down is an ordinary row, so "int" and "string" arrive as text.
    EXPECT_EQ(TableTextParser::ParseTabDelimited("ID\tNAME\n1\tA\nint\tstring\n"),
              R"([{"ID":1,"NAME":"A"},{"ID":"int","NAME":"string"}])");
}

TEST(TableTextParser, UntypedCellsReadAsNumbersBooleansOrText) {
    struct Case {
        const char* Cell;
        const char* Value;
    };
    // Without a declared type the cell's look decides. Booleans become 1 or 0, and plain decimals
    // lose leading and trailing zeros, so 007 gives 7 and 1.50 gives 1.5. Exponents and decimal
    // commas are not read as numbers: 1e3 and 1,5 stay text. A slash inside text is written as \/.
    const Case cases[] = {{"TRUE", "1"},   {"false", "0"},      {"3.0", "3"},         {"007", "7"},
                          {"1.50", "1.5"}, {"-0.0", "0"},       {"a/b", R"("a\/b")"}, {"", R"("")"},
                          {".5", "0.5"},   {"1e3", R"("1e3")"}, {"1,5", R"("1,5")"},  {"-12", "-12"}};
    for (const Case& c : cases) {
        // The cell stands between two others, so an empty one is not at the line's end and a
        // shifted column would show in Z.
        EXPECT_EQ(TableTextParser::ParseTabDelimited(std::string("K\tV\tZ\n1\t") + c.Cell + "\tz"),
                  std::string(R"([{"K":1,"V":)") + c.Value + R"(,"Z":"z"}])")
            << c.Cell;
    }
}

TEST(TableTextParser, DeclaredTypesWriteEachCellByItsColumn) {
    // Declared strings keep 42 and 007 exactly as typed, while RATE drops the plus sign and the
    // trailing zero. The last row has a single cell, and its missing ones are filled by type: 0
    // for float and bool, an empty text for string.
    const std::string text = "int\tfloat\tstring\tbool\n"
                             "ID\tRATE\tRANK\tON\n"
                             "1\t2.50\t42\tTRUE\n"
                             "2\t+0.1\t007\t0\n"
                             "3\n";
    EXPECT_EQ(TableTextParser::ParseTabDelimited(text), R"([{"ID":1,"RATE":2.5,"RANK":"42","ON":1},)"
                                                        R"({"ID":2,"RATE":0.1,"RANK":"007","ON":0},)"
                                                        R"({"ID":3,"RATE":0,"RANK":"","ON":0}])");
}

TEST(TableTextParser, ExtraCellsBeyondTheHeaderAreIgnored) {
    EXPECT_EQ(TableTextParser::ParseTabDelimited("ID\tNAME\n1\tA\textra\t9\n"), R"([{"ID":1,"NAME":"A"}])");
    EXPECT_EQ(TableTextParser::ParseTabDelimited("int\tstring\nID\tNAME\n1\tA\textra\n"),
              R"([{"ID":1,"NAME":"A"}])");
}

TEST(TableTextParser, ControlCharactersInsideACellStayValidJson) {
    // The literal is split because a hex escape takes in all hex digits that follow: "\x01b" would
    // be the one character 0x1B.
    const std::string text = std::string("ID\tNAME\n1\ta\x01") + "b\n";
    const std::vector<TableRecord> records = TableTextParser::FromText(text, TableTextFormat::TAB_DELIMITED);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Find("NAME")->AsText(), "a\x01"
                                                 "b");
}

TEST(TableTextParser, TheTypeLineIsAFirstLineWithAnIntOrStringCell) {
    struct Case {
        std::string Text;
        std::string Json;
    };
    // A type line needs at least one cell that is exactly "int" or "string". In the case with the
    // single type "string", CODE keeps 007 as text, while N has no declared type and is read as
    // the number 7.
    const Case cases[] = {
        // Columns named like the other types make a header, not a type line.
        {"ID\tfloat\n1\t2.5\n", R"([{"ID":1,"float":2.5}])"},
        {"ID\tbool\n1\ttrue\n", R"([{"ID":1,"bool":1}])"},
        {"float\tbool\nA\tB\n", R"([{"float":"A","bool":"B"}])"},
        // Unknown, blank and missing types declare nothing; the declared ones still hold.
        {"int\tinteger\tstring\nID\tN\tCODE\n1\t007\t007\n", R"([{"ID":1,"N":7,"CODE":"007"}])"},
        {"int\t\tstring\nID\tN\tCODE\n1\t2\t007\n", R"([{"ID":1,"N":2,"CODE":"007"}])"},
        {"string\nCODE\tN\n007\t007\n", R"([{"CODE":"007","N":7}])"},
        // Only the first line is tested.
        {"ID\tNAME\nint\tstring\n", R"([{"ID":"int","NAME":"string"}])"},
    };
    for (const Case& c : cases) {
        const TabDelimitedTable table = TableTextParser::ParseTabDelimitedTable(c.Text);
        EXPECT_EQ(table.Json, c.Json) << c.Text;
        EXPECT_TRUE(table.Errors.empty()) << c.Text;
    }
}

TEST(TableTextParser, AnEmptyFirstCellKeepsItsPlace) {
    // The leading tab must yield an empty ID. Trimming the line first would move A under ID and 1
    // under NAME.
    EXPECT_EQ(TableTextParser::ParseTabDelimited("ID\tNAME\tV\n\tA\t1\n"), R"([{"ID":"","NAME":"A","V":1}])");
    // Empty cells after the last column, as spreadsheets export them, add no column.
    EXPECT_EQ(TableTextParser::ParseTabDelimited("ID\tNAME\t\t\n1\tA\t\t\n"), R"([{"ID":1,"NAME":"A"}])");
}

TEST(TableTextParser, EveryLineEndCutsLines) {
    for (const char* end : {"\n", "\r\n", "\r"}) {
        const std::string text = std::string("ID\tNAME") + end + "1\tA" + end + end + "2\tB" + end;
        const TabDelimitedTable table = TableTextParser::ParseTabDelimitedTable(text);
        // Prints the character code, since a raw line end would be unreadable in the message.
        EXPECT_EQ(table.Json, R"([{"ID":1,"NAME":"A"},{"ID":2,"NAME":"B"}])") << int(end[0]);
        EXPECT_EQ(table.RowLines, (std::vector<int>{2, 4}));
    }
}

TEST(TableTextParser, MalformedTablesAreReportedWithLineAndColumnAndGiveNoRows) {
    struct Case {
        std::string Text;
        int Line;
        int Column;
        std::string Fragment;
    };
    const Case cases[] = {
        {"ID\tID\n1\t2\n", 1, 2, "repeated column name \"ID\""},
        {"ID\t\tN\n1\t2\t3\n", 1, 2, "empty column name"},
        {"ID\tN\n1\tcaf\xE9\n", 2, 2, "invalid UTF-8"},
        {"ID\tN\n1\t\xED\xA0\x80\n", 2, 2, "invalid UTF-8"},
        {"ID\tN\n1\t\xC0\xAF\n", 2, 2, "invalid UTF-8"},
        {std::string("\xFF\xFEI\0D\0", 6), 1, 0, "UTF-16"},
        {std::string("I\0D\0\n\0", 6), 1, 0, "NUL"},
        {std::string("ID\n1\n\0", 6), 3, 0, "NUL"},
    };
    for (const Case& c : cases) {
        const TabDelimitedTable table = TableTextParser::ParseTabDelimitedTable(c.Text);
        ASSERT_EQ(table.Errors.size(), 1u) << c.Text;
        EXPECT_EQ(table.Errors[0].Line, c.Line) << c.Text;
        EXPECT_EQ(table.Errors[0].Column, c.Column) << c.Text;
        EXPECT_NE(table.Errors[0].Message.find(c.Fragment), std::string::npos) << table.Errors[0].Message;
        // The result is still a valid JSON array, so a caller that reads the JSON alone gets zero
        // rows.
        EXPECT_EQ(table.Json, "[]");
    }
}

TEST(TableTextParser, CellsKeptOtherwiseThanMeantAreWarnedWithLineAndColumn) {
    struct Case {
        std::string Text;
        std::string Json;
        int Line;
        int Column;
        std::string Fragment;
    };
    const Case cases[] = {
        {"int\tint\nID\tN\n1\t2\n\n2\tx\n", R"([{"ID":1,"N":2},{"ID":2,"N":"x"}])", 5, 2,
         "\"x\" is not a 32-bit integer"},
        {"int\tfloat\nID\tR\n1\t1,5\n", R"([{"ID":1,"R":"1,5"}])", 3, 2, "\"1,5\" is not a number"},
        {"int\tfloat\nID\tR\n1\tnan\n", R"([{"ID":1,"R":"nan"}])", 3, 2, "is not a number"},
        {"int\tbool\nID\tB\n1\tyes\n", R"([{"ID":1,"B":"yes"}])", 3, 2, "is not a boolean"},
        {"int\tint\nID\tN\n99999999999\t1\n", R"([{"ID":99999999999,"N":1}])", 3, 1, "not a 32-bit integer"},
        {"ID\tV\n1\t" + std::string(400, '9') + "\n", R"([{"ID":1,"V":")" + std::string(400, '9') + "\"}]", 2,
         2, "beyond the range of a number"},
        {"ID\tNAME\n1\tA\textra\n", R"([{"ID":1,"NAME":"A"}])", 2, 3, "beyond the header's 2 columns"},
    };
    for (const Case& c : cases) {
        const TabDelimitedTable table = TableTextParser::ParseTabDelimitedTable(c.Text);
        EXPECT_EQ(table.Json, c.Json) << c.Text;
        // A warning alone must not reject the table.
        EXPECT_TRUE(table.Errors.empty()) << c.Text;
        ASSERT_EQ(table.Warnings.size(), 1u) << c.Text;
        EXPECT_EQ(table.Warnings[0].Line, c.Line) << c.Text;
        EXPECT_EQ(table.Warnings[0].Column, c.Column) << c.Text;
        EXPECT_NE(table.Warnings[0].Message.find(c.Fragment), std::string::npos) << table.Warnings[0].Message;
    }
}

TEST(TableTextParser, ParseTabDelimitedLogsEachProblemWithLineAndColumn) {
    // The capture has to exist before parsing, since this form returns no list of problems and the
    // log is where they can be seen.
    engine::LogCapture log;
    EXPECT_EQ(TableTextParser::ParseTabDelimited("ID\tID\n1\t2\n"), "[]");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "line 1, column 2"));
    EXPECT_EQ(TableTextParser::ParseTabDelimited("int\tint\nID\tN\n1\tx\n"), R"([{"ID":1,"N":"x"}])");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "line 3, column 2"));
}

TEST(TableTextParser, RowLinesCountEveryLineOfTheText) {
    const TabDelimitedTable table =
        TableTextParser::ParseTabDelimitedTable("\xEF\xBB\xBFint\nID\n\n1\n   \n2\n");
    EXPECT_TRUE(table.HasTypeLine);
    EXPECT_EQ(table.RowLines, (std::vector<int>{4, 6}));
    EXPECT_EQ(table.Columns, (std::vector<std::string>{"ID"}));
}

TEST(TableTextParser, FromTextReadsAWrapperDirectlyAndWrapsABareArray) {
    const auto wrapped = TableTextParser::FromText(R"({"Items":[{"STAGE_INDEX":1}]})", TableTextFormat::JSON);
    // Spaces around the brackets must not hide that the text is a bare array.
    const auto bare =
        TableTextParser::FromText(R"( [{"STAGE_INDEX":1},{"STAGE_INDEX":2}] )", TableTextFormat::JSON);
    ASSERT_EQ(wrapped.size(), 1u);
    EXPECT_EQ(wrapped[0].Find("STAGE_INDEX")->AsInt(), 1);
    EXPECT_EQ(bare.size(), 2u);
}

TEST(TableTextParser, FromTextLogsARejectedArrayAndRaisesOnARejectedObject) {
    engine::LogCapture log;
    // A bare array is wrapped into an object with an "Items" key before it is read, so the logged
    // text shows the wrapper. A bad array is logged and gives an empty list, while a bad object
    // throws; callers have to handle both outcomes.
    EXPECT_TRUE(TableTextParser::FromText("[{\"a\":}]", TableTextFormat::JSON).empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Exception : "));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "{\"Items\":[{\"a\":}]}"));
    EXPECT_THROW(TableTextParser::FromText("{\"Items\":", TableTextFormat::JSON), FrameworkException);
}

TEST(TableTextParser, FromTextRejectsDeepNestingLikeAMalformedText) {
    // Deep enough to exhaust the stack of a reader that recursed without a limit.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    engine::LogCapture log;
    // Both settings are run because key conversion handles the nested text as well and needs its
    // own bound on depth.
    for (KeyCaseConversion conversion : {KeyCaseConversion::NONE, KeyCaseConversion::SNAKE_TO_CAMEL}) {
        EXPECT_TRUE(
            TableTextParser::FromText("[{\"A_B\":" + deep + "}]", TableTextFormat::JSON, conversion).empty());
        EXPECT_THROW(TableTextParser::FromText("{\"Items\":" + deep + "}", TableTextFormat::JSON, conversion),
                     FrameworkException);
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Exception : "));
    // Text nested too deeply for conversion comes back unchanged instead of throwing.
    EXPECT_EQ(TableTextParser::ConvertKeys(deep, KeyCaseConversion::SNAKE_TO_CAMEL), deep);
    // Moderate nesting still reads.
    const auto records = TableTextParser::FromText(R"([{"A_B":[[1],{"C_D":2}]}])", TableTextFormat::JSON,
                                                   KeyCaseConversion::SNAKE_TO_CAMEL);
    ASSERT_EQ(records.size(), 1u);
    // Keys inside nested values are converted too, C_D to cD, and AsText gives a nested value as
    // its JSON text.
    EXPECT_EQ(records[0].Find("aB")->AsText(), R"([[1],{"cD":2}])");
}

TEST(TableTextParser, NumberBeyondAFieldsRangeKeepsTheDefaultAndIsLogged) {
    struct Case {
        const char* Cell;
        int I;
        float F;
        int Warnings;
    };
    const Case cases[] = {
        {"3", 3, 3.0f, 0},
        {"2147483647", 2147483647, 2147483647.0f, 0},
        {"99999999999", 7, 99999999999.0f, 1},
        {"-2147483649", 7, -2147483649.0f, 1},
        {"100000000000000000000", 7, 1e20f, 1},
        {"1000000000000000000000000000000000000000", 7, 1.5f, 2},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case keeps the warning counts apart.
        engine::LogCapture log;
        const auto twins = TableTextParser::FromText<RangeTwin>(
            std::string("I\tF\n") + c.Cell + "\t" + c.Cell + "\n", TableTextFormat::TAB_DELIMITED);
        ASSERT_EQ(twins.size(), 1u);
        EXPECT_EQ(twins[0].I, c.I) << c.Cell;
        EXPECT_FLOAT_EQ(twins[0].F, c.F) << c.Cell;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.Warnings) << c.Cell;
    }
}

TEST(TableTextParser, FromTextFillsTypedTwins) {
    const auto twins = TableTextParser::FromText<StageTwin>(
        "int\tfloat\tstring\nSTAGE_INDEX\tBUFF_VALUE_MIN\tNAME\n3\t2.5\tF1/S2\n",
        TableTextFormat::TAB_DELIMITED);
    ASSERT_EQ(twins.size(), 1u);
    EXPECT_EQ(twins[0].STAGE_INDEX, 3);
    EXPECT_FLOAT_EQ(twins[0].BUFF_VALUE_MIN, 2.5f);
    EXPECT_EQ(twins[0].NAME, "F1/S2");
}

TEST(TableTextParser, KeyCaseConversionsRewriteKeysOnly) {
    struct Case {
        const char* Key;
        KeyCaseConversion Conversion;
        const char* Expected;
    };
    // Going to snake case, a capital followed by lower-case letters gets an underscore even at the
    // start, so StageIndex gives _stage_index. A run of capitals is not split: ID becomes id.
    // Digits stay with the word before them, as in LEVEL2_BOSS.
    const Case cases[] = {
        {"STAGE_INDEX", KeyCaseConversion::SNAKE_TO_CAMEL, "stageIndex"},
        {"BUFF_VALUE_MIN", KeyCaseConversion::SNAKE_TO_CAMEL, "buffValueMin"},
        {"stageIndex", KeyCaseConversion::CAMEL_TO_SNAKE_LOWER, "stage_index"},
        {"StageIndex", KeyCaseConversion::CAMEL_TO_SNAKE_LOWER, "_stage_index"},
        {"stageIndex", KeyCaseConversion::CAMEL_TO_SNAKE_UPPER, "STAGE_INDEX"},
        {"level2Boss", KeyCaseConversion::CAMEL_TO_SNAKE_UPPER, "LEVEL2_BOSS"},
        {"ID", KeyCaseConversion::CAMEL_TO_SNAKE_LOWER, "id"},
        {"KEEP_Me", KeyCaseConversion::NONE, "KEEP_Me"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TableTextParser::ConvertKey(c.Key, c.Conversion), c.Expected) << c.Key;

    // The cell text looks like a key on purpose: conversion must turn the column NAME into name
    // but leave the value STAGE_INDEX alone.
    const auto records =
        TableTextParser::FromText("BUFF_VALUE_MIN\tNAME\n1\tSTAGE_INDEX\n", TableTextFormat::TAB_DELIMITED,
                                  KeyCaseConversion::SNAKE_TO_CAMEL);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Find("buffValueMin")->AsInt(), 1);
    EXPECT_EQ(records[0].Find("name")->AsText(), "STAGE_INDEX");
}

TEST(TableTextParser, ToJsonWritesOneRecordOrTheBareArray) {
    StageTwin twin;
    twin.STAGE_INDEX = 2;
    // Must be written as 0.1; widened to a double it would print as 0.10000000149.
    twin.BUFF_VALUE_MIN = 0.1f;
    twin.NAME = "a\"b";
    EXPECT_EQ(TableTextParser::ToJsonTwin(twin), R"({"STAGE_INDEX":2,"BUFF_VALUE_MIN":0.1,"NAME":"a\"b"})");
    // Lists are written as a bare array without the "Items" wrapper, a form that FromText accepts
    // again, as the last check shows.
    EXPECT_EQ(TableTextParser::ToJsonTwins(std::vector<StageTwin>{twin, twin}).front(), '[');
    EXPECT_EQ(TableTextParser::ToJson(std::vector<TableRecord>{}), "[]");
    const std::string pretty = TableTextParser::ToJsonTwins(std::vector<StageTwin>{twin}, true);
    EXPECT_EQ(pretty.front(), '[');
    EXPECT_EQ(TableTextParser::FromText<StageTwin>(pretty, TableTextFormat::JSON).at(0).NAME, "a\"b");
}
