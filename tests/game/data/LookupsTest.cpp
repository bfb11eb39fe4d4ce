/*
 * Checks how the data manager turns table rows and saved progress into stages, sub-stages,
 * supplies and floors. The tests use the tables the fixture has loaded, or hand LoadTables a small
 * JSON text to reach cases such as short or absent tables. A key outside the table is expected to
 * give null, an empty optional or a default instead of a crash. SubStageCode is also tested by
 * itself, with a hook standing in for the floor layouts.
 */
#include "GameDataFixture.h"

#include "engine/core/Log.h"

namespace data_test {
namespace {

struct WrapCase {
    int Stage;
    int Row; // 0: none
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// WrapCase; without it a failure would print the raw bytes.
void PrintTo(const WrapCase& c, std::ostream* os) {
    *os << "stage " << c.Stage;
}

class StageWrap : public GameDataTest, public ::testing::WithParamInterface<WrapCase> {};

// With ten rows, stages above 10 cycle through the seven rows 4 to 10, so the row is (stage - 11)
// % 7 + 4. Stage 17 gives 6 + 4 = 10, stage 18 starts again at 4, and INT_MAX gives 4 + 4 = 8.
TEST_P(StageWrap, StagesPastTheLastRepeatRowsFourToTheLast) {
    const WrapCase& c = GetParam();
    const Tarnwick::TableStage* row = data->GetStageData(c.Stage);
    if (c.Row == 0) {
        EXPECT_EQ(row, nullptr);
    } else {
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->STAGE_INDEX, c.Row);
    }
}

INSTANTIATE_TEST_SUITE_P(TenRows, StageWrap,
                         ::testing::Values(WrapCase{-3, 0}, WrapCase{0, 0}, WrapCase{1, 1}, WrapCase{10, 10},
                                           WrapCase{11, 4}, WrapCase{14, 7}, WrapCase{17, 10},
                                           WrapCase{18, 4}, WrapCase{24, 10}, WrapCase{25, 4},
                                           WrapCase{INT_MAX, 8}));

// The cycle is rows - 3 long. With three rows or fewer nothing is left to repeat, and a plain
// modulo would divide by zero at exactly three, so the stage past the end gives null. Four rows is
// the smallest table that wraps, and there stage 5 gives row 4 again.
TEST_F(GameDataTest, StageWrapWithThreeRowsOrFewerGivesNoRow) {
    for (int rows = 1; rows <= 4; ++rows) {
        std::string text = R"({"Tarnwick.TableStage": {)";
        // fmt reads doubled braces as literal ones, and {0} is used twice, so key 2 becomes "2":
        // {"STAGE_INDEX": 2}.
        for (int key = 1; key <= rows; ++key)
            text += (key > 1 ? "," : "") + fmt::format(R"("{0}": {{"STAGE_INDEX": {0}}})", key);
        text += "}}";
        data->LoadTables(engine::TableDataFile::FromText(text));
        ASSERT_NE(data->GetStageData(rows), nullptr);
        const Tarnwick::TableStage* past = data->GetStageData(rows + 1);
        const int expected = rows <= 3 ? 0 : 4;
        // Null is folded into 0, which is no row's index here, so one comparison covers both
        // outcomes.
        EXPECT_EQ(past ? past->STAGE_INDEX : 0, expected) << rows;
    }
}

// Sub-stage numbers start at 1 and count only the non-empty pieces between slashes. F1//S2
// therefore holds S2 as number 2, not 3.
TEST_F(GameDataTest, SubStageEntriesSkipEmptyPieces) {
    EXPECT_EQ(data->GetSubStageData(1, 1), "F3");
    EXPECT_EQ(data->GetSubStageData(1, 2), "S1");
    EXPECT_EQ(data->GetSubStageData(1, 3), std::nullopt);
    EXPECT_EQ(data->GetSubStageData(1, 0), std::nullopt);
    EXPECT_EQ(data->GetSubStageData(2, 2), "S2") << "F1//S2 has two sub-stages";
    EXPECT_EQ(data->GetSubStageData(10, 1), std::nullopt) << "a missing cell has none";
    EXPECT_EQ(data->GetSubStageData(0, 1), std::nullopt);

    const auto list = data->GetSubStageDataList(2);
    ASSERT_TRUE(list);
    EXPECT_EQ(*list, (std::vector<SubStageCode>{SubStageCode("F1"), SubStageCode("S2")}));
    EXPECT_FALSE(data->GetSubStageDataList(0));
}

TEST_F(GameDataTest, LastSubStageCountsOnlyRealEntries) {
    EXPECT_FALSE(data->IsLastSubStage(1, 1));
    EXPECT_TRUE(data->IsLastSubStage(1, 2));
    EXPECT_TRUE(data->IsLastSubStage(3, 2)) << "F3/S1/ with its trailing slash";
    EXPECT_TRUE(data->IsLastSubStage(1, 5)) << "a saved sub-stage past a shortened stage";
    EXPECT_TRUE(data->IsLastSubStage(0, 1)) << "no row";
}

// The current sub-stage is looked up anew from the saved stage and sub-stage. Stage 1 has two
// entries, so a saved 3 yields an invalid code that also answers no to the supply question.
TEST_F(GameDataTest, CurrentSubStageFollowsTheSavedProgress) {
    data->SetCurrStage(1);
    data->SetCurrSubStage(2);
    EXPECT_EQ(data->GetCurrSubStageData().Code, "S1");
    EXPECT_TRUE(data->IsSupplyCurrSubStage());
    data->SetCurrSubStage(3);
    EXPECT_FALSE(data->GetCurrSubStageData().IsValid());
    EXPECT_FALSE(data->IsSupplyCurrSubStage());
    data->SetCurrStage(11); // wraps to row 4
    data->SetCurrSubStage(1);
    EXPECT_EQ(data->GetCurrSubStageData().Code, "F4");
    EXPECT_EQ(data->GetCurrSubStageDataList()->size(), 1u);
}

TEST_F(GameDataTest, RowLookupsStayInsideOneToTheRowCount) {
    EXPECT_NE(data->GetWeaponData(5), nullptr);
    EXPECT_EQ(data->GetWeaponData(6), nullptr);
    EXPECT_EQ(data->GetWeaponData(0), nullptr);
    // INT_MIN would overflow if 1 were subtracted before the range check.
    EXPECT_EQ(data->GetBuffData(INT_MIN), nullptr);
    EXPECT_EQ(data->GetAllyCharacterDataCount(), 3);
    EXPECT_EQ(data->GetCurrAllyCharacterData()->ALLY_INDEX, 1);
    EXPECT_EQ(data->GetCurrStageData()->STAGE_INDEX, 1);
    EXPECT_EQ(data->GetDebuffData(3)->DEBUFF_INDEX, 3);
}

TEST_F(GameDataTest, FreeGoldByAdsKeepsReadableEntries) {
    EXPECT_EQ(data->GetFreeGoldByAds(0), 100);
    EXPECT_EQ(data->GetFreeGoldByAds(1), 300);
    EXPECT_EQ(data->GetFreeGoldByAds(2), 0);
    EXPECT_EQ(data->GetFreeGoldByAds(-1), 0);
    // An empty cell differs from an index past the end of a readable list: the latter gives 0,
    // while a list with no entries gives the default 300 whatever the index.
    data->LoadTables(engine::TableDataFile::FromText(
        R"({"Tarnwick.TableConfig": {"1": {"CONFIG_INDEX": 1, "SUPPLY_ADS_REWRDS": ""}}})"));
    EXPECT_EQ(data->GetFreeGoldByAds(0), 300);
    EXPECT_EQ(data->GetFreeGoldByAds(7), 300);
}

TEST_F(GameDataTest, MissingTablesGiveNothingAndTheDefaultsWithALogLine) {
    engine::LogCapture log;
    // The stage table is present but empty, which is only worth an Info line; the ally table is
    // absent, which is an Error.
    data->LoadTables(engine::TableDataFile::FromText(R"({"Tarnwick.TableStage": {}})"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Tarnwick.TableAlly"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Tarnwick.TableStage: 0 rows"));
    EXPECT_EQ(data->GetStageData(1), nullptr);
    // Stage 20 lies past the last row, so it would reach the wrap arithmetic if the empty table
    // were not caught first.
    EXPECT_EQ(data->GetStageData(20), nullptr);
    EXPECT_EQ(data->GetAllyCharacterDataCount(), 0);
    EXPECT_FALSE(data->HasAllyCharacter(1));
    EXPECT_FALSE(data->GetRandSupplyList(nullptr, 3));
    EXPECT_TRUE(data->IsLastSubStage(1, 1));
    // Neither call finds a row, so both must return without storing or charging.
    data->OnAddBuff(1);
    data->OnPurchaseAllyCharacter(1);
    EXPECT_EQ(data->CurrBuffStr(), "");
    EXPECT_EQ(data->GetShopNextAllyIndex(false, 2), 2);
    EXPECT_EQ(data->GetBuffedMoveSpeed(), 1.0f);

    EXPECT_EQ(data->TurretTickDamage(), 0.0f);
    EXPECT_EQ(data->TurretTick(), 1.0f);
    EXPECT_EQ(data->PlayerBaseMoveSpeed(), 4.0f);
    EXPECT_EQ(data->EnemyLookAroundSpeed(), 0.05f);
    EXPECT_EQ(data->BossLookAroundSpeed(), 0.04f);
    EXPECT_EQ(data->BuzzerAlertDuration(), 8.0f);
    EXPECT_EQ(data->KillAlertCooltime(), 2.5f);
    EXPECT_EQ(data->ReviveHpRatio(), 1.0f);
    EXPECT_EQ(data->MoveSpeedMaxLevel(), 1);
    EXPECT_EQ(data->ReviveUnbeatableTime(), 1.0f);
    EXPECT_EQ(data->ReviveDefaultPrice(), 10);
    EXPECT_EQ(data->RevivePriceMultiply(), 1.7f);
    EXPECT_EQ(data->KnockBackDistance(), 3.5f);
    EXPECT_EQ(data->ReviveMaxPrice(), 20);
    EXPECT_EQ(data->GetFreeGoldByAds(0), 300);
}

TEST_F(GameDataTest, MissingDataFileStartsWithNoTables) {
    std::filesystem::remove(tablePath());
    // Capture has to begin before Start, because the errors are logged while the manager starts
    // up.
    engine::LogCapture log;
    Start();
    EXPECT_GT(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(data->GetStageData(1), nullptr);
    EXPECT_EQ(data->CurrAllyCharacter(), 1);
}

// Sub-stage codes -------------------------------------------------------------------------------------

struct CodeCase {
    // nullopt stands for an absent cell and "" for an empty one; both make an invalid code.
    std::optional<std::string> Code;
    bool Valid;
    bool Supply;
    int SupplyRow;      // 0: none
    int Floor;          // 0: none
    const char* Logged; // text the log must hold, or null
};

void PrintTo(const CodeCase& c, std::ostream* os) {
    *os << '"' << c.Code.value_or("(missing)") << '"';
}

// Gives the manager a floor hook that remembers the number it was asked for, so a test can tell
// both which floor was requested and whether the hook's pointer came back.
class SubStageCodes : public GameDataTest, public ::testing::WithParamInterface<CodeCase> {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        // Twelve floor layouts stand behind the hook; game data only passes their pointers on.
        data->Hooks.GetLoadedFloorConfigData = [this](int n) -> FloorConfig* {
            asked = n;
            // The pointers are just distinct addresses inside floors and must never be
            // dereferenced as a FloorConfig.
            return n >= 1 && n <= 12 ? reinterpret_cast<FloorConfig*>(&floors[n - 1]) : nullptr;
        };
    }
    // A null floor reports 0 even though the hook was asked: for F13, asked is 13 but the result
    // is 0.
    int FloorNumber(const FloorConfig* floor) const { return floor ? asked : 0; }
    alignas(16) char floors[12] = {};
    int asked = 0;
};

TEST_P(SubStageCodes, ReadTheirKindAndNumber) {
    const CodeCase& c = GetParam();
    const SubStageCode code(c.Code);
    EXPECT_EQ(code.IsValid(), c.Valid);
    EXPECT_EQ(code.IsSupply(), c.Supply);
    // Capture starts after the code is built, so only lines from the two lookups below count.
    engine::LogCapture log;
    const Tarnwick::TableSupply* supply = code.GetSupply();
    EXPECT_EQ(supply ? supply->SUPPLY_INDEX : 0, c.SupplyRow);
    const FloorConfig* floor = code.GetFloorConfig();
    EXPECT_EQ(FloorNumber(floor), c.Floor);
    if (floor) {
        EXPECT_EQ(reinterpret_cast<const char*>(floor), &floors[asked - 1]);
    }
    // A null Logged leaves the log unchecked; it does not demand silence.
    if (c.Logged) {
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.Logged)) << c.Logged;
    }
}

// Valid only means non-empty, so "#%&" passes. A lookup that cannot read a number for its own kind
// logs and falls back to 1, which is why F3 still gives supply row 1. A readable number without a
// row or layout gives nothing instead, as with S99 and F13. Spaces are ignored, the letter's case
// matters, and a number too big for an int counts as unreadable.
INSTANTIATE_TEST_SUITE_P(
    Codes, SubStageCodes,
    ::testing::Values(CodeCase{"F3", true, false, 1, 3, "Can't Find SupplyData : F3"},
                      CodeCase{"F12", true, false, 1, 12, nullptr},
                      CodeCase{"S2", true, true, 2, 1, "Can't Find FloorData : S2"},
                      CodeCase{"S3", true, true, 3, 1, nullptr}, CodeCase{" S 3 ", true, true, 3, 1, nullptr},
                      CodeCase{"S", true, true, 1, 1, "Can't Find SupplyData : S"},
                      CodeCase{"Fx", true, false, 1, 1, "Can't Find FloorData : Fx"},
                      CodeCase{"s1", true, false, 1, 1, "Can't Find SupplyData : s1"},
                      CodeCase{"S99", true, true, 0, 1, nullptr}, CodeCase{"F13", true, false, 1, 0, nullptr},
                      CodeCase{"F99999999999", true, false, 1, 1, "Can't Find FloorData : F99999999999"},
                      CodeCase{"#%&", true, false, 1, 1, "Can't Find SupplyData : #%&"},
                      CodeCase{"", false, false, 1, 1, "Can't Find SupplyData : "},
                      CodeCase{std::nullopt, false, false, 1, 1, "Can't Find FloorData : "}));

TEST_F(GameDataTest, SubStageCodeWithoutManagersGivesNothing) {
    EXPECT_EQ(SubStageCode("F2").GetFloorConfig(), nullptr) << "no floor layouts hooked in";
    // The old engine is destroyed before the next one is built; assigning directly would have both
    // alive for a moment.
    engine.reset();
    engine = std::make_unique<engine::Engine>();
    EXPECT_EQ(SubStageCode("S2").GetSupply(), nullptr) << "no data manager";
}

} // namespace
} // namespace data_test
