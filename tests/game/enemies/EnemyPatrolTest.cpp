#include "EnemyFixture.h"

#include "engine/tween/Tween.h"
#include "game/core/GameConst.h"

#include <fmt/format.h>

#include <set>

namespace enemy_test {
namespace {

TEST_F(EnemyTest, InitStandsOnTheStartPointAndWalksStraightToTheDestination) {
    // The record's start lies above the floor: the unit stands on the ground plane below it.
    EnemyUnit* e = MakeEnemy(Record({2, 1.5f, 0}, {2, 0, 4}, 0));
    EXPECT_EQ(e->GetTransform().Position(), Vector3(2, 0, 0));
    EXPECT_EQ(e->GetCurrState(), EnemyState::Patrol);
    EXPECT_EQ(AnimState(*e), "walk");
    EXPECT_EQ(e->ShieldHitsLeft, 0);
    EXPECT_FALSE(e->TransPatrolDest->ActiveSelf());
    EXPECT_EQ(e->TransPatrolDest->GetTransform().Position(), Vector3(2, 0, 4));
    // 4 units at 0.25 s a unit: at the destination after 1 s (the default ease: 3 units at half time),
    // with no walk to the start and no turn first.
    Seconds(0.5f);
    EXPECT_NEAR(e->GetTransform().Position().z, 3.0f, 0.1f);
    EXPECT_NEAR(e->GetTransform().Position().x, 2.0f, 1e-4f);
    Seconds(0.55f);
    EXPECT_NEAR(e->GetTransform().Position().z, 4.0f, 1e-3f);
}

// Each end turn is half a turn in the flag's direction from the yaw it starts at; the unit ends at the
// start yaw + 180 after the destination turn and back at the start yaw after the start turn.
TEST_F(EnemyTest, PatrolEndTurnsGoHalfATurnTheFlagsWay) {
    struct Case {
        float Yaw;
        bool CwDest, CwStart;
    };
    const Case cases[] = {{30, true, true},   {30, true, false},  {30, false, true},  {30, false, false},
                          {250, true, true},  {250, true, false}, {250, false, true}, {250, false, false},
                          {-60, true, false}, {-60, false, true}};
    const float turn = GameConst::TurnSecondsPerDegree * 180.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("yaw {} dest {} start {}", c.Yaw, c.CwDest, c.CwStart));
        const float r = c.Yaw * engine::Mathf::Deg2Rad;
        EnemyUnit* e = MakeEnemy(
            Record({0, 0, 0}, {4 * std::sin(r), 0, 4 * std::cos(r)}, c.Yaw, true, c.CwStart, c.CwDest));
        Seconds(0.9f); // nearly at the destination, still facing along the route
        auto sweep = [&](float seconds) {
            float total = 0, last = Yaw(*e);
            bool oneWay = true;
            const int frames = static_cast<int>(std::lround(seconds / Dt));
            for (int i = 0; i < frames; ++i) {
                engine.Step();
                const float d = DeltaYaw(last, Yaw(*e));
                if (total != 0 && d != 0 && (d > 0) != (total > 0)) oneWay = false;
                total += d;
                last = Yaw(*e);
            }
            EXPECT_TRUE(oneWay);
            return total;
        };
        EXPECT_NEAR(sweep(0.1f + turn + 0.05f), c.CwDest ? 180.0f : -180.0f, 0.05f);
        EXPECT_NEAR(DeltaYaw(c.Yaw + 180.0f, Yaw(*e)), 0.0f, 0.05f);
        // The walk back, then the start turn.
        EXPECT_NEAR(sweep(1.0f + turn + 0.05f), c.CwStart ? 180.0f : -180.0f, 0.05f);
        EXPECT_NEAR(DeltaYaw(c.Yaw, Yaw(*e)), 0.0f, 0.05f);
        e->OnRelease();
    }
}

TEST_F(EnemyTest, RouteOfNoLengthStillTurnsAtBothEnds) {
    EnemyUnit* e = MakeEnemy(Record({1, 0, 1}, {1, 0, 1}, 90, true, true, true));
    // Each turn of 3 s follows the other at once (a walk of no length takes no time).
    const float turn = GameConst::TurnSecondsPerDegree * 180.0f;
    Seconds(turn - 0.05f);
    EXPECT_NEAR(DeltaYaw(270, Yaw(*e)), 0.0f, 0.2f);
    Seconds(turn);
    EXPECT_NEAR(DeltaYaw(90, Yaw(*e)), 0.0f, 0.2f);
    EXPECT_EQ(e->GetTransform().Position(), Vector3(1, 0, 1));
}

TEST_F(EnemyTest, ResumedPatrolWalksBackFacingTheStartAndTurnsToItsYawFirst) {
    EnemyUnit* e = MakeEnemy(Record({0, 0, 0}, {0, 0, 4}, 0));
    e->GetTransform().SetPosition({4, 0, 0});
    e->RunPatrol();
    engine.Step();
    engine.Step();
    EXPECT_NEAR(DeltaYaw(270, Yaw(*e)), 0.0f, 0.1f); // facing the start on its left
    Seconds(1.0f);
    EXPECT_NEAR(Vector3::Distance(e->GetTransform().Position(), Vector3::Zero()), 0.0f, 1e-3f);
    Seconds(3.0f);
    EXPECT_NEAR(DeltaYaw(0, Yaw(*e)), 0.0f, 0.1f);
    EXPECT_LT(e->GetTransform().Position().z, 0.5f);
}

TEST_F(EnemyTest, LookAroundSweepsHalfTheAngleEachWay) {
    struct Case {
        int Kind;
        bool Clockwise;
        float From, To;
    };
    // Kind 1 sweeps 90 degrees (4.5 s a half at 0.05 s a degree); kind 2 sweeps 0 and holds still.
    const Case cases[] = {{1, true, -45, 45}, {1, false, 45, -45}, {2, true, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("kind {} cw {}", c.Kind, c.Clockwise));
        EnemyUnit* e = MakeEnemy(Record({0, 0, 0}, {0, 0, 0}, 0, false, c.Clockwise), c.Kind);
        EXPECT_EQ(e->GetCurrState(), EnemyState::LookAround);
        EXPECT_NEAR(DeltaYaw(c.From, Yaw(*e)), 0.0f, 1e-3f);
        Seconds(4.5f);
        EXPECT_NEAR(DeltaYaw(c.To, Yaw(*e)), 0.0f, 0.5f);
        Seconds(4.5f);
        EXPECT_NEAR(DeltaYaw(c.From, Yaw(*e)), 0.0f, 0.5f);
        e->OnRelease();
    }
}

TEST_F(EnemyTest, LookAroundAwayFromThePostWalksBackTurnsAndSnapsOntoIt) {
    EnemyUnit* e = MakeGuard();
    e->GetTransform().SetPosition({0, 0, -2});
    e->LookAround();
    Seconds(0.6f); // 2 units at 0.25 s a unit
    EXPECT_NEAR(e->GetTransform().Position().z, 0.0f, 1e-3f);
    Seconds(3.05f);
    EXPECT_EQ(e->GetTransform().Position(), Vector3::Zero());
    EXPECT_NEAR(DeltaYaw(45, Yaw(*e)), 0.0f, 0.5f); // the counter-clockwise sweep starts at +45
    EXPECT_EQ(e->GetCurrState(), EnemyState::LookAround);
}

TEST_F(EnemyTest, SetStateToTheSameStateOrOnADeadUnitDoesNothing) {
    EnemyUnit* e = MakeGuard();
    const std::string sweep = fmt::format("LookAround{}", e->GetInstanceID());
    Seconds(0.2f);
    e->SetState(EnemyState::LookAround);
    EXPECT_TRUE(engine::Tween::IsTweening(sweep));
    e->SetState(EnemyState::Die);
    for (EnemyState s : {EnemyState::Patrol, EnemyState::Attack, EnemyState::Hit, EnemyState::None}) {
        e->SetState(s);
        EXPECT_EQ(e->GetCurrState(), EnemyState::Die);
    }
    EXPECT_FALSE(engine::Tween::IsTweening(sweep));
}

TEST_F(EnemyTest, BeforeTheStartDoorOpensUnitsWalkTheirRoutesButNeverChangeState) {
    main->IsReadyPlaying = false;
    MakeAgent({0, 0, 7.5f});
    EnemyUnit* e = MakeEnemy(Record({0, 0, 0}, {0, 0, 6}, 0));
    Seconds(1.0f);
    EXPECT_EQ(e->GetCurrState(), EnemyState::Patrol);
    EXPECT_GT(e->GetTransform().Position().z, 1.0f);
    EXPECT_FALSE(e->CurrVisionCone->GetGameObject().ActiveSelf());
    main->IsReadyPlaying = true;
    engine.Step();
    engine.Step();
    EXPECT_EQ(e->GetCurrState(), EnemyState::Attack);
}

TEST_F(EnemyTest, IconsFollowTheStateAndStayWithoutAHudAnchor) {
    GameObject* exclamation = GameObject::Create("Exclamation");
    GameObject* question = GameObject::Create("Question");
    exclamation->SetActive(false);
    question->SetActive(false);
    GameObject* go = UnitTemplates::Enemy(1).Instantiate();
    EnemyUnit* e = go->GetComponent<EnemyUnit>();
    const EnemyData record = Record({0, 0, 0}, {0, 0, 0}, 0, false);
    e->TransHudPos.Reset();
    e->Init(&record, exclamation, question);
    struct Case {
        EnemyState State;
        bool Exclamation, Question;
    };
    for (const Case& c : {Case{EnemyState::Chase, true, false}, Case{EnemyState::HangAround, false, true},
                          Case{EnemyState::Attack, true, false}, Case{EnemyState::ComeBack, false, true},
                          Case{EnemyState::GoBack, false, false}}) {
        e->SetState(c.State);
        EXPECT_EQ(exclamation->ActiveSelf(), c.Exclamation);
        EXPECT_EQ(question->ActiveSelf(), c.Question);
    }
    EXPECT_EQ(e->GetHudIconPos(), Vector3(50000, 50000, 50000));
    const Vector3 before = exclamation->GetTransform().Position();
    e->SetState(EnemyState::Chase);
    engine.Step();
    EXPECT_EQ(exclamation->GetTransform().Position(), before);
}

} // namespace
} // namespace enemy_test

namespace enemy_test {
namespace {

// Every enemy kind's template carries the states its unit cross-fades to, the events of its attack and
// hit, and the parts the unit uses; kinds differ by their headgear.
TEST_F(EnemyTest, EveryEnemyTemplateCarriesItsStatesEventsAndParts) {
    std::set<std::string> marks;
    for (int kind = 1; kind <= UnitTemplates::EnemyKinds(); ++kind) {
        SCOPED_TRACE(kind);
        GameObject* go = UnitTemplates::Enemy(kind).Instantiate();
        EnemyUnit* e = go->GetComponent<EnemyUnit>();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->EnemyIndex, kind);
        EXPECT_TRUE(go->CompareTag("EnemyUnit"));
        const auto& controller = e->AnimUnit->Controller();
        for (const char* state : {"idle", "walk", "run", "attack", "hit", "die"})
            EXPECT_NE(controller->FindState(0, state), nullptr) << state;
        auto events = [&](const char* state) {
            std::set<std::string> names;
            for (const auto& ev : controller->FindState(0, state)->Clip->Events())
                names.insert(ev.FunctionName);
            return names;
        };
        EXPECT_EQ(events("attack"), (std::set<std::string>{"OnAttack", "OnAttackEnd"}));
        EXPECT_EQ(events("hit"), (std::set<std::string>{"OnTakeHitEnd"}));
        EXPECT_TRUE(e->TransAtkPoint && e->TransChestPoint && e->TransHudPos && e->TrailLine &&
                    e->PathSetter && e->CurrVisionCone && e->GoShieldLv1 && e->GoShieldLv2 && e->FxBlackOut &&
                    e->FxMuzzle);
        EXPECT_EQ(e->RenderBodyMeshList.size(), 2u);
        for (const char* mark : {"Cap", "Helmet", "Shoulders", "Pack", "Crest", "Armour"})
            if (go->GetTransform().Find("Visual")->Find(mark)) marks.insert(mark);
    }
    EXPECT_EQ(marks.size(), static_cast<size_t>(UnitTemplates::EnemyKinds()));
}

} // namespace
} // namespace enemy_test
