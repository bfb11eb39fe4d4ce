// The boss on a small floor: ground it can run on, an agent it can see, pools for its bullets and coins,
// and boss rows per kind.
#include "game/enemies/BossUnit.h"

#include "../TestScene.h"

#include "engine/core/Mathf.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavGraph.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/store/TableDataFile.h"
#include "game/content/GameLayers.h"
#include "game/data/GameDataManager.h"
#include "game/enemies/BaseVisionCone.h"
#include "game/enemies/PathAgent.h"
#include "game/level_objects/DropGoldUnit.h"
#include "game/player/BulletUnit.h"
#include "game/player/PlayerUnit.h"
#include "game/sound/GameSoundManager.h"
#include "game/stage/BossData.h"
#include "game/stage/GameMainManager.h"
#include "game/stage/MapUnit.h"
#include "game/stage/ResourceManager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using engine::GameObject;
using engine::Vector3;

namespace {

// Kind 1 shoots, 2 fans, 3 to 5 spread; 6 shoots with an interval of 0 and 7 has a wide view and a
// reward of 1. Every kind sees 10 ahead within 90 degrees, spreads 1 damage each half second.
std::string Tables() {
    std::string bosses;
    for (int i = 1; i <= 7; ++i) {
        // The view angle of kind 2 also sets the width of its fan: 60 degrees puts the outer
        // bullets 30 to each side.
        const float angle = i == 2 ? 60.0f : 90.0f;
        const float interval = i == 6 ? 0.0f : 0.5f;
        const int reward = i == 7 ? 1 : 7;
        // Doubled braces come out as single ones in the JSON. The comma goes before each row but
        // the first, so the list has no trailing comma.
        bosses += fmt::format(R"({}"{}": {{"BOSS_INDEX": {}, "KILL_REWARD": {}, "INP_PATROL_ANGLE": 45,
            "VISION_ANGLE": {}, "VISION_LENGTH": 10, "SPEED": 6, "ATK": 1, "ATK_INTERVAL": {},
            "BULLET_SPEED": 9}})",
                              i > 1 ? "," : "", i, i, reward, angle, interval);
    }
    // The look-around speed is in seconds per degree: a patrol angle of 45 at 0.04 makes one sweep
    // last 1.8 s, which the timings of the sweep test rely on.
    return fmt::format(R"({{"Tarnwick.TableBoss": {{{}}},
        "Tarnwick.TableDebuff": {{"1": {{"DEBUFF_INDEX": 1, "DEBUFF_DURATION": 3, "DEBUFF_TICK": 1, "DEBUFF_VALUE": 0}},
                                  "2": {{"DEBUFF_INDEX": 2, "DEBUFF_DURATION": 3, "DEBUFF_TICK": 1, "DEBUFF_VALUE": 0}},
                                  "3": {{"DEBUFF_INDEX": 3, "DEBUFF_DURATION": 3, "DEBUFF_TICK": 1, "DEBUFF_VALUE": 0}}}},
        "Tarnwick.TableConfig": {{"1": {{"CONFIG_INDEX": 1, "BOSS_LOOK_AROUND_SPEED": 0.04}}}}}})",
                       bosses);
}

float Yaw(const engine::Transform& t) {
    return t.EulerAngles().y;
}
// The signed difference a - b in (-180, 180].
float AngleDiff(float a, float b) {
    // fmod keeps the sign and leaves a value between -360 and 360, so one correction is enough.
    // For a = 350 and b = 10 it gives 340, then -20; for a = 10 and b = 350 it gives -340, then
    // 20.
    float d = std::fmod(a - b, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

class BossUnitTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameLayers::Register();
        data = scene.AddData();
        data->LoadTables(engine::TableDataFile::FromText(Tables()));
        map = scene.AddMap();
        pools = scene.AddPools();
        // The factory holds its own share of the counter, so it does not depend on the fixture
        // object. It counts coins built, which is not the same as coins taken from the pool.
        auto made = coinsMade;
        pools->ResPrefabBundle.GoResDropGold = ObjectTemplate("Coin", [made](engine::Transform* parent) {
            ++*made;
            GameObject* go = GameObject::Create("Coin", parent);
            go->AddComponent<DropGoldUnit>();
            return go;
        });
        pools->ResPrefabBundle.GoResBulletList.emplace_back("Bullet", [](engine::Transform* parent) {
            GameObject* go = GameObject::Create("Bullet", parent);
            go->SetLayer(GameLayers::Bullet);
            go->AddComponent<BulletUnit>()->BulletType = BulletType::Bullet;
            return go;
        });
        sound = scene.AddSynthesisedSounds();
        main = scene.AddMain();
        // The game flow's start and the (empty) floor it builds are over before the test's units come.
        engine->RunFrames(30);
        scene.Play();

        // The ground ends 20 units from the centre. The test of an unreachable position depends on
        // that edge.
        game_test::TestScene::AddGround({40, 0.2f, 40});
        engine->Step();
        // Scanned once the ground is there and a step has run, as the graph is built from what
        // stands in the scene at this moment. Bosses made later find their paths on it.
        engine::NavGraph::Instance().Scan();
    }

    PlayerUnit* MakeAgent(Vector3 at) {
        // The last value is the health: one point of spread damage later leaves the agent at 99.
        return scene.AddAgent(at, {game_test::AgentBody::Shape::Capsule, true, 1.0f, 100});
    }

    // A boss of the kind with its animator, path agent, cone and muzzle, placed from the record.
    BossUnit* MakeBoss(int index, std::vector<Vector3> positions, std::vector<Vector3> eulers = {}) {
        GameObject* go = GameObject::Create("Boss");
        go->SetTag("BossUnit");
        go->SetLayer(GameLayers::BossUnit);
        auto controller = engine::AnimatorController::Create();
        // The clips carry names and a length but no events of the tests' own, so the tests call
        // OnAttack, OnAttackEnd, OnHitEnd and OnDeathEnd by hand at the moment they need.
        for (const char* state : {"idle", "attack", "die", "hit", "run", "roar"})
            controller->AddState(state, engine::AnimationClip::Create(state, 1.0f, true));
        go->AddComponent<engine::Animator>()->SetController(controller);
        go->AddComponent<engine::NavAgent>();
        go->AddComponent<PathAgent>();
        auto* boss = go->AddComponent<BossUnit>();
        // The kind, cone, muzzle point and effect are all set before Init, which reads the boss's
        // row and places it.
        boss->BossIndex = index;
        boss->CurrVisionCone =
            GameObject::Create("Cone", &go->GetTransform())->AddComponent<BaseVisionCone>();
        boss->TransAtkPoint = &GameObject::Create("AtkPoint", &go->GetTransform())->GetTransform();
        boss->TransAtkPoint->SetLocalPosition({0, 1, 0.5f});
        auto* fx = GameObject::Create("Muzzle", &go->GetTransform())->AddComponent<engine::ParticleSystem>();
        fx->Loop = true;
        // The effect must not start by itself, or IsPlaying would say nothing about whether the
        // boss started it.
        fx->PlayOnAwake = false;
        boss->FxMuzzle = fx;
        // The record is a fixture member, so the pointer given to Init stays valid for the whole
        // test. A second MakeBoss overwrites it.
        record.BossIndex = index;
        record.BossPosList = std::move(positions);
        // Positions left without rotations get one zero rotation each, because Init does not place
        // a boss whose record has fewer rotations than positions.
        record.BossEulerList =
            eulers.empty() ? std::vector<Vector3>(record.BossPosList.size()) : std::move(eulers);
        boss->Init(&record);
        // Makes this boss the floor's current one, as it would be in a running game.
        map->CurrBoss = boss;
        return boss;
    }

    // Bullets lying idle in the pool are found too, so those not in flight are left out.
    std::vector<BulletUnit*> FlyingBullets() const {
        std::vector<BulletUnit*> flying;
        for (BulletUnit* b : engine->FindObjectsOfType<BulletUnit>())
            if (b->IsFlying()) flying.push_back(b);
        return flying;
    }
    // Time is counted in frames of a sixtieth of a second, rounded to the nearest: 0.51 s is 30.6
    // and runs 31 frames.
    void Seconds(float s) { engine->RunFrames(static_cast<int>(s * 60.0f + 0.5f)); }
    // Runs until the boss has stopped running, at most the given time.
    bool RunUntilLookingAround(BossUnit* boss, float seconds) {
        // The state is read before each step, so a boss that is already looking around is not
        // moved on by a frame. The check after the loop covers the last step.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            if (boss->GetCurrState() == EnemyState::LookAround) return true;
            engine->Step();
        }
        return boss->GetCurrState() == EnemyState::LookAround;
    }

    // Declared before the scene and the pointers below, so it is destroyed after them.
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    game_test::TestScene scene;
    std::shared_ptr<int> coinsMade = std::make_shared<int>(0);
    GameDataManager* data = nullptr;
    MapUnit* map = nullptr;
    ResourceManager* pools = nullptr;
    GameSoundManager* sound = nullptr;
    GameMainManager* main = nullptr;
    BossData record;
};

TEST_F(BossUnitTest, InitPlacesAtTheFirstPositionWithOneHitPointPerPosition) {
    BossUnit* boss = MakeBoss(1, {{2, 0, 3}, {-4, 0, 5}, {6, 0, -2}}, {{0, 90, 0}, {0, 0, 0}, {0, 180, 0}});
    // Health is not in the boss's row: it is the number of positions in the record, here three.
    EXPECT_EQ(boss->CurrHp, 3);
    EXPECT_EQ(boss->MaxHp, 3);
    EXPECT_EQ(boss->BossOrder, 0);
    EXPECT_EQ(boss->GetCurrState(), EnemyState::None);
    EXPECT_LT(Vector3::Distance(boss->GetTransform().Position(), {2, 0, 3}), 1e-4f);
    EXPECT_NEAR(Yaw(boss->GetTransform()), 90, 1e-3f);
    // Stored as a cosine of half the view angle: kind 1 sees 90 degrees, so 45 to each side.
    EXPECT_NEAR(boss->VisionCosHalfAngle, std::cos(45 * engine::Mathf::Deg2Rad), 1e-5f);
    EXPECT_FLOAT_EQ(boss->GetComponent<engine::NavAgent>()->MaxSpeed(), 6);

    // A record with fewer rotations than positions is not placed.
    BossData broken;
    broken.BossIndex = 1;
    broken.BossPosList = {{0, 0, 0}, {1, 0, 1}};
    broken.BossEulerList = {{}};
    // The boss was placed from a good record just before, so a refused record must also leave it
    // without the old one.
    boss->Init(&broken);
    EXPECT_FALSE(boss->CurrBossData.has_value());
}

// Follows the whole life of a boss: a hit in LookAround costs one point, the end of the hit sends
// it running to the next position, and there it looks around and can be hit again. With three
// positions the health goes 3, 2, 1, 0 and there are two runs.
TEST_F(BossUnitTest, DiesAtTheHitOfItsLastPositionAndRunsToEachPositionBefore) {
    for (int positions : {1, 2, 3}) {
        SCOPED_TRACE(fmt::format("{} positions", positions));
        std::vector<Vector3> stands, eulers;
        for (int i = 0; i < positions; ++i) {
            // The stands are 6 units apart, at x = -6, 0 and 6. At a speed of 6 each run takes
            // about a second, well inside the limit of 5 s.
            stands.push_back({-6.0f + 6.0f * static_cast<float>(i), 0, 4});
            eulers.push_back({0, 30.0f * static_cast<float>(i), 0});
        }
        BossUnit* boss = MakeBoss(1, stands, eulers);
        boss->LookAround(true);
        const int coinsBefore = *coinsMade;
        for (int hit = 1; hit <= positions; ++hit) {
            SCOPED_TRACE(fmt::format("hit {}", hit));
            ASSERT_EQ(boss->GetCurrState(), EnemyState::LookAround);
            boss->OnDamage(boss->GetTransform().Position() + Vector3{0, 0, -2});
            EXPECT_EQ(boss->CurrHp, positions - hit);
            // The last hit kills, so there is no hit state to end and no position left to run to.
            if (hit == positions) break;
            ASSERT_EQ(boss->GetCurrState(), EnemyState::Hit);
            boss->OnDamage({0, 0, 0}); // while hit: free
            boss->OnHitEnd();
            ASSERT_EQ(boss->GetCurrState(), EnemyState::RunAway);
            EXPECT_EQ(boss->BossOrder, hit);
            boss->OnDamage({0, 0, 0}); // while running: free
            EXPECT_EQ(boss->CurrHp, positions - hit);
            ASSERT_TRUE(RunUntilLookingAround(boss, 5.0f));
            EXPECT_LT(Vector3::Distance(boss->GetTransform().Position(), stands[static_cast<size_t>(hit)]),
                      0.5f);
            // The new sweep starts at once from the start angle around this position's yaw.
            EXPECT_NEAR(AngleDiff(Yaw(boss->GetTransform()), eulers[static_cast<size_t>(hit)].y - 22.5f), 0,
                        0.5f);
        }
        EXPECT_EQ(boss->GetCurrState(), EnemyState::Die);
        // The order stays at the last position reached: with three positions it goes 0, 1, 2 and
        // the killing hit does not raise it.
        EXPECT_EQ(boss->BossOrder, positions - 1);
        EXPECT_EQ(*coinsMade - coinsBefore, 3); // a reward of 7 drops 7 / 2 coins
        Seconds(1.0f);
        int scattered = 0;
        for (const DropGoldUnit* coin : engine->FindObjectsOfType<DropGoldUnit>()) {
            const Vector3 from = coin->GetTransform().Position() - stands.back();
            // Height is left out, as the coins may still be in the air. Each boss dies 6 units
            // from where the one before it died, so coins from earlier rounds lie outside the 2.5
            // and are not counted.
            scattered += coin->GetGameObject().ActiveSelf() && Vector3(from.x, 0, from.z).Magnitude() < 2.5f;
        }
        EXPECT_EQ(scattered, 3);
        // Dead, the boss ignores every change.
        boss->LookAround(true);
        boss->OnHitEnd();
        boss->OnRevivePlayer();
        boss->OnDamage({0, 0, 0});
        EXPECT_EQ(boss->GetCurrState(), EnemyState::Die);
        EXPECT_EQ(boss->CurrHp, 0);
        // Given back so that the next round starts without the dead boss on the floor.
        pools->ReleaseBossUnit(boss);
        engine->Step();
    }
}

// Kind 7 has a reward of 1, and half of it rounds down to no coins. With a single position the
// first hit is already the deadly one.
TEST_F(BossUnitTest, DeathEndWinsTheFloorOnceAndARewardOfOneDropsNothing) {
    PlayerUnit* agent = MakeAgent({0, 0, -5});
    BossUnit* boss = MakeBoss(7, {{0, 0, 0}});
    boss->LookAround(true);
    boss->OnDamage(agent->GetTransform().Position());
    ASSERT_TRUE(boss->IsDied());
    EXPECT_EQ(*coinsMade, 0);
    // Knocked back away from the hit.
    Seconds(1.1f);
    // The hit came from the agent at z = -5, so the body has to slide towards positive z.
    EXPECT_GT(boss->GetTransform().Position().z, 0.1f);
    // Up to here the floor goes on; the end of the death animation is what stops play and puts the
    // agent in Idle.
    boss->OnDeathEnd();
    EXPECT_FALSE(main->IsGamePlaying);
    EXPECT_EQ(agent->CurrState(), PlayerState::Idle);
}

// A bullet can still land after the agent has died. It must neither cost a point nor move the boss
// out of LookAround.
TEST_F(BossUnitTest, HitsWhileTheAgentIsDeadCostNothing) {
    PlayerUnit* agent = MakeAgent({0, 0, -5});
    BossUnit* boss = MakeBoss(1, {{0, 0, 0}, {4, 0, 0}});
    boss->LookAround(true);
    agent->SetState(PlayerState::Death);
    boss->OnDamage(agent->GetTransform().Position());
    EXPECT_EQ(boss->CurrHp, 2);
    EXPECT_EQ(boss->GetCurrState(), EnemyState::LookAround);
}

TEST_F(BossUnitTest, UnreachablePositionEndsTheRunWhereThePathEnds) {
    // The second position lies far off the ground: the boss gives up at the ground's edge.
    BossUnit* boss = MakeBoss(1, {{0, 0, 0}, {60, 0, 0}, {0, 0, 5}});
    boss->LookAround(true);
    boss->OnDamage({0, 0, -2});
    boss->OnHitEnd();
    ASSERT_TRUE(RunUntilLookingAround(boss, 10.0f));
    // The ground ends at x = 20, so a boss beyond 15 has gone as far as the path leads and has not
    // given up at the start.
    EXPECT_GT(boss->GetTransform().Position().x, 15.0f);
    boss->OnDamage({0, 0, 0});
    // Back in LookAround the boss can be hit as usual: three points, one lost before the run and
    // one after it.
    EXPECT_EQ(boss->CurrHp, 1);
}

TEST_F(BossUnitTest, SweepTurnsAcrossItsAngleAroundTheStoredYaw) {
    BossUnit* boss = MakeBoss(1, {{0, 0, 0}}, {{0, 100, 0}});
    boss->LookAround(true);
    EXPECT_NEAR(AngleDiff(Yaw(boss->GetTransform()), 77.5f), 0, 0.01f);
    // A sweep covers 45 degrees in 1.8 s, from 77.5 to 122.5 around the stored yaw of 100. Half of
    // it brings the boss to 100, the other half to 122.5, and the full 1.8 s after that back to
    // 77.5.
    Seconds(0.9f);
    EXPECT_NEAR(AngleDiff(Yaw(boss->GetTransform()), 100.0f), 0, 1.0f);
    Seconds(0.9f);
    EXPECT_NEAR(AngleDiff(Yaw(boss->GetTransform()), 122.5f), 0, 1.0f);
    Seconds(1.8f);
    EXPECT_NEAR(AngleDiff(Yaw(boss->GetTransform()), 77.5f), 0, 1.0f);

    // Without a snap the boss first turns to the start over one sweep's time.
    boss->GetTransform().SetEulerAngles({0, 160, 0});
    boss->LookAround(false);
    Seconds(0.9f);
    const float midway = Yaw(boss->GetTransform());
    // From 160 the boss turns towards 77.5, and after half the time it must have clearly left the
    // one and not yet reached the other. A snap would fail here.
    EXPECT_GT(AngleDiff(midway, 77.5f), 5.0f);
    EXPECT_LT(AngleDiff(midway, 160.0f), -5.0f);
    // Now 1.9 s have passed, a little more than the 1.8 s of the turn, so the sweep itself has
    // just begun.
    Seconds(1.0f);
    EXPECT_GT(AngleDiff(Yaw(boss->GetTransform()), 77.5f), 0.0f); // sweeping on towards the end
}

// The health of 100 serves as the count of attacks, since each one costs a single point.
TEST_F(BossUnitTest, SpreadKindsGiveTheirDebuffAndOneAttackPerIntervalNeverMore) {
    struct Case {
        int Index;
        DebuffType Debuff;
        SoundType Sound;
    };
    const Case cases[] = {{3, DebuffType::Frozen, SoundType::BossSpread_Ice},
                          {4, DebuffType::Poison, SoundType::BossSpread_Poison},
                          {5, DebuffType::Burning, SoundType::BossSpread_Fire}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Index);
        PlayerUnit* agent = MakeAgent({0, 0, 5});
        BossUnit* boss = MakeBoss(c.Index, {{0, 0, 0}});
        boss->LookAround(true);
        engine->Step();
        ASSERT_EQ(boss->GetCurrState(), EnemyState::Spread);
        EXPECT_EQ(agent->CurrDebuff(), c.Debuff);
        // The first attack lands on entering Spread, without waiting for an interval.
        EXPECT_FLOAT_EQ(agent->CurrHp, 99);
        EXPECT_TRUE(sound->IsPlaying(c.Sound));
        EXPECT_TRUE(boss->FxMuzzle->IsPlaying());
        // Just over one interval of 0.5 s, so exactly one more attack is due.
        Seconds(0.51f);
        EXPECT_FLOAT_EQ(agent->CurrHp, 98);
        // Stops halfway through an interval on purpose: a timer left over from this first spread
        // would go on beside the new one and show up as extra damage below.
        Seconds(0.25f);
        // Out of Spread and straight back in: one attack at once, then one per interval again.
        boss->SetState(EnemyState::LookAround);
        EXPECT_FALSE(sound->IsPlaying(c.Sound));
        EXPECT_FALSE(boss->FxMuzzle->IsPlaying());
        engine->Step();
        ASSERT_EQ(boss->GetCurrState(), EnemyState::Spread);
        EXPECT_FLOAT_EQ(agent->CurrHp, 97);
        // Four intervals fit into 2.05 s, so 97 falls to 93. Two timers running side by side would
        // take more.
        Seconds(2.05f);
        EXPECT_FLOAT_EQ(agent->CurrHp, 93);

        // The agent out of sight: the spread ends with its sound.
        agent->GetTransform().SetPosition({0, 0, -30});
        engine->Step();
        EXPECT_EQ(boss->GetCurrState(), EnemyState::LookAround);
        EXPECT_FALSE(sound->IsPlaying(c.Sound));
        // Long enough for four more attacks, had the spread gone on unseen.
        Seconds(2.0f);
        EXPECT_FLOAT_EQ(agent->CurrHp, 93);
        pools->ReleaseBossUnit(boss);
        engine::DestroyImmediate(&agent->GetGameObject());
    }
}

TEST_F(BossUnitTest, ShootingKindsFireOneAimedShotOrAFanOfFour) {
    struct Case {
        int Index;
        std::vector<float> Angles; // from the boss's forward; none for the aimed shot
    };
    const Case cases[] = {{1, {}}, {2, {-30.0f, -10.02f, 10.02f, 30.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Index);
        PlayerUnit* agent = MakeAgent({3, 0, 5});
        BossUnit* boss = MakeBoss(c.Index, {{0, 0, 0}}, {{0, 40, 0}});
        boss->LookAround(true);
        engine->Step();
        ASSERT_EQ(boss->GetCurrState(), EnemyState::Attack);
        // Bullets that may have been fired during the step go back to the pool, so that the count
        // below holds just those of the one OnAttack call.
        for (BulletUnit* b : FlyingBullets())
            pools->ReleaseBulletUnit(b);
        // The boss may have turned to the agent, so its yaw is set back to 40 and the fan can be
        // measured from a known forward.
        boss->GetTransform().SetEulerAngles({0, 40, 0});
        boss->OnAttack();
        EXPECT_TRUE(boss->IsAttackLocked);
        const std::vector<BulletUnit*> bullets = FlyingBullets();
        if (c.Angles.empty()) {
            ASSERT_EQ(bullets.size(), 1u);
            // The aimed shot carries the agent's spine as its target, while the fan's bullets fly
            // straight and have none.
            EXPECT_EQ(bullets[0]->TransTarget(), agent->TransSpine.Get());
            EXPECT_TRUE(boss->FxMuzzle->IsPlaying());
        } else {
            ASSERT_EQ(bullets.size(), 4u);
            std::vector<float> angles;
            for (BulletUnit* b : bullets) {
                EXPECT_EQ(b->TransTarget(), nullptr);
                // Taken relative to the boss: a bullet with yaw 70 counts as 30, one with yaw 10
                // as -30.
                angles.push_back(AngleDiff(Yaw(b->GetTransform()), 40.0f));
            }
            // The search gives no order to rely on, so the angles are sorted to match the list
            // from left to right.
            std::sort(angles.begin(), angles.end());
            for (size_t i = 0; i < 4; ++i)
                EXPECT_NEAR(angles[i], c.Angles[i], 0.01f);
        }
        for (BulletUnit* b : bullets) {
            EXPECT_FLOAT_EQ(b->Damage, 1);
            EXPECT_FLOAT_EQ(b->Speed, 9);
            EXPECT_FALSE(b->IsPlayerBullet);
            // Returned to the pool, or the next case would count these as its own.
            pools->ReleaseBulletUnit(b);
        }
        pools->ReleaseBossUnit(boss);
        engine::DestroyImmediate(&agent->GetGameObject());
    }
}

// A shooting boss plays its attack at one over the interval: 0.5 s gives a speed of 2. Kind 6 has
// an interval of 0, which becomes 1 and so avoids dividing by zero. Kind 3 spreads, and its
// animation stays at 1 though its interval is 0.5.
TEST_F(BossUnitTest, AttackAnimationSlowsWithTheIntervalWhichIsAtLeastOneWhenNotSet) {
    struct Case {
        int Index;
        float Interval, Speed;
    };
    const Case cases[] = {{1, 0.5f, 2.0f}, {6, 1.0f, 1.0f}, {3, 0.5f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Index);
        BossUnit* boss = MakeBoss(c.Index, {{0, 0, 0}});
        EXPECT_FLOAT_EQ(boss->AttackInterval(), c.Interval);
        boss->SetState(EnemyState::Attack);
        EXPECT_FLOAT_EQ(boss->AnimUnit->Speed(), c.Speed);
        boss->SetState(EnemyState::LookAround);
        // Leaving the attack has to restore the speed, or the other animations would run too fast.
        EXPECT_FLOAT_EQ(boss->AnimUnit->Speed(), 1.0f);
        pools->ReleaseBossUnit(boss);
    }
}

// Covers the aimed shot, the fan and the spread, each put into Attack by hand, since no agent is
// there to cause it.
TEST_F(BossUnitTest, WithoutAnAgentNothingIsFiredAndTheAttackEndsInLookingAround) {
    for (int index : {1, 2, 3}) {
        SCOPED_TRACE(index);
        BossUnit* boss = MakeBoss(index, {{0, 0, 0}});
        boss->SetState(EnemyState::Attack);
        boss->OnAttack();
        EXPECT_TRUE(FlyingBullets().empty());
        // The lock belongs to an attack that was really made. Without a target it must stay off.
        EXPECT_FALSE(boss->IsAttackLocked);
        boss->OnAttackEnd();
        EXPECT_EQ(boss->GetCurrState(), EnemyState::LookAround);
        engine->Step();
        pools->ReleaseBossUnit(boss);
    }
}

TEST_F(BossUnitTest, CloakHidesTheAgentFromALookingBossButNotFromOneWhoseAttackFired) {
    PlayerUnit* agent = MakeAgent({0, 0, 5});
    BossUnit* boss = MakeBoss(1, {{0, 0, 0}});
    boss->LookAround(true);
    // Cloaked before the first step, so the boss has had no chance to see the agent uncloaked.
    agent->IsCloakingState = true;
    engine->RunFrames(5);
    EXPECT_EQ(boss->GetCurrState(), EnemyState::LookAround);
    EXPECT_FALSE(boss->CanSeePlayer());

    agent->IsCloakingState = false;
    engine->Step();
    ASSERT_EQ(boss->GetCurrState(), EnemyState::Attack);
    // Firing sets the lock, and from then on the cloak no longer counts against the boss's sight.
    boss->OnAttack();
    agent->IsCloakingState = true;
    EXPECT_TRUE(boss->CanSeePlayer());
    boss->OnAttackEnd(); // still seen: the attack goes on
    EXPECT_EQ(boss->GetCurrState(), EnemyState::Attack);

    // The agent's revive ends the attack, and the cloak hides it again.
    boss->OnRevivePlayer();
    // The revive must clear the lock along with the state. If the lock stayed, the boss would go
    // on seeing the cloaked agent.
    EXPECT_EQ(boss->GetCurrState(), EnemyState::LookAround);
    EXPECT_FALSE(boss->IsAttackLocked);
    EXPECT_FALSE(boss->CanSeePlayer());
}

// Each case but the first breaks one condition. An agent at (6, 4) is only 7.2 away but about 56
// degrees off, more than the half angle of 45.
TEST_F(BossUnitTest, SightNeedsTheConeRangeAndAClearRay) {
    struct Case {
        const char* Name;
        Vector3 Agent;
        bool Wall, ConeShown, Seen;
    };
    const Case cases[] = {
        {"ahead", {0, 0, 5}, false, true, true},
        {"beyond the range", {0, 0, 10.5f}, false, true, false},
        {"outside the angle", {6, 0, 4}, false, true, false},
        {"behind a wall", {0, 0, 5}, true, true, false},
        {"cone hidden", {0, 0, 5}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PlayerUnit* agent = MakeAgent(c.Agent);
        BossUnit* boss = MakeBoss(1, {{0, 0, 0}});
        GameObject* wall = nullptr;
        if (c.Wall) {
            wall = GameObject::Create("Wall");
            wall->SetLayer(GameLayers::Wall);
            // Halfway between the boss and the agent and 4 wide, so the ray cannot pass beside it.
            wall->GetTransform().SetPosition({0, 1, 2.5f});
            wall->AddComponent<engine::BoxCollider>()->SetSize({4, 2, 0.4f});
        }
        boss->CurrVisionCone->GetGameObject().SetActive(c.ConeShown);
        // One step brings the new wall and bodies into physics before the boss is asked what it
        // sees.
        engine->Step();
        EXPECT_EQ(boss->CanSeePlayer(), c.Seen);
        if (wall) engine::DestroyImmediate(wall);
        pools->ReleaseBossUnit(boss);
        engine::DestroyImmediate(&agent->GetGameObject());
    }
}

} // namespace
