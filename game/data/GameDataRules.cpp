/*
 * Applies the rules that need both the designer tables and the saved state: owned buffs, supply
 * offers, the ally shop, daily advertisement counts, the run reset and the start-up migration.
 * Answers are worked out from the save and the tables, and changes are written back to the save.
 * The parsed list of owned buffs is kept between calls and serves both ContainBuff overloads and
 * the two buff factors. The price of an ally goes through GameCurrencies so the counter follows,
 * while migrated gold is written straight to the store together with its marker.
 */
#include "game/data/GameDataRules.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/SaveStore.h"
#include "game/core/GameConst.h"
#include "game/core/StringHelpers.h"
#include "game/data/GameCurrencies.h"
#include "game/data/GameSave.h"
#include "game/data/GameTables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

using namespace Tarnwick;

namespace {

// The local calendar date as yyyymmdd, so a day stamp names one day of one month of one year.
int TodayStamp() {
    const engine::LocalDate now = engine::Clock::Now();
    // 7 March 2031 gives 20310307. Stamps are compared only for equality with today's.
    return now.Year * 10000 + now.Month * 100 + now.Day;
}

} // namespace

// Buffs -----------------------------------------------------------------------------------------------

const std::vector<const TableBuff*>& GameDataRules::OwnedBuffRows() const {
    // Asked several times a frame and changed only when a buff is gained or lost: parsed again only
    // when the saved text differs from the one last parsed.
    const std::string owned = save_.CurrBuffStr();
    // The result is a reference to the shared list, which a later call refills once the saved text
    // has changed, so callers use it at once and do not keep it across a buff change.
    if (ownedRowsValid_ && owned == ownedRowsText_) return ownedRows_;
    ownedRows_.clear();
    // The saved text is a list of row numbers such as "2/4/". Empty pieces, pieces that are not
    // numbers and numbers without a table row are passed over, so one bad entry does not cost the
    // player the others.
    for (std::string_view piece : StringHelpers::Split(owned, '/')) {
        if (piece.empty()) continue;
        const std::optional<int> index = StringHelpers::TryParseInt(piece);
        if (!index) continue;
        if (const TableBuff* row = tables_.GetBuffData(*index)) ownedRows_.push_back(row);
    }
    ownedRowsText_ = owned;
    ownedRowsValid_ = true;
    return ownedRows_;
}

bool GameDataRules::ContainBuff(int buffIndex) const {
    const auto& rows = OwnedBuffRows();
    return std::any_of(rows.begin(), rows.end(),
                       [&](const TableBuff* row) { return row->BUFF_INDEX == buffIndex; });
}

bool GameDataRules::ContainBuff(BuffType type) const {
    const auto& rows = OwnedBuffRows();
    return std::any_of(rows.begin(), rows.end(),
                       [&](const TableBuff* row) { return row->BUFF_TYPE == static_cast<int>(type); });
}

void GameDataRules::OnAddBuff(int buffIndex) {
    const TableBuff* row = tables_.GetBuffData(buffIndex);
    if (!row) {
        engine::Log::Warning("OnAddBuff: no buff row {}", buffIndex);
        return;
    }
    const auto type = static_cast<BuffType>(row->BUFF_TYPE);
    if (type == BuffType::HpUp) {
        // The row's value is a share of full hit points: 0.3 heals 30 percent.
        if (hooks_.HealPlayer) hooks_.HealPlayer(row->BUFF_VALUE_MIN);
    }
    // Neither kind is written to the owned list: the heal has already happened, and a weapon row
    // has no effect in this method. A later heal is therefore not blocked by the duplicate check
    // below.
    if (type == BuffType::HpUp || type == BuffType::Weapon) return;
    if (ContainBuff(buffIndex)) return;
    // Each number is closed by its own slash, so the next one can simply be appended: "2/" and
    // buff 4 give "2/4/".
    save_.SetCurrBuffStr(save_.CurrBuffStr() + std::to_string(buffIndex) + "/");
}

void GameDataRules::OnSubBuff(int buffIndex) {
    const TableBuff* row = tables_.GetBuffData(buffIndex);
    if (!row) return;
    const auto type = static_cast<BuffType>(row->BUFF_TYPE);
    if (type == BuffType::HpUp || type == BuffType::Weapon || !ContainBuff(buffIndex)) return;

    // The pieces are views into this string, so it must outlive the loop that rebuilds the list.
    const std::string text = save_.CurrBuffStr();
    const std::vector<std::string_view> pieces = StringHelpers::Split(text, '/');
    std::string kept;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const bool last = i + 1 == pieces.size();
        // Drops each copy of the number and keeps everything else, even pieces that are not
        // numbers. Taking 4 out of "2/4/7/" leaves "2/7/", with the closing slash that OnAddBuff
        // relies on.
        if (StringHelpers::TryParseInt(pieces[i]) == buffIndex) continue;
        kept += pieces[i];
        if (!last) kept += '/';
    }
    save_.SetCurrBuffStr(kept);
}

float GameDataRules::GetBuffedMoveSpeed() const {
    // Speed buffs do not stack; the largest wins. Rows of 1.2 and 1.5 give 1.5, and a row below 1
    // cannot slow the agent.
    float factor = 1.0f;
    for (const TableBuff* row : OwnedBuffRows())
        if (row->BUFF_TYPE == static_cast<int>(BuffType::SpeedUp))
            factor = std::max(factor, row->BUFF_VALUE_MIN);
    return factor;
}

float GameDataRules::GetBuffedDef() const {
    // Here the smallest factor wins, again without stacking: 0.8 and 0.5 give 0.5, and a row above
    // 1 changes nothing.
    float factor = 1.0f;
    for (const TableBuff* row : OwnedBuffRows())
        if (row->BUFF_TYPE == static_cast<int>(BuffType::DefUp))
            factor = std::min(factor, row->BUFF_VALUE_MIN);
    return factor;
}

// Supply offers ---------------------------------------------------------------------------------------

std::optional<std::vector<int>> GameDataRules::ParseIdList(std::string_view cell) {
    if (cell.empty() || cell == "n") return std::nullopt;
    std::vector<int> ids;
    for (std::string_view piece : StringHelpers::Split(cell, '/')) {
        const std::optional<int> id = StringHelpers::TryParseInt(piece);
        // "3/3/x/-1/5" gives 3 and 5.
        if (!id || *id == -1 || std::find(ids.begin(), ids.end(), *id) != ids.end()) continue;
        ids.push_back(*id);
    }
    // A cell with no usable id, such as "-1", counts as none, the same as an empty one.
    if (ids.empty()) return std::nullopt;
    return ids;
}

std::optional<std::vector<const TableBuff*>> GameDataRules::GetRandSupplyList(const TableSupply* supply,
                                                                              int count) const {
    // None means there is nothing to draw from at all; an offer whose rows are all filtered out is
    // an empty list instead.
    if (!supply || tables_.GetBuffDataCount() == 0) return std::nullopt;
    // Both cells list buff types, not row numbers. Exclusion is applied first, while grouping, so
    // a type named in both cells is not offered.
    const std::vector<int> fixedTypes = ParseIdList(supply->FIX_BUFF_TYPE).value_or(std::vector<int>{});
    const std::vector<int> excludedTypes = ParseIdList(supply->EXC_BUFF_TYPE).value_or(std::vector<int>{});
    auto listed = [](const std::vector<int>& list, int id) {
        return std::find(list.begin(), list.end(), id) != list.end();
    };
    const float carried = static_cast<float>(save_.CurrWeapon());

    // Groups by type, in the order the types are first met.
    std::vector<std::pair<int, std::vector<const TableBuff*>>> groups;
    const int buffCount = tables_.GetBuffDataCount();
    for (int key = 1; key <= buffCount; ++key) {
        const TableBuff* row = tables_.GetBuffData(key);
        if (!row || listed(excludedTypes, row->BUFF_TYPE)) continue;
        switch (static_cast<BuffType>(row->BUFF_TYPE)) {
        case BuffType::SpeedUp:
        case BuffType::DefUp:
        case BuffType::ExtraLife:
        case BuffType::Hide:
            // A lasting buff already owned is left out of the offer. The continue goes on to the
            // next row of the loop, not just out of the switch.
            if (ContainBuff(row->BUFF_INDEX)) continue;
            break;
        case BuffType::Weapon:
            // The column names a weapon row as the supply screen reads it: rounded, halves to even.
            if (std::nearbyint(row->BUFF_VALUE_MIN) == carried) continue;
            // With the pistol carried (2), a weapon row of value 2 has been skipped; other weapons
            // stay in the offer.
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
    // A fixed type puts one random row straight into the offer, and its other rows join the pool.
    // With rows A and B, drawing B leaves A as a possible second pick. Types that are not fixed go
    // to the pool whole.
    for (const auto& [type, members] : groups) {
        if (members.empty()) continue;
        if (listed(fixedTypes, type))
            result.push_back(members[static_cast<size_t>(random.Range(0, static_cast<int>(members.size())))]);
        for (const TableBuff* member : members)
            if (std::find(result.begin(), result.end(), member) == result.end()) pool.push_back(member);
    }
    const size_t wanted = static_cast<size_t>(std::max(0, count));
    // When more types are fixed than there are places, the surplus is dropped at random, so the
    // types met first have no advantage.
    while (result.size() > wanted)
        result.erase(result.begin() + random.Range(0, static_cast<int>(result.size())));
    // Each draw picks evenly among the remaining rows, not among types, so a type with more rows
    // turns up more often. Erasing the drawn row prevents repeats, and a pool that runs dry leaves
    // the offer shorter than count.
    while (result.size() < wanted && !pool.empty()) {
        const auto at = pool.begin() + random.Range(0, static_cast<int>(pool.size()));
        result.push_back(*at);
        pool.erase(at);
    }
    return result;
}

// Ally shop -------------------------------------------------------------------------------------------

int GameDataRules::GetShopNextAllyIndex(bool previous, int allyIndex) const {
    const TableAlly* row = tables_.GetAllyCharacterData(allyIndex);
    if (!row) return allyIndex;
    const int count = tables_.GetAllyCharacterDataCount();
    const int order = row->SHOP_ORDER;
    // The shop does not wrap round: at either end the same ally is returned.
    if (previous ? order <= 1 : order >= count) return allyIndex;
    const int wanted = previous ? order - 1 : order + 1;
    // Shop order is separate from the table key, so the neighbour is searched for. From order 3,
    // next looks for order 4; if no row has it, the ally stays the same.
    for (int key = 1; key <= count; ++key)
        if (const TableAlly* other = tables_.GetAllyCharacterData(key); other && other->SHOP_ORDER == wanted)
            return other->ALLY_INDEX;
    return allyIndex;
}

bool GameDataRules::GetPurchaseAbleAllyChar() const {
    const int gold = save_.Gold();
    const int diamond = save_.Diamond();
    for (int key = 1; key <= tables_.GetAllyCharacterDataCount(); ++key) {
        const TableAlly* row = tables_.GetAllyCharacterData(key);
        if (!row) continue;
        // Price type 1 is paid in gold and 2 in diamonds; a row of another type does not count as
        // affordable here.
        const bool affordable =
            (row->PRICE_TYPE == 1 && row->PRICE <= gold) || (row->PRICE_TYPE == 2 && row->PRICE <= diamond);
        if (affordable && !save_.HasAllyCharacter(row->ALLY_INDEX)) return true;
    }
    return false;
}

void GameDataRules::OnPurchaseAllyCharacter(int allyIndex, Callback onPurchased) {
    const TableAlly* row = tables_.GetAllyCharacterData(allyIndex);
    if (!row) {
        engine::Log::Warning("OnPurchaseAllyCharacter: no ally row {}", allyIndex);
        return;
    }
    const std::string inventory = save_.AllyInventory();
    if (GameSave::InventoryHolds(inventory, allyIndex)) return;
    // The character screen offers only what the balance covers, but a touch in the frame of a balance
    // change must never give an ally for free.
    const int balance = row->PRICE_TYPE == 1   ? save_.Gold()
                        : row->PRICE_TYPE == 2 ? save_.Diamond()
                                               : row->PRICE;
    // For a price type other than 1 or 2 the balance was set to the price itself, so the row
    // passes this test and no currency is taken below.
    if (balance < row->PRICE) {
        engine::Log::Warning("OnPurchaseAllyCharacter: ally {} costs {} and the balance is {}; refused",
                             allyIndex, row->PRICE, balance);
        return;
    }
    if (hooks_.PlayPurchaseCharacterSound) hooks_.PlayPurchaseCharacterSound();
    save_.SetAllyInventory(inventory + std::to_string(allyIndex));
    if (row->PRICE_TYPE == 1)
        currencies_.SetGold(GameCurrencies::SaturatedInt(static_cast<int64_t>(save_.Gold()) - row->PRICE),
                            GameConst::CurrencyTweenDuration);
    else if (row->PRICE_TYPE == 2)
        currencies_.SetDiamond(
            GameCurrencies::SaturatedInt(static_cast<int64_t>(save_.Diamond()) - row->PRICE),
            GameConst::CurrencyTweenDuration);
    // Runs once the purchase is saved, without waiting for the counter to finish. It does not run
    // for an ally already owned or a refused purchase.
    if (onPurchased) onPurchased();
}

// Daily advertisement counters ------------------------------------------------------------------------

int GameDataRules::DailyAdViews(const TableShop& shop) const {
    const double views = std::nearbyint(static_cast<double>(shop.PRICE_VALUE));
    // A value that is not a number or is infinite allows no views.
    if (!std::isfinite(views)) return 0;
    // Limited while still a double, because converting one outside the integer's range is
    // undefined.
    return GameCurrencies::SaturatedInt(static_cast<int64_t>(std::clamp(views, -2147483648.0, 2147483647.0)));
}

int GameDataRules::GetAdLastDay(const TableShop* shop) {
    if (!shop || shop->AD_LAST_DAY_KEY.empty()) return -1;
    // Asking also writes: a missing day is stored as -1, which matches no date stamp, so
    // GetRemainAdCount treats it as another day and refills the count.
    if (!save_.Store().HasKey(shop->AD_LAST_DAY_KEY)) save_.Store().SetInt(shop->AD_LAST_DAY_KEY, -1);
    return save_.ReadInt(shop->AD_LAST_DAY_KEY, -1);
}

void GameDataRules::SaveAdLastDay(const TableShop* shop) {
    if (!shop || shop->AD_LAST_DAY_KEY.empty()) return;
    save_.Store().SetInt(shop->AD_LAST_DAY_KEY, TodayStamp());
}

int GameDataRules::GetRemainAdCount(const TableShop* shop) {
    if (!shop) return 0;
    if (shop->AD_REMAIN_COUNT_KEY.empty() || shop->AD_LAST_DAY_KEY.empty()) {
        engine::Log::Warning("Shop row {} has no advertisement counter keys", shop->SHOP_INDEX);
        return 0;
    }
    const int daily = DailyAdViews(*shop);
    // The first request for a good stores the full daily count and today's stamp, so the day check
    // that follows normally finds nothing to do.
    if (!save_.Store().HasKey(shop->AD_REMAIN_COUNT_KEY)) {
        SaveAdLastDay(shop);
        save_.Store().SetInt(shop->AD_REMAIN_COUNT_KEY, daily);
    }
    // Refilling is done when the count is asked for; no timer is involved. The stamp is renewed
    // with the count, or each later request that day would refill it again.
    if (GetAdLastDay(shop) != TodayStamp()) {
        SaveAdLastDay(shop);
        save_.Store().SetInt(shop->AD_REMAIN_COUNT_KEY, daily);
    }
    return save_.ReadInt(shop->AD_REMAIN_COUNT_KEY, daily);
}

void GameDataRules::SetRemainAdCount(const TableShop* shop, int count) {
    if (!shop || shop->AD_REMAIN_COUNT_KEY.empty()) return;
    // With 5 views a day, 7 is stored as 5 and -1 as 0. The lower limit is applied last, so a
    // negative daily value also gives 0.
    save_.Store().SetInt(shop->AD_REMAIN_COUNT_KEY, std::max(0, std::min(count, DailyAdViews(*shop))));
    // Without today's stamp, the next GetRemainAdCount could take the count for an earlier day's
    // and replace it with the full one.
    SaveAdLastDay(shop);
}

// Run reset and start-up ------------------------------------------------------------------------------

void GameDataRules::OnClearStage() {
    // Ends the run only: this method does not set the stage number, the currencies or the owned
    // allies.
    save_.SetCurrSubStage(1);
    save_.SetCurrWeapon(WeaponType::Katana);
    save_.SetCurrBuffStr("");
}

void GameDataRules::UpdateRewardCheckAndPlay(engine::PreferenceStore& old, const Callback& stepHook) {
    // The marker is saved with the gold, so an older store that could not be emptied pays only once.
    if (!save_.ReadFlag(GameSave::OldStoreMigratedKey)) {
        int64_t sum = 0;
        if (old.HasKey(GameSave::GoldKey)) {
            // Two reads with different defaults tell a stored 0 from an unreadable value: a stored
            // 0 comes back as 0 both times, while an unreadable one returns each default, 0 and
            // then 1.
            if (old.GetInt(GameSave::GoldKey, 0) == 0 && old.GetInt(GameSave::GoldKey, 1) == 1)
                engine::Log::Warning("Older store's {} is not a whole number; taking 0", GameSave::GoldKey);
            else
                sum = old.GetInt(GameSave::GoldKey, 0);
        }
        if (old.HasKey(GameSave::AllyCharacterInvenKey)) {
            const std::string inventory = old.GetString(GameSave::AllyCharacterInvenKey);
            const int rewardCount = tables_.GetAllyUpdateRewardDataCount();
            // Adds the reward of each listed ally that the older inventory holds. With 300 older
            // gold, one reward of 200 and 50 gold already saved, the new total is 550.
            for (int key = 1; key <= rewardCount; ++key)
                if (const TableAllyUpdateReward* row = tables_.GetAllyUpdateRewardData(key);
                    row && GameSave::InventoryHolds(inventory, row->ALLY_INDEX))
                    sum += row->REWARD;
        }
        // The gold is saved before the older store is emptied, so a stop in between loses nothing; when it
        // cannot be saved the older store is kept for the next start.
        if (sum > 0 &&
            !save_.Store().SetInts(
                {{GameSave::GoldKey, std::max(0, GameCurrencies::SaturatedInt(sum + save_.Gold()))},
                 {GameSave::OldStoreMigratedKey, 1}})) {
            engine::Log::Error("The older store's gold could not be saved; it is kept for the next start");
            return;
        }
    }
    // Reached also when there was nothing to pay or the marker was already set, so a store that
    // could not be emptied last time is tried again.
    if (stepHook) stepHook();
    old.DeleteAll();
    if (!old.Save()) engine::Log::Warning("The older store could not be emptied; its gold is not paid again");
}
