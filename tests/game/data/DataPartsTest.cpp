// The parts of the game data on their own: built over a store, tables and hooks, with no engine and no
// manager around them.
#include "GameDataFixture.h"

#include "tests/engine/store/FileSizeLimit.h"
#include "tests/engine/store/TempFolder.h"

#include "engine/store/SaveStore.h"
#include "engine/store/TableDataFile.h"
#include "game/data/GameCurrencies.h"
#include "game/data/GameDataRules.h"
#include "game/data/GameSave.h"
#include "game/data/GameTables.h"

#include <memory>
#include <utility>
#include <vector>

namespace data_test {
namespace {

// The members are built in the order they are declared, and later ones take earlier ones as
// arguments: store, tables and hooks first, then the save, the currencies and the rules.
// Reordering them would hand a part something not yet constructed.
class DataParts : public ::testing::Test {
protected:
    engine::testing::TempFolder folder;
    std::shared_ptr<engine::SaveStore> store = std::make_shared<engine::SaveStore>(
        folder.Path(), engine::SaveStore::DefaultFileName, engine::FileSync::None);
    GameTables tables;
    // Tests assign the hooks after the parts are built, so the parts have to see this same object
    // and not a copy of its first state.
    GameDataHooks hooks;
    GameSave save{store, tables, hooks};
    GameCurrencies currencies{save, hooks};
    GameDataRules rules{tables, save, currencies, hooks};
};

TEST_F(DataParts, ReadTheTablesAsTheyAreLoadedAfterThem) {
    save.SetRevivePrice(99);
    EXPECT_EQ(save.RevivePrice(), 20) << "no config row: the default cap";
    EXPECT_FALSE(save.HasAllyCharacter(1)) << "no ally table: no free ally";
    rules.OnAddBuff(1);
    EXPECT_EQ(save.CurrBuffStr(), "") << "no buff row yet";

    // Loaded into the tables the parts already hold; the same calls as above now give other
    // answers without rebuilding anything.
    tables.LoadTables(engine::TableDataFile::FromText(FixtureTables));
    ASSERT_NE(tables.GetStageData(11), nullptr);
    // The fixture has ten stage rows, and a request for stage 11 is answered with row 4.
    EXPECT_EQ(tables.GetStageData(11)->STAGE_INDEX, 4);
    EXPECT_TRUE(save.HasAllyCharacter(1)) << "ally 1 costs nothing";
    rules.OnAddBuff(1);
    EXPECT_EQ(save.CurrBuffStr(), "1/");
}

TEST_F(DataParts, APurchasePaysThroughTheCurrenciesIntoTheSave) {
    tables.LoadTables(engine::TableDataFile::FromText(FixtureTables));
    std::vector<int> goldNotices;
    int sounds = 0;
    hooks.OnCurrencyChanged = [&](bool diamond) {
        // Reads the balance inside the notice, which proves that the new amount is in the save
        // before the hook runs: 150 after the gift, then 150 - 100 = 50.
        if (!diamond) goldNotices.push_back(save.Gold());
    };
    hooks.PlayPurchaseCharacterSound = [&] { ++sounds; };

    currencies.AddGold(150);
    bool purchased = false;
    rules.OnPurchaseAllyCharacter(2, [&] { purchased = true; });
    EXPECT_TRUE(purchased);
    EXPECT_EQ(sounds, 1);
    EXPECT_TRUE(save.HasAllyCharacter(2));
    EXPECT_EQ(goldNotices, (std::vector<int>{150, 50})) << "ally 2 costs 100 gold";
    EXPECT_EQ(store->GetInt(GameSave::GoldKey), 50);
}

TEST_F(DataParts, FailedWritesTellTheHookOnceAndNothingAfterTheSaveEnds) {
    int told = 0;
    hooks.OnSaveFailed = [&] { ++told; };
    {
        // The limit holds for this block, so writes succeed again once it closes.
        engine::testing::FileSizeLimit full(8);
        save.SetCurrStage(2);
        save.SetCurrStage(3);
    }
    EXPECT_EQ(told, 1) << "once for a run of failures";

    // A second save on the same store, destroyed at once, to see that it leaves no callback
    // behind.
    auto ended = std::make_unique<GameSave>(store, tables, hooks);
    ended.reset();
    // A successful write ends the run of failures. If the store still reached a hook, the failure
    // below would be told as a new one and raise the count to 2.
    ASSERT_TRUE(store->SetInt("written", 1));
    {
        engine::testing::FileSizeLimit full(8);
        store->SetInt("written", 2);
    }
    EXPECT_EQ(told, 1) << "the store outlives the save and must not reach it";
}

} // namespace
} // namespace data_test
