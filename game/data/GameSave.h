// The player's lasting state: every save key with its default and its rule, read from the save store
// on every use and written back at once.
#pragma once

#include "game/core/WeaponType.h"
#include "game/data/GameDataHooks.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class SaveStore;
} // namespace engine

class GameTables;

class GameSave {
public:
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

    // The tables give the revive price's default and cap and the free allies; the hooks switch the sound.
    // A run of failed writes to the store tells the player once, through the hooks.
    GameSave(std::shared_ptr<engine::SaveStore> store, const GameTables& tables, const GameDataHooks& hooks);
    ~GameSave();
    GameSave(const GameSave&) = delete;
    GameSave& operator=(const GameSave&) = delete;

    engine::SaveStore& Store() const { return *store_; }

    // A key that holds another type than its reader expects reads as absent, with a warning.
    int ReadInt(std::string_view key, int defaultValue) const;
    float ReadFloat(std::string_view key, float defaultValue) const;
    std::string ReadString(std::string_view key) const;
    bool ReadFlag(std::string_view key) const;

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

    // The bought allies: their indices written one after the other, in the order of purchase.
    std::string AllyInventory() const { return ReadString(AllyCharacterInvenKey); }
    void SetAllyInventory(std::string_view inventory);
    static bool InventoryHolds(std::string_view inventory, int allyIndex);
    // A free ally, or one bought.
    bool HasAllyCharacter(int allyIndex) const;
    // A selected ally the player does not own gives way to the highest-numbered owned one.
    void RepairSelectedAlly();

private:
    std::shared_ptr<engine::SaveStore> store_;
    const GameTables& tables_;
    const GameDataHooks& hooks_;
};
