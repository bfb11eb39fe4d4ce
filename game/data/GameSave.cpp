/*
 * Reads and writes the player's progress straight through the save store and keeps no copy of the
 * values, so a change is seen by the next read. The getters pass through ReadInt, ReadFloat,
 * ReadString or ReadFlag, which handle absent keys and values of the wrong type. Limits are
 * applied by the setters before writing, so a getter returns what is stored without checking its
 * range. The tables decide the revive price limits and the free allies, while the hooks carry
 * sound changes and write failures outward.
 */
#include "game/data/GameSave.h"

#include "engine/core/Log.h"
#include "engine/store/SaveStore.h"
#include "game/data/GameTables.h"

#include <algorithm>
#include <cfloat>

using namespace Tarnwick;

GameSave::GameSave(std::shared_ptr<engine::SaveStore> store, const GameTables& tables,
                   const GameDataHooks& hooks)
    : store_(std::move(store)), tables_(tables), hooks_(hooks) {
    // The parameter has been moved from, so only the member may be used here. The hook is looked
    // up when a write fails, so it may be set after construction; hooks and tables are held by
    // reference and must outlive this object.
    store_->SetOnWriteFailure([this] {
        if (hooks_.OnSaveFailed) hooks_.OnSaveFailed();
    });
}

// The store may outlive the save (a test keeps it), so it must not call back into it.
GameSave::~GameSave() {
    store_->SetOnWriteFailure({});
}

int GameSave::ReadInt(std::string_view key, int defaultValue) const {
    if (!Store().HasKey(key)) return defaultValue;
    const int value = Store().GetInt(key, 0);
    // A stored 0 and a failed read both give 0 at first. The second read tells them apart: a
    // stored 0 gives 0 again, while a value of another type gives back the default 1.
    if (value == 0 && Store().GetInt(key, 1) == 1) {
        engine::Log::Warning("Save value {} is not a whole number; using {}", key, defaultValue);
        return defaultValue;
    }
    return value;
}

float GameSave::ReadFloat(std::string_view key, float defaultValue) const {
    if (!Store().HasKey(key)) return defaultValue;
    const float value = Store().GetFloat(key, 0.0f);
    if (value == 0.0f && Store().GetFloat(key, 1.0f) == 1.0f) {
        engine::Log::Warning("Save value {} is not a number; using the default", key);
        return defaultValue;
    }
    return value;
}

std::string GameSave::ReadString(std::string_view key) const {
    if (!Store().HasKey(key)) return {};
    std::string value = Store().GetString(key, "");
    // The same two-default test for text: a stored empty text stays empty on the second read, and
    // "?" comes back only for another type.
    if (value.empty() && !Store().GetString(key, "?").empty()) {
        engine::Log::Warning("Save value {} is not a text; reading it as empty", key);
        return {};
    }
    return value;
}

bool GameSave::ReadFlag(std::string_view key) const {
    // Only 1 counts as on; an absent key or any other number is off.
    return ReadInt(key, 0) == 1;
}

int GameSave::Gold() const {
    return ReadInt(GoldKey, 0);
}
int GameSave::Diamond() const {
    return ReadInt(DiamondKey, 0);
}

int GameSave::CurrStage() const {
    return ReadInt(StageKey, 1);
}
void GameSave::SetCurrStage(int stage) {
    Store().SetInt(StageKey, stage < 2 ? 1 : stage);
}

int GameSave::CurrSubStage() const {
    return ReadInt(SubStageKey, 1);
}
void GameSave::SetCurrSubStage(int subStage) {
    Store().SetInt(SubStageKey, subStage < 2 ? 1 : subStage);
}

WeaponType GameSave::CurrWeapon() const {
    return static_cast<WeaponType>(ReadInt(CurrWeaponKey, static_cast<int>(WeaponType::Katana)));
}
void GameSave::SetCurrWeapon(WeaponType weapon) {
    if (weapon == WeaponType::None) weapon = WeaponType::Katana;
    Store().SetInt(CurrWeaponKey, static_cast<int>(weapon));
}

int GameSave::CurrAllyCharacter() const {
    return ReadInt(AllyCharacterKey, 1);
}
void GameSave::SetCurrAllyCharacter(int allyIndex) {
    Store().SetInt(AllyCharacterKey, allyIndex);
}

std::string GameSave::CurrBuffStr() const {
    return ReadString(CurrBuffKey);
}
void GameSave::SetCurrBuffStr(std::string_view buffs) {
    Store().SetString(CurrBuffKey, buffs);
}

bool GameSave::RemoveAD() const {
    return ReadFlag(RemoveAdKey);
}
void GameSave::SetRemoveAD(bool on) {
    Store().SetInt(RemoveAdKey, on ? 1 : 0);
}

bool GameSave::IsBgmMute() const {
    return ReadFlag(BgmMuteKey);
}
void GameSave::SetIsBgmMute(bool mute) {
    // The hook runs before the write, so code inside it that reads IsBgmMute still gets the old
    // value.
    if (hooks_.SetBgmMute) hooks_.SetBgmMute(mute);
    Store().SetInt(BgmMuteKey, mute ? 1 : 0);
}

bool GameSave::IsSfxMute() const {
    return ReadFlag(SfxMuteKey);
}
void GameSave::SetIsSfxMute(bool mute) {
    if (hooks_.SetSfxMute) hooks_.SetSfxMute(mute);
    Store().SetInt(SfxMuteKey, mute ? 1 : 0);
}

bool GameSave::IsVibrateOff() const {
    return ReadFlag(VibrateKey);
}
void GameSave::SetIsVibrateOff(bool off) {
    Store().SetInt(VibrateKey, off ? 1 : 0);
}

int GameSave::RevivePrice() const {
    return ReadInt(RevivePriceKey, tables_.ReviveDefaultPrice());
}
void GameSave::SetRevivePrice(int price) {
    // Only the upper limit is applied: with a cap of 20, 17 is stored as 17 and 28 as 20.
    Store().SetInt(RevivePriceKey, std::min(price, tables_.ReviveMaxPrice()));
}

float GameSave::LastHp() const {
    // FLT_MAX marks that nothing was saved, so an absent key is not mistaken for 0 hit points.
    return ReadFloat(CurrHpKey, FLT_MAX);
}
void GameSave::SetLastHp(float hp) {
    Store().SetFloat(CurrHpKey, hp);
}

bool GameSave::HasAllyCharacter(int allyIndex) const {
    // Free allies count as owned without being in the inventory; an index without a table row
    // falls through to the inventory.
    if (const TableAlly* row = tables_.GetAllyCharacterData(allyIndex); row && row->PRICE_TYPE == 0)
        return true;
    if (!Store().HasKey(AllyCharacterInvenKey)) return false;
    return InventoryHolds(ReadString(AllyCharacterInvenKey), allyIndex);
}

void GameSave::SetAllyInventory(std::string_view inventory) {
    Store().SetString(AllyCharacterInvenKey, inventory);
}

bool GameSave::InventoryHolds(std::string_view inventory, int allyIndex) {
    return inventory.find(std::to_string(allyIndex)) != std::string_view::npos;
}

void GameSave::RepairSelectedAlly() {
    if (HasAllyCharacter(CurrAllyCharacter())) return;
    // Counting down from the row count makes the first owned ally the highest-numbered one. If
    // none is owned, the selection stays as it is.
    for (int index = tables_.GetAllyCharacterDataCount(); index >= 1; --index) {
        if (HasAllyCharacter(index)) {
            SetCurrAllyCharacter(index);
            return;
        }
    }
}
