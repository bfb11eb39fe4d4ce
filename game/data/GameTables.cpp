/*
 * Holds each designer table as an optional map from key to row, where an empty optional means the
 * table was not in the data file. LoadTables has to run first; until then lookups return null and
 * the tuning getters return their fallbacks. Row getters share Lookup, and the sub-stage methods
 * build on GetStageData, so they also follow its repetition of late stages. The config table is
 * reduced to its row 1, which the tuning getters read.
 */
#include "game/data/GameTables.h"

#include "engine/core/Log.h"
#include "engine/store/TableDataFile.h"
#include "game/core/StringHelpers.h"

#include <cstdint>

using namespace Tarnwick;

namespace {

// The upper limit is the number of rows, not the largest key: with keys 1, 2 and 4, key 4 is
// refused and key 3 is not found. The pointer leads into the map, so it must not be kept across
// another LoadTables.
template <typename Row> const Row* Lookup(const std::optional<std::map<int, Row>>& table, int key) {
    if (!table || key < 1 || static_cast<size_t>(key) > table->size()) return nullptr;
    const auto it = table->find(key);
    return it == table->end() ? nullptr : &it->second;
}

// Replaces the held table even when loading fails, so no rows of an earlier file remain. Map keys
// are distinct and sorted, so a first key of 1 and a last key equal to the row count prove that
// there are no gaps. A table with gaps is only warned about and stays in use.
template <typename Row>
void LoadOne(const engine::TableDataFile& file, std::string_view name,
             std::optional<std::map<int, Row>>& table) {
    table = file.LoadTable<Row>(name, [](const engine::RowReader& row) { return Row::FromRow(row); });
    if (!table) {
        engine::Log::Error("Table {} is missing from the table data file", name);
        return;
    }
    engine::Log::Info("Table {}: {} rows", name, table->size());
    // Lookups only reach keys 1 to the row count.
    if (!table->empty() &&
        (table->begin()->first != 1 || table->rbegin()->first != static_cast<int>(table->size())))
        engine::Log::Warning("Table {}: keys do not run from 1 to {} without gaps", name, table->size());
}

template <typename Row> int RowCount(const std::optional<std::map<int, Row>>& table) {
    return table ? static_cast<int>(table->size()) : 0;
}

} // namespace

void GameTables::LoadTables(const engine::TableDataFile& file) {
    LoadOne(file, "Tarnwick.TableStage", stageTable_);
    LoadOne(file, "Tarnwick.TableSupply", supplyTable_);
    LoadOne(file, "Tarnwick.TableAlly", allyTable_);
    LoadOne(file, "Tarnwick.TableWeapon", weaponTable_);
    LoadOne(file, "Tarnwick.TableEnemy", enemyTable_);
    LoadOne(file, "Tarnwick.TableBoss", bossTable_);
    LoadOne(file, "Tarnwick.TableBuff", buffTable_);
    LoadOne(file, "Tarnwick.TableDebuff", debuffTable_);
    LoadOne(file, "Tarnwick.TableShop", shopTable_);
    LoadOne(file, "Tarnwick.TableAllyUpdateReward", allyUpdateRewardTable_);
    Table<TableConfig> config;
    LoadOne(file, "Tarnwick.TableConfig", config);
    // Without this reset, a reload from a file that lacks config row 1 would keep the earlier
    // tuning values instead of the defaults.
    configRow_.reset();
    if (const TableConfig* row = Lookup(config, 1))
        configRow_ = *row;
    else
        engine::Log::Error("Table Tarnwick.TableConfig has no row 1; tuning values are the defaults");
}

// Lookups ---------------------------------------------------------------------------------------------

const TableStage* GameTables::GetStageData(int stage) const {
    if (!stageTable_) return nullptr;
    // The count is made signed so that a negative stage compares as negative. Stages below 1 skip
    // the repetition and are refused by Lookup.
    const int64_t count = static_cast<int64_t>(stageTable_->size());
    int64_t key = stage;
    if (key > count) {
        // Past the last stage, stages 4 to C repeat; with three rows or fewer there is nothing to repeat.
        if (count <= 3) return nullptr;
        // With 10 rows, stages 4 to 10 form a cycle of 7: stage 11 gives remainder 1 and row 4,
        // stage 17 gives remainder 0 and row 10, and stage 18 is row 4 again. The row count check
        // above also keeps the divisor from being zero.
        const int64_t remainder = (key - count) % (count - 3);
        key = remainder == 0 ? count : remainder + 3;
    }
    return Lookup(stageTable_, static_cast<int>(key));
}

const TableSupply* GameTables::GetSupplyData(int index) const {
    return Lookup(supplyTable_, index);
}
const TableAlly* GameTables::GetAllyCharacterData(int index) const {
    return Lookup(allyTable_, index);
}
const TableWeapon* GameTables::GetWeaponData(int index) const {
    return Lookup(weaponTable_, index);
}
const TableEnemy* GameTables::GetEnemyData(int index) const {
    return Lookup(enemyTable_, index);
}
const TableBoss* GameTables::GetBossData(int index) const {
    return Lookup(bossTable_, index);
}
const TableBuff* GameTables::GetBuffData(int index) const {
    return Lookup(buffTable_, index);
}
const TableDebuff* GameTables::GetDebuffData(int index) const {
    return Lookup(debuffTable_, index);
}
const TableShop* GameTables::GetShopData(int index) const {
    return Lookup(shopTable_, index);
}
const TableAllyUpdateReward* GameTables::GetAllyUpdateRewardData(int index) const {
    return Lookup(allyUpdateRewardTable_, index);
}

int GameTables::GetAllyCharacterDataCount() const {
    return RowCount(allyTable_);
}
int GameTables::GetBuffDataCount() const {
    return RowCount(buffTable_);
}
int GameTables::GetAllyUpdateRewardDataCount() const {
    return RowCount(allyUpdateRewardTable_);
}

// Sub-stages ------------------------------------------------------------------------------------------

std::vector<std::string> GameTables::SubStageEntries(const TableStage& row) const {
    // Dropping empty pieces happens before numbering, so "F1//S2" has two sub-stages and S2 is
    // number 2. The pieces are copied into strings, so the result does not depend on the row's
    // text.
    std::vector<std::string> entries;
    for (std::string_view piece : StringHelpers::Split(row.SUB_STAGES, '/'))
        if (!piece.empty()) entries.emplace_back(piece);
    return entries;
}

std::optional<std::string> GameTables::GetSubStageData(int stage, int subStage) const {
    const TableStage* row = GetStageData(stage);
    if (!row) return std::nullopt;
    std::vector<std::string> entries = SubStageEntries(*row);
    // Sub-stages count from 1. The lower test is needed because 0 would pass the size test and
    // then wrap around as an index.
    if (subStage < 1 || static_cast<size_t>(subStage) > entries.size()) return std::nullopt;
    return std::move(entries[static_cast<size_t>(subStage - 1)]);
}

std::optional<std::vector<SubStageCode>> GameTables::GetSubStageDataList(int stage) const {
    const TableStage* row = GetStageData(stage);
    // A missing stage gives no list at all, whereas a stage without entries gives an empty list.
    if (!row) return std::nullopt;
    std::vector<SubStageCode> codes;
    for (std::string& entry : SubStageEntries(*row))
        codes.emplace_back(std::move(entry));
    return codes;
}

bool GameTables::IsLastSubStage(int stage, int subStage) const {
    const TableStage* row = GetStageData(stage);
    // A stage without a row counts as finished, so a caller is not sent on to a sub-stage that
    // cannot be looked up. With three entries, sub-stage 2 gives false and 3 or more gives true.
    if (!row) return true;
    // A saved sub-stage beyond a stage that has since become shorter also ends the stage.
    return subStage >= static_cast<int>(SubStageEntries(*row).size());
}

// Tuning ----------------------------------------------------------------------------------------------

float GameTables::TurretTickDamage() const {
    // Without the config row the turret and both traps deal no damage, while their ticks fall back
    // to 1 rather than 0.
    return configRow_ ? configRow_->TURRET_ATK : 0.0f;
}
float GameTables::TurretTick() const {
    return configRow_ ? configRow_->TURRET_TICK : 1.0f;
}
float GameTables::ElecTrapTickDamage() const {
    return configRow_ ? configRow_->ELECTRAP_ATK : 0.0f;
}
float GameTables::ElecTrapTick() const {
    return configRow_ ? configRow_->ELECTRAP_TICK : 1.0f;
}
float GameTables::LaserTrapTickDamage() const {
    return configRow_ ? configRow_->LASERTRAP_ATK : 0.0f;
}
float GameTables::LaserTrapTick() const {
    return configRow_ ? configRow_->LASERTRAP_TICK : 1.0f;
}
float GameTables::PlayerBaseMoveSpeed() const {
    return configRow_ ? configRow_->PLAYER_BASE_MOVE_SPEED : 4.0f;
}
float GameTables::EnemyLookAroundSpeed() const {
    return configRow_ ? configRow_->LOOK_AROUND_SPEED : 0.05f;
}
float GameTables::BossLookAroundSpeed() const {
    return configRow_ ? configRow_->BOSS_LOOK_AROUND_SPEED : 0.04f;
}
float GameTables::BuzzerAlertDuration() const {
    return configRow_ ? configRow_->BUZZER_ALERT_DURATION : 8.0f;
}
float GameTables::KillAlertCooltime() const {
    return configRow_ ? configRow_->KILL_ALERT_COOL : 2.5f;
}
float GameTables::ReviveHpRatio() const {
    return configRow_ ? configRow_->REVIVE_HP_RATIO : 1.0f;
}
int GameTables::MoveSpeedMaxLevel() const {
    return configRow_ ? configRow_->MOVE_SKILL_MAX_LV : 1;
}
float GameTables::ReviveUnbeatableTime() const {
    return configRow_ ? static_cast<float>(configRow_->REVIVE_UNBEATABLE_TIME) : 1.0f;
}
int GameTables::ReviveDefaultPrice() const {
    // GameSave::RevivePrice returns this while no price has been saved.
    return configRow_ ? configRow_->REVIVE_PRICE : 10;
}
float GameTables::RevivePriceMultiply() const {
    return configRow_ ? configRow_->REVIVE_PRICE_MULTIPLY : 1.7f;
}
float GameTables::KnockBackDistance() const {
    return configRow_ ? configRow_->ENEMY_KNOCK_BACK_DISTANCE : 3.5f;
}
int GameTables::ReviveMaxPrice() const {
    // GameSave::SetRevivePrice caps prices with this before storing them.
    return configRow_ ? configRow_->REVIVE_MAX_PRICE : 20;
}

int GameTables::GetFreeGoldByAds(int viewIndex) const {
    // Pieces that do not read as integers are left out and later ones move up: "100/x/200" gives
    // 100 for view 0, 200 for view 1 and 0 from view 2 on.
    std::vector<int> rewards;
    if (configRow_)
        for (std::string_view piece : StringHelpers::Split(configRow_->SUPPLY_ADS_REWRDS, '/'))
            if (const std::optional<int> gold = StringHelpers::TryParseInt(piece)) rewards.push_back(*gold);
    // This comes before the index check, so with no readable reward each view pays 300 and the
    // offer does not end with a 0.
    if (rewards.empty()) return 300;
    if (viewIndex < 0 || static_cast<size_t>(viewIndex) >= rewards.size()) return 0;
    return rewards[static_cast<size_t>(viewIndex)];
}
