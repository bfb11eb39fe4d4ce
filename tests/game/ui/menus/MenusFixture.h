// The menus' scene: game data over small tables and a save folder of their own, the pools with the
// icon bundle, the interface manager, the sound manager with a source per id, and the ads flow over a
// recording ad network. Tables() gives the tables and can be changed before Start().
#pragma once

#include "../../TestScene.h"

#include "engine/core/Clock.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/content/GameDataBinding.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

namespace menus_test {

// SetUp only prepares the clock and the tables; a test calls Start itself, after changing any
// table it needs different. Until then the scene pointers below are null.
class MenusTest : public ::testing::Test {
protected:
    // 2026-03-10 09:00:00 UTC.
    static constexpr int64_t StartUnix = 1773133200;

    // Runs before Start, so the scene is built under the fixed clock and time zone.
    void SetUp() override {
        // Pins local time to UTC, so that day changes do not depend on the machine; tzset makes
        // the C library take the new value.
        setenv("TZ", "UTC", 1);
        tzset();
        // The lambda reads the member at every call, so a test moves time just by adding to it. It
        // holds this fixture's address and must be removed before the fixture goes.
        engine::Clock::SetOverride([this] { return now; });
        // Five weapons, every price type among the buffs, two supply rows, one shop row per price type.
        tables["Tarnwick.TableWeapon"] = R"({
            "1": {"WEAPON_INDEX": 1, "WEAPON_NAME": "Katana", "PRICE_TYPE": 1, "WEAPON_PRICE": 0, "GRADE": 1},
            "2": {"WEAPON_INDEX": 2, "WEAPON_NAME": "Pistol", "PRICE_TYPE": 1, "WEAPON_PRICE": 150, "GRADE": 2},
            "3": {"WEAPON_INDEX": 3, "WEAPON_NAME": "Rifle", "PRICE_TYPE": 2, "WEAPON_PRICE": 5, "GRADE": 3},
            "4": {"WEAPON_INDEX": 4, "WEAPON_NAME": "Rpg", "PRICE_TYPE": 4, "WEAPON_PRICE": 0, "GRADE": 4},
            "5": {"WEAPON_INDEX": 5, "WEAPON_NAME": "SRpg", "PRICE_TYPE": 1, "WEAPON_PRICE": 900, "GRADE": 4}})";
        // Row 4's price type 0 and grade 0 fall outside the values of the other rows.
        tables["Tarnwick.TableBuff"] = R"({
            "1": {"BUFF_INDEX": 1, "BUFF_NAME": "Sprint", "PRICE_TYPE": 1, "BUFF_PRICE": 100, "BUFF_TYPE": 1, "GRADE": 1},
            "2": {"BUFF_INDEX": 2, "BUFF_NAME": "Armour", "PRICE_TYPE": 2, "BUFF_PRICE": 3, "BUFF_TYPE": 2, "GRADE": 2},
            "3": {"BUFF_INDEX": 3, "BUFF_NAME": "Pistol", "PRICE_TYPE": 4, "BUFF_PRICE": 0, "BUFF_TYPE": 6,
                  "BUFF_VALUE_MIN": 2.0, "GRADE": 5},
            "4": {"BUFF_INDEX": 4, "BUFF_NAME": "Shade", "PRICE_TYPE": 0, "BUFF_PRICE": 40, "BUFF_TYPE": 5, "GRADE": 0}})";
        tables["Tarnwick.TableSupply"] = R"({"1": {"SUPPLY_INDEX": 1, "FIX_BUFF_TYPE": "1/2/6"},
                                             "2": {"SUPPLY_INDEX": 2, "EXC_BUFF_TYPE": "1/2/5/6"}})";
        // The two rewards share one text field, separated by a slash.
        tables["Tarnwick.TableConfig"] = R"({"1": {"CONFIG_INDEX": 1, "SUPPLY_ADS_REWRDS": "100/250"}})";
        // Stages differ in length, three sub-stages in the first two and four in the last.
        tables["Tarnwick.TableStage"] = R"({"1": {"STAGE_INDEX": 1, "SUB_STAGES": "F1/S1/F2"},
                                            "2": {"STAGE_INDEX": 2, "SUB_STAGES": "F1/S2/F2"},
                                            "3": {"STAGE_INDEX": 3, "SUB_STAGES": "F1/S1/F2/F3"}})";
        // Only the advertisement row names save keys for its day and its remaining views; its
        // price of 3 is the number of views a day. Row 3's 99.5 is fractional on purpose for the
        // tests of comparing and charging.
        tables["Tarnwick.TableShop"] = R"({
            "1": {"SHOP_INDEX": 1, "PRODUCT_TYPE": 1, "PRODUCT_VALUE": 500, "PRICE_TYPE": 4, "PRICE_VALUE": 3,
                  "AD_LAST_DAY_KEY": "shopday1", "AD_REMAIN_COUNT_KEY": "shopleft1"},
            "2": {"SHOP_INDEX": 2, "PRODUCT_TYPE": 1, "PRODUCT_VALUE": 12000, "PRICE_TYPE": 2, "PRICE_VALUE": 10},
            "3": {"SHOP_INDEX": 3, "PRODUCT_TYPE": 2, "PRODUCT_VALUE": 30, "PRICE_TYPE": 1, "PRICE_VALUE": 99.5},
            "4": {"SHOP_INDEX": 4, "PRODUCT_TYPE": 2, "PRODUCT_VALUE": 5, "PRICE_TYPE": 0, "PRICE_VALUE": 0}})";
        // SHOP_ORDER swaps allies 2 and 3 against their index, so a panel that steps by index
        // would be caught. Price type 3 on ally 4 is one that neither gold nor diamonds pay.
        tables["Tarnwick.TableAlly"] = R"({
            "1": {"ALLY_INDEX": 1, "NICKNAME": "Rook", "PRICE_TYPE": 0, "PRICE": 0, "UI_HP": 0.5, "UI_DEF": 0.4,
                  "SHOP_ORDER": 1, "SKILL_TITLE": "Adrenaline", "SKILL_DESC": "Run\\nfaster"},
            "2": {"ALLY_INDEX": 2, "NICKNAME": "Wren", "PRICE_TYPE": 1, "PRICE": 2000, "UI_HP": 0.6, "UI_DEF": 0.5,
                  "SHOP_ORDER": 3, "SKILL_TITLE": "Long Arm"},
            "3": {"ALLY_INDEX": 3, "NICKNAME": "Vesper", "PRICE_TYPE": 2, "PRICE": 40, "UI_HP": 0.7, "UI_DEF": 0.3,
                  "SHOP_ORDER": 2, "SKILL_TITLE": "Golden Touch"},
            "4": {"ALLY_INDEX": 4, "NICKNAME": "Odd", "PRICE_TYPE": 3, "PRICE": 10, "UI_HP": 0.2, "UI_DEF": 0.2,
                  "SHOP_ORDER": 4, "SKILL_TITLE": "None"}})";
    }

    // The engine is torn down while the clock override still works; only then is the lambda that
    // points into this fixture taken away.
    void TearDown() override {
        engine.reset();
        engine::Clock::SetOverride({});
    }

    // The scene, with the tables as they stand.
    void Start() {
        // Lets Start be called again: the old engine is gone before the new one is created. The
        // backends are emptied next, and this has to happen before InstallBackends puts the
        // recording ones in.
        engine.reset();
        ServiceBackends::Install({});
        engine = std::make_unique<engine::Engine>();
        save = scene.BindData(tables);
        ads = scene.InstallBackends();

        data = scene.AddData();
        // Hooked up before the balances are written, so even those first changes go through the
        // hooks.
        BindGameDataHooks(data->Hooks);
        // Tests compare absolute amounts, such as 500 gold after one view, and count on starting
        // from nothing.
        data->SetGold(0);
        data->SetDiamond(0);
        map = scene.AddMap();
        pools = scene.AddPools();
        ResourceUITexBundle& icons = pools->ResUITexBundle;
        // One icon for each weapon row; the two loops below match the four buffs and the four
        // allies. A table with more rows needs more icons here.
        for (int i = 0; i < 5; ++i) icons.SprWeaponIconList.push_back(Icon());
        for (int i = 0; i < 4; ++i) icons.SprBuffIconList.push_back(Icon());
        for (int i = 0; i < 4; ++i) icons.SprSkillIconList.push_back(Icon());
        icons.SprGoldIcon = Icon();
        icons.SprDiamondIcon = Icon();
        icons.SprAdvertisementIcon = Icon();
        icons.SprArrowUpIcon = Icon();
        icons.SprArrowDownIcon = Icon();
        hud = scene.AddHud();
        sound = scene.AddSynthesisedSounds();
        scene.AddAdsManager([](Orvane::AdsManager& m) { m.kIsRewardVideoActive = true; });
        adsHelper = scene.AddAdsHelper();
    }

    // Makes a new sprite on every call. All look the same, but the tests compare pointers and can
    // still tell the gold icon from the diamond icon.
    static std::shared_ptr<engine::Sprite> Icon() {
        return engine::Sprite::Create(engine::Texture2D::Create(4, 4, {255, 255, 255, 255}), 100.0f);
    }

    template <typename T, typename F> T* Make(const char* name, F&& setup) {
        return game_test::MakeConfigured<T>(name, std::forward<F>(setup));
    }
    // A null parent puts the object at the top of the scene.
    static engine::GameObject* Child(engine::GameObject* parent, std::string name) {
        return engine::GameObject::Create(std::move(name), parent ? &parent->GetTransform() : nullptr);
    }
    // The component gets a child object of its own instead of sitting on the parent, so each one
    // can be shown, hidden or moved alone.
    template <typename T> static T* Add(engine::GameObject* parent, std::string name) {
        return Child(parent, std::move(name))->AddComponent<T>();
    }

    void Frames(int n) { engine->RunFrames(n); }
    // Counts 60 frames to the second, rounded to the nearest: 0.35 s is 21 frames.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    // A rewarded advertisement is ready, then shown and closed: its request succeeds.
    void WatchRewardedAd() { ads->Emit(engine::AdEventType::RewardedHidden); }
    bool Playing(SoundType id) const { return sound->IsPlaying(id); }
    // Covers ids 4 to 90; a sound outside that range would play on. Call it just before the action
    // under test, so that Playing answers for that action alone.
    void StopSounds() {
        for (int id = 4; id < 91; ++id) sound->StopSound(static_cast<SoundType>(id));
    }

    // Read when Start runs, so changes belong between SetUp and Start.
    game_test::TableSet tables;
    game_test::TestScene scene;
    // The time the whole game sees, in Unix seconds.
    int64_t now = StartUnix;
    // Declared after the scene, so it would be destroyed first even if TearDown had not reset it
    // already.
    std::unique_ptr<engine::Engine> engine;
    std::shared_ptr<engine::SaveStore> save;
    std::shared_ptr<engine::RecordingAdNetwork> ads;
    // Borrowed from the scene and set anew by each Start; a pointer kept from an earlier Start is
    // stale.
    GameDataManager* data = nullptr;
    MapUnit* map = nullptr;
    ResourceManager* pools = nullptr;
    GameUIManager* hud = nullptr;
    GameSoundManager* sound = nullptr;
    GameAdsHelper* adsHelper = nullptr;
};

} // namespace menus_test
