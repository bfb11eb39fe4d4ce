// The rules that join the tables and the saved state: buffs owned in a run, supply offers, the ally
// shop, daily advertisement counters, the run reset and the start-up migration of an older store.
#pragma once

#include "game/core/WeaponType.h"
#include "game/data/BuffType.h"
#include "game/data/GameDataHooks.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class PreferenceStore;
} // namespace engine
namespace Tarnwick {
class TableBuff;
class TableShop;
class TableSupply;
} // namespace Tarnwick

class GameCurrencies;
class GameSave;
class GameTables;

class GameDataRules {
public:
    using Callback = std::function<void()>;

    GameDataRules(const GameTables& tables, GameSave& save, GameCurrencies& currencies,
                  const GameDataHooks& hooks)
        : tables_(tables), save_(save), currencies_(currencies), hooks_(hooks) {}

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
    void OnPurchaseAllyCharacter(int allyIndex, Callback onPurchased);

    // Daily advertisement counters of shop goods.
    int GetRemainAdCount(const Tarnwick::TableShop* shop);
    void SetRemainAdCount(const Tarnwick::TableShop* shop, int count);
    int GetAdLastDay(const Tarnwick::TableShop* shop);
    void SaveAdLastDay(const Tarnwick::TableShop* shop);

    // Ends a run: back to the first sub-stage, the katana and no buffs.
    void OnClearStage();
    // Moves progress left in the older store into the save store, then empties it. `stepHook` runs after
    // the gold is saved and before the older store is emptied.
    void UpdateRewardCheckAndPlay(engine::PreferenceStore& old, const Callback& stepHook);

private:
    const std::vector<const Tarnwick::TableBuff*>& OwnedBuffRows() const;
    int DailyAdViews(const Tarnwick::TableShop& shop) const;

    const GameTables& tables_;
    GameSave& save_;
    GameCurrencies& currencies_;
    const GameDataHooks& hooks_;
    mutable std::vector<const Tarnwick::TableBuff*> ownedRows_;
    mutable std::string ownedRowsText_;
    mutable bool ownedRowsValid_ = false;
};
