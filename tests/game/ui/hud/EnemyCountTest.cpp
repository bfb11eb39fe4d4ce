/*
 * Checks two HUD counters of enemies left, each with a number that gives way to a complete mark at
 * zero. The frame takes its count from the enemy list of the map, while the item is given its
 * count as an argument to Init. In both, Init starts the count and OnDieEnemy lowers it by one.
 * Templates build and read the two in the same way, as they share their field names.
 */
#include "HudFixture.h"
#include "game/enemies/EnemyUnit.h"
#include "game/ui/hud/EnemyCountFrame.h"
#include "game/ui/hud/EnemyCountItem.h"

namespace {

using engine::GameObject;

struct Shown {
    std::string Text;
    bool Complete;
};

template <typename Counter> struct Counting {
    Counter* counter;
    engine::Text* text;
    GameObject* mark;

    // Reads the live objects on each call, so one Counting can be kept for a whole test.
    Shown Read() const { return {text->GetText(), mark->ActiveSelf()}; }
};

// Works for any counter type with TxtCnt and GoComplete fields, which are wired before the caller
// runs Init.
template <typename Counter> Counting<Counter> MakeCounter() {
    GameObject* root = GameObject::Create("EnemyCount");
    auto* counter = root->AddComponent<Counter>();
    auto* text = hud_test::HudTest::Add<engine::Text>(root, "TxtCnt");
    GameObject* mark = hud_test::HudTest::Child(root, "GoComplete");
    counter->TxtCnt = text;
    counter->GoComplete = mark;
    return {counter, text, mark};
}

struct EnemyCountTest : hud_test::HudTest {
    void PlaceEnemies(int n) {
        // Replaces the previous floor's enemies; without this the counts would add up.
        map->CurrEnemyUnitList.clear();
        for (int i = 0; i < n; ++i)
            map->CurrEnemyUnitList.emplace_back(GameObject::Create("Enemy")->AddComponent<EnemyUnit>());
    }
};

TEST_F(EnemyCountTest, FrameCountsTheFloorsEnemiesDownToTheCompleteMark) {
    const Counting<EnemyCountFrame> c = MakeCounter<EnemyCountFrame>();
    PlaceEnemies(3);
    c.counter->Init();
    // After the start door, then after each death; a death past the count keeps the mark.
    const Shown expected[] = {{"3", false}, {"2", false}, {"1", false}, {"", true}, {"", true}};
    // The index is the number of deaths so far. Place 0 is the state right after Init, so no death
    // is reported there; the fourth comes after the count has reached zero.
    for (size_t deaths = 0; deaths < std::size(expected); ++deaths) {
        SCOPED_TRACE(testing::Message() << deaths << " deaths");
        if (deaths > 0) c.counter->OnDieEnemy();
        EXPECT_EQ(c.Read().Text, expected[deaths].Text);
        EXPECT_EQ(c.Read().Complete, expected[deaths].Complete);
    }

    // The next floor counts afresh, also when it has no enemies at all.
    PlaceEnemies(0);
    // Init must set the mark for an empty floor itself, as no death will follow to do it.
    c.counter->Init();
    EXPECT_EQ(c.Read().Text, "");
    EXPECT_TRUE(c.Read().Complete);
    PlaceEnemies(2);
    c.counter->Init();
    EXPECT_EQ(c.Read().Text, "2");
    EXPECT_FALSE(c.Read().Complete);
}

TEST_F(EnemyCountTest, ItemIsShownOnlyForACountAboveZero) {
    const Counting<EnemyCountItem> c = MakeCounter<EnemyCountItem>();
    // A count of zero hides the whole item, yet the mark inside is still set. Init(2) then has to
    // undo both.
    c.counter->Init(0);
    EXPECT_FALSE(c.counter->GetGameObject().ActiveSelf());
    EXPECT_TRUE(c.Read().Complete);

    c.counter->Init(2);
    EXPECT_TRUE(c.counter->GetGameObject().ActiveSelf());
    EXPECT_EQ(c.Read().Text, "2");
    EXPECT_FALSE(c.Read().Complete);
    c.counter->OnDieEnemy();
    c.counter->OnDieEnemy();
    EXPECT_EQ(c.Read().Text, "");
    EXPECT_TRUE(c.Read().Complete);
}

} // namespace
