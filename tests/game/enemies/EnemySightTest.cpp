#include "EnemyFixture.h"

#include "engine/physics/Physics.h"
#include "game/core/GameConst.h"
#include "game/level_objects/GlassUnit.h"
#include "game/stage/GlassData.h"

#include <fmt/format.h>

namespace enemy_test {
namespace {

class EnemySightTest : public EnemyTest {
protected:
    // A guard at the origin facing +z with its cone shown, and the agent somewhere.
    EnemyUnit* Watcher() {
        EnemyUnit* e = MakeGuard(0, 2); // kind 2 holds still at its post
        e->CurrVisionCone->GetGameObject().SetActive(true);
        return e;
    }
    bool SeesAgentAt(EnemyUnit& e, Vector3 at) {
        PlayerUnit* agent = map->CurrPlayer.Get();
        agent->GetTransform().SetPosition(at);
        engine::Physics::SyncTransforms();
        return e.CanSeeTarget(at, GameConst::SightEyeHeight, ChaseTargetType::Player);
    }
    // An enemy lying dead at the point.
    EnemyUnit* Corpse(Vector3 at) {
        EnemyUnit* dead = MakeEnemy(Record(at, at, 0, false), 2);
        dead->SetState(EnemyState::Die);
        return dead;
    }
};

// Range and cone are both strict: 8 units away or on the 30-degree edge is unseen.
TEST_F(EnemySightTest, RangeAndConeEdgesAreUnseen) {
    EnemyUnit* e = Watcher();
    MakeAgent({0, 0, 4});
    const float edge = 30.0f * engine::Mathf::Deg2Rad;
    struct Case {
        const char* Name;
        Vector3 At;
        bool Seen;
    };
    const Case cases[] = {
        {"ahead", {0, 0, 4}, true},
        {"just inside the range", {0, 0, 7.99f}, true},
        {"at the range", {0, 0, 8}, false},
        {"beyond", {0, 0, 9}, false},
        {"behind", {0, 0, -3}, false},
        {"inside the cone", {5 * std::sin(edge - 0.01f), 0, 5 * std::cos(edge - 0.01f)}, true},
        {"outside the cone", {5 * std::sin(edge + 0.01f), 0, 5 * std::cos(edge + 0.01f)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(SeesAgentAt(*e, c.At), c.Seen);
    }
    // Exactly on the edge: the dot product equals the threshold.
    e->VisionCosThreshold = std::cos(std::atan2(3.0f, 4.0f));
    const Vector3 d = Vector3(3, 0, 4).Normalized();
    e->VisionCosThreshold = Vector3::Dot(d, Vector3::Forward());
    EXPECT_FALSE(SeesAgentAt(*e, {3, 0, 4}));
}

TEST_F(EnemySightTest, GlassDoesNotHideTheAgentAndOtherObstaclesDo) {
    EnemyUnit* e = Watcher();
    MakeAgent({0, 0, 5});
    struct Case {
        int Layer;
        const char* Tag;
        bool Seen;
    };
    const Case cases[] = {{GameLayers::Glass, "Glass", true},
                          {GameLayers::Wall, "Wall", false},
                          {GameLayers::ButtonDoor, "ButtonDoor", false},
                          {GameLayers::FinishDoor, "FinishDoor", false},
                          {GameLayers::BombBarrel, "BombBarrel", false},
                          {GameLayers::CrashProp, "CrashProp", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Tag);
        GameObject* box = MakeBox(c.Layer, c.Tag, {0, 1, 2.5f}, {3, 2, 0.2f});
        EXPECT_EQ(SeesAgentAt(*e, {0, 0, 5}), c.Seen);
        EXPECT_EQ(e->ChaseTarget, c.Seen ? ChaseTargetType::Player : ChaseTargetType::None);
        engine::DestroyImmediate(box);
    }
}

TEST_F(EnemySightTest, CloakedAgentIsSeenOnlyByAUnitLockedOnIt) {
    EnemyUnit* e = Watcher();
    PlayerUnit* agent = MakeAgent({0, 0, 4});
    agent->IsCloakingState = true;
    EXPECT_FALSE(SeesAgentAt(*e, {0, 0, 4}));
    e->IsAttackLocked = true;
    EXPECT_TRUE(SeesAgentAt(*e, {0, 0, 4}));
    // A unit whose cone is switched off sees nothing, and with no agent nothing is seen.
    e->CurrVisionCone->GetGameObject().SetActive(false);
    EXPECT_FALSE(SeesAgentAt(*e, {0, 0, 4}));
    e->CurrVisionCone->GetGameObject().SetActive(true);
    map->CurrPlayer.Reset();
    EXPECT_FALSE(e->CanSeeTarget({0, 0, 4}, GameConst::SightEyeHeight, ChaseTargetType::Player));
}

TEST_F(EnemySightTest, AWatcherThatSeesTheAgentAttacksItFacingIt) {
    EnemyUnit* e = MakeGuard(0, 2);
    MakeAgent({2, 0, 5});
    engine.Step();
    EXPECT_EQ(e->GetCurrState(), EnemyState::Attack);
    EXPECT_EQ(AnimState(*e), "attack");
    engine.Step();
    EXPECT_TRUE(e->IsAttackLocked);
    EXPECT_NEAR(DeltaYaw(std::atan2(2.0f, 5.0f) * engine::Mathf::Rad2Deg, Yaw(*e)), 0.0f, 0.5f);
}

TEST_F(EnemySightTest, FirstSearchPointIsThreeUnitsAheadAndLeft) {
    EnemyUnit* e = MakeGuard(0, 2);
    e->HangAround(0);
    EXPECT_NEAR(e->HangAroundPoint.x, -2.1213f, 1e-4f);
    EXPECT_NEAR(e->HangAroundPoint.y, 0.0f, 1e-4f);
    EXPECT_NEAR(e->HangAroundPoint.z, 2.1213f, 1e-4f);
    EXPECT_EQ(e->GetCurrState(), EnemyState::HangAround);
    EXPECT_EQ(e->PathSetter->GetAgent()->Destination(), e->HangAroundPoint);
    e->HangAround(1);
    EXPECT_NEAR(e->HangAroundPoint.x, 3.0f, 1e-4f); // 90 degrees right of +z
    EXPECT_NEAR(e->HangAroundPoint.z, 0.0f, 1e-4f);
    // Without an alarm the third step sends the unit home; with one the search goes on.
    e->HangAround(3);
    EXPECT_EQ(e->GetCurrState(), EnemyState::GoBack);
    EXPECT_EQ(e->HangAroundStep, 0);
    map->RemainBuzzerAlertTime = 5;
    e->HangAround(3);
    EXPECT_EQ(e->GetCurrState(), EnemyState::HangAround);
    EXPECT_EQ(e->HangAroundStep, 3);
}

// A unit placed on a floor keeps no search point of an earlier floor: a return with a wall between it and
// that point (or the origin) does not start a search; once it has searched here, the wall counts.
TEST_F(EnemySightTest, SetUpForgetsTheSearchOfAnEarlierFloor) {
    EnemyUnit* e = MakeGuard(0, 2);
    e->HangAroundStep = 2;
    e->HangAroundPoint = {30, 0, 30};
    const EnemyData record = Record({4, 0, 4}, {4, 0, 4}, 0, false);
    e->Init(&record);
    EXPECT_EQ(e->HangAroundStep, 0);
    EXPECT_EQ(e->HangAroundPoint, Vector3(4, 0, 4));
    // Without an agent component the return never arrives, so the blocked-way test runs every frame.
    engine::DestroyImmediate(e->PathSetter->GetAgent());
    MakeBox(GameLayers::Wall, "Wall", {4, 1, 5.5f}, {30, 2, 0.2f});
    MakeBox(GameLayers::Wall, "Wall", {4, 1, 2.5f}, {30, 2, 0.2f});
    e->SetState(EnemyState::GoBack);
    engine.Step();
    engine.Step();
    EXPECT_EQ(e->GetCurrState(), EnemyState::GoBack);
    e->HangAround(0);
    engine.Step();
    EXPECT_EQ(e->HangAroundStep, 1);
}

TEST_F(EnemySightTest, AFoundCorpseRaisesTheAlarmAndOnlyTheFirstFinderReacts) {
    MakeAgent({20, 0, 20});
    EnemyUnit* first = MakeGuard(0, 2);
    EnemyUnit* second = MakeEnemy(Record({1, 0, 0}, {1, 0, 0}, 0, false), 2);
    EnemyUnit* dead = Corpse({0.5f, 0, 4});
    engine.Step();
    EXPECT_TRUE(map->IsBuzzerAlert());
    ASSERT_EQ(map->FoundDiedEnemyList.size(), 1u);
    EXPECT_TRUE(map->FoundDiedEnemyList.front().Is(dead));
    // The alarm was off: every watcher searches, the finder runs to its first search point.
    EXPECT_EQ(first->GetCurrState(), EnemyState::Chase);
    EXPECT_EQ(first->ChaseTarget, ChaseTargetType::DiedEnemy);
    EXPECT_EQ(second->GetCurrState(), EnemyState::HangAround);
    EXPECT_EQ(second->FindVisibleDiedEnemy(), nullptr);
}

TEST_F(EnemySightTest, WithAHideBuffNoCorpseIsNoticed) {
    data->OnAddBuff(1);
    ASSERT_TRUE(data->ContainBuff(BuffType::Hide));
    MakeAgent({20, 0, 20});
    EnemyUnit* e = MakeGuard(0, 2);
    Corpse({0, 0, 4});
    engine.Step();
    EXPECT_EQ(e->GetCurrState(), EnemyState::LookAround);
    EXPECT_FALSE(map->IsBuzzerAlert());
}

// Kept as built: a blacked-out unit still notices corpses (the blackout only hides its cone), and a chase
// whose sight test fails on its way loses its corpse target.
TEST_F(EnemySightTest, BlackedOutUnitsStillNoticeCorpsesAndAFailedTestLosesTheCorpse) {
    MakeAgent({20, 0, 20});
    EnemyUnit* e = MakeGuard(0, 2);
    e->OnBlackOutControl(false);
    e->IsBlackOut = true;
    Corpse({0, 0, 4});
    engine.Step();
    EXPECT_EQ(e->GetCurrState(), EnemyState::Chase);
    EXPECT_EQ(e->ChaseTarget, ChaseTargetType::DiedEnemy);
    // A test of the agent behind a wall fails at its ray and clears the corpse target.
    MakeBox(GameLayers::Wall, "Wall", {0, 1, 1}, {3, 2, 0.2f});
    e->CurrVisionCone->GetGameObject().SetActive(true);
    e->IsBlackOut = false;
    map->CurrPlayer->GetTransform().SetPosition({0, 0, 3});
    engine::Physics::SyncTransforms();
    EXPECT_FALSE(e->CanSeeTarget({0, 0, 3}, GameConst::SightEyeHeight, ChaseTargetType::Player));
    EXPECT_EQ(e->ChaseTarget, ChaseTargetType::None);
}

TEST_F(EnemySightTest, ASearcherTouchingAWallSkipsToItsNextStep) {
    EnemyUnit* e = MakeGuard(0, 2);
    e->HangAround(2);
    GameObject* wall = MakeBox(GameLayers::Wall, "Wall", {0, 1, 0.3f}, {3, 2, 0.2f});
    e->OnTriggerEnter(*wall->GetComponent<engine::BoxCollider>());
    EXPECT_EQ(e->GetCurrState(), EnemyState::GoBack); // step 3 without an alarm
    GameObject* prop = MakeBox(GameLayers::Wall, "Untagged", {0, 1, 0.3f}, {3, 2, 0.2f});
    e->HangAround(0);
    e->OnTriggerEnter(*prop->GetComponent<engine::BoxCollider>());
    EXPECT_EQ(e->HangAroundStep, 0);
}

// The way to the search point counts as blocked by an obstacle before it or within one unit past it, and
// never before the unit has searched on this floor.
TEST_F(EnemySightTest, TheWayIsBlockedOnlyTowardsThisFloorsSearchPointAndJustPastIt) {
    struct Case {
        bool searched;
        float boxAlongTheWay; // the point is 3 ahead
        bool blocked;
    };
    const Case cases[] = {{false, 2.0f, false}, {true, 2.0f, true}, {true, 3.6f, true}, {true, 4.6f, false}};
    for (const Case& c : cases) {
        EnemyUnit* e = MakeGuard(0, 2);
        if (c.searched) e->HangAround(0);
        const Vector3 way = Vector3(-1, 0, 1).Normalized();
        GameObject* box = MakeBox(GameLayers::Wall, "Wall", way * c.boxAlongTheWay, {0.4f, 2, 0.4f});
        engine::Physics::SyncTransforms();
        EXPECT_EQ(e->GetSight().IsBlockedWay(), c.blocked) << c.searched << " " << c.boxAlongTheWay;
        engine::DestroyImmediate(box);
        engine::DestroyImmediate(&e->GetGameObject());
    }
    EnemyUnit* e = MakeGuard(0, 2);
    e->HangAround(0);
    EXPECT_FALSE(e->GetSight().IsBlockedWay()); // nothing on the way
}

} // namespace
} // namespace enemy_test

namespace enemy_test {
namespace {

// The unit's own trigger meets walls and panes as it is moved: a searcher skips a step at a wall, a
// knocked-back unit breaks a pane once.
TEST_F(EnemySightTest, TheUnitsTriggerFeelsWallsAndBreaksPanesWhenKnockedInto) {
    EnemyUnit* e = MakeGuard(0, 2);
    e->HangAround(0);
    MakeBox(GameLayers::Wall, "Wall", {0, 1, 3}, {3, 2, 0.2f});
    e->GetTransform().SetPosition({0, 0, 2.7f});
    engine.Step();
    engine.Step();
    EXPECT_EQ(e->HangAroundStep, 1);

    GlassUnit* glass = pools->GetPooledGlassUnit();
    ASSERT_NE(glass, nullptr);
    const GlassData pane({0, 0, -3}, {0, 0, 0}, {1, 1, 1});
    glass->Init(&pane);
    e->SetState(EnemyState::Hit);
    e->GetTransform().SetPosition({0, 0, -3});
    engine.Step();
    engine.Step();
    EXPECT_TRUE(glass->IsBroken());
}

} // namespace
} // namespace enemy_test
