// Laser and electric traps from their content templates on a small floor between two walls: placement,
// hums, the beam's hits and what stops it, and the electric cycle with its hits.
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "game/content/LevelObjectTemplates.h"
#include "game/level_objects/ElecTrapUnit.h"
#include "game/level_objects/LaserTrapBeam.h"
#include "game/level_objects/LaserTrapUnit.h"
#include "game/stage/ElecTrapData.h"
#include "game/stage/LaserTrapData.h"
#include "game/ui/widgets/VelmoraTweenPosition.h"
#include "tests/game/level_objects/WatchFixture.h"

#include <string>
#include <vector>

namespace watch_test {
namespace {

// Places laser and electric traps from their templates and watches them over stepped time, with
// the agent's lost health as the main measure. Block, Laser and Elec build the floor and register
// traps with the map; Laser also runs one frame so its beams are drawn, while Elec runs none and
// leaves its cycle at the start. Tests then move the agent in or out, step the clock and read the
// line's end point, the hums or the current. Beam and electric floor both hit at once on contact
// and then about once a second.
class TrapsTest : public WatchTest {
protected:
    // A null tag leaves the object with its default one. Size is the full extent: a wall at x = 8
    // that is 1 wide has its near face at 7.5.
    GameObject* Block(const std::string& name, int layer, const char* tag, Vector3 at, Vector3 size) {
        GameObject* go = GameObject::Create(name);
        go->SetLayer(layer);
        if (tag) go->SetTag(tag);
        go->GetTransform().SetPosition(at);
        go->AddComponent<engine::BoxCollider>()->SetSize(size);
        return go;
    }
    // A trap at the origin whose beams run along x to walls at x = -8 and 8.
    LaserTrapUnit* Laser(const LaserTrapData& record = LaserTrapData(Vector3::Zero(), Vector3::Zero(),
                                                                      Vector3::One(), Vector3(0, 1, 0),
                                                                      Vector3(0, 1, 0), 3)) {
        // In the default record both slide points are (0, 1, 0), so the beams stay at height 1 and
        // their end points can be checked exactly.
        Block("WallRight", GameLayers::Wall, "Wall", Vector3(8, 1, 0), Vector3(1, 3, 10));
        Block("WallLeft", GameLayers::Wall, "Wall", Vector3(-8, 1, 0), Vector3(1, 3, 10));
        auto* trap = LevelObjectTemplates::LaserTrap().Instantiate()->GetComponent<LaserTrapUnit>();
        trap->Init(&record);
        map->CurrLaserTrapUnitList.emplace_back(trap);
        Step();
        return trap;
    }
    LaserTrapBeam* BeamTowardsPlusX(LaserTrapUnit& trap) {
        std::vector<LaserTrapBeam*> beams;
        trap.GetGameObject().GetComponentsInChildren(beams);
        for (LaserTrapBeam* beam : beams)
            if (beam->GetTransform().Forward().x > 0.9f) return beam;
        ADD_FAILURE() << "no beam along +x";
        return nullptr;
    }
    ElecTrapUnit* Elec(float delay, Vector3 at = Vector3::Zero()) {
        auto* trap = LevelObjectTemplates::ElecTrap().Instantiate()->GetComponent<ElecTrapUnit>();
        const ElecTrapData record(at, Vector3::Zero(), delay);
        trap->Init(&record);
        map->CurrElecTrapUnitList.emplace_back(trap);
        return trap;
    }
};

TEST_F(TrapsTest, LaserStandsAtBeamHeightAndHumsTwoSecondsAfterPlacement) {
    // Heights 0 and 3 are there to be replaced: the trap and both ends of its slide must come out
    // at 1.
    const LaserTrapData record(Vector3(4, 0, -2), Vector3(0, 30, 0), Vector3(2, 1, 1), Vector3(1, 3, 2),
                               Vector3(1, 3, 6), 2);
    LaserTrapUnit* trap = Laser(record);
    ExpectNear(trap->GetTransform().Position(), Vector3(4, 1, -2));
    EXPECT_NEAR(trap->GetTransform().EulerAngles().y, 30, 1e-3f);
    ExpectNear(trap->GetTransform().LocalScale(), Vector3(2, 1, 1));
    VelmoraTweenPosition* slide = trap->DctPos.Get();
    ExpectNear(slide->StartPosition, Vector3(1, 1, 2));
    ExpectNear(slide->EndPosition, Vector3(1, 1, 6));
    EXPECT_FLOAT_EQ(slide->Duration, 2);
    // Slide points are world positions, not offsets from the trap at (4, 1, -2). The 0.05 leaves
    // room for the frame Laser has already run.
    ExpectNear(slide->GetTransform().Position(), Vector3(1, 1, 2), 0.05f);
    StepSeconds(2);
    ExpectNear(slide->GetTransform().Position(), Vector3(1, 1, 6), 0.05f);
    EXPECT_TRUE(trap->SrcLaserFrom.Get()->IsSounding());
    EXPECT_TRUE(trap->SrcLaserTo.Get()->IsSounding());

    // Released: hums stopped and off, hidden. No record: the hums stay off and the unit as it was.
    trap->OnRelease();
    EXPECT_FALSE(trap->GetGameObject().ActiveSelf());
    for (engine::AudioSource* hum : {trap->SrcLaserFrom.Get(), trap->SrcLaserTo.Get()}) {
        EXPECT_FALSE(hum->IsPlaying());
        EXPECT_FALSE(hum->Enabled());
    }
    trap->Init(nullptr);
    StepSeconds(3);
    EXPECT_FALSE(trap->GetGameObject().ActiveSelf());
    EXPECT_FALSE(trap->SrcLaserFrom.Get()->IsPlaying());

    // The default record's slide points are equal: the beams stay put.
    const LaserTrapData still;
    trap->Init(&still);
    Step();
    // Together with the 0.6 s below this straddles the 2 s wait: silent at 1.5 s, sounding at 2.1
    // s.
    StepSeconds(1.5f);
    EXPECT_FALSE(trap->SrcLaserTo.Get()->IsSounding()) << "2 s have not passed";
    ExpectNear(slide->GetTransform().Position(), Vector3(0, 1, 0), 1e-3f);
    StepSeconds(0.6f);
    EXPECT_TRUE(trap->SrcLaserTo.Get()->IsSounding());
}

TEST_F(TrapsTest, BeamHitsTheAgentAtOnceThenEveryTick) {
    LaserTrapUnit* trap = Laser();
    LaserTrapBeam* beam = BeamTowardsPlusX(*trap);
    engine::LineRenderer* line = beam->LineRender.Get();
    EXPECT_NEAR(line->GetPosition(1).x, 7.5f, 1e-3f) << "drawn to the wall";
    EXPECT_NEAR(line->GetPosition(1).y, 1, 1e-3f);
    MoveAgent(Vector3(3, 0, 0));
    Step();
    EXPECT_FLOAT_EQ(Lost(), 3) << "the frame the agent is the first obstacle";
    EXPECT_TRUE(Playing(SoundType::PlayerHitLaser));
    EXPECT_LT(line->GetPosition(1).x, 3);
    ExpectNear(beam->TransFxHit.Get()->Position(), line->GetPosition(1));
    // Hits fall at about 0, 1, 2 and 3 s: 4 * 3 = 12. The extra 0.1 s makes sure the fourth is
    // counted.
    StepSeconds(3.1f);
    EXPECT_FLOAT_EQ(Lost(), 12) << "one hit a second";
    // Out of the beam for one frame and back: hit again at once.
    MoveAgent(Away);
    // One frame without contact is enough to drop the countdown; otherwise the next hit would wait
    // for the rest of the second. 12 + 3 = 15.
    Step();
    MoveAgent(Vector3(3, 0, 0));
    Step();
    EXPECT_FLOAT_EQ(Lost(), 15);
}

struct BlockCase {
    const char* Name;
    int Layer;
    const char* Tag;
    bool Stops;
};

TEST_F(TrapsTest, ObstaclesStopTheBeamButUnitsOtherThanTheAgentDoNot) {
    const BlockCase cases[] = {
        {"glass", GameLayers::Glass, "Glass", true},
        {"button door", GameLayers::ButtonDoor, "ButtonDoor", true},
        {"finish door", GameLayers::FinishDoor, "FinishDoor", true},
        {"wall", GameLayers::Wall, "Wall", true},
        {"bomb barrel", GameLayers::BombBarrel, "BombBarrel", true},
        {"crash prop", GameLayers::CrashProp, "CrashProp", true},
        {"enemy", GameLayers::EnemyUnit, "EnemyUnit", false},
        {"boss", GameLayers::BossUnit, "BossUnit", false},
    };
    LaserTrapUnit* trap = Laser();
    engine::LineRenderer* line = BeamTowardsPlusX(*trap)->LineRender.Get();
    MoveAgent(Vector3(5, 0, 0));
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Centred at 2.5 and 0.4 wide, so the near face is at 2.3, between the trap and the agent
        // at x = 5.
        GameObject* block = Block(c.Name, c.Layer, c.Tag, Vector3(2.5f, 1, 0), Vector3(0.4f, 2, 2));
        const float before = Lost();
        // Longer than the one-second tick, so a beam that reaches the agent must land a hit before
        // the check.
        StepSeconds(1.5f);
        if (c.Stops) {
            EXPECT_NEAR(line->GetPosition(1).x, 2.3f, 1e-3f);
            EXPECT_FLOAT_EQ(Lost(), before);
        } else {
            EXPECT_GT(line->GetPosition(1).x, 4);
            EXPECT_GT(Lost(), before);
        }
        engine.DestroyImmediate(block);
        // Off the beam for two frames with the block gone, so the countdown of one case does not
        // run on into the next.
        MoveAgent(Away);
        Step(2);
        MoveAgent(Vector3(5, 0, 0));
    }
}

TEST_F(TrapsTest, BeamHurtsNobodyWhenHarmlessDeadOrOutsidePlay) {
    LaserTrapUnit* trap = Laser();
    LaserTrapBeam* beam = BeamTowardsPlusX(*trap);
    beam->IsDamageBeam = false;
    MoveAgent(Vector3(3, 0, 0));
    StepSeconds(2);
    EXPECT_LT(beam->LineRender.Get()->GetPosition(1).x, 3) << "drawn to the agent";
    EXPECT_FLOAT_EQ(Lost(), 0);

    beam->IsDamageBeam = true;
    main->IsGamePlaying = false;
    StepSeconds(2);
    EXPECT_FLOAT_EQ(Lost(), 0);
    EXPECT_GT(beam->DamageTimer(), 0) << "the countdown still restarts at the full tick";
    main->IsGamePlaying = true;
    // The countdown has been running outside play, so the agent leaves and comes back to get a hit
    // on the very next frame.
    MoveAgent(Away);
    Step();
    MoveAgent(Vector3(3, 0, 0));
    Step();
    EXPECT_FLOAT_EQ(Lost(), 3);

    // The agent's body is still in the beam; what is missing is the map's reference to it, without
    // which no hit is dealt.
    map->CurrPlayer = nullptr;
    StepSeconds(2);
    EXPECT_FLOAT_EQ(Lost(), 3);

    // Without its line a beam does nothing at all.
    map->CurrPlayer = agent;
    beam->LineRender.Reset();
    StepSeconds(2);
    EXPECT_FLOAT_EQ(Lost(), 3);
}

struct CycleCase {
    const char* Name;
    float Delay;
    // Seconds since placement with the expected current. Times must rise, because the test's clock
    // does not go back.
    std::vector<std::pair<float, bool>> FlowAt;
};

TEST_F(TrapsTest, ElectricCycleRunsThreePointTwoSecondsOnAndOffAfterItsDelay) {
    // With no delay the current is on from 0 to 3.2, off to 6.4 and on again to 9.6, so the
    // samples sit 0.1 s from a switch. A 1.5 s delay moves the switches to 1.5, 4.7 and 7.9.
    const CycleCase cases[] = {
        {"no delay", 0, {{0.1f, true}, {3.1f, true}, {3.3f, false}, {6.3f, false}, {6.5f, true}, {9.5f, true}}},
        {"1.5 s delay", 1.5f, {{1.4f, false}, {1.6f, true}, {4.6f, true}, {4.8f, false}, {7.8f, false},
                               {8.0f, true}}},
        {"negative delay: an off trap", -1, {{0.1f, false}, {3.3f, false}, {6.5f, false}, {9.5f, false}}},
    };
    for (const CycleCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ElecTrapUnit* trap = Elec(c.Delay);
        float now = 0;
        int starts = 0;
        bool wasFlowing = false;
        for (const auto& [at, flows] : c.FlowAt) {
            // Half a frame of slack, so rounding in the summed time cannot add or drop a frame.
            while (now + 0.5f * Dt < at) {
                Step();
                now += Dt;
                // Counts changes from off to on, not frames. Two are expected, at 0 and 6.4 s or
                // at 1.5 and 7.9 s.
                if (trap->IsFlowElectric() && !wasFlowing) ++starts;
                wasFlowing = trap->IsFlowElectric();
            }
            EXPECT_EQ(trap->IsFlowElectric(), flows) << "at " << at;
        }
        EXPECT_EQ(trap->FxElectric.Get()->IsPlaying(), c.Delay >= 0);
        EXPECT_EQ(starts, c.Delay >= 0 ? 2 : 0);
        trap->OnRelease();
        EXPECT_FALSE(trap->GetGameObject().ActiveSelf());
        EXPECT_FALSE(trap->SrcElecSpark.Get()->IsPlaying());
    }
}

TEST_F(TrapsTest, ElectricFloorHitsEachTickWhileTheCurrentFlows) {
    MoveAgent(Vector3(0, 0, 0));
    ElecTrapUnit* trap = Elec(0);
    Step(2);
    EXPECT_TRUE(trap->IsOnPlayer);
    EXPECT_FLOAT_EQ(Lost(), 4) << "at once";
    EXPECT_TRUE(Playing(SoundType::PlayerHitElectric));
    EXPECT_TRUE(trap->SrcElecSpark.Get()->IsPlaying()) << "the spark sounds at the cycle's start";
    // Four hits of 4, at about 0, 1, 2 and 3 s, before the current stops at 3.2 s.
    StepSeconds(3.3f);
    EXPECT_FLOAT_EQ(Lost(), 16) << "four hits in the on phase";
    StepSeconds(3.0f);
    EXPECT_FLOAT_EQ(Lost(), 16) << "none while off";
    // About 7.5 s in, the current has been back since 6.4 s, long enough for one more hit but not
    // for two.
    StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(Lost(), 20) << "at the first check after the current is back";

    // Off the patch and back on: checked at once.
    MoveAgent(Away);
    Step(2);
    EXPECT_FALSE(trap->IsOnPlayer);
    MoveAgent(Vector3(0, 0, 0));
    Step(4);
    EXPECT_FLOAT_EQ(Lost(), 24);
}

TEST_F(TrapsTest, ElectricFloorPlacementAndWhoItIgnores) {
    ElecTrapUnit* trap = Elec(0, Vector3(3, 2, 7));
    ExpectNear(trap->GetTransform().Position(), Vector3(3, 0, 7));
    // An enemy on the patch is not the agent.
    GameObject* enemy = GameObject::Create("Enemy");
    enemy->SetTag("EnemyUnit");
    enemy->SetLayer(GameLayers::EnemyUnit);
    enemy->GetTransform().SetPosition(Vector3(3, 0, 7));
    enemy->AddComponent<engine::CharacterController>()->SetCenter({0, 0.8f, 0});
    StepSeconds(1);
    EXPECT_FALSE(trap->IsOnPlayer);
    trap->Init(nullptr);
    ExpectNear(trap->GetTransform().Position(), Vector3(3, 0, 7));

    // A dead agent gets no hit, no electric effect and no sound; nor does anyone outside play.
    auto* fx = GameObject::Create("FxElec")->AddComponent<engine::ParticleSystem>();
    // Not started on its own, and looping, so a hit that did start it would still show 2 s later.
    fx->PlayOnAwake = false;
    fx->Loop = true;
    agent->FxElecDamage = fx;
    agent->CurrHp = 0;
    agent->SetState(PlayerState::Death);
    MoveAgent(Vector3(3, 0, 7));
    // 1 s with the enemy plus these 2 s stay inside the 3.2 s on phase, so the current flows
    // throughout. IsOnPlayer being true shows that the contact was there and the missing hit is
    // not a missed overlap.
    StepSeconds(2);
    EXPECT_TRUE(trap->IsOnPlayer);
    EXPECT_FALSE(fx->IsPlaying());
    EXPECT_FALSE(Playing(SoundType::PlayerHitElectric));
}

} // namespace
} // namespace watch_test
