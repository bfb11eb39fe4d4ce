// Gold coins from their template: placed coins waiting for a clear line, dropped coins bursting and
// flying, the magnet's rate and the pickup that saves the gold.
#include "LevelObjectScene.h"

#include "game/content/LevelObjectTemplates.h"
#include "game/data/GameDataManager.h"
#include "game/enemies/EnemyUnit.h"
#include "game/level_objects/CrashPropUnit.h"
#include "game/level_objects/DropGoldUnit.h"
#include "game/level_objects/GlassUnit.h"
#include "game/stage/CrashPropData.h"
#include "game/stage/DropGoldData.h"
#include "game/stage/GlassData.h"

#include <gtest/gtest.h>

namespace level_object_test {
namespace {

using engine::Vector3;

// Follows a gold coin through its two starts. A placed coin waits until the agent is near with
// nothing in between; a dropped one bursts out of an enemy first and then flies whatever stands in
// the way. Both end in the same flight, at a rate tied to the agent's speed, and in a pickup that
// hides the coin and adds gold. The fixture puts the agent at the origin, takes coins from the
// pools and reads progress from IsMagnetOn and the object's active flag.
class DropGoldTest : public ::testing::Test, public LevelObjectScene {
protected:
    DropGoldTest() {
        data = scene.AddData();
        agent = Agent({0, 0, 0});
    }
    DropGoldUnit* Placed(Vector3 at) {
        DropGoldUnit* coin = resources->GetPooledDropGoldUnit();
        const DropGoldData record(at, Vector3::Zero());
        // The type of the pointer picks the kind of coin: a DropGoldData record gives a placed
        // one, an enemy a dropped one.
        coin->Init(&record);
        return coin;
    }
    DropGoldUnit* Dropped(const EnemyUnit& enemy) {
        DropGoldUnit* coin = resources->GetPooledDropGoldUnit();
        coin->Init(&enemy);
        return coin;
    }
    static bool Shown(const DropGoldUnit* coin) { return coin->GetGameObject().ActiveSelf(); }

    GameDataManager* data = nullptr;
    PlayerUnit* agent = nullptr;
};

TEST_F(DropGoldTest, MagnetRateFollowsTheAgentsSpeedButNeverDropsBelowNine) {
    struct Case {
        float Speed, Base, Rate;
    };
    // The rows fit 9 * Speed / Base with 9 as the least: 9 * 8 / 4 = 18, while 9 * 2 / 4 = 4.5 is
    // lifted to 9. A base of zero or below has no usable ratio and also gives 9.
    for (const Case c : {Case{8, 4, 18}, Case{2, 4, 9}, Case{4, 4, 9}, Case{5, 0, 9}, Case{5, -1, 9}}) {
        SCOPED_TRACE(testing::Message() << c.Speed << " on a base of " << c.Base);
        EXPECT_FLOAT_EQ(DropGoldUnit::MagnetSpeedFor(c.Speed, c.Base), c.Rate);
    }
    // On the floor the base is the tuning row's, 4 without one.
    DropGoldUnit* coin = Placed({1, 0, 0});
    agent->CurrMoveSpeed = 2 * data->PlayerBaseMoveSpeed();
    engine->RunFrames(2);
    EXPECT_TRUE(coin->IsMagnetOn);
    EXPECT_FLOAT_EQ(coin->MagnetSpeed, 18);
    // The coin is already flying, so this shows the rate being worked out again in flight: 18
    // falls to 9 within one frame.
    agent->CurrMoveSpeed = 0.5f * data->PlayerBaseMoveSpeed();
    engine->RunFrames(1);
    EXPECT_FLOAT_EQ(coin->MagnetSpeed, 9);
}

TEST_F(DropGoldTest, PlacedCoinWaitsForTheAgentWithinReachAndAClearLine) {
    struct Case {
        const char* Name;
        float Distance;
        int Blocker; // 0 none, 1 glass, 2 crash prop
        bool Flies;
    };
    // Blocked coins lie at 2.0, inside the reach of 2.4, so the blocker at x = 1 is the one thing
    // that can hold them back.
    const Case cases[] = {
        {"at exactly 2.4, clear", 2.4f, 0, true},
        {"at 2.5, clear", 2.5f, 0, false},
        {"behind glass", 2.0f, 1, false},
        {"behind a crash prop", 2.0f, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        DropGoldUnit* coin = Placed({c.Distance, 0, 0});
        if (c.Blocker == 1) {
            GlassUnit* glass = resources->GetPooledGlassUnit();
            const GlassData record({1, 0, 0}, {0, 90, 0}, Vector3::One());
            glass->Init(&record);
        } else if (c.Blocker == 2) {
            CrashPropUnit* prop = resources->GetPooledCrashPropUnit(1);
            const CrashPropData record(1, {1, 0, 0}, Vector3::Zero(), Vector3::One());
            prop->Init(&record);
        }
        engine->RunFrames(5);
        EXPECT_EQ(coin->IsMagnetOn, c.Flies);
        EXPECT_EQ(Playing(SoundType::GainDropGold), c.Flies) << "the sound comes when it starts flying";
        // Takes the coin and the blocker out together; left behind, a blocker at x = 1 would stand
        // in the next case's line.
        resources->DisposeAllPooling();
        sound->StopSound(SoundType::GainDropGold);
        engine->RunFrames(1);
    }
}

TEST_F(DropGoldTest, FlyingCoinIsCollectedAtTheSpineAndTheGoldIsSavedAtOnce) {
    const int before = data->Gold();
    DropGoldUnit* coin = Placed({1.5f, 0, 0});
    engine->RunFrames(1);
    ASSERT_TRUE(coin->IsMagnetOn);
    // Silenced here so that the check at the end can tell a pickup sound from the take-off sound.
    sound->StopSound(SoundType::GainDropGold);
    // Once flying it follows the agent wherever it runs.
    agent->GetTransform().SetPosition({0, 0, 30});
    // The gap is measured before the frame. If it was 0.5 or less, that frame must collect the
    // coin, so a coin still shown needs a greater gap. The limit of 120 frames ends the loop if
    // the coin is never collected.
    for (int frame = 0; frame < 120 && Shown(coin); ++frame) {
        const float gap = (agent->TransSpine->Position() - coin->GetTransform().Position()).Magnitude();
        engine->RunFrames(1);
        if (Shown(coin)) {
            EXPECT_GT(gap, 0.5f) << "collected no later than 0.5 from the spine";
        }
    }
    EXPECT_FALSE(Shown(coin));
    EXPECT_EQ(data->Gold(), before + 1);
    EXPECT_FALSE(Playing(SoundType::GainDropGold)) << "no coin sound at the pickup";

    // Saved: a fresh manager on the same store reads the new balance.
    engine::Destroy(&data->GetGameObject());
    engine->RunFrames(1);
    auto* reread = scene.AddData();
    EXPECT_EQ(reread->Gold(), before + 1);
}

TEST_F(DropGoldTest, DroppedCoinsBurstThenFlyThroughWallsAndPayTwiceAPlacedCoin) {
    engine::GameObject* body = Body("EnemyUnit", {30, 0, 0}, GameLayers::EnemyUnit);
    auto* enemy = body->AddComponent<EnemyUnit>();
    enemy->TransChestPoint = engine::GameObject::Create("Chest", &body->GetTransform());
    enemy->TransChestPoint->GetTransform().SetLocalPosition({0, 1.0f, 0});
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->SetLayer(GameLayers::Wall);
    // Between the agent at x = 0 and the enemy at x = 30, and 40 long in z so that it stands
    // across the coins' way.
    wall->GetTransform().SetPosition({15, 1, 0});
    wall->AddComponent<engine::BoxCollider>()->SetSize({1, 4, 40});

    const int before = data->Gold();
    DropGoldUnit* coins[] = {Dropped(*enemy), Dropped(*enemy)};
    for (DropGoldUnit* coin : coins) {
        EXPECT_TRUE(Shown(coin));
        EXPECT_FALSE(coin->IsMagnetOn);
        EXPECT_FALSE(coin->IsPlacedCoin);
    }
    engine->RunFrames(30);
    for (DropGoldUnit* coin : coins) {
        EXPECT_FALSE(coin->IsMagnetOn) << "still bursting";
        const Vector3 at = coin->GetTransform().Position();
        EXPECT_NEAR(at.y, 1.0f, 1e-3f) << "at the chest's height";
    }
    engine->RunFrames(14); // the last frame of the burst
    for (DropGoldUnit* coin : coins) {
        // The burst ends 1.2 to 2.0 from the enemy, measured on the ground so that the chest
        // height of 1 does not add to it.
        const float d = (coin->GetGroundPosition() - Vector3(30, 0, 0)).Magnitude();
        EXPECT_FALSE(coin->IsMagnetOn);
        EXPECT_GE(d, 1.2f - 0.02f);
        EXPECT_LE(d, 2.0f + 1e-3f);
    }
    engine->RunFrames(2);
    for (DropGoldUnit* coin : coins)
        EXPECT_TRUE(coin->IsMagnetOn);
    engine->RunFrames(120);
    for (DropGoldUnit* coin : coins)
        EXPECT_FALSE(Shown(coin));
    EXPECT_EQ(data->Gold(), before + 4);

    // Released while bursting, a coin never starts flying; no enemy gives the coin straight back.
    DropGoldUnit* cut = Dropped(*enemy);
    resources->ReleaseDropGoldUnit(cut);
    // 60 frames outlast the burst, so a flight left pending by the release would have started by
    // now.
    engine->RunFrames(60);
    EXPECT_FALSE(cut->IsMagnetOn);
    DropGoldUnit* none = resources->GetPooledDropGoldUnit();
    // The cast picks the enemy overload; a bare nullptr fits both pointer types and would be
    // ambiguous.
    none->Init(static_cast<const BaseEnemyUnit*>(nullptr));
    EXPECT_FALSE(Shown(none));
}

} // namespace
} // namespace level_object_test
