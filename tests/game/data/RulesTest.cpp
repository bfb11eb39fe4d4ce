/*
 * Checks the rules that change or draw on saved state: owned buffs, supply offers, the run reset,
 * migration from the older preference store, the ally shop and the daily advertisement counters.
 * Most tests set up saved values, call one manager method and compare what the manager or the save
 * store then holds. Calling Start again plays a restart, so a value must have reached the disk to
 * be seen afterwards. Random offers are repeated over many seeds, and failures that depend on the
 * draw can be replayed from the seed.
 */
#include "GameDataFixture.h"

#include "tests/engine/store/FileSizeLimit.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <optional>
#include <set>

namespace data_test {
namespace {

// Keeps the order and any duplicates of the offer, since callers check for repeats themselves. The
// rows must not be null.
std::vector<int> Keys(const std::vector<const Tarnwick::TableBuff*>& rows) {
    std::vector<int> keys;
    for (const auto* row : rows)
        keys.push_back(row->BUFF_INDEX);
    return keys;
}

// Buffs ---------------------------------------------------------------------------------------------

struct BuffCase {
    // The list as saved, with a slash after each entry, such as "2/7/2/".
    const char* Owned;
    int Add; // 0: none
    int Sub; // 0: none
    const char* Expected;
};

void PrintTo(const BuffCase& c, std::ostream* os) {
    *os << '"' << c.Owned << "\" add " << c.Add << " sub " << c.Sub;
}

class BuffList : public GameDataTest, public ::testing::WithParamInterface<BuffCase> {};

TEST_P(BuffList, AddAndSubKeepTheOwnedList) {
    const BuffCase& c = GetParam();
    // Set directly, so a case can begin with repeats or unreadable entries that OnAddBuff would
    // not produce.
    data->SetCurrBuffStr(c.Owned);
    if (c.Add) data->OnAddBuff(c.Add);
    if (c.Sub) data->OnSubBuff(c.Sub);
    EXPECT_EQ(data->CurrBuffStr(), c.Expected);
}

// Entries are compared whole, not as text. A search for "1/" would find it inside "11/" and refuse
// to add buff 1, or cut "11/" down to "1" when dropping it.
INSTANTIATE_TEST_SUITE_P(Cases, BuffList,
                         ::testing::Values(BuffCase{"11/", 1, 0, "11/1/"}, BuffCase{"11/", 0, 1, "11/"},
                                           BuffCase{"", 1, 0, "1/"}, BuffCase{"1/", 1, 0, "1/"}, // owned once
                                           BuffCase{"", 6, 0, ""},         // HpUp is never stored
                                           BuffCase{"", 9, 0, ""},         // nor a weapon
                                           BuffCase{"", 99, 0, ""},        // no row
                                           BuffCase{"2/7/2/", 0, 2, "7/"}, // every copy goes
                                           BuffCase{"x/3/5/", 0, 3,
                                                    "x/5/"},               // unreadable entries stay in place
                                           BuffCase{"3/5/", 0, 6, "3/5/"}, // HpUp cannot be dropped
                                           BuffCase{"3/5/", 0, 7, "3/5/"})); // not owned

// A number counts as owned only if it is a whole entry and names a buff row. A type counts when
// some owned row has it: 11 is a SpeedUp and 5 an ExtraLife, while no entry is a Hide.
TEST_F(GameDataTest, ContainBuffReadsWholeEntriesAndTypes) {
    data->SetCurrBuffStr("11/x/99/5/");
    EXPECT_FALSE(data->ContainBuff(1));
    EXPECT_TRUE(data->ContainBuff(11));
    EXPECT_FALSE(data->ContainBuff(99)) << "names no buff row";
    EXPECT_TRUE(data->ContainBuff(BuffType::ExtraLife));
    EXPECT_TRUE(data->ContainBuff(BuffType::SpeedUp));
    EXPECT_FALSE(data->ContainBuff(BuffType::Hide));
    // An absent key must read as an empty list.
    save->DeleteKey("qv58currbuff");
    EXPECT_FALSE(data->ContainBuff(11));
}

TEST_F(GameDataTest, BuffFactorsTakeTheStrongestOwned) {
    EXPECT_EQ(data->GetBuffedMoveSpeed(), 1.0f);
    EXPECT_EQ(data->GetBuffedDef(), 1.0f);
    data->SetCurrBuffStr("1/2/3/4/");
    EXPECT_FLOAT_EQ(data->GetBuffedMoveSpeed(), 1.5f);
    EXPECT_FLOAT_EQ(data->GetBuffedDef(), 0.6f);
    data->OnSubBuff(2);
    data->OnSubBuff(4);
    EXPECT_FLOAT_EQ(data->GetBuffedMoveSpeed(), 1.2f);
    EXPECT_FLOAT_EQ(data->GetBuffedDef(), 0.8f);
}

TEST_F(GameDataTest, HpUpBuffHealsTheAgentThroughItsHookAndIsNotKept) {
    data->OnAddBuff(6); // no play layer: nothing to heal, nothing stored
    EXPECT_EQ(data->CurrBuffStr(), "");

    std::vector<float> heals;
    // Set only after the first call, so that call covers the path without a hook.
    data->Hooks.HealPlayer = [&](float ratio) { heals.push_back(ratio); };
    data->OnAddBuff(6);
    data->OnAddBuff(10);
    data->OnAddBuff(1);
    EXPECT_EQ(heals, (std::vector<float>{0.5f, 0.25f})) << "only the HpUp rows heal, by their share";
    EXPECT_EQ(data->CurrBuffStr(), "1/");
}

// Supply offers ---------------------------------------------------------------------------------------

TEST_F(GameDataTest, SupplyOfferStartsWithOneOfEachFixedType) {
    // Fixed types SpeedUp and DefUp; groups SpeedUp {1, 2, 11}, DefUp {3, 4}, ExtraLife {5}, HpUp {6, 10},
    // Hide {7}, Weapon {9} (8 names the carried katana).
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        // The generator is shared by the whole process, so seeding before each offer makes the
        // draw independent of earlier tests.
        engine::Random::Shared().Seed(seed);
        const auto offer = data->GetRandSupplyList(data->GetSupplyData(1), 3);
        ASSERT_TRUE(offer);
        const std::vector<int> keys = Keys(*offer);
        ASSERT_EQ(keys.size(), 3u);
        // The fixed picks come first, in the order of the supply row's types; only the third slot
        // is free. It may repeat a type, but not a row.
        EXPECT_EQ(offer->at(0)->BUFF_TYPE, 1) << seed;
        EXPECT_EQ(offer->at(1)->BUFF_TYPE, 2) << seed;
        EXPECT_EQ(std::set<int>(keys.begin(), keys.end()).size(), 3u) << "no repeats";
        EXPECT_EQ(std::count(keys.begin(), keys.end(), 8), 0) << "the carried weapon is not offered";
    }
}

TEST_F(GameDataTest, ACarriedWeaponIsNotOfferedWhateverHalfNamesIt) {
    // Values as the supply screen reads them: rounded, halves to the even neighbour.
    struct Case {
        float Value;
        WeaponType Carried;
        bool Offered;
    };
    // 2.5 goes to 2, the pistol, and 3.5 to 4, the Rpg. Rounding halves up would turn 2.5 into 3,
    // and cutting off the fraction would turn 3.5 into 3; the Rifle cases expect neither.
    const Case cases[] = {
        {2.5f, WeaponType::Pistol, false}, {2.5f, WeaponType::Rifle, true},   {3.5f, WeaponType::Rpg, false},
        {3.5f, WeaponType::Rifle, true},   {2.0f, WeaponType::Pistol, false},
    };
    for (const Case& c : cases) {
        // The table holds a single buff, a weapon, so the offer has one entry or none. The halves
        // are exact in binary, and to_string writes them without loss.
        WriteTables(
            R"({"Tarnwick.TableSupply": {"1": {"SUPPLY_INDEX": 1, "FIX_BUFF_TYPE": "6", "EXC_BUFF_TYPE": "n"}},
            "Tarnwick.TableBuff": {"1": {"BUFF_INDEX": 1, "BUFF_TYPE": 6, "BUFF_VALUE_MIN": )" +
            std::to_string(c.Value) + "}}}");
        // The tables are read when the manager starts, so writing the file alone would not change
        // the running one.
        Start();
        data->SetCurrWeapon(c.Carried);
        const auto offer = data->GetRandSupplyList(data->GetSupplyData(1), 3);
        ASSERT_TRUE(offer);
        EXPECT_EQ(offer->size(), c.Offered ? 1u : 0u)
            << c.Value << " carrying " << static_cast<int>(c.Carried);
    }
}

TEST_F(GameDataTest, SupplyOfferDrawsOnlyAllowedBuffsWithoutRepeats) {
    data->SetCurrBuffStr("1/5/7/");
    // HpUp and Weapon are excluded; of the rest 1, 5 and 7 are owned.
    const std::set<int> allowed = {2, 3, 4, 11};
    std::set<int> seen;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        engine::Random::Shared().Seed(seed);
        // Four buffs are allowed and three are drawn, so each offer leaves one out and has no need
        // to run short.
        const auto offer = data->GetRandSupplyList(data->GetSupplyData(2), 3);
        ASSERT_TRUE(offer);
        const std::vector<int> keys = Keys(*offer);
        EXPECT_EQ(keys.size(), 3u);
        EXPECT_EQ(std::set<int>(keys.begin(), keys.end()).size(), keys.size()) << seed;
        for (int key : keys) {
            EXPECT_TRUE(allowed.contains(key)) << "buff " << key << " seed " << seed;
            seen.insert(key);
        }
    }
    // Comparing whole sets also catches a buff that is never drawn, which the check inside the
    // loop cannot see.
    EXPECT_EQ(seen, allowed) << "every allowed buff is drawn sometimes";
}

TEST_F(GameDataTest, SupplyOfferTrimsFixedPicksToTheCount) {
    // Four fixed types (SpeedUp, DefUp, ExtraLife, Hide), count 3: one fixed pick is dropped at random.
    std::set<int> droppedTypes;
    for (uint64_t seed = 1; seed <= 100; ++seed) {
        engine::Random::Shared().Seed(seed);
        const auto offer = data->GetRandSupplyList(data->GetSupplyData(3), 3);
        ASSERT_TRUE(offer);
        ASSERT_EQ(offer->size(), 3u);
        // Erasing each offered row's type finds the dropped one. A repeated type, or one outside
        // the four, erases nothing and fails the check; three good picks leave exactly one type
        // behind.
        std::set<int> types = {1, 2, 3, 5};
        for (const auto* row : *offer)
            EXPECT_EQ(types.erase(row->BUFF_TYPE), 1u) << "only fixed picks, one per type";
        droppedTypes.insert(*types.begin());
    }
    // Each type must be dropped at least once in the hundred seeds, so the trim cannot simply cut
    // the last pick.
    EXPECT_EQ(droppedTypes.size(), 4u);
}

TEST_F(GameDataTest, SupplyOfferRunsShortWhenThePoolIsEmptyAndGivesNoneWithoutARow) {
    // Asking for 50 empties the pool: 3 SpeedUp, 2 DefUp, 1 ExtraLife, 2 HpUp, 1 Hide and 1 Weapon
    // make 10, with the carried katana left out. A short offer is still an offer; only a null row
    // gives an empty optional.
    const auto offer = data->GetRandSupplyList(data->GetSupplyData(1), 50);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->size(), 10u) << "every offerable buff once";
    EXPECT_FALSE(data->GetRandSupplyList(nullptr, 3));
    EXPECT_FALSE(data->GetRandSupplyList(data->GetSupplyData(9), 3));
}

// Unreadable and negative pieces are dropped, spaces trimmed and repeats removed with the first
// place kept. If nothing is left the result is nullopt, not an empty vector, so a caller can tell
// "no list" from a list.
TEST(ParseIdList, ReadsTypeLists) {
    EXPECT_FALSE(GameDataManager::ParseIdList(""));
    EXPECT_FALSE(GameDataManager::ParseIdList("n"));
    EXPECT_FALSE(GameDataManager::ParseIdList("-1/x"));
    EXPECT_EQ(GameDataManager::ParseIdList("4/x/-1/4/ 2 /"), (std::vector<int>{4, 2}));
}

// Run reset and start-up ------------------------------------------------------------------------------

TEST_F(GameDataTest, ClearStageResetsTheRunButNotTheStage) {
    data->SetCurrStage(5);
    data->SetCurrSubStage(4);
    data->SetCurrWeapon(WeaponType::Rpg);
    data->SetCurrBuffStr("1/3/");
    data->SetGold(77);
    data->OnClearStage();
    EXPECT_EQ(data->CurrSubStage(), 1);
    EXPECT_EQ(data->CurrWeapon(), WeaponType::Katana);
    EXPECT_EQ(data->CurrBuffStr(), "");
    // The list is emptied, not deleted: the key stays with an empty string.
    EXPECT_TRUE(save->HasKey("qv58currbuff"));
    EXPECT_EQ(data->CurrStage(), 5);
    EXPECT_EQ(data->Gold(), 77);
}

TEST_F(GameDataTest, MigrationMovesOlderGoldAndAllyRewardsOnce) {
    preferences->SetInt("qv58gold", 120);
    // The inventory is one digit per ally without separators, so "13" means allies 1 and 3.
    preferences->SetString("qv58allycharacterInven", "13");
    preferences->SetString("someoldkey", "x");
    // Start reads the folder again, so the older values must be on disk first.
    ASSERT_TRUE(preferences->Save());
    Start();
    // Gold already held must be added to, not overwritten: 250 - 120 - 30 leaves 100 for the two
    // rewards.
    data->SetGold(30);
    data->UpdateRewardCheckAndPlay();
    EXPECT_EQ(data->Gold(), 250) << "120 + rewards of allies 1 and 3 + the 30 held";

    Start();
    EXPECT_FALSE(preferences->HasKey("qv58gold")) << "emptied on disk";
    EXPECT_FALSE(preferences->HasKey("someoldkey"));
    data->UpdateRewardCheckAndPlay();
    EXPECT_EQ(data->Gold(), 250);
}

// The order that matters is to save the gold first and clear the older store second. A stop in
// between must neither lose the gold nor pay it twice.
TEST_F(GameDataTest, MigrationKeepsTheGoldWhenTheProcessStopsBeforeTheOlderStoreIsCleared) {
    preferences->SetInt("qv58gold", 120);
    ASSERT_TRUE(preferences->Save());
    Start();
    // Whatever is on disk at the hook is what a restart after a stop there would find.
    const std::filesystem::path snapshot = folder / "snapshot";
    // The hook runs between those two steps, so the copy holds the new gold together with the
    // uncleared older store.
    GameDataManager::SetMigrationStepHook(
        [&] { std::filesystem::copy(folder / "save", snapshot, std::filesystem::copy_options::recursive); });
    data->UpdateRewardCheckAndPlay();

    // The finished migration is thrown away and the snapshot put in its place, as if the process
    // had stopped at the hook.
    std::filesystem::remove_all(folder / "save");
    std::filesystem::rename(snapshot, folder / "save");
    Start();
    // Read before the migration runs again, which shows the gold was already stored at the hook.
    EXPECT_EQ(data->Gold(), 120);
    data->UpdateRewardCheckAndPlay();
    EXPECT_EQ(data->Gold(), 120) << "the restart's migration pays nothing again";
    // A new store object reads the file itself, not values another object holds in memory.
    EXPECT_FALSE(engine::PreferenceStore(folder / "save").HasKey("qv58gold"));
}

TEST_F(GameDataTest, MigrationPaysOnceWhenTheOlderStoreCannotBeCleared) {
    preferences->SetInt("qv58gold", 120);
    ASSERT_TRUE(preferences->Save());
    for (int start = 1; start <= 3; ++start) {
        Start();
        // The disk fills up after the gold is saved, so emptying the older store fails.
        std::optional<engine::testing::FileSizeLimit> full;
        GameDataManager::SetMigrationStepHook([&] { full.emplace(8); });
        data->UpdateRewardCheckAndPlay();
        full.reset();
        EXPECT_EQ(data->Gold(), 120) << "start " << start;
        EXPECT_TRUE(engine::PreferenceStore(folder / "save").HasKey("qv58gold"));
    }
    // This mark in the save store is what tells a later start that the gold was paid although the
    // older store still holds it.
    EXPECT_EQ(save->GetInt("qv58oldstoremigrated"), 1);
    Start();
    data->UpdateRewardCheckAndPlay();
    EXPECT_EQ(data->Gold(), 120);
    EXPECT_FALSE(engine::PreferenceStore(folder / "save").HasKey("qv58gold")) << "emptied once there is room";
}

TEST_F(GameDataTest, MigrationThatCannotSaveTheGoldKeepsTheOlderStore) {
    preferences->SetInt("qv58gold", 120);
    ASSERT_TRUE(preferences->Save());
    Start();
    {
        // Here the limit is in force from the start, so saving the gold itself fails. The older
        // store must then stay as it is, and the next start, with room again, pays the 120 once.
        engine::testing::FileSizeLimit full(8);
        data->UpdateRewardCheckAndPlay();
    }
    Start();
    EXPECT_TRUE(preferences->HasKey("qv58gold"));
    data->UpdateRewardCheckAndPlay();
    EXPECT_EQ(data->Gold(), 120);
}

TEST_F(GameDataTest, MigrationWithAnEmptyOlderStoreLeavesTheGold) {
    data->SetGold(40);
    data->UpdateRewardCheckAndPlay();
    EXPECT_EQ(data->Gold(), 40);
}

TEST_F(GameDataTest, SelectedAllyThatIsNotOwnedIsReplacedByTheHighestOwned) {
    // Written straight to the save store, because the replacement happens while the manager
    // starts.
    save->SetInt("qv58allycharacter", 3);
    save->SetString("qv58allycharacterInven", "2");
    Start();
    EXPECT_EQ(data->CurrAllyCharacter(), 2);
    save->SetInt("qv58allycharacter", 9);
    // Without an inventory only the free ally is owned, so 9 falls back to 1.
    save->DeleteKey("qv58allycharacterInven");
    Start();
    EXPECT_EQ(data->CurrAllyCharacter(), 1) << "the free ally";
}

// Ally shop -------------------------------------------------------------------------------------------

TEST_F(GameDataTest, ShopOrderStepsAndStopsAtTheEnds) {
    // Orders: ally 1 -> 1, ally 3 -> 2, ally 2 -> 3.
    EXPECT_EQ(data->GetShopNextAllyIndex(false, 1), 3);
    EXPECT_EQ(data->GetShopNextAllyIndex(false, 3), 2);
    EXPECT_EQ(data->GetShopNextAllyIndex(false, 2), 2);
    // True steps backwards through the order: from ally 2 in third place to ally 3 in second.
    // Either end returns the ally it was given, and so does an ally without a row.
    EXPECT_EQ(data->GetShopNextAllyIndex(true, 2), 3);
    EXPECT_EQ(data->GetShopNextAllyIndex(true, 1), 1);
    EXPECT_EQ(data->GetShopNextAllyIndex(true, 42), 42);
}

TEST_F(GameDataTest, PurchaseOfAnAllyTheBalanceDoesNotCoverChargesAndGrantsNothing) {
    // Ally 2 costs 100 gold and ally 3 costs 5 diamonds, so each balance is one short.
    data->SetGold(99);
    data->SetDiamond(4);
    int callbacks = 0;
    for (int ally : {2, 3})
        data->OnPurchaseAllyCharacter(ally, [&] { ++callbacks; });
    EXPECT_FALSE(data->HasAllyCharacter(2));
    EXPECT_FALSE(data->HasAllyCharacter(3));
    EXPECT_EQ(data->Gold(), 99);
    EXPECT_EQ(data->Diamond(), 4);
    EXPECT_EQ(callbacks, 0);
    // A refused purchase does not even create the inventory key.
    EXPECT_FALSE(save->HasKey("qv58allycharacterInven"));
    data->SetGold(100);
    data->OnPurchaseAllyCharacter(2, [&] { ++callbacks; });
    EXPECT_TRUE(data->HasAllyCharacter(2)) << "exactly the price is enough";
    EXPECT_EQ(data->Gold(), 0);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(GameDataTest, PurchaseRecordsPaysAndPlaysOnce) {
    int sounds = 0;
    data->Hooks.PlayPurchaseCharacterSound = [&] { ++sounds; };
    // The answer depends on both balances and on what is owned. 150 gold covers ally 2; after that
    // purchase only ally 3 is left, which 50 gold cannot buy but 5 diamonds can.
    EXPECT_FALSE(data->GetPurchaseAbleAllyChar());
    data->SetGold(150);
    EXPECT_TRUE(data->GetPurchaseAbleAllyChar());
    int callbacks = 0;
    data->OnPurchaseAllyCharacter(2, [&] { ++callbacks; });
    EXPECT_TRUE(data->HasAllyCharacter(2));
    EXPECT_EQ(data->Gold(), 50);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(sounds, 1);
    EXPECT_FALSE(data->GetPurchaseAbleAllyChar());
    data->OnPurchaseAllyCharacter(2, [&] { ++callbacks; });
    EXPECT_EQ(data->Gold(), 50) << "a second purchase does nothing";
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(sounds, 1);
    data->SetDiamond(5);
    EXPECT_TRUE(data->GetPurchaseAbleAllyChar());
    data->OnPurchaseAllyCharacter(3);
    EXPECT_EQ(data->Diamond(), 0);
    // Purchases are appended as single digits, and the free ally 1 is not listed.
    EXPECT_EQ(save->GetString("qv58allycharacterInven"), "23");
}

// Daily advertisement counters ------------------------------------------------------------------------

class AdCounter : public GameDataTest {
protected:
    // Unix seconds. Noon leaves half a day on either side before the date changes.
    static constexpr int64_t March5Noon = 1741176000;
    void SetNow(int64_t unix) {
        // The time is captured by value, since the override is called long after SetNow has
        // returned.
        engine::Clock::SetOverride([unix] { return unix; });
    }
    void TearDown() override {
        // The override is static, so leaving it set would freeze the clock for later tests.
        engine::Clock::SetOverride({});
        GameDataTest::TearDown();
    }
};

// Unlike the plain save getters, this read writes: it stamps the day and stores the remaining
// count. Writes are held between 0 and the daily number, so -3 reads as 0 and 99 as 2.
TEST_F(AdCounter, FirstReadGivesTheDailyNumberAndCreatesBothKeys) {
    SetNow(March5Noon);
    EXPECT_EQ(data->GetRemainAdCount(data->GetShopData(1)), 2) << "2.5 rounds to even";
    EXPECT_EQ(data->GetRemainAdCount(data->GetShopData(2)), 4) << "3.5 rounds to even";
    EXPECT_TRUE(save->HasKey("adday1"));
    EXPECT_TRUE(save->HasKey("adremain1"));
    data->SetRemainAdCount(data->GetShopData(1), -3);
    EXPECT_EQ(data->GetRemainAdCount(data->GetShopData(1)), 0);
    data->SetRemainAdCount(data->GetShopData(1), 99);
    EXPECT_EQ(data->GetRemainAdCount(data->GetShopData(1)), 2);
}

TEST_F(AdCounter, ResetsOnAnyOtherDateAndReadsAnOldDayOfMonthStampAsNotToday) {
    SetNow(March5Noon);
    const Tarnwick::TableShop* shop = data->GetShopData(2);
    data->SetRemainAdCount(shop, 1);
    EXPECT_EQ(data->GetRemainAdCount(shop), 1);
    SetNow(March5Noon + 86400);
    EXPECT_EQ(data->GetRemainAdCount(shop), 4);
    data->SetRemainAdCount(shop, 1);
    // March has 31 days, so the day of the month is 5 again. A stamp holding only that number
    // would pass for today and leave the count at 1.
    SetNow(March5Noon + 31 * 86400); // the 5th of the next month
    EXPECT_EQ(data->GetRemainAdCount(shop), 4);

    save->SetInt("adday2", 5); // a stamp left by a version that kept the day of the month
    // The count is set to 0 so that trusting the stale stamp would show: it would give 0, not the
    // fresh 4.
    save->SetInt("adremain2", 0);
    SetNow(March5Noon);
    EXPECT_EQ(data->GetRemainAdCount(shop), 4);
}

// A shop row without counter keys, or no row at all, has no advertisements left, and its last day
// is -1.
TEST_F(AdCounter, RowsWithoutCounterKeysGiveNothing) {
    EXPECT_EQ(data->GetRemainAdCount(data->GetShopData(3)), 0);
    EXPECT_EQ(data->GetRemainAdCount(nullptr), 0);
    EXPECT_EQ(data->GetAdLastDay(nullptr), -1);
}

} // namespace
} // namespace data_test
