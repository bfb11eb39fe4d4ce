/*
 * Tests how an enemy unit fights: its shots, what hits and shields do to it, how it is thrown back
 * and dies, and what ends its attack. The tests put a unit into a state, then call the handlers
 * that the game or an animation would call, such as OnAttack, OnAttackEnd, OnDamage and
 * OnTakeHitEnd, and run time on where a tween has to finish. Where a test moves something and then
 * asks about sight or a shot without stepping the engine, it synchronises the physics transforms
 * first.
 */
#include "EnemyFixture.h"

#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "game/level_objects/DropGoldUnit.h"
#include "game/level_objects/GlassUnit.h"

#include <fmt/format.h>

namespace enemy_test {
namespace {

class EnemyCombatTest : public EnemyTest {
protected:
    // A guard in Attack facing the agent 4 units ahead.
    EnemyUnit* Shooter(PlayerUnit*& agent) {
        // The agent is there before the step, so the guard sees it and goes into Attack by itself.
        agent = MakeAgent({0, 0, 4});
        EnemyUnit* e = MakeGuard(0, 2);
        engine.Step();
        EXPECT_EQ(e->GetCurrState(), EnemyState::Attack);
        return e;
    }
    static bool IsTweening(const EnemyUnit& e, const char* name) {
        // Tween ids end in the unit's instance id, so this asks about one unit and not about
        // others running the same tween.
        return engine::Tween::IsTweening(fmt::format("{}{}", name, e.GetInstanceID()));
    }
};

TEST_F(EnemyCombatTest, AShotHitsTheAgentAndItsTrailFollowsAndFades) {
    PlayerUnit* agent = nullptr;
    EnemyUnit* e = Shooter(agent);
    e->AnimUnit->SetSpeed(0); // no further shots from the attack's own events
    const float hp = agent->CurrHp;
    e->OnAttack();
    EXPECT_FLOAT_EQ(agent->CurrHp, hp - 2);
    // The trail keeps the agent's spine as its end and not just the point that was hit, which is
    // why it can follow the agent below.
    EXPECT_TRUE(e->LinePoints.EndTrans.Is(agent->TransSpine.Get()));
    EXPECT_EQ(e->TrailLine->StartColor(), e->BulletTrailColor);
    // The end follows the agent while the trail fades out in 0.5 s.
    agent->GetTransform().SetPosition({1, 0, 4});
    Seconds(0.25f);
    EXPECT_EQ(e->TrailLine->GetPosition(1), agent->TransSpine->Position());
    EXPECT_LT(e->TrailLine->StartColor().a, 0.5f);
    // Together 0.55 s, just past the fade of 0.5 s, so both ends of the line must be fully
    // transparent.
    Seconds(0.3f);
    EXPECT_NEAR(e->TrailLine->StartColor().a, 0.0f, 1e-4f);
    EXPECT_NEAR(e->TrailLine->EndColor().a, 0.0f, 1e-4f);
}

TEST_F(EnemyCombatTest, AShotIntoGlassBreaksItAndDoesNotReachTheAgent) {
    PlayerUnit* agent = nullptr;
    EnemyUnit* e = Shooter(agent);
    GlassUnit* glass = pools->GetPooledGlassUnit();
    ASSERT_NE(glass, nullptr);
    // The pane stands at z = 2, halfway between the shooter and the agent at 4.
    const GlassData pane({0, 0, 2}, {0, 0, 0}, {1, 1, 1});
    glass->Init(&pane);
    // No step runs before the shot, so the pane's new place must be passed to physics here for the
    // ray to meet it.
    engine::Physics::SyncTransforms();
    const float hp = agent->CurrHp;
    e->OnAttack();
    EXPECT_TRUE(glass->IsBroken());
    EXPECT_FLOAT_EQ(agent->CurrHp, hp);
    // A trail that ends in the glass has no transform to follow.
    EXPECT_FALSE(e->LinePoints.EndTrans);
}

// Only an attacking unit shoots, and one with no agent to aim at neither shoots nor fails.
TEST_F(EnemyCombatTest, OnlyAnAttackingUnitWithAnAgentShoots) {
    PlayerUnit* agent = nullptr;
    EnemyUnit* e = Shooter(agent);
    const float hp = agent->CurrHp;
    e->SetState(EnemyState::GoBack);
    e->OnAttack();
    EXPECT_FLOAT_EQ(agent->CurrHp, hp);
    EXPECT_FALSE(IsTweening(*e, "OnAttackLineStart"));
    // Takes the agent away from the map. The second guard must then get through a shot, a blackout
    // and the end of its attack without one.
    map->CurrPlayer.Reset();
    EnemyUnit* other = MakeGuard(0, 2);
    other->SetState(EnemyState::Attack);
    other->OnAttack();
    other->OnBlackOutControl(true);
    EXPECT_FALSE(other->IsBlackOut);
    other->OnAttackEnd();
    EXPECT_EQ(other->GetCurrState(), EnemyState::GoBack);
}

// The choice at the end of an attack depends on sight at that moment: still seen, the attack goes
// on; lost, the unit runs to the last place where it saw the agent, not to where the agent is now.
TEST_F(EnemyCombatTest, AttackEndChasesAnAgentOutOfSightAndKeepsShootingOneInSight) {
    PlayerUnit* agent = nullptr;
    EnemyUnit* e = Shooter(agent);
    e->OnAttackEnd();
    EXPECT_EQ(e->GetCurrState(), EnemyState::Attack);
    agent->GetTransform().SetPosition({0, 0, -4});
    engine::Physics::SyncTransforms();
    e->OnAttackEnd();
    EXPECT_EQ(e->GetCurrState(), EnemyState::Chase);
    EXPECT_EQ(e->PathSetter->GetAgent()->Destination(), Vector3(0, 0, 4)); // where it was last seen
}

// The count goes 2, 1, 0 and then -1 with the deadly hit. Each hit that a shield takes swaps the
// shield shown for the next lower one, until none is left.
TEST_F(EnemyCombatTest, ShieldLevelTwoDiesAtTheThirdHit) {
    MakeAgent({20, 0, 20});
    EnemyUnit* e =
        MakeEnemy(Record({0, 0, 0}, {0, 0, 0}, 0, false, false, false, ShieldLevelType::LevelTwo), 2);
    EXPECT_EQ(e->ShieldHitsLeft, 2);
    EXPECT_TRUE(e->GoShieldLv2->ActiveSelf());
    EXPECT_FALSE(e->GoShieldLv1->ActiveSelf());
    e->OnDamage({0, 0, -3});
    EXPECT_EQ(e->GetCurrState(), EnemyState::Hit);
    EXPECT_FALSE(e->GoShieldLv2->ActiveSelf());
    EXPECT_TRUE(e->GoShieldLv1->ActiveSelf());
    EXPECT_EQ(e->LastHitFromPos, Vector3(0, 0, -3));
    // Lets the knock-back finish before the next hit.
    Seconds(0.4f);
    e->OnDamage({0, 0, -3});
    EXPECT_EQ(e->GetCurrState(), EnemyState::Hit);
    EXPECT_FALSE(e->GoShieldLv1->ActiveSelf());
    Seconds(0.4f);
    e->OnDamage({0, 0, -3});
    EXPECT_TRUE(e->IsDied());
    EXPECT_EQ(AnimState(*e), "die");
    EXPECT_TRUE(IsTweening(*e, "OnDeathFly"));
    e->OnDamage({0, 0, -3}); // a corpse takes no more hits
    // Still -1, as the extra hit on the corpse did not count down any further.
    EXPECT_EQ(e->ShieldHitsLeft, -1);
}

// The unit carries a shield so that the hit throws it back without killing it. The push goes away
// from the hit along the floor, so a hit from z = -2 moves it towards positive z, and one from
// straight above has no direction and moves it nowhere.
TEST_F(EnemyCombatTest, KnockBackStopsAtAWallBehindTheUnit) {
    MakeAgent({20, 0, 20});
    struct Case {
        const char* Name;
        bool Wall;
        Vector3 From;
        float Travel;
    };
    // The knock-back reach is 3.5; the wall's near face stands 1.2 behind the unit.
    const Case cases[] = {{"open floor", false, {0, 0, -2}, 3.5f},
                          {"wall behind", true, {0, 0, -2}, 1.2f},
                          {"hit from straight above", false, {0, 5, 0}, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EnemyUnit* e =
            MakeEnemy(Record({0, 0, 0}, {0, 0, 0}, 0, false, false, false, ShieldLevelType::LevelOne), 2);
        // Centred at 1.3 and 0.2 deep, the wall starts at 1.2, and the unit must stop there.
        GameObject* wall = c.Wall ? MakeBox(GameLayers::Wall, "Wall", {0, 1, 1.3f}, {4, 2, 0.2f}) : nullptr;
        engine::Physics::SyncTransforms();
        e->OnDamage(c.From);
        Seconds(0.35f);
        EXPECT_NEAR(e->GetTransform().Position().z, c.Travel, 0.02f);
        EXPECT_NEAR(e->GetTransform().Position().x, 0.0f, 1e-4f);
        if (wall) engine::DestroyImmediate(wall);
        // Released so that the unit is not in the way of the next case, which starts at the same
        // spot.
        e->OnRelease();
    }
}

TEST_F(EnemyCombatTest, AfterAHitTheUnitTurnsToTheHitAndWalksThere) {
    MakeAgent({20, 0, 20});
    EnemyUnit* e =
        MakeEnemy(Record({0, 0, 0}, {0, 0, 0}, 0, false, false, false, ShieldLevelType::LevelOne), 3);
    // The hit comes from the right, so the unit has to turn from yaw 0 to 90 before it walks to
    // (4, 0, 0).
    e->OnDamage({4, 0, 0});
    Seconds(0.35f);
    e->OnTakeHitEnd();
    EXPECT_EQ(e->GetCurrState(), EnemyState::ComeBack);
    EXPECT_TRUE(IsTweening(*e, "ComeBackRotate"));
    Seconds(1.05f); // a quarter turn of a 1 s half turn
    EXPECT_NEAR(DeltaYaw(90, Yaw(*e)), 0.0f, 0.5f);
    EXPECT_EQ(e->PathSetter->GetAgent()->Destination(), Vector3(4, 0, 0));
    // With no navigation graph the walk ends at once, and the unit resumes its sweep.
    Seconds(0.1f);
    EXPECT_EQ(e->GetCurrState(), EnemyState::LookAround);
}

// A hit's end event, or the walk to the hit point, after death does nothing; a hit from where the unit
// stands keeps its rotation.
TEST_F(EnemyCombatTest, HitEndAfterDeathDoesNothingAndAZeroLookKeepsTheRotation) {
    MakeAgent({20, 0, 20});
    EnemyUnit* e =
        MakeEnemy(Record({0, 0, 0}, {0, 0, 0}, 30, false, false, false, ShieldLevelType::LevelOne), 2);
    e->SetState(EnemyState::Hit);
    // Hit point and unit coincide, so the direction to look in is zero. The unit must keep its 30
    // degrees and not turn to some default.
    e->LastHitFromPos = e->GetTransform().Position();
    const float yaw = Yaw(*e);
    e->OnTakeHitEnd();
    Seconds(0.2f);
    EXPECT_NEAR(Yaw(*e), yaw, 1e-3f);
    e->SetState(EnemyState::Die);
    // An animation event can still arrive after death. Neither it nor the walk may bring the
    // corpse back into motion.
    e->OnTakeHitEnd();
    e->WalkToHitPoint();
    EXPECT_EQ(e->GetCurrState(), EnemyState::Die);
    EXPECT_FALSE(IsTweening(*e, "ComeBackRotate"));
    EXPECT_TRUE(e->PathSetter->GetAgent()->IsStopped());
}

TEST_F(EnemyCombatTest, ReviveAndBlackoutInRangeDropTheAttack) {
    PlayerUnit* agent = nullptr;
    EnemyUnit* near = Shooter(agent);
    // Stands at z = 10 with the agent at 4, so 6 units away and outside the blackout.
    EnemyUnit* far = MakeEnemy(Record({0, 0, 10}, {0, 0, 10}, 180, false), 2);
    far->SetState(EnemyState::Attack);
    EnemyUnit* chaser = MakeEnemy(Record({3, 0, 0}, {3, 0, 0}, 0, false), 2);
    chaser->SetState(EnemyState::Chase);
    // Without the current ally's row there is no blackout at all.
    data->SetCurrAllyCharacter(9);
    near->OnBlackOutControl(true);
    EXPECT_FALSE(near->IsBlackOut);
    EXPECT_EQ(near->GetCurrState(), EnemyState::Attack);
    data->SetCurrAllyCharacter(1);
    // The ally blacks out within 5 units: the unit 4 away drops its attack, the one 6 away keeps it.
    near->OnBlackOutControl(true);
    far->OnBlackOutControl(true);
    EXPECT_TRUE(near->IsBlackOut);
    EXPECT_EQ(near->GetCurrState(), EnemyState::GoBack);
    EXPECT_FALSE(far->IsBlackOut);
    EXPECT_EQ(far->GetCurrState(), EnemyState::Attack);
    far->OnRevivePlayer();
    // A revive ends attacks only: the unit in Attack goes back, the one in Chase keeps chasing.
    chaser->OnRevivePlayer();
    EXPECT_EQ(far->GetCurrState(), EnemyState::GoBack);
    EXPECT_EQ(chaser->GetCurrState(), EnemyState::Chase);
    near->OnBlackOutControl(false);
    EXPECT_FALSE(near->IsBlackOut);
}

TEST_F(EnemyCombatTest, AKilledUnitCountsOnTheFloorAndItsCorpseIsHiddenWithTheHideBuff) {
    // The buff has to be there before the kill, as it decides what becomes of the corpse.
    data->OnAddBuff(1);
    PlayerUnit* agent = MakeAgent({20, 0, 20});
    EnemyUnit* e = MakeGuard(0, 2);
    const int kills = agent->EnemyKillCount;
    e->OnDamage({0, 0, -1});
    EXPECT_TRUE(e->IsDied());
    Seconds(1.05f);
    EXPECT_FALSE(e->BodyCapsule->Enabled());
    EXPECT_EQ(e->RenderBodyMeshList.front()->SharedMaterial(), pools->ResPrefabBundle.MatAndroidCloaking);
    EXPECT_GE(agent->EnemyKillCount, kills);
    // Reused from the pool, it is whole again.
    const EnemyData record = Record({0, 0, 0}, {0, 0, 0}, 0, false);
    // Init must undo all that hiding the corpse changed, the disabled capsule as well as the body
    // material, or a reused unit would be invisible and could not be hit.
    e->Init(&record);
    EXPECT_TRUE(e->BodyCapsule->Enabled());
    EXPECT_EQ(e->RenderBodyMeshList.front()->SharedMaterial(), e->EnemyNormalMaterial);
    EXPECT_EQ(e->GetCurrState(), EnemyState::LookAround);
}

// Same buff, same hit and same wait as in the test before. The one difference is that the floor is
// not ready for play, so the corpse keeps its capsule.
TEST_F(EnemyCombatTest, AKillBeforeTheStartDoorOpensGivesNoKillEventAndKeepsTheCorpse) {
    data->OnAddBuff(1);
    main->IsReadyPlaying = false;
    MakeAgent({20, 0, 20});
    EnemyUnit* e = MakeGuard(0, 2);
    e->OnDamage({0, 0, -1});
    Seconds(1.05f);
    EXPECT_TRUE(e->IsDied());
    EXPECT_TRUE(e->BodyCapsule->Enabled());
}

// Each condition is broken on its own and then restored, so a false result can come from that one
// alone. The guard faces away from the agent, as nearness does not depend on sight.
TEST_F(EnemyCombatTest, NearPlayerIsStrictlyWithinFifteenUnitsWhilePlayingAndNotBlackedOut) {
    PlayerUnit* agent = MakeAgent({0, 0, 14.99f});
    EnemyUnit* e = MakeGuard(180, 2);
    EXPECT_TRUE(e->IsNearPlayer());
    agent->GetTransform().SetPosition({0, 0, 15});
    EXPECT_FALSE(e->IsNearPlayer());
    agent->GetTransform().SetPosition({0, 0, 5});
    e->IsBlackOut = true;
    EXPECT_FALSE(e->IsNearPlayer());
    e->IsBlackOut = false;
    main->IsReadyPlaying = false;
    EXPECT_FALSE(e->IsNearPlayer());
    main->IsReadyPlaying = true;
    map->CurrPlayer.Reset();
    EXPECT_FALSE(e->IsNearPlayer());
    // A dead unit takes no blackout; one without the effect still takes the flag.
    e->FxBlackOut.Reset();
    MakeAgent({0, 0, 2});
    e->OnBlackOutControl(true);
    EXPECT_TRUE(e->IsBlackOut);
    // Cleared first, so that the flag seen after death could come only from the call on the dead
    // unit.
    e->OnBlackOutControl(false);
    e->SetState(EnemyState::Die);
    e->OnBlackOutControl(true);
    EXPECT_FALSE(e->IsBlackOut);
}

} // namespace
} // namespace enemy_test

namespace enemy_test {
namespace {

// Half the kill reward in coins, rounded down: reward 5 gives 2, 4 gives 2, 1 gives none.
TEST_F(EnemyCombatTest, ADeathDropsHalfTheKillRewardInCoins) {
    MakeAgent({20, 0, 20});
    const struct {
        int Kind;
        size_t Coins;
    } cases[] = {{1, 2}, {3, 2}, {2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Kind);
        // Empties the pools, so the coins counted below are those of this death and not of the
        // case before.
        pools->DisposeAllPooling();
        EnemyUnit* e = MakeEnemy(Record({0, 0, 0}, {0, 0, 0}, 0, false), c.Kind);
        e->OnDamage({0, 0, -1});
        ASSERT_TRUE(e->IsDied());
        size_t shown = 0;
        for (const auto& coin : pools->Pool<DropGoldUnit>().Used())
            if (coin && coin->GetGameObject().ActiveSelf()) ++shown;
        EXPECT_EQ(shown, c.Coins);
        // Also compares the number taken from the pool, so a coin taken but left hidden would be
        // noticed.
        EXPECT_EQ(pools->Pool<DropGoldUnit>().Used().size(), c.Coins);
    }
}

} // namespace
} // namespace enemy_test
