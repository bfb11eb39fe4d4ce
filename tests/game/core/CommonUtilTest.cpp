/*
 * Checks the CommonUtil helpers for number text, currency, index tests, bit masks, angles, vectors
 * and scene objects. The formatting tests are tables of input and expected text, with neighbouring
 * rows on both sides of a limit. Tests that use scene objects first put an Engine on the stack,
 * and FindObjectByPath is then called without being given a scene. SceneObjectHelpers is one
 * sequence that moves and destroys objects, so its path checks have to come before the
 * re-parenting. Random helpers get a generator with a fixed seed, so a failure can be repeated.
 */
#include "game/core/CommonUtil.h"

#include "engine/scene/Engine.h"
#include "engine/scene/LayerMask.h"

#include <gtest/gtest.h>

#include <list>

using engine::Vector3;

TEST(CommonUtil, FormatKMBoundaries) {
    // Shortening starts at 10,000 for K and 10,000,000 for M, and -20000 stays in full. The rows
    // fit a decimal that is dropped when the tenths digit is 0 before rounding: 12050 is 12.05 and
    // gives "12K", while 9999999 is 9999.999, keeps its decimal and rounds to "10000.0K".
    const std::pair<int, const char*> cases[] = {
        {0, "0"},
        {-20000, "-20000"},
        {9999, "9999"},
        {10000, "10K"},
        {10099, "10K"},
        {10100, "10.1K"},
        {12045, "12K"},
        {12050, "12K"},
        {12345, "12.3K"},
        {1500000, "1500K"},
        {9999999, "10000.0K"},
        {10000000, "10M"},
        {10099999, "10M"},
        {12345678, "12.3M"},
        {12500000, "12.5M"},
        {100000000, "100M"},
        {2147483647, "2147.5M"},
        // exact halves in binary round away from zero, as the "F1" format does
        {16250, "16.3K"},
        {16750, "16.8K"},
        {10250000, "10.3M"},
        {12750000, "12.8M"},
    };
    for (const auto& [n, text] : cases)
        EXPECT_EQ(CommonUtil::FormatKM(n), text) << n;
}

TEST(CommonUtil, FormatKMBBoundaries) {
    // This format rounds down instead: 12999 gives "12K", and -2.5 gives "-3". The float nearest
    // 9.99e9 is 9,989,999,616; divided by a million in float it rounds to 9990, whereas a division
    // in double would round down to 9989.
    const std::pair<float, const char*> cases[] = {
        {9999.7f, "9999"},    {9999.9f, "9999"},     {10000.0f, "10K"}, {12345.6f, "12K"},
        {12999.0f, "12K"},    {9999999.0f, "9999K"}, {1e7f, "10M"},     {12345678.0f, "12M"},
        {25000000.0f, "25M"}, {9.99e9f, "9990M"},    {1e10f, "10B"},    {-2.5f, "-3"},
        {0.0f, "0"},
    };
    for (const auto& [x, text] : cases)
        EXPECT_EQ(CommonUtil::FormatKMB(x), text) << x;
}

TEST(CommonUtil, FormatThousandsGroupsAndKeepsTwoDecimals) {
    // INT64_MIN has no positive counterpart in int64_t, so code that negates the number before
    // grouping its digits would overflow on this row.
    const std::pair<int64_t, const char*> whole[] = {
        {0, "0"},          {999, "999"},
        {1000, "1,000"},   {1234567, "1,234,567"},
        {-1234, "-1,234"}, {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& [v, text] : whole)
        EXPECT_EQ(CommonUtil::FormatThousands(v), text) << v;
    // Rounding comes before grouping, so 999999.999 carries over to "1,000,000", and -0.004 loses
    // its sign along with its digits. The double nearest 1.005 lies slightly below it, so rounding
    // the exact binary value would give "1" and not the expected "1.01".
    const std::pair<double, const char*> fractional[] = {
        {0.0, "0"},   {1234.5, "1,234.5"}, {1234.567, "1,234.57"},    {0.125, "0.13"}, {1.005, "1.01"},
        {0.004, "0"}, {-0.004, "0"},       {999999.999, "1,000,000"}, {-2.5, "-2.5"},
    };
    for (const auto& [v, text] : fractional)
        EXPECT_EQ(CommonUtil::FormatThousands(v), text) << v;
    // The second argument is a factor, not a total: 0.125 * 100 gives 12.5, and 1 * 1 gives 1.
    EXPECT_EQ(CommonUtil::FormatPercent(0.125f, 100.0f), "12.5%");
    EXPECT_EQ(CommonUtil::FormatPercent(1.0f, 1.0f), "1%");
}

TEST(CommonUtil, CurrencySymbolsBothWays) {
    // Empty input is a known case that gives empty text, unlike an unknown code, which gives no
    // value.
    EXPECT_EQ(CommonUtil::GetCurrencySymbol(""), "");
    EXPECT_EQ(CommonUtil::GetCurrencySymbol("krw"), "₩");
    EXPECT_EQ(CommonUtil::GetCurrencySymbol("EUR"), "€");
    EXPECT_FALSE(CommonUtil::GetCurrencySymbol("XXX").has_value());
    EXPECT_EQ(CommonUtil::GetISOCurrencySymbol("$"), "USD");
    EXPECT_EQ(CommonUtil::GetISOCurrencySymbol("chf"), "CHF");
    EXPECT_FALSE(CommonUtil::GetISOCurrencySymbol("?").has_value());
}

TEST(CommonUtil, IsInvalidIndexTreatsMissingEmptyAndOutOfRangeAlike) {
    const std::vector<int> three{1, 2, 3};
    const std::vector<int> empty;
    // The null pointer needs its type, as the helpers are called with a pointer to a container and
    // a bare nullptr names none.
    const std::vector<int>* missing = nullptr;
    EXPECT_TRUE(CommonUtil::IsInvalidIndex(0, missing));
    EXPECT_TRUE(CommonUtil::IsInvalidIndex(0, empty));
    EXPECT_TRUE(CommonUtil::IsInvalidIndex(0, &empty));
    EXPECT_TRUE(CommonUtil::IsInvalidIndex(-1, three));
    EXPECT_TRUE(CommonUtil::IsInvalidIndex(3, three));
    EXPECT_FALSE(CommonUtil::IsInvalidIndex(2, three));
    EXPECT_FALSE(CommonUtil::IsInvalidIndex(0, &three));
    // Here the second argument is a count and not a container: with 5 items, index 4 is the last
    // valid one.
    EXPECT_TRUE(CommonUtil::IsInvalidIndex(5, 5));
    EXPECT_FALSE(CommonUtil::IsInvalidIndex(4, 5));
    // std::list has no operator[], so the check may rely on the size but not on indexing.
    EXPECT_FALSE(CommonUtil::IsInvalidIndex(0, std::list<int>{7}));
    EXPECT_FALSE(CommonUtil::HasItems(missing));
    EXPECT_TRUE(CommonUtil::HasItems(three));
}

TEST(CommonUtil, MasksAndFlags) {
    EXPECT_EQ(CommonUtil::AddMask(0b0101u, 0b0011u), 0b0111u);
    EXPECT_EQ(CommonUtil::RemoveMask(0b0111u, 0b0011u), 0b0100u);
    const int flags[] = {2, 8};
    // As with the enum overload, -1 stands for an empty start, giving 2 | 8 = 10. Removing the
    // same flags from 15 leaves 5.
    EXPECT_EQ(CommonUtil::CombineFlags(-1, flags), 10);
    EXPECT_EQ(CommonUtil::RemoveFlags(15, flags), 5);
    // Layer 35 has no bit of its own in a 32-bit mask, and shifting a 32-bit value by 35 is
    // undefined in C++, so the helpers need their own rule for it. The results expected below are
    // the ones layer 3 alone would give.
    const int layers[] = {3, 35};
    EXPECT_TRUE(CommonUtil::MaskHasLayers(0b1000, layers));
    EXPECT_FALSE(CommonUtil::MaskHasLayers(0b1000, std::span<const int>()));
    std::uint32_t mask = 0b1001u;
    CommonUtil::RemoveLayers(mask, layers);
    EXPECT_EQ(mask, 1u);
    const int named[] = {0, 3, 5};
    EXPECT_EQ(CommonUtil::MaskFromLayers(named), 0b100001u); // layer 3 has no name
}

TEST(CommonUtil, RotateAroundYTurnsClockwiseSeenFromAbove) {
    // A quarter turn takes +Z to +X. The comparison is approximate because sine and cosine leave
    // small rounding errors.
    EXPECT_TRUE(Vector3::Approximately(CommonUtil::RotateAroundY({0, 0, 1}, 90), {1, 0, 0}));
    EXPECT_TRUE(Vector3::Approximately(CommonUtil::RotateAroundY({0, 0, 1}, -90), {-1, 0, 0}));
    EXPECT_TRUE(Vector3::Approximately(CommonUtil::RotateAroundY({1, 2, 0}, 180), {-1, 2, 0}));
    EXPECT_TRUE(Vector3::Approximately(CommonUtil::ToGroundPlane({3, 5, -2}), {3, 0, -2}));
}

TEST(CommonUtil, IsInViewConeIsStrictAtTheRangeAndTheThreshold) {
    engine::Engine engine;
    auto* viewer = engine::GameObject::Create("viewer");
    auto* target = engine::GameObject::Create("target");
    struct Case {
        Vector3 Target;
        float Cos;
        float Range;
        bool Seen;
    };
    // The viewer stands at the origin looking along +Z. The direction to {1, 0, 1} has to be
    // normalised: its dot product with +Z is then about 0.7071, above 0.7 but below 0.71, while
    // the raw product would be 1 and pass both.
    const Case cases[] = {
        {{0, 0, 5}, 0.5f, 5.0f, false}, // exactly at the range
        {{0, 0, 4.99f}, 0.5f, 5.0f, true}, {{0, 0, 3}, 0.999f, 5.0f, true},
        {{3, 0, 0}, 0.0f, 5.0f, false}, // exactly at the threshold: dot 0 is not above 0
        {{0, 0, -3}, -0.5f, 5.0f, false},  {{1, 0, 1}, 0.7f, 5.0f, true},
        {{1, 0, 1}, 0.71f, 5.0f, false},
    };
    for (const Case& c : cases) {
        target->GetTransform().SetPosition(c.Target);
        EXPECT_EQ(CommonUtil::IsInViewCone(c.Cos, c.Range, &viewer->GetTransform(), &target->GetTransform()),
                  c.Seen)
            << c.Target.x << "," << c.Target.z << " cos " << c.Cos;
    }
    // A cosine of -1 and a range of 100 would let this target through, so the false comes from the
    // missing viewer.
    EXPECT_FALSE(CommonUtil::IsInViewCone(-1, 100, nullptr, &target->GetTransform()));
    // Turned by 90 degrees, the viewer looks along +X, which shows that the cone follows its
    // rotation and not the world's Z axis.
    viewer->GetTransform().SetEulerAngles({0, 90, 0});
    target->GetTransform().SetPosition({3, 0, 0});
    EXPECT_TRUE(CommonUtil::IsInViewCone(0.9f, 5, &viewer->GetTransform(), &target->GetTransform()));
}

TEST(CommonUtil, AnglesAndColours) {
    EXPECT_FLOAT_EQ(CommonUtil::WrapAngle180(270), -90);
    // Just angles above 180 are brought down, by 360: 270 becomes -90, while -270 and exactly 180
    // stay as they are.
    EXPECT_FLOAT_EQ(CommonUtil::WrapAngle180(-270), -270);
    EXPECT_FLOAT_EQ(CommonUtil::WrapAngle180(180), 180);
    EXPECT_EQ(CommonUtil::TurnSign({0, 0, 1}, {1, 0, 0}, {0, 1, 0}), 1);
    EXPECT_EQ(CommonUtil::TurnSign({0, 0, 1}, {0, 0, 2}, {0, 1, 0}), 0);
    // Exactly 90 degrees still counts as within, unlike the strict threshold of IsInViewCone.
    EXPECT_TRUE(CommonUtil::IsWithin90Degrees({0, 0, 1}, {1, 0, 0}));
    const engine::Color c = CommonUtil::ColorFrom255(255, 128, 0, 255);
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_NEAR(c.g, 0.502f, 1e-3f);
    EXPECT_FLOAT_EQ(c.b, 0.0f);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
    engine::Random random(7);
    for (int i = 0; i < 50; ++i) {
        const float a = CommonUtil::RandomOctantAngle(random);
        // The allowed results are the eight multiples of 45 from 0 to 315; 360 would repeat 0 and
        // is excluded.
        EXPECT_TRUE(a >= 0 && a <= 315 && std::fmod(a, 45.0f) == 0) << a;
    }
}

TEST(CommonUtil, SceneObjectHelpers) {
    engine::Engine engine;
    auto* root = engine::GameObject::Create("root");
    auto* a = engine::GameObject::Create("a", &root->GetTransform());
    auto* a1 = engine::GameObject::Create("x", &a->GetTransform());
    // Shares the name "x" with a1, so that searches by name have to choose between two depths.
    auto* b = engine::GameObject::Create("x", &root->GetTransform());
    CommonUtil::SetLayerRecursively(root, 9);
    EXPECT_EQ(a1->Layer(), 9);
    EXPECT_EQ(b->Layer(), 9);
    CommonUtil::SetLayerRecursively(nullptr, 9);
    EXPECT_EQ(CommonUtil::FindChildByName(root, "x"), a1); // depth first: a's child before b
    EXPECT_EQ(CommonUtil::FindChildByName(root, "none"), nullptr);
    EXPECT_EQ(CommonUtil::GetHierarchyPath(a1), "//root/a/x");
    struct PathCase {
        const char* Path;
        engine::GameObject* Found;
    };
    // A leading slash ties the path to a root object: "a/x" is found anywhere, but "/a/x" fails
    // because a is not a root. Each step must be a direct child, so "root/x" skips a1 and gives b.
    // "b/x" fails because b is just the variable's name; the object is called "x".
    const PathCase paths[] = {
        {"root/a/x", a1},  {"a/x", a1},      {"root/x", b}, {"/root/a/x", a1}, {"//root/a/x", a1},
        {"/a/x", nullptr}, {"b/x", nullptr}, {"root/a", a}, {"x", a1},         {"/", nullptr},
    };
    for (const PathCase& c : paths)
        EXPECT_EQ(CommonUtil::FindObjectByPath(c.Path), c.Found) << c.Path;
    EXPECT_TRUE(CommonUtil::IsSelfOrChildOf(a1, root));
    EXPECT_TRUE(CommonUtil::IsSelfOrChildOf(a, a));
    EXPECT_FALSE(CommonUtil::IsSelfOrChildOf(root, a));
    EXPECT_FALSE(CommonUtil::IsSelfOrChildOf(nullptr, a));

    auto* other = engine::GameObject::Create("other");
    other->GetTransform().SetPosition({10, 0, 0});
    // Keeping the local position moves the object in the world: {1, 2, 3} under a parent at {10,
    // 0, 0} ends up at {11, 2, 3}.
    b->GetTransform().SetLocalPosition({1, 2, 3});
    CommonUtil::AttachKeepLocal(b, other);
    EXPECT_TRUE(Vector3::Approximately(b->GetTransform().Position(), {11, 2, 3}));
    CommonUtil::AttachWithLocal(a, other, {0, 1, 0});
    EXPECT_TRUE(Vector3::Approximately(a->GetTransform().Position(), {10, 1, 0}));

    // By now other holds b and a, with a1 below a. The child count must be 0 right after the call,
    // with no engine step in between.
    CommonUtil::DestroyAllChildren(other);
    EXPECT_EQ(other->Children().size(), 0u);
    EXPECT_EQ(CommonUtil::FindChildByName(root, "x"), nullptr);
}

TEST(CommonUtil, ShuffleKeepsEveryElementAndConcatKeepsOrder) {
    std::vector<int> list{1, 2, 3, 4, 5, 6};
    engine::Random random(3);
    CommonUtil::Shuffle(list, random);
    // Sorting a copy makes the check independent of the shuffled order, while a lost or doubled
    // element would still show.
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(CommonUtil::ConcatArrays<int>({{1, 2}, {}, {3}}), (std::vector<int>{1, 2, 3}));
}
