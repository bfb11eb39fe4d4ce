// The designer tables as loaded from the table data file: row lookups, the stages' sub-stage lists and
// the tuning values of the config row. Filled by LoadTables and only read afterwards.
#pragma once

#include "game/data/SubStageCode.h"
#include "game/data/TableAlly.h"
#include "game/data/TableAllyUpdateReward.h"
#include "game/data/TableBoss.h"
#include "game/data/TableBuff.h"
#include "game/data/TableConfig.h"
#include "game/data/TableDebuff.h"
#include "game/data/TableEnemy.h"
#include "game/data/TableShop.h"
#include "game/data/TableStage.h"
#include "game/data/TableSupply.h"
#include "game/data/TableWeapon.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class TableDataFile;
} // namespace engine

class GameTables {
public:
    // Loads every table from a data file in place of the ones held; a table missing there is missing here.
    void LoadTables(const engine::TableDataFile& file);

    // Row lookups: none when the table is missing or the key is outside 1 to the row count.
    const Tarnwick::TableStage* GetStageData(int stage) const;
    const Tarnwick::TableSupply* GetSupplyData(int index) const;
    const Tarnwick::TableAlly* GetAllyCharacterData(int index) const;
    const Tarnwick::TableWeapon* GetWeaponData(int index) const;
    const Tarnwick::TableEnemy* GetEnemyData(int index) const;
    const Tarnwick::TableBoss* GetBossData(int index) const;
    const Tarnwick::TableBuff* GetBuffData(int index) const;
    const Tarnwick::TableDebuff* GetDebuffData(int index) const;
    const Tarnwick::TableShop* GetShopData(int index) const;
    const Tarnwick::TableAllyUpdateReward* GetAllyUpdateRewardData(int index) const;
    const Tarnwick::TableConfig* GetConfigData() const { return configRow_ ? &*configRow_ : nullptr; }
    // Row counts, 0 for a missing table.
    int GetAllyCharacterDataCount() const;
    int GetBuffDataCount() const;
    int GetAllyUpdateRewardDataCount() const;

    // Sub-stages of a stage. Empty entries of SUB_STAGES are not sub-stages.
    std::optional<std::string> GetSubStageData(int stage, int subStage) const;
    std::optional<std::vector<SubStageCode>> GetSubStageDataList(int stage) const;
    bool IsLastSubStage(int stage, int subStage) const;

    // Tuning values of the config row, or their defaults without it.
    float TurretTickDamage() const;
    float TurretTick() const;
    float ElecTrapTickDamage() const;
    float ElecTrapTick() const;
    float LaserTrapTickDamage() const;
    float LaserTrapTick() const;
    float PlayerBaseMoveSpeed() const;
    float EnemyLookAroundSpeed() const;
    float BossLookAroundSpeed() const;
    float BuzzerAlertDuration() const;
    float KillAlertCooltime() const;
    float ReviveHpRatio() const;
    int MoveSpeedMaxLevel() const;
    float ReviveUnbeatableTime() const;
    int ReviveDefaultPrice() const;
    float RevivePriceMultiply() const;
    float KnockBackDistance() const;
    int ReviveMaxPrice() const;
    // Gold of the (viewIndex + 1)-th advertisement at one supply stop; 0 ends the offer.
    int GetFreeGoldByAds(int viewIndex) const;

private:
    template <typename Row> using Table = std::optional<std::map<int, Row>>;

    std::vector<std::string> SubStageEntries(const Tarnwick::TableStage& row) const;

    std::optional<Tarnwick::TableConfig> configRow_;
    Table<Tarnwick::TableStage> stageTable_;
    Table<Tarnwick::TableSupply> supplyTable_;
    Table<Tarnwick::TableAlly> allyTable_;
    Table<Tarnwick::TableWeapon> weaponTable_;
    Table<Tarnwick::TableEnemy> enemyTable_;
    Table<Tarnwick::TableBoss> bossTable_;
    Table<Tarnwick::TableBuff> buffTable_;
    Table<Tarnwick::TableDebuff> debuffTable_;
    Table<Tarnwick::TableShop> shopTable_;
    Table<Tarnwick::TableAllyUpdateReward> allyUpdateRewardTable_;
};
