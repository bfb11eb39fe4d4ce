/*
 * Checks that saved values survive a restart, fall back to defaults when absent or malformed, and
 * keep their limits when set. It also checks what a change sets off: currency counters, notices,
 * callbacks and sound hooks. The tests write through the manager's setters, or straight into the
 * save store when a setter would refuse or correct the value, and then read back through the
 * getters. The last test leaves the fixture aside and builds its own engines to see which folder
 * the manager writes to.
 */
#include "GameDataFixture.h"

#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"

#include <cfloat>
#include <climits>
#include <cstdlib>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace data_test {
namespace {

// Write stores a value through the manager, and Check reads it back from another one. Check gets a
// const manager, so it cannot set what it is meant to find.
struct RoundTripCase {
    const char* Key;
    std::function<void(GameDataManager&)> Write;
    std::function<void(const GameDataManager&)> Check;
};

void PrintTo(const RoundTripCase& c, std::ostream* os) {
    *os << c.Key;
}

class SaveKeyRoundTrip : public GameDataTest, public ::testing::WithParamInterface<RoundTripCase> {};

// Start replaces the manager, so data must be dereferenced again for Check; a reference kept from
// before would name the old one. HasKey also catches a value that survives under a different key.
TEST_P(SaveKeyRoundTrip, ValueSurvivesAFreshManagerOnTheSameFolder) {
    const RoundTripCase& c = GetParam();
    c.Write(*data);
    Start();
    EXPECT_TRUE(save->HasKey(c.Key)) << c.Key;
    c.Check(*data);
}

// The values differ from the defaults, so an unsaved one fails its check. The exception is the
// selected ally: an ally that is not owned would be replaced at start, so the case uses the
// default 1 and relies on HasKey.
INSTANTIATE_TEST_SUITE_P(
    EveryKey, SaveKeyRoundTrip,
    ::testing::Values(
        RoundTripCase{"qv58gold", [](GameDataManager& d) { d.SetGold(1234); },
                      [](const GameDataManager& d) { EXPECT_EQ(d.Gold(), 1234); }},
        RoundTripCase{"qv58diamond", [](GameDataManager& d) { d.SetDiamond(56); },
                      [](const GameDataManager& d) { EXPECT_EQ(d.Diamond(), 56); }},
        RoundTripCase{"qv58stage", [](GameDataManager& d) { d.SetCurrStage(7); },
                      [](const GameDataManager& d) { EXPECT_EQ(d.CurrStage(), 7); }},
        RoundTripCase{"qv58substage", [](GameDataManager& d) { d.SetCurrSubStage(3); },
                      [](const GameDataManager& d) { EXPECT_EQ(d.CurrSubStage(), 3); }},
        RoundTripCase{"qv58currweapon", [](GameDataManager& d) { d.SetCurrWeapon(WeaponType::Rifle); },
                      [](const GameDataManager& d) { EXPECT_EQ(d.CurrWeapon(), WeaponType::Rifle); }},
        RoundTripCase{"qv58allycharacter", [](GameDataManager& d) { d.SetCurrAllyCharacter(1); },
                      [](const GameDataManager& d) { EXPECT_EQ(d.CurrAllyCharacter(), 1); }},
        RoundTripCase{"qv58allycharacterInven",
                      [](GameDataManager& d) {
                          // Exactly the price of ally 3; the inventory is written by buying.
                          d.SetDiamond(5);
                          d.OnPurchaseAllyCharacter(3);
                      },
                      [](const GameDataManager& d) {
                          EXPECT_TRUE(d.HasAllyCharacter(3));
                          EXPECT_FALSE(d.HasAllyCharacter(2));
                      }},
        RoundTripCase{"qv58currbuff", [](GameDataManager& d) { d.SetCurrBuffStr("2/7/"); },
                      [](const GameDataManager& d) { EXPECT_EQ(d.CurrBuffStr(), "2/7/"); }},
        RoundTripCase{"qv58removead", [](GameDataManager& d) { d.SetRemoveAD(true); },
                      [](const GameDataManager& d) { EXPECT_TRUE(d.RemoveAD()); }},
        RoundTripCase{"qv58bgmmute", [](GameDataManager& d) { d.SetIsBgmMute(true); },
                      [](const GameDataManager& d) { EXPECT_TRUE(d.IsBgmMute()); }},
        RoundTripCase{"qv58sfxmute", [](GameDataManager& d) { d.SetIsSfxMute(true); },
                      [](const GameDataManager& d) { EXPECT_TRUE(d.IsSfxMute()); }},
        RoundTripCase{"qv58vibrate", [](GameDataManager& d) { d.SetIsVibrateOff(true); },
                      [](const GameDataManager& d) { EXPECT_TRUE(d.IsVibrateOff()); }},
        RoundTripCase{"qv58reviveprice", [](GameDataManager& d) { d.SetRevivePrice(17); },
                      [](const GameDataManager& d) { EXPECT_EQ(d.RevivePrice(), 17); }},
        RoundTripCase{"qv58currhp", [](GameDataManager& d) { d.SetLastHp(42.5f); },
                      [](const GameDataManager& d) { EXPECT_EQ(d.LastHp(), 42.5f); }}));

TEST_F(GameDataTest, FreshInstallReadsTheDefaults) {
    EXPECT_EQ(data->Gold(), 0);
    EXPECT_EQ(data->Diamond(), 0);
    EXPECT_EQ(data->CurrStage(), 1);
    EXPECT_EQ(data->CurrSubStage(), 1);
    EXPECT_EQ(data->CurrWeapon(), WeaponType::Katana);
    EXPECT_EQ(data->CurrAllyCharacter(), 1);
    EXPECT_EQ(data->CurrBuffStr(), "");
    EXPECT_FALSE(data->RemoveAD());
    EXPECT_FALSE(data->IsBgmMute());
    EXPECT_FALSE(data->IsSfxMute());
    EXPECT_FALSE(data->IsVibrateOff());
    EXPECT_EQ(data->RevivePrice(), data->ReviveDefaultPrice());
    // With no health saved, the getter gives the largest float, so a caller can cap it at the real
    // maximum.
    EXPECT_EQ(data->LastHp(), FLT_MAX);
    EXPECT_FALSE(save->HasKey("qv58stage")) << "a read creates no key";
}

TEST_F(GameDataTest, SettersKeepTheirRules) {
    data->SetCurrStage(0);
    EXPECT_EQ(data->CurrStage(), 1);
    data->SetCurrStage(-4);
    EXPECT_EQ(data->CurrStage(), 1);
    data->SetCurrSubStage(-1);
    EXPECT_EQ(data->CurrSubStage(), 1);
    data->SetCurrWeapon(WeaponType::None);
    EXPECT_EQ(data->CurrWeapon(), WeaponType::Katana);
    // 34 is above the highest revive price, so 20 is stored instead.
    data->SetRevivePrice(34);
    EXPECT_EQ(data->RevivePrice(), 20);
    // The setter takes a bool, so 2 has to go in directly. It reads as false: not every nonzero
    // value means true.
    save->SetInt("qv58removead", 2);
    EXPECT_FALSE(data->RemoveAD());
}

// The wrong type is tried both ways, text under number keys and a number under a text key.
TEST_F(GameDataTest, MalformedSaveValueReadsAsItsDefaultWithALogLine) {
    save->SetString("qv58gold", "lots");
    save->SetString("qv58stage", "three");
    save->SetInt("qv58currbuff", 5);
    engine::LogCapture log;
    EXPECT_EQ(data->Gold(), 0);
    EXPECT_EQ(data->CurrStage(), 1);
    EXPECT_EQ(data->CurrBuffStr(), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "qv58gold"));
    // The unreadable total counts as 0, and the addition replaces it with a proper number.
    data->AddGold(10);
    EXPECT_EQ(data->Gold(), 10);
}

struct CurrencyCase {
    int Start;
    // Wider than the manager's int parameters; the cases stay within int, so the cast in the test
    // loses nothing.
    int64_t Change; // added, or the target when Set is true
    bool Set;
    int Expected;
};

void PrintTo(const CurrencyCase& c, std::ostream* os) {
    *os << c.Start << (c.Set ? " set " : " add ") << c.Change;
}

class CurrencyRule : public GameDataTest, public ::testing::WithParamInterface<CurrencyCase> {};

TEST_P(CurrencyRule, ClampsAtZeroAndSaturates) {
    const CurrencyCase& c = GetParam();
    // Both currencies must follow the same rules, so each case runs once for gold and once for
    // diamonds.
    for (bool diamond : {false, true}) {
        // Stored directly, so the starting total does not depend on the setter under test.
        save->SetInt(diamond ? "qv58diamond" : "qv58gold", c.Start);
        const int change = static_cast<int>(c.Change);
        if (diamond)
            c.Set ? data->SetDiamond(change) : data->AddDiamond(change);
        else
            c.Set ? data->SetGold(change) : data->AddGold(change);
        EXPECT_EQ(diamond ? data->Diamond() : data->Gold(), c.Expected) << (diamond ? "diamonds" : "gold");
    }
}

// INT_MAX - 5 plus 100 must stop at INT_MAX instead of wrapping to a negative total, and 10 plus
// INT_MIN must stop at 0. Setting follows the lower limit too.
INSTANTIATE_TEST_SUITE_P(
    Totals, CurrencyRule,
    ::testing::Values(CurrencyCase{300, -500, false, 0}, CurrencyCase{300, 200, false, 500},
                      CurrencyCase{INT_MAX - 5, 100, false, INT_MAX},
                      CurrencyCase{INT_MAX, INT_MAX, false, INT_MAX}, CurrencyCase{10, INT_MIN, false, 0},
                      CurrencyCase{300, 1200, true, 1200}, CurrencyCase{INT_MAX, INT_MIN, true, 0},
                      CurrencyCase{5, 0, true, 0}));

// Records what game data asks of a currency counter.
struct RecordingCounter : ICurrencyCounter {
    void SetValueText(int value) override { shown.push_back(value); }
    // Keeps the callbacks without running them, so the test decides when the count ends and can
    // see whether the manager ran them itself.
    void TweenValueChange(int start, int target, float duration, float delay, std::function<void()> onDelayEnd,
                          std::function<void()> onEnd, bool coinSound) override {
        counts.push_back({start, target, duration, delay, coinSound});
        delayEnd = std::move(onDelayEnd);
        end = std::move(onEnd);
    }
    struct Count {
        int Start, Target;
        float Duration, Delay;
        bool CoinSound;
    };
    std::vector<int> shown;
    std::vector<Count> counts;
    std::function<void()> delayEnd, end;
};

TEST_F(GameDataTest, CurrencyChangeReachesItsCounterAndItsNoticeOnceStored) {
    RecordingCounter gold, diamonds;
    std::vector<std::pair<bool, int>> notices; // (diamond, total stored at the notice)
    data->Hooks.CurrencyCounter = [&](bool diamond) { return diamond ? &diamonds : &gold; };
    // The total is read inside the hook, so the recorded number shows that the new value was
    // stored before the notice went out.
    data->Hooks.OnCurrencyChanged = [&](bool diamond) {
        notices.emplace_back(diamond, diamond ? data->Diamond() : data->Gold());
    };

    data->SetGold(300);
    EXPECT_EQ(gold.shown, (std::vector<int>{300})) << "no duration: shown at once";
    EXPECT_TRUE(gold.counts.empty());

    int delayEnds = 0;
    int ends = 0;
    // The arguments after the total are duration, delay, the callback for the end of the delay,
    // the callback for the end of the count, and the coin sound.
    data->SetGold(
        1200, 1.0f, 0.5f, [&] { ++delayEnds; }, [&] { ++ends; }, true);
    EXPECT_EQ(data->Gold(), 1200) << "stored at once";
    // The second 300 resets the display to the old total before the count to 1200 begins.
    EXPECT_EQ(gold.shown, (std::vector<int>{300, 300})) << "the count starts from the old total";
    ASSERT_EQ(gold.counts.size(), 1u);
    EXPECT_EQ(gold.counts[0].Start, 300);
    EXPECT_EQ(gold.counts[0].Target, 1200);
    EXPECT_EQ(gold.counts[0].Duration, 1.0f);
    EXPECT_EQ(gold.counts[0].Delay, 0.5f);
    EXPECT_TRUE(gold.counts[0].CoinSound);
    EXPECT_EQ(delayEnds + ends, 0) << "the counter runs the callbacks at its own time";
    // Running the kept callbacks by hand shows that the manager passed on the caller's own
    // functions.
    gold.delayEnd();
    gold.end();
    EXPECT_EQ(delayEnds, 1);
    EXPECT_EQ(ends, 1);

    data->AddDiamond(7);
    EXPECT_EQ(diamonds.shown, (std::vector<int>{7}));
    // One notice per change, in order, each for the right currency.
    EXPECT_EQ(notices, (std::vector<std::pair<bool, int>>{{false, 300}, {false, 1200}, {true, 7}}));
}

TEST_F(GameDataTest, MuteSettingsReachTheSoundHooksAndAreSaved) {
    std::vector<std::pair<char, bool>> calls;
    data->Hooks.SetBgmMute = [&](bool mute) { calls.emplace_back('m', mute); };
    data->Hooks.SetSfxMute = [&](bool mute) { calls.emplace_back('s', mute); };
    data->SetIsBgmMute(true);
    data->SetIsSfxMute(true);
    data->SetIsSfxMute(false);
    // A single ordered list shows that each setter reaches only its own hook and passes on false
    // as well as true.
    EXPECT_EQ(calls, (std::vector<std::pair<char, bool>>{{'m', true}, {'s', true}, {'s', false}}));
    EXPECT_TRUE(data->IsBgmMute());
    EXPECT_FALSE(data->IsSfxMute());
}

// With no counter to count, duration and delay mean nothing. Both callbacks must still run before
// AddGold returns, or a caller waiting for them would wait forever.
TEST_F(GameDataTest, CallbacksRunAtOnceWithoutACounter) {
    int delayEnds = 0;
    int ends = 0;
    data->AddGold(
        50, 1.0f, 0.5f, [&] { ++delayEnds; }, [&] { ++ends; });
    EXPECT_EQ(delayEnds, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(data->Gold(), 50);
}

TEST_F(GameDataTest, RevivePriceGrowsByItsFactorUpToTheCap) {
    // The revive popup's rule: pay, then store the price times the factor, rounded.
    data->SetRevivePrice(data->ReviveDefaultPrice());
    std::vector<int> prices;
    for (int i = 0; i < 4; ++i) {
        prices.push_back(data->RevivePrice());
        // 10 * 1.7 gives 17, and 17 * 1.7 = 28.9 rounds to 29, which the setter cuts to 20; from
        // there the price stays put.
        data->SetRevivePrice(
            static_cast<int>(std::lround(data->RevivePrice() * data->RevivePriceMultiply())));
    }
    EXPECT_EQ(prices, (std::vector<int>{10, 17, 20, 20}));
}

} // namespace
} // namespace data_test

namespace data_test {
namespace {

// HOME and XDG_DATA_HOME point at an empty folder standing in for the user's while alive.
class StandInHome {
public:
    // The process id in the folder name keeps test processes that run side by side apart.
    StandInHome()
        : path_(std::filesystem::temp_directory_path() / ("stand-in-home-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
        for (const char* name : {"HOME", "XDG_DATA_HOME"}) {
            const char* value = std::getenv(name);
            // The value is copied, because the pointer from getenv may not outlive the setenv
            // calls below. An unset variable is kept as nullopt, so that it is not restored as an
            // empty string.
            previous_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        ::setenv("HOME", path_.c_str(), 1);
        ::setenv("XDG_DATA_HOME", (path_ / "data").c_str(), 1);
    }
    // Puts the variables back before deleting the folder, so they never point at a folder that is
    // gone.
    ~StandInHome() {
        for (const auto& [name, value] : previous_)
            value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
        std::filesystem::remove_all(path_);
    }
    // The data folder is only named in XDG_DATA_HOME and never created here, so anything written
    // below either variable makes this false.
    bool IsEmpty() const { return std::filesystem::is_empty(path_); }

private:
    std::filesystem::path path_;
    // The names are string literals, so keeping bare pointers to them is enough.
    std::vector<std::pair<const char*, std::optional<std::string>>> previous_;
};

TEST(GameDataSetup, WithoutStoresTheManagerKeepsItsFilesInTheEnginesDataFolderNeverTheUsers) {
    // Declared first and so destroyed last: the variables stay redirected until the second engine
    // has shut down.
    StandInHome home;
    std::filesystem::path given;
    {
        engine::Engine first;
        given = engine::DataFolder::Instance().Path() / "given";
        // The store is set through a static call but must last only as long as this engine.
        GameDataManager::SetSaveStore(std::make_shared<engine::SaveStore>(given));
        engine::GameObject::Create("GameDataManager")->AddComponent<GameDataManager>()->SetGold(5);
        // Checked while the manager is still alive, so the file must have been written by SetGold
        // and not at shutdown.
        ASSERT_TRUE(std::filesystem::exists(given / "save.json"));
    }
    // The first engine has ended with its block. With no store set for this one, the manager has
    // to make its own in the engine's data folder.
    engine::Engine second;
    auto* data = engine::GameObject::Create("GameDataManager")->AddComponent<GameDataManager>();
    EXPECT_EQ(data->Gold(), 0) << "the first engine's store is not the second's";
    data->SetGold(7);
    EXPECT_TRUE(std::filesystem::exists(engine::DataFolder::Instance().Path() / "save.json"));
    EXPECT_TRUE(home.IsEmpty());
}

} // namespace
} // namespace data_test
