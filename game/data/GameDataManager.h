// The one owner of the designer tables and of the player's lasting state: loads every table at start,
// reads and writes the save keys, and holds the rules that join the two (buffs, supply offers, the ally
// shop, daily ad counters, the run reset and the start-up migration).
#pragma once

#include "game/core/MonoSingletonDontDestory.h"
#include "game/core/WeaponType.h"
#include "game/data/BuffType.h"
#include "game/data/GameDataHooks.h"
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

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SaveStore;
class PreferenceStore;
class TableDataFile;
} // namespace engine

class GameDataManager : public MonoSingletonDontDestory<GameDataManager> {
public:
    using Callback = std::function<void()>;

    // Where the manager of the current engine keeps and finds its data. The application (or a test) sets
    // these before the manager is created; a new engine starts without them. Unset stores open in the
    // engine's data folder (engine::DataFolder: the application sets the user's folder, an engine never
    // told gets a temporary one); an unset path is the data file the build generated from assets/tables
    // (an empty path restores it).
    static void SetSaveStore(std::shared_ptr<engine::SaveStore> store);
    static void SetPreferenceStore(std::shared_ptr<engine::PreferenceStore> store);
    static void SetTableDataPath(std::filesystem::path path);
    static std::filesystem::path DefaultTableDataPath();
    // Test seam: runs during the start-up migration after the gold is saved and before the older store
    // is cleared, the moment a stopped process leaves on disk.
    static void SetMigrationStepHook(Callback hook);

    // The play layer's side of the manager's work: sound, the agent's heal, the currency counters and
    // the floor layouts. Filled when the game scene is built.
    GameDataHooks Hooks;

    ~GameDataManager() override;
    void Awake() override;

    // Loads every table from a data file in place of the one read at creation.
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
    const Tarnwick::TableConfig* GetConfigData() const { return configRow_ ? &*configRow_ : nullptr; }
    int GetAllyCharacterDataCount() const;
    const Tarnwick::TableAlly* GetCurrAllyCharacterData() const;
    const Tarnwick::TableStage* GetCurrStageData() const;

    // Sub-stages. Empty entries of SUB_STAGES are not sub-stages.
    std::optional<std::string> GetSubStageData(int stage, int subStage) const;
    SubStageCode GetCurrSubStageData() const;
    std::optional<std::vector<SubStageCode>> GetSubStageDataList(int stage) const;
    std::optional<std::vector<SubStageCode>> GetCurrSubStageDataList() const;
    bool IsLastSubStage(int stage, int subStage) const;
    bool IsSupplyCurrSubStage() const;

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

    // Saved state, read from and written to the save store on every use.
    int Gold() const;
    int Diamond() const;
    int CurrStage() const;
    void SetCurrStage(int stage);
    int CurrSubStage() const;
    void SetCurrSubStage(int subStage);
    WeaponType CurrWeapon() const;
    void SetCurrWeapon(WeaponType weapon);
    int CurrAllyCharacter() const;
    void SetCurrAllyCharacter(int allyIndex);
    std::string CurrBuffStr() const;
    void SetCurrBuffStr(std::string_view buffs);
    bool RemoveAD() const;
    void SetRemoveAD(bool on);
    bool IsBgmMute() const;
    void SetIsBgmMute(bool mute);
    bool IsSfxMute() const;
    void SetIsSfxMute(bool mute);
    bool IsVibrateOff() const;
    void SetIsVibrateOff(bool off);
    int RevivePrice() const;
    void SetRevivePrice(int price);
    float LastHp() const;
    void SetLastHp(float hp);
    bool HasAllyCharacter(int allyIndex) const;

    // Currencies: the total changes by the amount, never below 0, and the HUD counter follows.
    void AddGold(int amount, float duration = 0, float delay = 0, Callback onDelayEnd = {},
                 Callback onEnd = {}, bool playSfx = false);
    void AddDiamond(int amount, float duration = 0, float delay = 0, Callback onDelayEnd = {},
                    Callback onEnd = {}, bool playSfx = false);
    void SetGold(int value, float duration = 0, float delay = 0, Callback onDelayEnd = {},
                 Callback onEnd = {}, bool playSfx = false);
    void SetDiamond(int value, float duration = 0, float delay = 0, Callback onDelayEnd = {},
                    Callback onEnd = {}, bool playSfx = false);

    // Buffs owned in this run.
    bool ContainBuff(int buffIndex) const;
    bool ContainBuff(BuffType type) const;
    void OnAddBuff(int buffIndex);
    void OnSubBuff(int buffIndex);
    float GetBuffedMoveSpeed() const;
    float GetBuffedDef() const;

    // Id-list reading of a cell: none for an empty cell or "n"; integers other than -1, each once, in order.
    static std::optional<std::vector<int>> ParseIdList(std::string_view cell);
    // Up to `count` buff rows to offer at a supply stop, never the same row twice.
    std::optional<std::vector<const Tarnwick::TableBuff*>>
    GetRandSupplyList(const Tarnwick::TableSupply* supply, int count) const;

    // Ally shop.
    int GetShopNextAllyIndex(bool previous, int allyIndex) const;
    bool GetPurchaseAbleAllyChar() const;
    void OnPurchaseAllyCharacter(int allyIndex, Callback onPurchased = {});

    // Daily advertisement counters of shop goods.
    int GetRemainAdCount(const Tarnwick::TableShop* shop);
    void SetRemainAdCount(const Tarnwick::TableShop* shop, int count);
    int GetAdLastDay(const Tarnwick::TableShop* shop);
    void SaveAdLastDay(const Tarnwick::TableShop* shop);

    // Ends a run: back to the first sub-stage, the katana and no buffs.
    void OnClearStage();
    // Moves progress left in the older preference store into the save store, then empties it.
    void UpdateRewardCheckAndPlay();

private:
    template <typename Row> using Table = std::optional<std::map<int, Row>>;

    const Tarnwick::TableAllyUpdateReward* GetAllyUpdateRewardData(int index) const;
    engine::SaveStore& Save() const;
    int ReadInt(std::string_view key, int defaultValue) const;
    float ReadFloat(std::string_view key, float defaultValue) const;
    std::string ReadString(std::string_view key) const;
    bool ReadFlag(std::string_view key) const;
    void ChangeCurrency(std::string_view key, int64_t amount, bool diamond, float duration, float delay,
                        Callback onDelayEnd, Callback onEnd, bool playSfx);
    std::vector<const Tarnwick::TableBuff*> OwnedBuffRows() const;
    std::vector<std::string> SubStageEntries(const Tarnwick::TableStage& row) const;
    int DailyAdViews(const Tarnwick::TableShop& shop) const;
    void RepairSelectedAlly();

    static constexpr std::string_view GoldKey = "qv58gold";
    static constexpr std::string_view DiamondKey = "qv58diamond";
    static constexpr std::string_view StageKey = "qv58stage";
    static constexpr std::string_view SubStageKey = "qv58substage";
    static constexpr std::string_view CurrWeaponKey = "qv58currweapon";
    static constexpr std::string_view AllyCharacterKey = "qv58allycharacter";
    static constexpr std::string_view AllyCharacterInvenKey = "qv58allycharacterInven";
    static constexpr std::string_view CurrBuffKey = "qv58currbuff";
    static constexpr std::string_view RemoveAdKey = "qv58removead";
    static constexpr std::string_view BgmMuteKey = "qv58bgmmute";
    static constexpr std::string_view SfxMuteKey = "qv58sfxmute";
    static constexpr std::string_view VibrateKey = "qv58vibrate";
    static constexpr std::string_view RevivePriceKey = "qv58reviveprice";
    static constexpr std::string_view CurrHpKey = "qv58currhp";
    // 1 once the start-up migration has saved the older store's gold.
    static constexpr std::string_view OldStoreMigratedKey = "qv58oldstoremigrated";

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

    std::shared_ptr<engine::SaveStore> save_;
    std::shared_ptr<engine::PreferenceStore> preferences_;
};
