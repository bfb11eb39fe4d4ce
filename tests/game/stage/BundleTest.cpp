/*
 * Checks the lookups of the two resource bundles: which list entry an index, a flag or a buff row
 * leads to, and that anything outside a list gives null. The tests fill the public lists by hand,
 * call the getters and compare what comes back with the entry expected. Prefab entries are told
 * apart by name, icons and materials by comparing the handles themselves. Numbers handed to the
 * getters count from 1, so number n stands for list position n - 1.
 */
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "game/data/TableBuff.h"
#include "game/stage/ResourcePrefabBundle.h"
#include "game/stage/ResourceUITexBundle.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

namespace {

using Getter = std::function<const ObjectTemplate*(const ResourcePrefabBundle&, int)>;

// Get wraps a pointer to a const member function, so the bundle is passed as its first argument:
// c.Get(filled, 1) calls the getter on filled.
struct ListCase {
    const char* Name;
    std::vector<ObjectTemplate> ResourcePrefabBundle::*List;
    Getter Get;
};

// Each list holds three entries named 1, 2, 3.
ResourcePrefabBundle Filled() {
    ResourcePrefabBundle b;
    // The lists share one element type, so their member pointers share one type too and can stand
    // in a single braced list. The tests read only the names of the entries, so the factory can
    // return nullptr.
    for (auto list : {&ResourcePrefabBundle::GoResEnemyList, &ResourcePrefabBundle::GoResBossList,
                      &ResourcePrefabBundle::GoResWallList, &ResourcePrefabBundle::GoResCrashPropList,
                      &ResourcePrefabBundle::GoResBombBarrelList, &ResourcePrefabBundle::GoResLightList,
                      &ResourcePrefabBundle::GoResPropList, &ResourcePrefabBundle::GoResPlayerList,
                      &ResourcePrefabBundle::GoResDoorList, &ResourcePrefabBundle::GoResDoorButtonList,
                      &ResourcePrefabBundle::GoResBulletList, &ResourcePrefabBundle::GoResGroundList})
        for (const char* name : {"1", "2", "3"})
            (b.*list).emplace_back(name, [](engine::Transform*) { return nullptr; });
    return b;
}

// Turns null into a word, so hits and misses fit in one table of expected strings and a failure
// prints readably.
std::string NameOf(const ObjectTemplate* t) {
    return t ? t->Name() : "nothing";
}

TEST(PrefabBundle, ListGettersAreOneBasedAndGiveNothingOutside) {
    // The ground getter is left out because it answers index 0 differently; it has its own table
    // below.
    const std::vector<ListCase> cases = {
        {"Enemy", &ResourcePrefabBundle::GoResEnemyList, &ResourcePrefabBundle::GetEnemyTemplate},
        {"Boss", &ResourcePrefabBundle::GoResBossList, &ResourcePrefabBundle::GetBossTemplate},
        {"Wall", &ResourcePrefabBundle::GoResWallList, &ResourcePrefabBundle::GetWallTemplate},
        {"CrashProp", &ResourcePrefabBundle::GoResCrashPropList, &ResourcePrefabBundle::GetCrashPropTemplate},
        {"BombBarrel", &ResourcePrefabBundle::GoResBombBarrelList,
         &ResourcePrefabBundle::GetBombBarrelTemplate},
        {"Light", &ResourcePrefabBundle::GoResLightList, &ResourcePrefabBundle::GetLightTemplate},
        {"Prop", &ResourcePrefabBundle::GoResPropList, &ResourcePrefabBundle::GetPropTemplate},
        {"Player", &ResourcePrefabBundle::GoResPlayerList, &ResourcePrefabBundle::GetPlayerTemplate},
        {"Door", &ResourcePrefabBundle::GoResDoorList, &ResourcePrefabBundle::GetDoorTemplate},
        {"DoorButton", &ResourcePrefabBundle::GoResDoorButtonList,
         &ResourcePrefabBundle::GetDoorButtonTemplate},
        {"Bullet", &ResourcePrefabBundle::GoResBulletList, &ResourcePrefabBundle::GetBulletTemplate},
    };
    const ResourcePrefabBundle filled = Filled();
    const ResourcePrefabBundle empty;
    for (const ListCase& c : cases) {
        // index -> entry: 0 none, 1 first, count last, count + 1 none, negative none.
        for (const auto& [index, expected] : std::vector<std::pair<int, std::string>>{
                 {0, "nothing"}, {1, "1"}, {3, "3"}, {4, "nothing"}, {-1, "nothing"}, {INT32_MIN, "nothing"}})
            EXPECT_EQ(NameOf(c.Get(filled, index)), expected) << c.Name << " " << index;
        // On an empty list, index 1 is already count + 1, so even the first number has to be range
        // tested.
        EXPECT_EQ(c.Get(empty, 1), nullptr) << c.Name;
    }
    // Ground differs from the other kinds only at 0, which gives the first entry just as 1 does.
    // Negative numbers still give nothing, so this is not a clamp to the lower end.
    for (const auto& [index, expected] : std::vector<std::pair<int, std::string>>{
             {0, "1"}, {1, "1"}, {2, "2"}, {3, "3"}, {4, "nothing"}, {-1, "nothing"}})
        EXPECT_EQ(NameOf(filled.GetGroundTemplate(index)), expected) << "ground " << index;
}

TEST(PrefabBundle, VisionMaterialFollowsTheFoundFlag) {
    ResourcePrefabBundle b;
    b.MatVisionWhite = engine::Material::Create("white");
    b.MatVisionRed = engine::Material::Create("red");
    EXPECT_EQ(b.GetVisionMaterial(true), b.MatVisionRed);
    EXPECT_EQ(b.GetVisionMaterial(false), b.MatVisionWhite);
}

// Icons are compared by handle, so every list entry gets a sprite made for it alone.
ResourceUITexBundle::Icon MakeIcon() {
    return engine::Sprite::Create(engine::Texture2D::Create(1, 1));
}

TEST(UITexBundle, IconGettersRangeTestTheirLists) {
    ResourceUITexBundle b;
    // The settings icons lie in on/off pairs: 0 and 1 for music, 2 and 3 for effects, 4 and 5 for
    // vibration.
    for (int i = 0; i < 6; ++i)
        b.SprGameSettingIconList.push_back(MakeIcon());
    for (int i = 0; i < 5; ++i)
        b.SprWeaponIconList.push_back(MakeIcon());
    for (int i = 0; i < 2; ++i)
        b.SprBossIconList.push_back(MakeIcon());
    for (int i = 0; i < 3; ++i)
        b.SprSkillIconList.push_back(MakeIcon());
    // This is a reference to the bundle's own list, so s[4] and s[5] must not be read once the
    // list is cut down below.
    const auto& s = b.SprGameSettingIconList;
    EXPECT_EQ(b.GetBgmIcon(true), s[0]);
    EXPECT_EQ(b.GetBgmIcon(false), s[1]);
    EXPECT_EQ(b.GetSfxIcon(true), s[2]);
    EXPECT_EQ(b.GetSfxIcon(false), s[3]);
    EXPECT_EQ(b.GetVibrateIcon(true), s[4]);
    EXPECT_EQ(b.GetVibrateIcon(false), s[5]);
    // Positions 0 to 3 remain. Vibration off needs position 5 and gets null, while effects off
    // still finds its icon at 3.
    b.SprGameSettingIconList.resize(4);
    EXPECT_EQ(b.GetVibrateIcon(false), nullptr) << "a short list gives nothing";
    EXPECT_NE(b.GetSfxIcon(false), nullptr);

    struct Case {
        std::function<ResourceUITexBundle::Icon(int)> Get;
        const std::vector<ResourceUITexBundle::Icon>* List;
    };
    // The lists hold 5, 2 and 3 icons, so a getter that tested its number against another list's
    // length would fail at one of the ends.
    for (const Case& c : {Case{[&](int i) { return b.GetWeaponIcon(i); }, &b.SprWeaponIconList},
                          Case{[&](int i) { return b.GetBossIcon(i); }, &b.SprBossIconList},
                          Case{[&](int i) { return b.GetSkillIcon(i); }, &b.SprSkillIconList}}) {
        const int count = static_cast<int>(c.List->size());
        EXPECT_EQ(c.Get(0), nullptr);
        EXPECT_EQ(c.Get(1), c.List->front());
        EXPECT_EQ(c.Get(count), c.List->back());
        EXPECT_EQ(c.Get(count + 1), nullptr);
        EXPECT_EQ(c.Get(-1), nullptr);
        // Subtracting 1 from this value overflows an int, so a getter has to test the range before
        // it turns the number into a position.
        EXPECT_EQ(c.Get(INT32_MIN), nullptr);
    }
}

TEST(UITexBundle, BuffIconOfAWeaponOfferRoundsItsValueHalfToEven) {
    ResourceUITexBundle b;
    for (int i = 0; i < 5; ++i)
        b.SprWeaponIconList.push_back(MakeIcon());
    for (int i = 0; i < 3; ++i)
        b.SprBuffIconList.push_back(MakeIcon());
    const auto buff = [](int index, int type, float value) {
        Tarnwick::TableBuff row;
        row.BUFF_INDEX = index;
        row.BUFF_TYPE = type;
        row.BUFF_VALUE_MIN = value;
        return row;
    };
    struct Case {
        Tarnwick::TableBuff Row;
        ResourceUITexBundle::Icon Expected;
    };
    // Rows of type 6 take a weapon number from the value and ignore the index, here 9. A value of
    // 2.5 rounds to 2 and gives position 1, 3.5 rounds to 4 and gives position 3, and 0.5 rounds
    // to 0, which is no weapon. The value 3e9 does not fit an int, so it must be refused rather
    // than converted. The rows of other types use BUFF_INDEX instead: 2 gives position 1 of the
    // buff icons, while 0 and 4 fall outside its three entries.
    for (const Case& c :
         {Case{buff(9, 6, 2.5f), b.SprWeaponIconList[1]}, Case{buff(9, 6, 3.5f), b.SprWeaponIconList[3]},
          Case{buff(9, 6, 1.49f), b.SprWeaponIconList[0]}, Case{buff(9, 6, 0.5f), nullptr},
          Case{buff(9, 6, 9.0f), nullptr}, Case{buff(9, 6, 3e9f), nullptr},
          Case{buff(2, 1, 5.0f), b.SprBuffIconList[1]}, Case{buff(0, 4, 1.0f), nullptr},
          Case{buff(4, 2, 1.0f), nullptr}, Case{buff(INT32_MIN, 2, 1.0f), nullptr}})
        EXPECT_EQ(b.GetBuffIcon(&c.Row), c.Expected)
            << c.Row.BUFF_INDEX << " " << c.Row.BUFF_TYPE << " " << c.Row.BUFF_VALUE_MIN;
    EXPECT_EQ(b.GetBuffIcon(nullptr), nullptr);
}

} // namespace
