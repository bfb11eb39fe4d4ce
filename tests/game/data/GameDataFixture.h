// A manager over small designer tables and a save folder of its own; Restart() reopens both as a new
// application start would.
#pragma once

#include "../DataFolder.h"

#include "../../engine/store/TempFolder.h"

#include "engine/scene/Engine.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/SaveStore.h"
#include "engine/store/TableDataFile.h"
#include "game/data/GameDataManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace data_test {

// Buffs: 1, 2, 11 SpeedUp; 3, 4 DefUp; 5 ExtraLife; 6, 10 HpUp; 7 Hide; 8, 9 Weapon (Katana, Rifle).
inline const char* FixtureTables = R"({
 "Tarnwick.TableStage": {
  "1": {"STAGE_INDEX": 1, "REWARD": 100, "SUB_STAGES": "F3/S1", "TOP_RANK_NOTI_VALUE": "42", "REWARD_DIAMOND": 1},
  "2": {"STAGE_INDEX": 2, "REWARD": 200, "SUB_STAGES": "F1//S2"},
  "3": {"STAGE_INDEX": 3, "REWARD": 300, "SUB_STAGES": "F3/S1/"},
  "4": {"STAGE_INDEX": 4, "SUB_STAGES": "F4"}, "5": {"STAGE_INDEX": 5, "SUB_STAGES": "F5"},
  "6": {"STAGE_INDEX": 6, "SUB_STAGES": "F6"}, "7": {"STAGE_INDEX": 7, "SUB_STAGES": "F7"},
  "8": {"STAGE_INDEX": 8, "SUB_STAGES": "F8"}, "9": {"STAGE_INDEX": 9, "SUB_STAGES": "F9"},
  "10": {"STAGE_INDEX": 10}
 },
 "Tarnwick.TableSupply": {
  "1": {"SUPPLY_INDEX": 1, "FIX_BUFF_TYPE": "1/2", "EXC_BUFF_TYPE": "n"},
  "2": {"SUPPLY_INDEX": 2, "FIX_BUFF_TYPE": "n", "EXC_BUFF_TYPE": "4/6/-1/x"},
  "3": {"SUPPLY_INDEX": 3, "FIX_BUFF_TYPE": "1/2/3/5", "EXC_BUFF_TYPE": ""}
 },
 "Tarnwick.TableAlly": {
  "1": {"ALLY_INDEX": 1, "PRICE_TYPE": 0, "PRICE": 0, "SHOP_ORDER": 1, "SKILL_TYPE": 1},
  "2": {"ALLY_INDEX": 2, "PRICE_TYPE": 1, "PRICE": 100, "SHOP_ORDER": 3, "SKILL_TYPE": 2},
  "3": {"ALLY_INDEX": 3, "PRICE_TYPE": 2, "PRICE": 5, "SHOP_ORDER": 2, "SKILL_TYPE": 3}
 },
 "Tarnwick.TableWeapon": {
  "1": {"WEAPON_INDEX": 1}, "2": {"WEAPON_INDEX": 2}, "3": {"WEAPON_INDEX": 3},
  "4": {"WEAPON_INDEX": 4}, "5": {"WEAPON_INDEX": 5}
 },
 "Tarnwick.TableEnemy": {"1": {"ENEMY_INDEX": 1, "KILL_REWARD": 5}},
 "Tarnwick.TableBoss": {"1": {"BOSS_INDEX": 1}},
 "Tarnwick.TableBuff": {
  "1": {"BUFF_INDEX": 1, "BUFF_TYPE": 1, "BUFF_VALUE_MIN": 1.2},
  "2": {"BUFF_INDEX": 2, "BUFF_TYPE": 1, "BUFF_VALUE_MIN": 1.5},
  "3": {"BUFF_INDEX": 3, "BUFF_TYPE": 2, "BUFF_VALUE_MIN": 0.8},
  "4": {"BUFF_INDEX": 4, "BUFF_TYPE": 2, "BUFF_VALUE_MIN": 0.6},
  "5": {"BUFF_INDEX": 5, "BUFF_TYPE": 3},
  "6": {"BUFF_INDEX": 6, "BUFF_TYPE": 4, "BUFF_VALUE_MIN": 0.5},
  "7": {"BUFF_INDEX": 7, "BUFF_TYPE": 5},
  "8": {"BUFF_INDEX": 8, "BUFF_TYPE": 6, "BUFF_VALUE_MIN": 1},
  "9": {"BUFF_INDEX": 9, "BUFF_TYPE": 6, "BUFF_VALUE_MIN": 3},
  "10": {"BUFF_INDEX": 10, "BUFF_TYPE": 4, "BUFF_VALUE_MIN": 0.25},
  "11": {"BUFF_INDEX": 11, "BUFF_TYPE": 1, "BUFF_VALUE_MIN": 1.1}
 },
 "Tarnwick.TableDebuff": {"1": {"DEBUFF_INDEX": 1}, "2": {"DEBUFF_INDEX": 2}, "3": {"DEBUFF_INDEX": 3}},
 "Tarnwick.TableShop": {
  "1": {"SHOP_INDEX": 1, "PRICE_TYPE": 4, "PRICE_VALUE": 2.5, "AD_LAST_DAY_KEY": "adday1", "AD_REMAIN_COUNT_KEY": "adremain1"},
  "2": {"SHOP_INDEX": 2, "PRICE_TYPE": 4, "PRICE_VALUE": 3.5, "AD_LAST_DAY_KEY": "adday2", "AD_REMAIN_COUNT_KEY": "adremain2"},
  "3": {"SHOP_INDEX": 3, "PRICE_TYPE": 1, "PRICE_VALUE": 99.9}
 },
 "Tarnwick.TableAllyUpdateReward": {
  "1": {"ALLY_INDEX": 1, "REWARD": 50}, "2": {"ALLY_INDEX": 2, "REWARD": 50}, "3": {"ALLY_INDEX": 3, "REWARD": 50}
 },
 "Tarnwick.TableConfig": {
  "1": {"CONFIG_INDEX": 1, "SUPPLY_ADS_REWRDS": "100/x/300", "REVIVE_PRICE": 10, "REVIVE_PRICE_MULTIPLY": 1.7,
        "REVIVE_MAX_PRICE": 20, "MOVE_SKILL_MAX_LV": 3, "TURRET_TICK": 0.8}
 }
})";

// Base for tests that need a running manager. SetUp writes the fixture tables and starts; a test
// may then change the table file or the saved data and call Start again to see what a restart
// makes of it.
class GameDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The file has to exist before Start, which creates the manager that reads it.
        WriteTables(FixtureTables);
        tables = tablePath();
        Start();
    }
    void TearDown() override {
        // The engine goes first, so the manager is gone before the data folder it works on is
        // unbound.
        engine.reset();
        game_test::UnbindDataFolder();
        // The hook is static and would otherwise carry over into the next test.
        GameDataManager::SetMigrationStepHook({});
    }

    std::filesystem::path tablePath() const { return folder / "tables.json"; }
    // Replaces the whole file. A running manager has its tables from its own start, so call Start
    // afterwards to load the new text.
    void WriteTables(const std::string& text) const { std::ofstream(tablePath()) << text; }

    // A new application start on the same folders.
    void Start() {
        // The component belongs to the engine and dies with it, so the pointer is cleared before
        // the engine is.
        data = nullptr;
        // Destroyed explicitly first: assigning the result of make_unique alone would construct
        // the new engine while the old one still existed.
        engine.reset();
        engine = std::make_unique<engine::Engine>();
        // Bound before the manager is created, so that it starts on this folder and this table
        // file. The folder stays the same across starts, which is what lets saved values survive a
        // restart.
        const game_test::DataStores stores = game_test::BindDataFolder(folder, tables);
        save = stores.Save;
        preferences = stores.Preferences;
        data = engine::GameObject::Create("GameDataManager")->AddComponent<GameDataManager>();
        ASSERT_NE(data, nullptr);
    }

    // Declared ahead of folder, which is initialised from its path; swapping the two would read an
    // object that is not yet constructed.
    engine::testing::TempFolder scratch;
    const std::filesystem::path folder = scratch.Path();
    std::filesystem::path tables; // empty: the data file the build generated
    std::unique_ptr<engine::Engine> engine;
    // Replaced on every Start. A copy of the pointer taken earlier keeps the previous store alive,
    // so read these members again after a restart.
    std::shared_ptr<engine::SaveStore> save;
    std::shared_ptr<engine::PreferenceStore> preferences;
    // Not owned. It is valid until the next Start or TearDown, and a pointer copied from it
    // dangles after that.
    GameDataManager* data = nullptr;
};

} // namespace data_test
