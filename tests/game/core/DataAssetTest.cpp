/*
 * Exercises two ways of turning JSON twins into keyed rows: a manager singleton that takes a list
 * of twins, and asset objects filled from table text or from an array. In both, a row gets its
 * values through ApplyJson and is then found under GetKey. The tests fix what remains after a
 * repeated key, what a lookup gives for an absent row, and the exact wording of the logged errors.
 * The last test covers the sheet access records, which take their keys from a lookup function
 * passed in.
 */
#include "game/core/DataAsset.h"
#include "game/core/AbstractDataManager.h"
#include "game/core/ITableRow.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

#include <gtest/gtest.h>

namespace tabletest {

struct TableFixtureJson {
    int ID = 0;
    std::string NAME;
    // Pairs each column name with the member it fills, so generic loading code can set the struct
    // by name. The names must equal the header cells and JSON properties used in the tests below.
    static constexpr auto Fields() {
        return std::tuple{Orvane::Field("ID", &TableFixtureJson::ID),
                          Orvane::Field("NAME", &TableFixtureJson::NAME)};
    }
};

struct TableFixture : Orvane::ITableRow<TableFixtureJson, int> {
    int ID = 0;
    std::string NAME;
    // Has to run before GetKey is asked, because the key is read from ID, which is 0 until the
    // twin is copied in.
    void ApplyJson(const TableFixtureJson& json) override {
        ID = json.ID;
        NAME = json.NAME;
    }
    int GetKey() const override { return ID; }
};

// Passes itself as the first template argument, so Instance() returns this type and the logged
// errors can carry this class's name.
class TableFixtureManager
    : public Orvane::AbstractDataManager<TableFixtureManager, TableFixtureJson, TableFixture, int> {};

// Adds no members; deriving gives the asset a name of its own for the error text, in contrast to
// the bare template used later.
class TableFixtureAsset : public Orvane::KeyedDataAsset<TableFixture, TableFixtureJson, int> {};

} // namespace tabletest

using namespace tabletest;

TEST(AbstractDataManager, InitializationIndexesRowsByKey) {
    engine::Engine engine;
    TableFixtureManager* manager = TableFixtureManager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->Initialization({{1, "A"}, {2, "B"}}));
    EXPECT_EQ(manager->Count(), 2);
    EXPECT_TRUE(manager->ContainsObject(2));
    EXPECT_EQ(manager->FindObject(2)->NAME, "B");
    // Rows keep the order of the input list, so the front one is key 1.
    EXPECT_EQ(manager->GetAllObjects().front()->NAME, "A");
}

TEST(AbstractDataManager, RepeatedKeyStopsInitializationWithTheStudiosMessage) {
    engine::Engine engine;
    engine::LogCapture log;
    TableFixtureManager* manager = TableFixtureManager::Instance();
    // Loading stops at the second row: A and B are in the list by then, while C is never reached,
    // so key 2 stays unknown.
    EXPECT_FALSE(manager->Initialization({{1, "A"}, {1, "B"}, {2, "C"}}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[TableFixtureManager] 이미 정의된 ID:1 입니다."));
    EXPECT_EQ(manager->Count(), 2); // the repeated row was appended before the key test
    EXPECT_FALSE(manager->ContainsObject(2));
}

TEST(AbstractDataManager, FindObjectBeforeInitializationOrOfAnUnknownKeyGivesNothing) {
    engine::Engine engine;
    engine::LogCapture log;
    TableFixtureManager* manager = TableFixtureManager::Instance();
    // A lookup before loading and a lookup of an unknown key both return null; only the logged
    // message tells them apart.
    EXPECT_EQ(manager->FindObject(1), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "아직 초기화 되지 않았습니다.TableFixtureManager"));
    manager->Initialization({{1, "A"}});
    EXPECT_EQ(manager->FindObject(7), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[TableFixtureManager] 정의되지 않은 id:7 입니다."));
}

TEST(DataAsset, TypedAssetKeepsTheTwinsOfItsText) {
    Orvane::TypedDataAsset<TableFixtureJson> asset;
    // An unloaded or cleared asset gives a null list, not an empty one, so callers have to test
    // the pointer.
    EXPECT_EQ(asset.GetDatas(), nullptr);
    // The first text line holds the column types and the second the names, so data starts on the
    // third and at(1) is the row with ID 2.
    asset.LoadFromText("int\tstring\nID\tNAME\n1\tA\n2\tB\n", Orvane::TableTextFormat::TAB_DELIMITED,
                       Orvane::KeyCaseConversion::NONE);
    ASSERT_NE(asset.GetDatas(), nullptr);
    EXPECT_EQ(asset.GetDatas()->at(1).NAME, "B");
    asset.Clear();
    EXPECT_EQ(asset.GetDatas(), nullptr);
}

TEST(DataAsset, KeyedAssetLooksUpByPositionAndKeyAndRejectsARepeatedKey) {
    TableFixtureAsset asset;
    ASSERT_TRUE(asset.LoadFromText(R"([{"ID":5,"NAME":"E"},{"ID":3,"NAME":"C"}])",
                                   Orvane::TableTextFormat::JSON, Orvane::KeyCaseConversion::NONE));
    // Positions follow the order of the text, not of the keys: key 5 is at position 0 and key 3 at
    // position 1.
    EXPECT_EQ(asset.GetObjectAt(1)->NAME, "C");
    // With two rows the valid positions are 0 and 1; one past the end and a negative one both give
    // null instead of raising.
    EXPECT_EQ(asset.GetObjectAt(2), nullptr);
    EXPECT_EQ(asset.GetObjectAt(-1), nullptr);
    EXPECT_EQ(asset.GetObjectByKey(5)->NAME, "E");
    EXPECT_EQ(asset.GetObjectByKey(4), nullptr);

    engine::LogCapture log;
    EXPECT_FALSE(asset.LoadFromArray({{1, "A"}, {1, "B"}}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[TableFixtureAsset] 이미 정의된 ID:1 입니다."));
    // Clearing after the refused load must drop the list itself, whatever that load left in it.
    asset.Clear();
    EXPECT_EQ(asset.objectList(), nullptr);

    // Not subclassed, the asset is named by its template, whose arguments hold dots of their own.
    Orvane::KeyedDataAsset<TableFixture, TableFixtureJson, int> plain;
    // Empties the capture, so that entry 0, printed when the check below fails, belongs to this
    // load and not to the one above.
    log.Clear();
    EXPECT_FALSE(plain.LoadFromArray({{2, "A"}, {2, "B"}}));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error,
                     "[KeyedDataAsset<TableFixture, TableFixtureJson, int>] 이미 정의된 ID:2 입니다."))
        << log.Entries().at(0).Text;
}

TEST(DataAsset, SpreadsheetAccessTakesItsKeysFromTheSecrets) {
    Orvane::DataAssetGoogleSheetInfo info;
    Orvane::DataAssetGoogleSheetInfoV4 v4;
    EXPECT_TRUE(info.sheetApiKey.empty());
    EXPECT_EQ(v4.applicationName, "Game G Sheet");
    // Knows a single name and gives nullopt for others. That is enough for the first record to
    // load, while the V4 record asks for something it cannot get and reports false.
    const Orvane::SecretLookup secrets = [](std::string_view name,
                                            std::string_view) -> std::optional<std::string> {
        if (name == "sheetApiKey") return "k";
        return std::nullopt;
    };
    EXPECT_TRUE(info.LoadSecrets(secrets));
    EXPECT_EQ(info.sheetApiKey, "k");
    EXPECT_FALSE(v4.LoadSecrets(secrets));
}
