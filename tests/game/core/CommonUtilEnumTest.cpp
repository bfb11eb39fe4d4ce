/*
 * Checks how CommonUtil turns text, type names and indices into enum values, how it finds
 * registered enum types, and its flag, copy and member-name helpers. The sample enums at the top
 * are registered by namespace-scope definitions during static initialisation, so the tests need no
 * set-up calls. Several lookups come in two forms, a template returning the enum and an overload
 * taking a type name and returning int64_t, and the tests hold both to the same answers. The
 * registry is shared by the whole test process, so a test must leave its entries as it found them.
 */
#include "game/core/CommonUtil.h"
#include "game/core/WeaponType.h"
#include "game/data/EnumRegistrations.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace enumtest {

struct EnumOwner {
    enum class Mode { Idle, Chase };
    enum class Layer { Ground = 4, Air = 9 };
};

// Declared out of value order, to tell the next declared value from value + 1.
enum class Sparse { A = 10, B = 3, C = 7 };
enum class Empty {};
// Gets no registered names here: the flag helpers have to work from the underlying integers alone.
enum class Flags { None = 0, Red = 1, Green = 2, Blue = 4 };

// Serves as copy source with a member that owns heap memory, and as an owner type that has no
// nested enum. The static Count takes no part in brace initialisation.
struct Row {
    int STAGE_INDEX = 0;
    std::string Name;
    std::vector<int> Rewards;
    static constexpr int Count = 3;
};

} // namespace enumtest

// Mode is defined before Layer, and the nested-type test expects them back at index 0 and 1 in
// that order.
DEFINE_NESTED_ENUM_NAMES(enumtest::EnumOwner::Mode, "enumtest.EnumOwner.Mode", "enumtest.EnumOwner",
                         {{enumtest::EnumOwner::Mode::Idle, "Idle"},
                          {enumtest::EnumOwner::Mode::Chase, "Chase"}});
DEFINE_NESTED_ENUM_NAMES(enumtest::EnumOwner::Layer, "enumtest.EnumOwner.Layer", "enumtest.EnumOwner",
                         {{enumtest::EnumOwner::Layer::Ground, "Ground"},
                          {enumtest::EnumOwner::Layer::Air, "Air"}});
// The list follows the declaration, not the numbers. Index 1 must give B (3) and the value after A
// (10) must be B, so sorting the entries by number would break both tests.
DEFINE_ENUM_NAMES(enumtest::Sparse, "enumtest.Sparse",
                  {{enumtest::Sparse::A, "A"}, {enumtest::Sparse::B, "B"}, {enumtest::Sparse::C, "C"}});

// An enum without values cannot go through the macro (an empty list has no element type to deduce).
template <> struct game::EnumNames<enumtest::Empty> {
    static constexpr std::string_view FullName = "enumtest.Empty";
    static constexpr std::string_view OwnerName = "";
    static constexpr std::array<game::EnumValueName<enumtest::Empty>, 0> Values{};
    // The initialiser is there for its side effect: it enters the type in the registry, which lets
    // the lookups by the text "enumtest.Empty" find a known type that has no values.
    static inline const bool Registered = game::EnumRegistry::Register(FullName, OwnerName, Values);
};

namespace {

using enumtest::Sparse;

TEST(CommonUtilEnum, ParseEnumDefinedTakesOnlyExactDefinedNames) {
    // "3" is the number of Rifle and is still refused, as are another case and a leading blank.
    // "None" is an ordinary name, so it yields a value and not an empty optional.
    const std::pair<const char*, std::optional<WeaponType>> cases[] = {
        {"Rifle", WeaponType::Rifle}, {"SRpg", WeaponType::SRpg}, {"None", WeaponType::None},
        {"", std::nullopt},           {"rifle", std::nullopt},    {" Rifle", std::nullopt},
        {"3", std::nullopt},          {"Laser", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(CommonUtil::ParseEnumDefined<WeaponType>(text), expected) << '"' << text << '"';
}

TEST(CommonUtilEnum, ParseEnumIgnoreCaseMatchesAnyCase) {
    // The whole text has to match apart from case: "RPG" gives Rpg and not SRpg, and "Rifles" is
    // not cut down to Rifle.
    const std::pair<const char*, std::optional<WeaponType>> cases[] = {
        {"rIFLE", WeaponType::Rifle}, {"srpg", WeaponType::SRpg}, {"RPG", WeaponType::Rpg},
        {"", std::nullopt},           {"Rifles", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(CommonUtil::ParseEnumIgnoreCase<WeaponType>(text), expected) << '"' << text << '"';
}

TEST(CommonUtilEnum, ParseEnumByNameFallsBackToFirstOnlyWhenAsked) {
    struct Case {
        const char* Name;
        bool DefaultToFirst;
        std::optional<WeaponType> Expected;
    };
    // The fallback is the first declared value, here None, so "Laser" gives None with the flag and
    // nullopt without it. Empty text is treated like an unknown name, and "pistol" shows that this
    // parser respects case.
    const Case cases[] = {
        {"Pistol", false, WeaponType::Pistol}, {"Pistol", true, WeaponType::Pistol},
        {"Laser", true, WeaponType::None},     {"Laser", false, std::nullopt},
        {"pistol", false, std::nullopt},       {"", true, WeaponType::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CommonUtil::ParseEnumByName<WeaponType>(c.Name, c.DefaultToFirst), c.Expected) << c.Name;
        // The overload by type name cannot return WeaponType, so the expected value is converted
        // to its number first: Pistol becomes 2, while nullopt stays nullopt.
        const std::optional<int64_t> byTypeName =
            CommonUtil::ParseEnumByName("WeaponType", c.Name, c.DefaultToFirst);
        EXPECT_EQ(byTypeName,
                  c.Expected ? std::optional<int64_t>(static_cast<int64_t>(*c.Expected)) : std::nullopt)
            << c.Name;
    }
    // With no first value to fall back to, asking for the default still gives nullopt.
    EXPECT_EQ(CommonUtil::ParseEnumByName<enumtest::Empty>("A", true), std::nullopt);
    EXPECT_EQ(CommonUtil::ParseEnumByName("enumtest.Empty", "A", true), std::nullopt);
}

TEST(CommonUtilEnum, LookUpsOfAnUnknownTypeNameGiveNoneAndLog) {
    // The capture has to exist before the lookups, since it is their warnings that are checked
    // below.
    engine::LogCapture log;
    EXPECT_EQ(CommonUtil::ParseEnumByName("NoSuchEnum", "None", true), std::nullopt);
    // Index 0 would be valid for WeaponType; the lookup fails because type names are compared with
    // case.
    EXPECT_EQ(CommonUtil::GetEnumValueAt("weapontype", 0), std::nullopt);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "NoSuchEnum"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "weapontype"));
}

TEST(CommonUtilEnum, GetEnumValueAtClampsBelowZeroAndEndsAtTheLastValue) {
    // The two ends differ: -5 is raised to index 0 and gives A, while 3, one past the last index,
    // gives nullopt and is not lowered to C.
    const std::pair<int, std::optional<Sparse>> cases[] = {
        {-5, Sparse::A}, {0, Sparse::A},    {1, Sparse::B},
        {2, Sparse::C},  {3, std::nullopt}, {100, std::nullopt},
    };
    for (const auto& [index, expected] : cases) {
        EXPECT_EQ(CommonUtil::GetEnumValueAt<Sparse>(index), expected) << index;
        EXPECT_EQ(CommonUtil::GetEnumValueAt("enumtest.Sparse", index),
                  expected ? std::optional<int64_t>(static_cast<int64_t>(*expected)) : std::nullopt)
            << index;
    }
    EXPECT_EQ(CommonUtil::GetEnumValueAt<enumtest::Empty>(0), std::nullopt);
    // Raising -1 to 0 does not help here, as index 0 is already past the end of an empty list.
    EXPECT_EQ(CommonUtil::GetEnumValueAt("enumtest.Empty", -1), std::nullopt);
}

TEST(CommonUtilEnum, NextEnumValueFollowsDeclarationOrderAndKeepsTheLast) {
    EXPECT_EQ(CommonUtil::NextEnumValue(Sparse::A), Sparse::B);
    EXPECT_EQ(CommonUtil::NextEnumValue(Sparse::B), Sparse::C);
    // The last value is its own successor, so a loop that waits for an end marker from
    // NextEnumValue would not finish.
    EXPECT_EQ(CommonUtil::NextEnumValue(Sparse::C), Sparse::C);
    EXPECT_EQ(CommonUtil::NextEnumValue(WeaponType::Rpg), WeaponType::SRpg);
    EXPECT_EQ(CommonUtil::NextEnumValue(WeaponType::SRpg), WeaponType::SRpg);
    // 42 is not a declared WeaponType. It comes back unchanged instead of becoming the first
    // value.
    EXPECT_EQ(CommonUtil::NextEnumValue(static_cast<WeaponType>(42)), static_cast<WeaponType>(42));
}

TEST(CommonUtilEnum, FindEnumTypeGivesTheRegisteredTypeByExactFullName) {
    const game::EnumTypeInfo* weapon = CommonUtil::FindEnumType("WeaponType");
    // ASSERT stops the test here, before the null pointer would be dereferenced below.
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->FullName, "WeaponType");
    EXPECT_EQ(weapon->OwnerName, "");
    std::vector<std::string> names;
    for (const auto& v : weapon->Values)
        names.push_back(v.Name + "=" + std::to_string(v.Number));
    EXPECT_EQ(names,
              (std::vector<std::string>{"None=0", "Katana=1", "Pistol=2", "Rifle=3", "Rpg=4", "SRpg=5"}));

    EXPECT_EQ(CommonUtil::FindEnumType("weapontype"), nullptr);
    EXPECT_EQ(CommonUtil::FindEnumType(""), nullptr);
    // A nested enum is known by its full dotted name, not by its short one.
    EXPECT_EQ(CommonUtil::FindEnumType("Mode"), nullptr);
    EXPECT_NE(CommonUtil::FindEnumType("enumtest.EnumOwner.Mode"), nullptr);
}

TEST(CommonUtilEnum, ASecondTypeOfTheSameFullNameDoesNotReplaceTheFirst) {
    // Register reports a taken name by returning false. Had the new entry won, WeaponType would
    // hold the single value Laser=9, and the other WeaponType tests would pass or fail depending
    // on the order they run in.
    EXPECT_FALSE(game::EnumRegistry::Register({"WeaponType", "", {{"Laser", 9}}}));
    const game::EnumTypeInfo* weapon = CommonUtil::FindEnumType("WeaponType");
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->Values.size(), 6u);
}

TEST(CommonUtilEnum, GameDataEnumsAreNamed) {
    EXPECT_EQ(CommonUtil::ParseEnumDefined<BuffType>("ExtraLife"), BuffType::ExtraLife);
    EXPECT_EQ(CommonUtil::ParseEnumDefined<SkillType>("Cloacking"), SkillType::Cloacking);
    EXPECT_EQ(CommonUtil::ParseEnumDefined<DebuffType>("Burning"), DebuffType::Burning);
    // The counts are fixed here, so adding a value to one of these enums means changing its number
    // too.
    const std::pair<const char*, size_t> types[] = {{"BuffType", 7}, {"SkillType", 9}, {"DebuffType", 4}};
    for (const auto& [name, count] : types) {
        const game::EnumTypeInfo* type = CommonUtil::FindEnumType(name);
        ASSERT_NE(type, nullptr) << name;
        EXPECT_EQ(type->Values.size(), count) << name;
        // Number must equal position, so these enums have to be listed from 0 upwards without
        // gaps.
        for (size_t i = 0; i < type->Values.size(); ++i)
            EXPECT_EQ(type->Values[i].Number, static_cast<int64_t>(i)) << name << " " << type->Values[i].Name;
    }
}

TEST(CommonUtilEnum, GetNestedEnumTypesListsTheOwnersEnumsOrNone) {
    const auto nested = CommonUtil::GetNestedEnumTypes<enumtest::EnumOwner>();
    ASSERT_TRUE(nested.has_value());
    ASSERT_EQ(nested->size(), 2u);
    EXPECT_EQ((*nested)[0]->FullName, "enumtest.EnumOwner.Mode");
    EXPECT_EQ((*nested)[1]->FullName, "enumtest.EnumOwner.Layer");
    EXPECT_EQ(CommonUtil::GetNestedEnumTypes("enumtest.EnumOwner"), nested);

    EXPECT_EQ(CommonUtil::GetNestedEnumTypes<enumtest::Row>(), std::nullopt);
    EXPECT_EQ(CommonUtil::GetNestedEnumTypes("WeaponType"), std::nullopt);
    // Top-level enums such as WeaponType have "" as OwnerName, yet asking for the owner "" does
    // not list them.
    EXPECT_EQ(CommonUtil::GetNestedEnumTypes(""), std::nullopt);
}

TEST(CommonUtilEnum, FlagHelpersWorkOnTheIntegerValues) {
    using enumtest::Flags;
    EXPECT_TRUE(CommonUtil::HasFlag(static_cast<Flags>(3), Flags::Green));
    EXPECT_FALSE(CommonUtil::HasFlag(Flags::Red, Flags::Blue));
    // A zero flag counts as absent even in a zero value. A test of the form (value & flag) == flag
    // would return true here.
    EXPECT_FALSE(CommonUtil::HasFlag(Flags::None, Flags::None));
    const std::array<Flags, 2> more{Flags::Green, Flags::Blue};
    EXPECT_EQ(CommonUtil::CombineFlags(Flags::Red, std::span<const Flags>(more)), static_cast<Flags>(7));
    // A start value of -1 means that no flags are set yet: the result is 2 | 4 = 6. Taken as plain
    // bits, -1 has each bit set and would stay -1.
    EXPECT_EQ(CommonUtil::CombineFlags(static_cast<Flags>(-1), std::span<const Flags>(more)),
              static_cast<Flags>(6));
    EXPECT_EQ(CommonUtil::EnumToInt(Sparse::A), 10);
    EXPECT_EQ(CommonUtil::EnumFromInt<Sparse>(7), Sparse::C);
}

TEST(CommonUtilEnum, CopyMembersAndDeepCopyGiveIndependentCopies) {
    const enumtest::Row source{5, "Stage", {1, 2}};
    enumtest::Row target;
    CommonUtil::CopyMembers(source, target);
    EXPECT_EQ(target.STAGE_INDEX, 5);
    EXPECT_EQ(target.Name, "Stage");
    EXPECT_EQ(target.Rewards, (std::vector<int>{1, 2}));

    enumtest::Row copy = CommonUtil::DeepCopy(source);
    // Growing the copy's vector must leave the source at two elements, which a copy sharing its
    // storage would not.
    copy.Rewards.push_back(3);
    EXPECT_EQ(source.Rewards.size(), 2u);
    EXPECT_EQ(CommonUtil::DeepCopy(42), 42);

    // A pointer argument copies the object it points to and wraps it in an optional, so that null
    // can be answered with nullopt. The address check below shows that the result is a separate
    // object.
    const std::optional<enumtest::Row> fromPointer = CommonUtil::DeepCopy(&source);
    ASSERT_TRUE(fromPointer.has_value());
    EXPECT_EQ(fromPointer->Name, "Stage");
    EXPECT_NE(&*fromPointer, &source);
    EXPECT_EQ(CommonUtil::DeepCopy(static_cast<const enumtest::Row*>(nullptr)), std::nullopt);
    EXPECT_EQ(CommonUtil::DeepCopy(std::optional<int>()), std::nullopt);
    EXPECT_EQ(CommonUtil::DeepCopy(std::optional<int>(4)), 4);
}

TEST(CommonUtilEnum, GetMemberNameGivesTheLastName) {
    const enumtest::Row row;
    const enumtest::Row* pointer = &row;
    EXPECT_EQ(GET_MEMBER_NAME(row.STAGE_INDEX), "STAGE_INDEX");
    EXPECT_EQ(GET_MEMBER_NAME(pointer->Name), "Name");
    EXPECT_EQ(GET_MEMBER_NAME(enumtest::Row::Count), "Count");
    EXPECT_EQ(GET_MEMBER_NAME(), "");

    // The result is the name after the last "." or "->", with blanks removed. When the text does
    // not end in a valid name the answer is empty, not a partial name: "items[0]" ends in a
    // bracket, and the last part of "a.1" starts with a digit.
    const std::pair<const char*, const char*> texts[] = {
        {"row.STAGE_INDEX", "STAGE_INDEX"},
        {" a -> b ", "b"},
        {"plain", "plain"},
        {"", ""},
        {"items[0]", ""},
        {"a.1", ""},
    };
    for (const auto& [text, expected] : texts)
        EXPECT_EQ(CommonUtil::GetMemberName(text), expected) << '"' << text << '"';
}

} // namespace
