#include "game/data/GameDataManager.h"

// Registers the data enums by name for the framework's enum look-ups.
#include "game/data/EnumRegistrations.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/DataFolder.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/SaveStore.h"
#include "engine/store/TableDataFile.h"
#include "game/core/GameConst.h"
#include "game/core/StringHelpers.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

using namespace Tarnwick;

namespace {

// What the application or a test gave the manager of this engine; a new engine starts without.
struct Setup : engine::EngineSystem {
    std::shared_ptr<engine::SaveStore> save;
    std::shared_ptr<engine::PreferenceStore> preferences;
    std::optional<std::filesystem::path> tableDataPath;
    GameDataManager::Callback migrationStepHook;
};

// Without an engine there is nothing to set up (a reset after the engine ended sets nothing).
Setup* CurrentSetup() {
    return engine::Engine::HasInstance() ? &engine::Engine::Instance().GetOrAddSystem<Setup>() : nullptr;
}

template <typename Row> const Row* Lookup(const std::optional<std::map<int, Row>>& table, int key) {
    if (!table || key < 1 || static_cast<size_t>(key) > table->size()) return nullptr;
    const auto it = table->find(key);
    return it == table->end() ? nullptr : &it->second;
}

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

int SaturatedInt(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The local calendar date as yyyymmdd, so a day stamp names one day of one month of one year.
int TodayStamp() {
    const engine::LocalDate now = engine::Clock::Now();
    return now.Year * 10000 + now.Month * 100 + now.Day;
}

bool Contains(std::string_view text, int number) {
    return text.find(std::to_string(number)) != std::string_view::npos;
}

} // namespace

void GameDataManager::SetSaveStore(std::shared_ptr<engine::SaveStore> store) {
    if (Setup* setup = CurrentSetup())
        setup->save = std::move(store);
    else if (store)
        engine::Log::Error("GameDataManager::SetSaveStore without an engine; ignored");
}

void GameDataManager::SetPreferenceStore(std::shared_ptr<engine::PreferenceStore> store) {
    if (Setup* setup = CurrentSetup())
        setup->preferences = std::move(store);
    else if (store)
        engine::Log::Error("GameDataManager::SetPreferenceStore without an engine; ignored");
}

void GameDataManager::SetTableDataPath(std::filesystem::path path) {
    if (Setup* setup = CurrentSetup())
        setup->tableDataPath = path.empty() ? std::nullopt : std::optional(std::move(path));
    else if (!path.empty())
        engine::Log::Error("GameDataManager::SetTableDataPath without an engine; ignored");
}

std::filesystem::path GameDataManager::DefaultTableDataPath() {
    return STEALTH_TABLE_DATA_FILE;
}

void GameDataManager::SetMigrationStepHook(Callback hook) {
    if (Setup* setup = CurrentSetup()) setup->migrationStepHook = std::move(hook);
}

GameDataManager::~GameDataManager() {
    if (save_) save_->SetOnWriteFailure({});
}

void GameDataManager::Awake() {
    MonoSingletonDontDestory<GameDataManager>::Awake();
    engine::Engine::Instance().GetApplication().TargetFrameRate = 60;

    Setup& setup = *CurrentSetup();
    save_ =
        setup.save ? setup.save : std::make_shared<engine::SaveStore>(engine::DataFolder::Instance().Path());
    preferences_ = setup.preferences
                       ? setup.preferences
                       : std::make_shared<engine::PreferenceStore>(engine::DataFolder::Instance().Path());

    save_->SetOnWriteFailure([this] {
        if (Hooks.OnSaveFailed) Hooks.OnSaveFailed();
    });

    LoadTables(engine::TableDataFile::LoadFile(setup.tableDataPath.value_or(DefaultTableDataPath())));
    RepairSelectedAlly();
}

void GameDataManager::LoadTables(const engine::TableDataFile& file) {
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
    configRow_.reset();
    if (const TableConfig* row = Lookup(config, 1))
        configRow_ = *row;
    else
        engine::Log::Error("Table Tarnwick.TableConfig has no row 1; tuning values are the defaults");
}

void GameDataManager::RepairSelectedAlly() {
    if (HasAllyCharacter(CurrAllyCharacter())) return;
    for (int index = GetAllyCharacterDataCount(); index >= 1; --index) {
        if (HasAllyCharacter(index)) {
            SetCurrAllyCharacter(index);
            return;
        }
    }
}

// Lookups ---------------------------------------------------------------------------------------------

const TableStage* GameDataManager::GetStageData(int stage) const {
    if (!stageTable_) return nullptr;
    const int64_t count = static_cast<int64_t>(stageTable_->size());
    int64_t key = stage;
    if (key > count) {
        // Past the last stage, stages 4 to C repeat; with three rows or fewer there is nothing to repeat.
        if (count <= 3) return nullptr;
        const int64_t remainder = (key - count) % (count - 3);
        key = remainder == 0 ? count : remainder + 3;
    }
    return Lookup(stageTable_, static_cast<int>(key));
}

const TableSupply* GameDataManager::GetSupplyData(int index) const {
    return Lookup(supplyTable_, index);
}
const TableAlly* GameDataManager::GetAllyCharacterData(int index) const {
    return Lookup(allyTable_, index);
}
const TableWeapon* GameDataManager::GetWeaponData(int index) const {
    return Lookup(weaponTable_, index);
}
const TableEnemy* GameDataManager::GetEnemyData(int index) const {
    return Lookup(enemyTable_, index);
}
const TableBoss* GameDataManager::GetBossData(int index) const {
    return Lookup(bossTable_, index);
}
const TableBuff* GameDataManager::GetBuffData(int index) const {
    return Lookup(buffTable_, index);
}
const TableDebuff* GameDataManager::GetDebuffData(int index) const {
    return Lookup(debuffTable_, index);
}
const TableShop* GameDataManager::GetShopData(int index) const {
    return Lookup(shopTable_, index);
}
const TableAllyUpdateReward* GameDataManager::GetAllyUpdateRewardData(int index) const {
    return Lookup(allyUpdateRewardTable_, index);
}

int GameDataManager::GetAllyCharacterDataCount() const {
    return allyTable_ ? static_cast<int>(allyTable_->size()) : 0;
}

const TableAlly* GameDataManager::GetCurrAllyCharacterData() const {
    return GetAllyCharacterData(CurrAllyCharacter());
}

const TableStage* GameDataManager::GetCurrStageData() const {
    return GetStageData(CurrStage());
}

// Sub-stages ------------------------------------------------------------------------------------------

std::vector<std::string> GameDataManager::SubStageEntries(const TableStage& row) const {
    std::vector<std::string> entries;
    for (std::string_view piece : StringHelpers::Split(row.SUB_STAGES, '/'))
        if (!piece.empty()) entries.emplace_back(piece);
    return entries;
}

std::optional<std::string> GameDataManager::GetSubStageData(int stage, int subStage) const {
    const TableStage* row = GetStageData(stage);
    if (!row) return std::nullopt;
    std::vector<std::string> entries = SubStageEntries(*row);
    if (subStage < 1 || static_cast<size_t>(subStage) > entries.size()) return std::nullopt;
    return std::move(entries[static_cast<size_t>(subStage - 1)]);
}

SubStageCode GameDataManager::GetCurrSubStageData() const {
    return SubStageCode(GetSubStageData(CurrStage(), CurrSubStage()));
}

std::optional<std::vector<SubStageCode>> GameDataManager::GetSubStageDataList(int stage) const {
    const TableStage* row = GetStageData(stage);
    if (!row) return std::nullopt;
    std::vector<SubStageCode> codes;
    for (std::string& entry : SubStageEntries(*row))
        codes.emplace_back(std::move(entry));
    return codes;
}

std::optional<std::vector<SubStageCode>> GameDataManager::GetCurrSubStageDataList() const {
    return GetSubStageDataList(CurrStage());
}

bool GameDataManager::IsLastSubStage(int stage, int subStage) const {
    const TableStage* row = GetStageData(stage);
    if (!row) return true;
    // A saved sub-stage beyond a stage that has since become shorter also ends the stage.
    return subStage >= static_cast<int>(SubStageEntries(*row).size());
}

bool GameDataManager::IsSupplyCurrSubStage() const {
    return GetCurrSubStageData().IsSupply();
}

// Tuning ----------------------------------------------------------------------------------------------

float GameDataManager::TurretTickDamage() const {
    return configRow_ ? configRow_->TURRET_ATK : 0.0f;
}
float GameDataManager::TurretTick() const {
    return configRow_ ? configRow_->TURRET_TICK : 1.0f;
}
float GameDataManager::ElecTrapTickDamage() const {
    return configRow_ ? configRow_->ELECTRAP_ATK : 0.0f;
}
float GameDataManager::ElecTrapTick() const {
    return configRow_ ? configRow_->ELECTRAP_TICK : 1.0f;
}
float GameDataManager::LaserTrapTickDamage() const {
    return configRow_ ? configRow_->LASERTRAP_ATK : 0.0f;
}
float GameDataManager::LaserTrapTick() const {
    return configRow_ ? configRow_->LASERTRAP_TICK : 1.0f;
}
float GameDataManager::PlayerBaseMoveSpeed() const {
    return configRow_ ? configRow_->PLAYER_BASE_MOVE_SPEED : 4.0f;
}
float GameDataManager::EnemyLookAroundSpeed() const {
    return configRow_ ? configRow_->LOOK_AROUND_SPEED : 0.05f;
}
float GameDataManager::BossLookAroundSpeed() const {
    return configRow_ ? configRow_->BOSS_LOOK_AROUND_SPEED : 0.04f;
}
float GameDataManager::BuzzerAlertDuration() const {
    return configRow_ ? configRow_->BUZZER_ALERT_DURATION : 8.0f;
}
float GameDataManager::KillAlertCooltime() const {
    return configRow_ ? configRow_->KILL_ALERT_COOL : 2.5f;
}
float GameDataManager::ReviveHpRatio() const {
    return configRow_ ? configRow_->REVIVE_HP_RATIO : 1.0f;
}
int GameDataManager::MoveSpeedMaxLevel() const {
    return configRow_ ? configRow_->MOVE_SKILL_MAX_LV : 1;
}
float GameDataManager::ReviveUnbeatableTime() const {
    return configRow_ ? static_cast<float>(configRow_->REVIVE_UNBEATABLE_TIME) : 1.0f;
}
int GameDataManager::ReviveDefaultPrice() const {
    return configRow_ ? configRow_->REVIVE_PRICE : 10;
}
float GameDataManager::RevivePriceMultiply() const {
    return configRow_ ? configRow_->REVIVE_PRICE_MULTIPLY : 1.7f;
}
float GameDataManager::KnockBackDistance() const {
    return configRow_ ? configRow_->ENEMY_KNOCK_BACK_DISTANCE : 3.5f;
}
int GameDataManager::ReviveMaxPrice() const {
    return configRow_ ? configRow_->REVIVE_MAX_PRICE : 20;
}

int GameDataManager::GetFreeGoldByAds(int viewIndex) const {
    std::vector<int> rewards;
    if (configRow_)
        for (std::string_view piece : StringHelpers::Split(configRow_->SUPPLY_ADS_REWRDS, '/'))
            if (const std::optional<int> gold = StringHelpers::TryParseInt(piece)) rewards.push_back(*gold);
    if (rewards.empty()) return 300;
    if (viewIndex < 0 || static_cast<size_t>(viewIndex) >= rewards.size()) return 0;
    return rewards[static_cast<size_t>(viewIndex)];
}

// Save values -----------------------------------------------------------------------------------------

engine::SaveStore& GameDataManager::Save() const {
    return *save_;
}

// A key that holds another type than its reader expects reads as absent, with a warning.
int GameDataManager::ReadInt(std::string_view key, int defaultValue) const {
    if (!Save().HasKey(key)) return defaultValue;
    const int value = Save().GetInt(key, 0);
    if (value == 0 && Save().GetInt(key, 1) == 1) {
        engine::Log::Warning("Save value {} is not a whole number; using {}", key, defaultValue);
        return defaultValue;
    }
    return value;
}

float GameDataManager::ReadFloat(std::string_view key, float defaultValue) const {
    if (!Save().HasKey(key)) return defaultValue;
    const float value = Save().GetFloat(key, 0.0f);
    if (value == 0.0f && Save().GetFloat(key, 1.0f) == 1.0f) {
        engine::Log::Warning("Save value {} is not a number; using the default", key);
        return defaultValue;
    }
    return value;
}

std::string GameDataManager::ReadString(std::string_view key) const {
    if (!Save().HasKey(key)) return {};
    std::string value = Save().GetString(key, "");
    if (value.empty() && !Save().GetString(key, "?").empty()) {
        engine::Log::Warning("Save value {} is not a text; reading it as empty", key);
        return {};
    }
    return value;
}

bool GameDataManager::ReadFlag(std::string_view key) const {
    return ReadInt(key, 0) == 1;
}

int GameDataManager::Gold() const {
    return ReadInt(GoldKey, 0);
}
int GameDataManager::Diamond() const {
    return ReadInt(DiamondKey, 0);
}

int GameDataManager::CurrStage() const {
    return ReadInt(StageKey, 1);
}
void GameDataManager::SetCurrStage(int stage) {
    Save().SetInt(StageKey, stage < 2 ? 1 : stage);
}

int GameDataManager::CurrSubStage() const {
    return ReadInt(SubStageKey, 1);
}
void GameDataManager::SetCurrSubStage(int subStage) {
    Save().SetInt(SubStageKey, subStage < 2 ? 1 : subStage);
}

WeaponType GameDataManager::CurrWeapon() const {
    return static_cast<WeaponType>(ReadInt(CurrWeaponKey, static_cast<int>(WeaponType::Katana)));
}
void GameDataManager::SetCurrWeapon(WeaponType weapon) {
    if (weapon == WeaponType::None) weapon = WeaponType::Katana;
    Save().SetInt(CurrWeaponKey, static_cast<int>(weapon));
}

int GameDataManager::CurrAllyCharacter() const {
    return ReadInt(AllyCharacterKey, 1);
}
void GameDataManager::SetCurrAllyCharacter(int allyIndex) {
    Save().SetInt(AllyCharacterKey, allyIndex);
}

std::string GameDataManager::CurrBuffStr() const {
    return ReadString(CurrBuffKey);
}
void GameDataManager::SetCurrBuffStr(std::string_view buffs) {
    Save().SetString(CurrBuffKey, buffs);
}

bool GameDataManager::RemoveAD() const {
    return ReadFlag(RemoveAdKey);
}
void GameDataManager::SetRemoveAD(bool on) {
    Save().SetInt(RemoveAdKey, on ? 1 : 0);
}

bool GameDataManager::IsBgmMute() const {
    return ReadFlag(BgmMuteKey);
}
void GameDataManager::SetIsBgmMute(bool mute) {
    if (Hooks.SetBgmMute) Hooks.SetBgmMute(mute);
    Save().SetInt(BgmMuteKey, mute ? 1 : 0);
}

bool GameDataManager::IsSfxMute() const {
    return ReadFlag(SfxMuteKey);
}
void GameDataManager::SetIsSfxMute(bool mute) {
    if (Hooks.SetSfxMute) Hooks.SetSfxMute(mute);
    Save().SetInt(SfxMuteKey, mute ? 1 : 0);
}

bool GameDataManager::IsVibrateOff() const {
    return ReadFlag(VibrateKey);
}
void GameDataManager::SetIsVibrateOff(bool off) {
    Save().SetInt(VibrateKey, off ? 1 : 0);
}

int GameDataManager::RevivePrice() const {
    return ReadInt(RevivePriceKey, ReviveDefaultPrice());
}
void GameDataManager::SetRevivePrice(int price) {
    Save().SetInt(RevivePriceKey, std::min(price, ReviveMaxPrice()));
}

float GameDataManager::LastHp() const {
    return ReadFloat(CurrHpKey, FLT_MAX);
}
void GameDataManager::SetLastHp(float hp) {
    Save().SetFloat(CurrHpKey, hp);
}

bool GameDataManager::HasAllyCharacter(int allyIndex) const {
    if (const TableAlly* row = GetAllyCharacterData(allyIndex); row && row->PRICE_TYPE == 0) return true;
    if (!Save().HasKey(AllyCharacterInvenKey)) return false;
    return Contains(ReadString(AllyCharacterInvenKey), allyIndex);
}

// Currencies ------------------------------------------------------------------------------------------

void GameDataManager::ChangeCurrency(std::string_view key, int64_t amount, bool diamond, float duration,
                                     float delay, Callback onDelayEnd, Callback onEnd, bool playSfx) {
    const int oldTotal = ReadInt(key, 0);
    const int newTotal = std::max(0, SaturatedInt(static_cast<int64_t>(oldTotal) + amount));

    ICurrencyCounter* counter = Hooks.CurrencyCounter ? Hooks.CurrencyCounter(diamond) : nullptr;
    const bool counts = counter && duration > 0;
    if (counts) {
        counter->SetValueText(oldTotal);
        counter->TweenValueChange(oldTotal, newTotal, duration, delay, std::move(onDelayEnd),
                                  std::move(onEnd), playSfx);
    } else if (counter) {
        counter->SetValueText(newTotal);
    }

    Save().SetInt(key, newTotal);
    if (Hooks.OnCurrencyChanged) Hooks.OnCurrencyChanged(diamond);

    // Callers chain their next step on these, so they run even when nothing counts.
    if (!counts) {
        if (onDelayEnd) onDelayEnd();
        if (onEnd) onEnd();
    }
}

void GameDataManager::AddGold(int amount, float duration, float delay, Callback onDelayEnd, Callback onEnd,
                              bool playSfx) {
    ChangeCurrency(GoldKey, amount, false, duration, delay, std::move(onDelayEnd), std::move(onEnd), playSfx);
}

void GameDataManager::AddDiamond(int amount, float duration, float delay, Callback onDelayEnd, Callback onEnd,
                                 bool playSfx) {
    ChangeCurrency(DiamondKey, amount, true, duration, delay, std::move(onDelayEnd), std::move(onEnd),
                   playSfx);
}

void GameDataManager::SetGold(int value, float duration, float delay, Callback onDelayEnd, Callback onEnd,
                              bool playSfx) {
    ChangeCurrency(GoldKey, static_cast<int64_t>(value) - Gold(), false, duration, delay,
                   std::move(onDelayEnd), std::move(onEnd), playSfx);
}

void GameDataManager::SetDiamond(int value, float duration, float delay, Callback onDelayEnd, Callback onEnd,
                                 bool playSfx) {
    ChangeCurrency(DiamondKey, static_cast<int64_t>(value) - Diamond(), true, duration, delay,
                   std::move(onDelayEnd), std::move(onEnd), playSfx);
}

// Buffs -----------------------------------------------------------------------------------------------

std::vector<const TableBuff*> GameDataManager::OwnedBuffRows() const {
    std::vector<const TableBuff*> rows;
    const std::string owned = CurrBuffStr();
    for (std::string_view piece : StringHelpers::Split(owned, '/')) {
        if (piece.empty()) continue;
        const std::optional<int> index = StringHelpers::TryParseInt(piece);
        if (!index) continue;
        if (const TableBuff* row = GetBuffData(*index)) rows.push_back(row);
    }
    return rows;
}

bool GameDataManager::ContainBuff(int buffIndex) const {
    const auto rows = OwnedBuffRows();
    return std::any_of(rows.begin(), rows.end(),
                       [&](const TableBuff* row) { return row->BUFF_INDEX == buffIndex; });
}

bool GameDataManager::ContainBuff(BuffType type) const {
    const auto rows = OwnedBuffRows();
    return std::any_of(rows.begin(), rows.end(),
                       [&](const TableBuff* row) { return row->BUFF_TYPE == static_cast<int>(type); });
}

void GameDataManager::OnAddBuff(int buffIndex) {
    const TableBuff* row = GetBuffData(buffIndex);
    if (!row) {
        engine::Log::Warning("OnAddBuff: no buff row {}", buffIndex);
        return;
    }
    const auto type = static_cast<BuffType>(row->BUFF_TYPE);
    if (type == BuffType::HpUp) {
        if (Hooks.HealPlayer) Hooks.HealPlayer(row->BUFF_VALUE_MIN);
    }
    if (type == BuffType::HpUp || type == BuffType::Weapon) return;
    if (ContainBuff(buffIndex)) return;
    SetCurrBuffStr(CurrBuffStr() + std::to_string(buffIndex) + "/");
}

void GameDataManager::OnSubBuff(int buffIndex) {
    const TableBuff* row = GetBuffData(buffIndex);
    if (!row) return;
    const auto type = static_cast<BuffType>(row->BUFF_TYPE);
    if (type == BuffType::HpUp || type == BuffType::Weapon || !ContainBuff(buffIndex)) return;

    const std::string text = CurrBuffStr();
    const std::vector<std::string_view> pieces = StringHelpers::Split(text, '/');
    std::string kept;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const bool last = i + 1 == pieces.size();
        if (StringHelpers::TryParseInt(pieces[i]) == buffIndex) continue;
        kept += pieces[i];
        if (!last) kept += '/';
    }
    SetCurrBuffStr(kept);
}

float GameDataManager::GetBuffedMoveSpeed() const {
    float factor = 1.0f;
    for (const TableBuff* row : OwnedBuffRows())
        if (row->BUFF_TYPE == static_cast<int>(BuffType::SpeedUp))
            factor = std::max(factor, row->BUFF_VALUE_MIN);
    return factor;
}

float GameDataManager::GetBuffedDef() const {
    float factor = 1.0f;
    for (const TableBuff* row : OwnedBuffRows())
        if (row->BUFF_TYPE == static_cast<int>(BuffType::DefUp))
            factor = std::min(factor, row->BUFF_VALUE_MIN);
    return factor;
}

// Supply offers ---------------------------------------------------------------------------------------

std::optional<std::vector<int>> GameDataManager::ParseIdList(std::string_view cell) {
    if (cell.empty() || cell == "n") return std::nullopt;
    std::vector<int> ids;
    for (std::string_view piece : StringHelpers::Split(cell, '/')) {
        const std::optional<int> id = StringHelpers::TryParseInt(piece);
        if (!id || *id == -1 || std::find(ids.begin(), ids.end(), *id) != ids.end()) continue;
        ids.push_back(*id);
    }
    if (ids.empty()) return std::nullopt;
    return ids;
}

std::optional<std::vector<const TableBuff*>> GameDataManager::GetRandSupplyList(const TableSupply* supply,
                                                                                int count) const {
    if (!supply || !buffTable_ || buffTable_->empty()) return std::nullopt;
    const std::vector<int> fixedTypes = ParseIdList(supply->FIX_BUFF_TYPE).value_or(std::vector<int>{});
    const std::vector<int> excludedTypes = ParseIdList(supply->EXC_BUFF_TYPE).value_or(std::vector<int>{});
    auto listed = [](const std::vector<int>& list, int id) {
        return std::find(list.begin(), list.end(), id) != list.end();
    };
    const float carried = static_cast<float>(CurrWeapon());

    // Groups by type, in the order the types are first met.
    std::vector<std::pair<int, std::vector<const TableBuff*>>> groups;
    const int buffCount = static_cast<int>(buffTable_->size());
    for (int key = 1; key <= buffCount; ++key) {
        const TableBuff* row = GetBuffData(key);
        if (!row || listed(excludedTypes, row->BUFF_TYPE)) continue;
        switch (static_cast<BuffType>(row->BUFF_TYPE)) {
        case BuffType::SpeedUp:
        case BuffType::DefUp:
        case BuffType::ExtraLife:
        case BuffType::Hide:
            if (ContainBuff(row->BUFF_INDEX)) continue;
            break;
        case BuffType::Weapon:
            // The column names a weapon row as the supply screen reads it: rounded, halves to even.
            if (std::nearbyint(row->BUFF_VALUE_MIN) == carried) continue;
            break;
        default:
            break;
        }
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const auto& g) { return g.first == row->BUFF_TYPE; });
        if (group == groups.end()) group = groups.insert(groups.end(), {row->BUFF_TYPE, {}});
        group->second.push_back(row);
    }

    engine::Random& random = engine::Random::Shared();
    std::vector<const TableBuff*> result;
    std::vector<const TableBuff*> pool;
    for (const auto& [type, members] : groups) {
        if (members.empty()) continue;
        if (listed(fixedTypes, type))
            result.push_back(members[static_cast<size_t>(random.Range(0, static_cast<int>(members.size())))]);
        for (const TableBuff* member : members)
            if (std::find(result.begin(), result.end(), member) == result.end()) pool.push_back(member);
    }
    const size_t wanted = static_cast<size_t>(std::max(0, count));
    while (result.size() > wanted)
        result.erase(result.begin() + random.Range(0, static_cast<int>(result.size())));
    while (result.size() < wanted && !pool.empty()) {
        const auto at = pool.begin() + random.Range(0, static_cast<int>(pool.size()));
        result.push_back(*at);
        pool.erase(at);
    }
    return result;
}

// Ally shop -------------------------------------------------------------------------------------------

int GameDataManager::GetShopNextAllyIndex(bool previous, int allyIndex) const {
    const TableAlly* row = GetAllyCharacterData(allyIndex);
    if (!row) return allyIndex;
    const int count = GetAllyCharacterDataCount();
    const int order = row->SHOP_ORDER;
    if (previous ? order <= 1 : order >= count) return allyIndex;
    const int wanted = previous ? order - 1 : order + 1;
    for (int key = 1; key <= count; ++key)
        if (const TableAlly* other = GetAllyCharacterData(key); other && other->SHOP_ORDER == wanted)
            return other->ALLY_INDEX;
    return allyIndex;
}

bool GameDataManager::GetPurchaseAbleAllyChar() const {
    const int gold = Gold();
    const int diamond = Diamond();
    for (int key = 1; key <= GetAllyCharacterDataCount(); ++key) {
        const TableAlly* row = GetAllyCharacterData(key);
        if (!row) continue;
        const bool affordable =
            (row->PRICE_TYPE == 1 && row->PRICE <= gold) || (row->PRICE_TYPE == 2 && row->PRICE <= diamond);
        if (affordable && !HasAllyCharacter(row->ALLY_INDEX)) return true;
    }
    return false;
}

void GameDataManager::OnPurchaseAllyCharacter(int allyIndex, Callback onPurchased) {
    const TableAlly* row = GetAllyCharacterData(allyIndex);
    if (!row) {
        engine::Log::Warning("OnPurchaseAllyCharacter: no ally row {}", allyIndex);
        return;
    }
    const std::string inventory = ReadString(AllyCharacterInvenKey);
    if (Contains(inventory, allyIndex)) return;
    // The character screen offers only what the balance covers, but a touch in the frame of a balance
    // change must never give an ally for free.
    const int balance = row->PRICE_TYPE == 1 ? Gold() : row->PRICE_TYPE == 2 ? Diamond() : row->PRICE;
    if (balance < row->PRICE) {
        engine::Log::Warning("OnPurchaseAllyCharacter: ally {} costs {} and the balance is {}; refused",
                             allyIndex, row->PRICE, balance);
        return;
    }
    if (Hooks.PlayPurchaseCharacterSound) Hooks.PlayPurchaseCharacterSound();
    Save().SetString(AllyCharacterInvenKey, inventory + std::to_string(allyIndex));
    if (row->PRICE_TYPE == 1)
        SetGold(SaturatedInt(static_cast<int64_t>(Gold()) - row->PRICE), GameConst::CurrencyTweenDuration);
    else if (row->PRICE_TYPE == 2)
        SetDiamond(SaturatedInt(static_cast<int64_t>(Diamond()) - row->PRICE),
                   GameConst::CurrencyTweenDuration);
    if (onPurchased) onPurchased();
}

// Daily advertisement counters ------------------------------------------------------------------------

int GameDataManager::DailyAdViews(const TableShop& shop) const {
    const double views = std::nearbyint(static_cast<double>(shop.PRICE_VALUE));
    if (!std::isfinite(views)) return 0;
    return SaturatedInt(static_cast<int64_t>(std::clamp(views, -2147483648.0, 2147483647.0)));
}

int GameDataManager::GetAdLastDay(const TableShop* shop) {
    if (!shop || shop->AD_LAST_DAY_KEY.empty()) return -1;
    if (!Save().HasKey(shop->AD_LAST_DAY_KEY)) Save().SetInt(shop->AD_LAST_DAY_KEY, -1);
    return ReadInt(shop->AD_LAST_DAY_KEY, -1);
}

void GameDataManager::SaveAdLastDay(const TableShop* shop) {
    if (!shop || shop->AD_LAST_DAY_KEY.empty()) return;
    Save().SetInt(shop->AD_LAST_DAY_KEY, TodayStamp());
}

int GameDataManager::GetRemainAdCount(const TableShop* shop) {
    if (!shop) return 0;
    if (shop->AD_REMAIN_COUNT_KEY.empty() || shop->AD_LAST_DAY_KEY.empty()) {
        engine::Log::Warning("Shop row {} has no advertisement counter keys", shop->SHOP_INDEX);
        return 0;
    }
    const int daily = DailyAdViews(*shop);
    if (!Save().HasKey(shop->AD_REMAIN_COUNT_KEY)) {
        SaveAdLastDay(shop);
        Save().SetInt(shop->AD_REMAIN_COUNT_KEY, daily);
    }
    if (GetAdLastDay(shop) != TodayStamp()) {
        SaveAdLastDay(shop);
        Save().SetInt(shop->AD_REMAIN_COUNT_KEY, daily);
    }
    return ReadInt(shop->AD_REMAIN_COUNT_KEY, daily);
}

void GameDataManager::SetRemainAdCount(const TableShop* shop, int count) {
    if (!shop || shop->AD_REMAIN_COUNT_KEY.empty()) return;
    Save().SetInt(shop->AD_REMAIN_COUNT_KEY, std::max(0, std::min(count, DailyAdViews(*shop))));
    SaveAdLastDay(shop);
}

// Run reset and start-up ------------------------------------------------------------------------------

void GameDataManager::OnClearStage() {
    SetCurrSubStage(1);
    SetCurrWeapon(WeaponType::Katana);
    SetCurrBuffStr("");
}

void GameDataManager::UpdateRewardCheckAndPlay() {
    engine::PreferenceStore& old = *preferences_;
    // The marker is saved with the gold, so an older store that could not be emptied pays only once.
    if (!ReadFlag(OldStoreMigratedKey)) {
        int64_t sum = 0;
        if (old.HasKey(GoldKey)) {
            if (old.GetInt(GoldKey, 0) == 0 && old.GetInt(GoldKey, 1) == 1)
                engine::Log::Warning("Older store's {} is not a whole number; taking 0", GoldKey);
            else
                sum = old.GetInt(GoldKey, 0);
        }
        if (old.HasKey(AllyCharacterInvenKey)) {
            const std::string inventory = old.GetString(AllyCharacterInvenKey);
            const int rewardCount =
                allyUpdateRewardTable_ ? static_cast<int>(allyUpdateRewardTable_->size()) : 0;
            for (int key = 1; key <= rewardCount; ++key)
                if (const TableAllyUpdateReward* row = GetAllyUpdateRewardData(key);
                    row && Contains(inventory, row->ALLY_INDEX))
                    sum += row->REWARD;
        }
        // The gold is saved before the older store is emptied, so a stop in between loses nothing; when it
        // cannot be saved the older store is kept for the next start.
        if (sum > 0 &&
            !Save().SetInts({{GoldKey, std::max(0, SaturatedInt(sum + Gold()))}, {OldStoreMigratedKey, 1}})) {
            engine::Log::Error("The older store's gold could not be saved; it is kept for the next start");
            return;
        }
    }
    if (const Callback& hook = CurrentSetup()->migrationStepHook) hook();
    old.DeleteAll();
    if (!old.Save()) engine::Log::Warning("The older store could not be emptied; its gold is not paid again");
}
