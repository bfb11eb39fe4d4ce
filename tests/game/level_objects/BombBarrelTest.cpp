// Bomb barrels from their template, placed through the pool into the floor's list: chains, range, what
// sets them off by touch, and a spent barrel.
#include "LevelObjectScene.h"

#include "game/enemies/EnemyUnit.h"
#include "game/level_objects/BombBarrelUnit.h"
#include "game/stage/BombBarrelData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace level_object_test {
namespace {

using engine::Vector3;

// An enemy whose state a test sets and which counts the hits it takes.
class CountingEnemy : public EnemyUnit {
public:
    void SetState(EnemyState state) { CurrState = state; }
    // Counts the blast in place of the base class's reaction, so the state stays as the test set
    // it.
    void OnDamage(Vector3 from) override {
        ++Hits;
        LastHitFrom = from;
    }
    int Hits = 0;
    Vector3 LastHitFrom;
};

class BombBarrelTest : public ::testing::Test, public LevelObjectScene {
protected:
    // Takes a barrel from the pool, places it and enters it in the floor's list, as the chain
    // needs to find its neighbours. The record is a local and is valid only until this helper
    // returns. EXPECT is used because the ASSERT macros cannot stand in a function that returns a
    // value.
    BombBarrelUnit* Barrel(Vector3 at) {
        BombBarrelUnit* barrel = resources->GetPooledBombBarrelUnit(1);
        EXPECT_NE(barrel, nullptr);
        const BombBarrelData record(1, at, Vector3::Zero());
        barrel->Init(&record);
        map->CurrBombBarrelUnitList.emplace_back(barrel);
        return barrel;
    }
    CountingEnemy* Enemy(Vector3 at, EnemyState state) {
        engine::GameObject* go = Body("EnemyUnit", at, GameLayers::EnemyUnit);
        auto* enemy = go->AddComponent<CountingEnemy>();
        enemy->SetState(state);
        map->CurrEnemyUnitList.emplace_back(enemy);
        return enemy;
    }
    // A barrel that has gone off shows as an inactive object, which is what the tests look at.
    static bool Standing(const BombBarrelUnit* b) { return b->GetGameObject().ActiveSelf(); }
};

TEST_F(BombBarrelTest, ShotBarrelSetsOffTheBarrelsInReachInOneCall) {
    struct Case {
        const char* Name;
        float Apart;
        bool SecondGoesOff;
    };
    for (const Case c : {Case{"2 apart", 2.0f, true}, Case{"2.6 apart", 2.6f, false}}) {
        SCOPED_TRACE(c.Name);
        MakeScene();
        BombBarrelUnit* first = Barrel({0, 0, 0});
        BombBarrelUnit* second = Barrel({c.Apart, 0, 0});
        // Within reach of the second barrel only.
        CountingEnemy* between = Enemy({c.Apart + 1.5f, 0, 0}, EnemyState::Patrol);
        // At 0.5 from the first barrel it is well within reach, so a count of zero can come only
        // from its state.
        CountingEnemy* dead = Enemy({0.5f, 0, 0}, EnemyState::Die);

        first->RunExplosion();
        EXPECT_FALSE(Standing(first));
        EXPECT_EQ(Standing(second), !c.SecondGoesOff);
        // This enemy is 1.5 from the second barrel but 3.5 or 4.1 from the first, so a hit proves
        // that the second one blew up within the same call.
        EXPECT_EQ(between->Hits, c.SecondGoesOff ? 1 : 0) << "hit by the second blast only";
        EXPECT_EQ(dead->Hits, 0) << "a dead enemy takes no blast";
        EXPECT_TRUE(Playing(SoundType::ExplosionRpg));

        // A spent barrel only goes back to the pool again: no second blast.
        const int hits = between->Hits;
        first->RunExplosion();
        // At 2.6 apart the second barrel is still live, and setting it off here would hit the
        // enemy beside it and spoil the count.
        if (c.SecondGoesOff) second->RunExplosion();
        EXPECT_EQ(between->Hits, hits);
        // Each spent barrel is in its pool once, whatever the number of releases.
        std::vector<BombBarrelUnit*> spent = {first};
        if (c.SecondGoesOff) spent.push_back(second);
        // Takes out as many barrels as were spent, and each must be one of them. Had one been
        // released twice, it would still be in the pool and could turn up as the fresh one below.
        for (size_t i = 0; i < spent.size(); ++i) {
            BombBarrelUnit* taken = resources->GetPooledBombBarrelUnit(1);
            EXPECT_NE(std::find(spent.begin(), spent.end(), taken), spent.end());
        }
        BombBarrelUnit* fresh = resources->GetPooledBombBarrelUnit(1);
        EXPECT_NE(fresh, first);
        EXPECT_NE(fresh, second);
    }
}

TEST_F(BombBarrelTest, TouchSetsItOffOnlyForAFlungEnemyACorpseOrTheBoss) {
    struct Case {
        const char* Name;
        const char* Tag;
        EnemyState State; // None: no enemy component
        bool GoesOff;
    };
    // The first three rows share a tag, so there the state decides. The last two have no enemy
    // component, so there the tag decides.
    const Case cases[] = {
        {"a patrolling enemy", "EnemyUnit", EnemyState::Patrol, false},
        {"an enemy flying back from a hit", "EnemyUnit", EnemyState::Hit, true},
        {"a corpse", "EnemyUnit", EnemyState::Die, true},
        {"the boss", "BossUnit", EnemyState::None, true},
        {"the agent", "PlayerUnit", EnemyState::None, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        BombBarrelUnit* barrel = Barrel({10, 0, 0});
        engine::GameObject* walker = Body(c.Tag, {10, 0.5f, -5});
        if (c.State != EnemyState::None) walker->AddComponent<CountingEnemy>()->SetState(c.State);
        // The walker starts 5 away and gets two frames there, so the move that follows is an entry
        // into the trigger and not an overlap from the start.
        engine->RunFrames(2);
        walker->GetTransform().SetPosition({10, 0.5f, -0.75f}); // into the trigger, short of the body
        engine->RunFrames(2);
        EXPECT_EQ(Standing(barrel), !c.GoesOff);
        engine::Destroy(walker);
        // Each row uses the same spot, so the walker, the pooled barrel and its list entry all go
        // before the next row is set up.
        resources->DisposeAllPooling();
        map->CurrBombBarrelUnitList.clear();
        engine->RunFrames(1);
    }
}

TEST_F(BombBarrelTest, PlacementWithoutARecordLeavesThePooledBarrelHidden) {
    BombBarrelUnit* barrel = Barrel({1, 0, 2});
    EXPECT_TRUE(Standing(barrel));
    EXPECT_NEAR(barrel->GetTransform().Position().z, 2, 1e-5f);
    resources->ReleaseBombBarrelUnit(barrel);
    BombBarrelUnit* again = resources->GetPooledBombBarrelUnit(1);
    // The rest means something only if the pool hands back the same barrel, one that has already
    // been placed and shown once. Without a record it must hide and not reappear at its old place.
    ASSERT_EQ(again, barrel);
    again->Init(nullptr);
    EXPECT_FALSE(Standing(again));
}

} // namespace
} // namespace level_object_test
