// The designers' tables as the build imported them: every table present, keys 1 to N, and the
// cross-table consistency the game relies on.
#include "GameDataFixture.h"

#include "engine/core/Log.h"
#include "game/core/StringHelpers.h"
#include "game/data/SkillType.h"

#include <map>
#include <set>

namespace data_test {
namespace {

// Exact row counts, used both for the file itself and for the start-up log. Adding or removing a
// designer row or a whole table means changing this list as well.
const std::map<std::string, size_t> ExpectedRowCounts = {
    {"Tarnwick.TableStage", 12}, {"Tarnwick.TableSupply", 5},
    {"Tarnwick.TableAlly", 8},   {"Tarnwick.TableWeapon", 5},
    {"Tarnwick.TableEnemy", 6},  {"Tarnwick.TableBoss", 5},
    {"Tarnwick.TableBuff", 14},  {"Tarnwick.TableDebuff", 3},
    {"Tarnwick.TableShop", 6},   {"Tarnwick.TableAllyUpdateReward", 6},
    {"Tarnwick.TableConfig", 1},
};

TEST(GeneratedTables, EveryTableHasItsRowsUnderKeysOneToN) {
    const auto file = engine::TableDataFile::LoadFile(STEALTH_TABLE_DATA_FILE);
    // Catches a table that is in the file but not in the list; the loop below catches the
    // opposite.
    EXPECT_EQ(file.TableNames().size(), ExpectedRowCounts.size());
    for (const auto& [table, count] : ExpectedRowCounts) {
        std::vector<int> keys;
        // The callback gathers keys in the order the rows are visited, so the comparison below
        // demands ascending order as well as a full range from 1 to N.
        ASSERT_TRUE(file.ForEachRow(table, [&](int key, const engine::RowReader&) { keys.push_back(key); }))
            << table;
        ASSERT_EQ(keys.size(), count) << table;
        for (size_t i = 0; i < keys.size(); ++i)
            EXPECT_EQ(keys[i], static_cast<int>(i + 1)) << table;
    }
}

// Runs the manager on the generated tables. The base SetUp has already started it on the fixture
// tables, so this one starts it a second time and keeps the log of that start.
class GeneratedData : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        // An empty path selects the generated data file at the next Start.
        tables.clear();
        // Created after the base start, so the fixture's messages are not in it. The entries are
        // copied out because the capture ends with this function.
        engine::LogCapture capture;
        Start();
        log = capture.Entries();
    }
    std::vector<engine::LogEntry> log;
};

TEST_F(GeneratedData, StartUpLoadsEveryTableAndLogsItsRowCount) {
    for (const auto& [table, count] : ExpectedRowCounts) {
        // For example "Tarnwick.TableStage: 12 rows", searched for anywhere inside an entry.
        const std::string line = fmt::format("{}: {} rows", table, count);
        EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const auto& e) {
            return e.Text.find(line) != std::string::npos;
        })) << line;
    }
    for (const auto& entry : log)
        EXPECT_NE(entry.Level, engine::LogLevel::Error) << entry.Text;
    EXPECT_NE(data->GetConfigData(), nullptr);
}

TEST_F(GeneratedData, StagesNameEveryFloorLayoutAndExistingSupplyRows) {
    std::set<std::string> floors;
    for (int stage = 1; stage <= 12; ++stage) {
        // The result may be absent or empty; both are ruled out before back() is used below.
        const auto codes = data->GetSubStageDataList(stage);
        ASSERT_TRUE(codes && !codes->empty()) << stage;
        EXPECT_FALSE(codes->back().IsSupply()) << "a stage ends on a floor: " << stage;
        for (const SubStageCode& code : *codes) {
            ASSERT_TRUE(code.IsValid());
            const std::string& text = *code.Code;
            // Drops the letter and parses the rest, so "F3" gives 3. A code without a readable
            // number stops the test before the number is used.
            const std::optional<int> number = StringHelpers::TryParseInt(std::string_view(text).substr(1));
            ASSERT_TRUE(number) << text;
            if (code.IsSupply()) {
                EXPECT_EQ(text[0], 'S');
                EXPECT_NE(data->GetSupplyData(*number), nullptr) << text;
            } else {
                EXPECT_EQ(text[0], 'F');
                EXPECT_TRUE(*number >= 1 && *number <= 12) << text;
                // A set, so a floor played in several stages counts once in the total of 12 below.
                floors.insert(text);
            }
        }
        // The column is text but has to hold an integer.
        EXPECT_TRUE(StringHelpers::TryParseInt(data->GetStageData(stage)->TOP_RANK_NOTI_VALUE)) << stage;
    }
    EXPECT_EQ(floors.size(), 12u) << "F1 to F12 are all played";
}

TEST_F(GeneratedData, AlliesWeaponsBuffsAndShopAreConsistent) {
    const int allies = data->GetAllyCharacterDataCount();
    EXPECT_GE(allies, 6);
    EXPECT_EQ(data->GetAllyCharacterData(1)->PRICE_TYPE, 0) << "ally 1 is free";
    // Collected to show that the shop order is a permutation: with 8 allies, 8 distinct values
    // whose smallest is 1 and largest is 8 leave no gap and no repeat.
    std::set<int> orders;
    std::set<int> skills;
    for (int key = 1; key <= allies; ++key) {
        const auto* ally = data->GetAllyCharacterData(key);
        orders.insert(ally->SHOP_ORDER);
        skills.insert(ally->SKILL_TYPE);
        // Type 0 needs no price, while types 1 and 2 must have one above zero. Other types fail.
        EXPECT_TRUE(ally->PRICE_TYPE == 0 ||
                    ((ally->PRICE_TYPE == 1 || ally->PRICE_TYPE == 2) && ally->PRICE > 0));
        EXPECT_GT(ally->HP, 0);
    }
    EXPECT_EQ(orders.size(), static_cast<size_t>(allies));
    EXPECT_EQ(*orders.begin(), 1);
    EXPECT_EQ(*orders.rbegin(), allies);
    // Walks the enum by its numeric values, so a skill type added between these two is required to
    // have an ally as well.
    for (int skill = static_cast<int>(SkillType::MoveSpeed); skill <= static_cast<int>(SkillType::Gold);
         ++skill)
        EXPECT_TRUE(skills.contains(skill)) << "skill type " << skill;

    for (int key = 1; key <= 5; ++key)
        EXPECT_GT(data->GetWeaponData(key)->ATK_DELAY, 0);
    std::set<int> buffTypes;
    // Ends at the first key without a row. This reaches all buffs because the keys run from 1 to N
    // without gaps, which the first test checks.
    for (int key = 1; data->GetBuffData(key); ++key) {
        const auto* buff = data->GetBuffData(key);
        buffTypes.insert(buff->BUFF_TYPE);
        if (buff->BUFF_TYPE == static_cast<int>(BuffType::Weapon)) {
            // A weapon buff carries its weapon's key in a float column, so it is rounded to the
            // nearest integer before the lookup; 3.0 asks for weapon 3.
            EXPECT_NE(data->GetWeaponData(static_cast<int>(std::nearbyint(buff->BUFF_VALUE_MIN))), nullptr);
        }
    }
    EXPECT_EQ(buffTypes, (std::set<int>{1, 2, 3, 4, 5, 6}));

    for (int key = 1; data->GetShopData(key); ++key) {
        const auto* shop = data->GetShopData(key);
        if (shop->PRICE_TYPE == 4) {
            EXPECT_TRUE(shop->AD_LAST_DAY_KEY.starts_with("qv58")) << key;
            // The two keys name separate saved values, and sharing one name would let the day and
            // the count overwrite each other.
            EXPECT_NE(shop->AD_LAST_DAY_KEY, shop->AD_REMAIN_COUNT_KEY);
            EXPECT_GT(data->GetRemainAdCount(shop), 0);
        }
    }
    for (int type = 1; type <= 3; ++type)
        EXPECT_GT(data->GetDebuffData(type)->DEBUFF_DURATION, 0);
    for (int supply = 1; data->GetSupplyData(supply); ++supply) {
        // Asks for three choices and expects exactly three, so a supply row whose fixed and
        // excluded buffs leave too few to offer fails here.
        const auto offer = data->GetRandSupplyList(data->GetSupplyData(supply), 3);
        ASSERT_TRUE(offer);
        EXPECT_EQ(offer->size(), 3u) << "supply " << supply;
    }
    EXPECT_EQ(data->ReviveDefaultPrice(), 10);
    // Equal prices are allowed; a starting price above the cap is not.
    EXPECT_LE(data->ReviveDefaultPrice(), data->ReviveMaxPrice());
}

} // namespace
} // namespace data_test
