// The one owner of the designer tables and of the player's lasting state, the face the game reaches them
// by. Its parts do the work: the tables, the save keys with the currencies, and the rules that join them.
#pragma once

#include "game/core/MonoSingletonDontDestory.h"
#include "game/core/WeaponType.h"
#include "game/data/BuffType.h"
#include "game/data/GameCurrencies.h"
#include "game/data/GameDataHooks.h"
#include "game/data/GameDataRules.h"
#include "game/data/GameSave.h"
#include "game/data/GameTables.h"
#include "game/data/SubStageCode.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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

    void Awake() override;

    // Loads every table from a data file in place of the one read at creation.
    void LoadTables(const engine::TableDataFile& file) { tables_.LoadTables(file); }

    // Row lookups: none when the table is missing or the key is outside 1 to the row count.
    const Tarnwick::TableStage* GetStageData(int stage) const { return tables_.GetStageData(stage); }
    const Tarnwick::TableSupply* GetSupplyData(int index) const { return tables_.GetSupplyData(index); }
    const Tarnwick::TableAlly* GetAllyCharacterData(int index) const {
        return tables_.GetAllyCharacterData(index);
    }
    const Tarnwick::TableWeapon* GetWeaponData(int index) const { return tables_.GetWeaponData(index); }
    const Tarnwick::TableEnemy* GetEnemyData(int index) const { return tables_.GetEnemyData(index); }
    const Tarnwick::TableBoss* GetBossData(int index) const { return tables_.GetBossData(index); }
    const Tarnwick::TableBuff* GetBuffData(int index) const { return tables_.GetBuffData(index); }
    const Tarnwick::TableDebuff* GetDebuffData(int index) const { return tables_.GetDebuffData(index); }
    const Tarnwick::TableShop* GetShopData(int index) const { return tables_.GetShopData(index); }
    const Tarnwick::TableConfig* GetConfigData() const { return tables_.GetConfigData(); }
    int GetAllyCharacterDataCount() const { return tables_.GetAllyCharacterDataCount(); }
    const Tarnwick::TableAlly* GetCurrAllyCharacterData() const {
        return GetAllyCharacterData(CurrAllyCharacter());
    }
    const Tarnwick::TableStage* GetCurrStageData() const { return GetStageData(CurrStage()); }

    // Sub-stages. Empty entries of SUB_STAGES are not sub-stages.
    std::optional<std::string> GetSubStageData(int stage, int subStage) const {
        return tables_.GetSubStageData(stage, subStage);
    }
    SubStageCode GetCurrSubStageData() const {
        return SubStageCode(GetSubStageData(CurrStage(), CurrSubStage()));
    }
    std::optional<std::vector<SubStageCode>> GetSubStageDataList(int stage) const {
        return tables_.GetSubStageDataList(stage);
    }
    std::optional<std::vector<SubStageCode>> GetCurrSubStageDataList() const {
        return GetSubStageDataList(CurrStage());
    }
    bool IsLastSubStage(int stage, int subStage) const { return tables_.IsLastSubStage(stage, subStage); }
    bool IsSupplyCurrSubStage() const { return GetCurrSubStageData().IsSupply(); }

    // Tuning values of the config row, or their defaults without it.
    float TurretTickDamage() const { return tables_.TurretTickDamage(); }
    float TurretTick() const { return tables_.TurretTick(); }
    float ElecTrapTickDamage() const { return tables_.ElecTrapTickDamage(); }
    float ElecTrapTick() const { return tables_.ElecTrapTick(); }
    float LaserTrapTickDamage() const { return tables_.LaserTrapTickDamage(); }
    float LaserTrapTick() const { return tables_.LaserTrapTick(); }
    float PlayerBaseMoveSpeed() const { return tables_.PlayerBaseMoveSpeed(); }
    float EnemyLookAroundSpeed() const { return tables_.EnemyLookAroundSpeed(); }
    float BossLookAroundSpeed() const { return tables_.BossLookAroundSpeed(); }
    float BuzzerAlertDuration() const { return tables_.BuzzerAlertDuration(); }
    float KillAlertCooltime() const { return tables_.KillAlertCooltime(); }
    float ReviveHpRatio() const { return tables_.ReviveHpRatio(); }
    int MoveSpeedMaxLevel() const { return tables_.MoveSpeedMaxLevel(); }
    float ReviveUnbeatableTime() const { return tables_.ReviveUnbeatableTime(); }
    int ReviveDefaultPrice() const { return tables_.ReviveDefaultPrice(); }
    float RevivePriceMultiply() const { return tables_.RevivePriceMultiply(); }
    float KnockBackDistance() const { return tables_.KnockBackDistance(); }
    int ReviveMaxPrice() const { return tables_.ReviveMaxPrice(); }
    // Gold of the (viewIndex + 1)-th advertisement at one supply stop; 0 ends the offer.
    int GetFreeGoldByAds(int viewIndex) const { return tables_.GetFreeGoldByAds(viewIndex); }

    // Saved state, read from and written to the save store on every use.
    int Gold() const { return save_->Gold(); }
    int Diamond() const { return save_->Diamond(); }
    int CurrStage() const { return save_->CurrStage(); }
    void SetCurrStage(int stage) { save_->SetCurrStage(stage); }
    int CurrSubStage() const { return save_->CurrSubStage(); }
    void SetCurrSubStage(int subStage) { save_->SetCurrSubStage(subStage); }
    WeaponType CurrWeapon() const { return save_->CurrWeapon(); }
    void SetCurrWeapon(WeaponType weapon) { save_->SetCurrWeapon(weapon); }
    int CurrAllyCharacter() const { return save_->CurrAllyCharacter(); }
    void SetCurrAllyCharacter(int allyIndex) { save_->SetCurrAllyCharacter(allyIndex); }
    std::string CurrBuffStr() const { return save_->CurrBuffStr(); }
    void SetCurrBuffStr(std::string_view buffs) { save_->SetCurrBuffStr(buffs); }
    bool RemoveAD() const { return save_->RemoveAD(); }
    void SetRemoveAD(bool on) { save_->SetRemoveAD(on); }
    bool IsBgmMute() const { return save_->IsBgmMute(); }
    void SetIsBgmMute(bool mute) { save_->SetIsBgmMute(mute); }
    bool IsSfxMute() const { return save_->IsSfxMute(); }
    void SetIsSfxMute(bool mute) { save_->SetIsSfxMute(mute); }
    bool IsVibrateOff() const { return save_->IsVibrateOff(); }
    void SetIsVibrateOff(bool off) { save_->SetIsVibrateOff(off); }
    int RevivePrice() const { return save_->RevivePrice(); }
    void SetRevivePrice(int price) { save_->SetRevivePrice(price); }
    float LastHp() const { return save_->LastHp(); }
    void SetLastHp(float hp) { save_->SetLastHp(hp); }
    bool HasAllyCharacter(int allyIndex) const { return save_->HasAllyCharacter(allyIndex); }

    // Currencies: the total changes by the amount, never below 0, and the HUD counter follows.
    void AddGold(int amount, float duration = 0, float delay = 0, Callback onDelayEnd = {},
                 Callback onEnd = {}, bool playSfx = false) {
        currencies_->AddGold(amount, duration, delay, std::move(onDelayEnd), std::move(onEnd), playSfx);
    }
    void AddDiamond(int amount, float duration = 0, float delay = 0, Callback onDelayEnd = {},
                    Callback onEnd = {}, bool playSfx = false) {
        currencies_->AddDiamond(amount, duration, delay, std::move(onDelayEnd), std::move(onEnd), playSfx);
    }
    void SetGold(int value, float duration = 0, float delay = 0, Callback onDelayEnd = {},
                 Callback onEnd = {}, bool playSfx = false) {
        currencies_->SetGold(value, duration, delay, std::move(onDelayEnd), std::move(onEnd), playSfx);
    }
    void SetDiamond(int value, float duration = 0, float delay = 0, Callback onDelayEnd = {},
                    Callback onEnd = {}, bool playSfx = false) {
        currencies_->SetDiamond(value, duration, delay, std::move(onDelayEnd), std::move(onEnd), playSfx);
    }

    // Buffs owned in this run.
    bool ContainBuff(int buffIndex) const { return rules_->ContainBuff(buffIndex); }
    bool ContainBuff(BuffType type) const { return rules_->ContainBuff(type); }
    void OnAddBuff(int buffIndex) { rules_->OnAddBuff(buffIndex); }
    void OnSubBuff(int buffIndex) { rules_->OnSubBuff(buffIndex); }
    float GetBuffedMoveSpeed() const { return rules_->GetBuffedMoveSpeed(); }
    float GetBuffedDef() const { return rules_->GetBuffedDef(); }

    // Id-list reading of a cell: none for an empty cell or "n"; integers other than -1, each once, in order.
    static std::optional<std::vector<int>> ParseIdList(std::string_view cell) {
        return GameDataRules::ParseIdList(cell);
    }
    // Up to `count` buff rows to offer at a supply stop, never the same row twice.
    std::optional<std::vector<const Tarnwick::TableBuff*>>
    GetRandSupplyList(const Tarnwick::TableSupply* supply, int count) const {
        return rules_->GetRandSupplyList(supply, count);
    }

    // Ally shop.
    int GetShopNextAllyIndex(bool previous, int allyIndex) const {
        return rules_->GetShopNextAllyIndex(previous, allyIndex);
    }
    bool GetPurchaseAbleAllyChar() const { return rules_->GetPurchaseAbleAllyChar(); }
    void OnPurchaseAllyCharacter(int allyIndex, Callback onPurchased = {}) {
        rules_->OnPurchaseAllyCharacter(allyIndex, std::move(onPurchased));
    }

    // Daily advertisement counters of shop goods.
    int GetRemainAdCount(const Tarnwick::TableShop* shop) { return rules_->GetRemainAdCount(shop); }
    void SetRemainAdCount(const Tarnwick::TableShop* shop, int count) {
        rules_->SetRemainAdCount(shop, count);
    }
    int GetAdLastDay(const Tarnwick::TableShop* shop) { return rules_->GetAdLastDay(shop); }
    void SaveAdLastDay(const Tarnwick::TableShop* shop) { rules_->SaveAdLastDay(shop); }

    // Ends a run: back to the first sub-stage, the katana and no buffs.
    void OnClearStage() { rules_->OnClearStage(); }
    // Moves progress left in the older preference store into the save store, then empties it.
    void UpdateRewardCheckAndPlay();

private:
    // The manager's three jobs, each a part of its own: the tables, the saved state with its currencies,
    // and the rules that join them. The saved parts open with the stores in Awake.
    GameTables tables_;
    std::unique_ptr<GameSave> save_;
    std::unique_ptr<GameCurrencies> currencies_;
    std::unique_ptr<GameDataRules> rules_;
    std::shared_ptr<engine::PreferenceStore> preferences_;
};
