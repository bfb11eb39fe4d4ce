// Security cameras and turrets from their content templates on a small floor: placement and sweep, the
// marker on the ground, the alarm a camera raises and keeps, the blackout range, and the turret's shots.
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/LevelObjectTemplates.h"
#include "game/core/CommonUtil.h"
#include "game/enemies/BaseVisionCircle.h"
#include "game/level_objects/SecureCamUnit.h"
#include "game/level_objects/TurretUnit.h"
#include "game/stage/BaseCamData.h"
#include "game/ui/widgets/VelmoraTweenRotation.h"
#include "tests/game/level_objects/WatchFixture.h"

#include <cmath>

namespace watch_test {
namespace {

// The helpers below put a unit on the floor as the game would: made from its template, then given
// its record through Init. Camera and Turret also enter it in the map's list and run one frame, so
// MarkerOf gives a settled ground position as soon as they return. Tests that call Place directly
// have to step for themselves before they read the marker or the head.
class WatchersTest : public WatchTest {
protected:
    // Unit may be a base type, which lets one test body run over both templates. A missing
    // component is reported without ending the test, so a caller has to check for null before it
    // uses the result. The record goes in by address, and in Camera and Turret it is a local that
    // ends with the call, so Init has to take what the unit needs later.
    template <class Unit> Unit* Place(const ObjectTemplate& t, const BaseCamData& record) {
        GameObject* go = t.Instantiate();
        auto* unit = go ? go->GetComponent<Unit>() : nullptr;
        EXPECT_NE(unit, nullptr);
        if (!unit) return nullptr;
        unit->Init(&record);
        return unit;
    }
    SecureCamUnit* Camera(Vector3 at) {
        BaseCamData record;
        record.BaseCamPos = at;
        auto* cam = Place<SecureCamUnit>(LevelObjectTemplates::SecureCam(), record);
        map->CurrSecureCamUnitList.emplace_back(cam);
        Step(); // the marker finds the ground
        return cam;
    }
    TurretUnit* Turret(Vector3 at) {
        BaseCamData record;
        record.BaseCamPos = at;
        auto* turret = Place<TurretUnit>(LevelObjectTemplates::Turret(), record);
        map->CurrTurretUnitUnitList.emplace_back(turret);
        Step();
        return turret;
    }
    static Vector3 MarkerOf(const BaseCamUnit& unit) { return unit.TransTargetPoint.Get()->Position(); }
    // Angles above 180 are turned into negative ones so that they compare directly with a record's
    // yaws: 300 reads as -60, while 60 stays 60.
    static float HeadYaw(const BaseCamUnit& unit) {
        float yaw = unit.DctRotHead.Get()->GetTransform().LocalEulerAngles().y;
        return yaw > 180 ? yaw - 360 : yaw;
    }
    // Both parts are checked, the marker hidden and the effect shown. Watching asks for the exact
    // reverse rather than for "not Blacked", so a unit that switched only one of its two parts
    // fails both.
    static bool Blacked(const BaseCamUnit& unit) {
        return !unit.TransTargetPoint.Get()->GetGameObject().ActiveSelf() &&
               unit.FxBlackOut.Get()->GetGameObject().ActiveSelf();
    }
    static bool Watching(const BaseCamUnit& unit) {
        return unit.TransTargetPoint.Get()->GetGameObject().ActiveSelf() &&
               !unit.FxBlackOut.Get()->GetGameObject().ActiveSelf();
    }
};

TEST_F(WatchersTest, DefaultRecordHoldsTheHeadAndSizesTheMarker) {
    for (const ObjectTemplate& t : {LevelObjectTemplates::SecureCam(), LevelObjectTemplates::Turret()}) {
        SCOPED_TRACE(t.Name());
        const BaseCamData record;
        BaseCamUnit* unit = Place<BaseCamUnit>(t, record);
        ASSERT_NE(unit, nullptr);
        EXPECT_TRUE(unit->DctRotHead.Get()->IsAlwaysPlay);
        ExpectNear(unit->TransTargetPoint.Get()->LocalScale(), Vector3(3, 0.01f, 3));
        // Three seconds give a sweeping head time to leave its first yaw, so finding it still at
        // -60 shows that it is held there.
        StepSeconds(3);
        const Vector3 head = unit->DctRotHead.Get()->GetTransform().LocalEulerAngles();
        EXPECT_NEAR(head.x, 45, 0.05f);
        EXPECT_NEAR(HeadYaw(*unit), -60, 0.05f);
        EXPECT_NEAR(head.z, 0, 0.05f);
        // The marker lies on the ground in front of the eye, within the floor.
        const Vector3 marker = MarkerOf(*unit);
        EXPECT_NEAR(marker.y, 0, 1e-3f);
        EXPECT_GT(Vector3(marker.x, 0, marker.z).Magnitude(), 1.0f);
        EXPECT_TRUE(Watching(*unit));
        // The agent is still parked 40 units off, so the circle has found nobody and must wear the
        // white material.
        EXPECT_EQ(unit->VisionCircle.Get()->RenderCircle.Get()->SharedMaterial(),
                  pools->ResPrefabBundle.MatVisionWhite);
    }
}

TEST_F(WatchersTest, HeadSweepsBetweenItsYawsAndPlacementStartsAfresh) {
    // The yaw goes from -60 to 60 in 2 s, on average one degree a frame. It is therefore near 0
    // after 1 s, at 60 after 2 s and back at -60 after 4 s. The extra first frame shifts the
    // middle reading, which is why that one has the wider tolerance.
    BaseCamData sweep(Vector3(5, 0, 5), Vector3(0, 90, 0), 2.5f, 45, -60, 60, 2);
    auto* cam = Place<SecureCamUnit>(LevelObjectTemplates::SecureCam(), sweep);
    ExpectNear(cam->GetTransform().Position(), Vector3(5, 0, 5));
    // The marker is scaled to twice the record's third value: 2.5 gives 5 here, and the 1 of the
    // later record gives 2. Its thickness stays 0.01.
    ExpectNear(cam->TransTargetPoint.Get()->LocalScale(), Vector3(5, 0.01f, 5));
    Step();
    EXPECT_NEAR(HeadYaw(*cam), -60, 1.0f);
    StepSeconds(1);
    EXPECT_NEAR(HeadYaw(*cam), 0, 3.0f);
    StepSeconds(1);
    EXPECT_NEAR(HeadYaw(*cam), 60, 1.0f);
    StepSeconds(2);
    EXPECT_NEAR(HeadYaw(*cam), -60, 1.0f) << "the sweep comes back";
    EXPECT_NEAR(cam->DctRotHead.Get()->GetTransform().LocalEulerAngles().x, 45, 0.1f);

    // A blackout, a release, no record and a new floor's record: nothing of the old one survives.
    cam->OnBlackOutControl(true);
    cam->OnRelease();
    EXPECT_FALSE(cam->GetGameObject().ActiveSelf());
    cam->Init(nullptr);
    EXPECT_FALSE(cam->GetGameObject().ActiveSelf()) << "no record leaves it as it was";
    // Equal yaws leave nothing to sweep, so the head must be at 10 whatever the duration.
    // Position, pitch and size also differ from the first record, which makes a leftover value
    // show up.
    const BaseCamData still(Vector3(-3, 0, 2), Vector3::Zero(), 1, 30, 10, 10, 4);
    cam->Init(&still);
    EXPECT_TRUE(cam->GetGameObject().ActiveSelf());
    // The unit was released while still blacked out, so this holds only if both the marker and the
    // effect have been put back since.
    EXPECT_TRUE(Watching(*cam));
    StepSeconds(1);
    EXPECT_NEAR(HeadYaw(*cam), 10, 0.1f);
    EXPECT_NEAR(cam->DctRotHead.Get()->GetTransform().LocalEulerAngles().x, 30, 0.1f);
    ExpectNear(cam->TransTargetPoint.Get()->LocalScale(), Vector3(2, 0.01f, 2));
}

TEST_F(WatchersTest, MarkerStaysWithoutGroundAndPartsMayBeMissing) {
    SecureCamUnit* cam = Camera(Vector3::Zero());
    const Vector3 before = MarkerOf(*cam);
    // With the slab inactive the marker's search for ground finds nothing, and it has to keep its
    // last position instead of jumping.
    engine.FindGameObject("Ground")->SetActive(false);
    Step(3);
    ExpectNear(MarkerOf(*cam), before);

    // A unit without its head tween or blackout effect is placed and blacked out all the same.
    cam->DctRotHead.Reset();
    cam->FxBlackOut.Reset();
    const BaseCamData record(Vector3(1, 0, 1), Vector3::Zero(), 1.5f, 45, -60, 60, 4);
    cam->Init(&record);
    // The agent stands exactly on the unit, at distance 0 and so within the skill range of 3. Out
    // of range the blackout would not take hold and the marker would stay visible.
    MoveAgent(Vector3(1, 0, 1));
    cam->OnBlackOutControl(true);
    EXPECT_FALSE(cam->TransTargetPoint.Get()->GetGameObject().ActiveSelf());
    cam->OnBlackOutControl(false);
    EXPECT_TRUE(cam->TransTargetPoint.Get()->GetGameObject().ActiveSelf());
    EXPECT_EQ(cam->GetHeadGroundPosition().y, 0);
}

TEST_F(WatchersTest, CameraRaisesTheAlarmAndKeepsItWhileTheAgentStaysInSight) {
    SecureCamUnit* cam = Camera(Vector3::Zero());
    EXPECT_FALSE(map->IsBuzzerAlert());
    MoveAgent(MarkerOf(*cam));
    Step(2);
    EXPECT_TRUE(map->IsBuzzerAlert());
    EXPECT_TRUE(Playing(SoundType::BuzzerLoop));
    EXPECT_TRUE(cam->VisionCircle.Get()->IsCircleFound());
    // The alarm lasts 8 s, so it can still run after 30 s only if the sighting keeps refilling it.
    // The remaining time must be within 0.05 s, about three frames, of the full 8.
    StepSeconds(30);
    EXPECT_TRUE(map->IsBuzzerAlert());
    EXPECT_NEAR(map->RemainBuzzerAlertTime, 8, 0.05f);
    MoveAgent(Away);
    // 7.8 s and the 0.4 s below lie on both sides of the 8 s duration, counted from the last
    // sighting: still on at 7.8, off at 8.2.
    StepSeconds(7.8f);
    EXPECT_TRUE(map->IsBuzzerAlert()) << "losing sight does not stop the alarm";
    StepSeconds(0.4f);
    EXPECT_FALSE(map->IsBuzzerAlert());
    EXPECT_FALSE(Playing(SoundType::BuzzerLoop));
}

TEST_F(WatchersTest, SecondCameraRefillsTheAlarm) {
    SecureCamUnit* first = Camera(Vector3::Zero());
    SecureCamUnit* second = Camera(Vector3(20, 0, 0));
    MoveAgent(MarkerOf(*first));
    Step(2);
    MoveAgent(Away);
    // Five of the 8 seconds run off unseen, which leaves 3. A sighting by the other camera must
    // bring the one alarm of the map back to 8, not add to what is left.
    StepSeconds(5);
    EXPECT_NEAR(map->RemainBuzzerAlertTime, 3, 0.1f);
    MoveAgent(MarkerOf(*second));
    Step(2);
    EXPECT_NEAR(map->RemainBuzzerAlertTime, 8, 0.05f);
    EXPECT_TRUE(Playing(SoundType::BuzzerLoop));
}

// One placement of the agent, tried on a camera and a turret alike. Distance is measured from the
// unit along one axis, and Blacked is the expected result for both.
struct RangeCase {
    const char* Name;
    float Distance;
    bool WithAgent;
    bool WithAlly;
    bool Blacked;
};

TEST_F(WatchersTest, BlackoutReachesOnlyUnitsWithinTheSkillRange) {
    // Ally 1's skill value of 3 is the range, and the limit itself counts as inside: 3.0 is
    // blacked out, 3.01 is not.
    const RangeCase cases[] = {
        {"on the range", 3.0f, true, true, true},
        {"inside", 1.0f, true, true, true},
        {"just beyond", 3.01f, true, true, false},
        {"no agent", 1.0f, false, true, false},
        {"no ally row", 1.0f, true, false, false},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The two units stand 100 apart, so an agent close to one is far outside the range of the
        // other.
        SecureCamUnit* cam = Camera(Vector3(0, 0, 50));
        TurretUnit* turret = Turret(Vector3(0, 0, -50));
        // The ally table has no row 9, so there is no skill value to take a range from and nothing
        // may be blacked out.
        data->SetCurrAllyCharacter(c.WithAlly ? 1 : 9);
        map->CurrPlayer = c.WithAgent ? agent : nullptr;
        MoveAgent(Vector3(c.Distance, 0, 50));
        cam->OnBlackOutControl(true);
        MoveAgent(Vector3(0, 0, -50 + c.Distance));
        // Set by hand so that the blackout has something to clear. No frame runs before the check,
        // so the vision circle cannot change it in between.
        turret->IsTargeting = true;
        turret->OnBlackOutControl(true);
        EXPECT_EQ(Blacked(*cam), c.Blacked);
        EXPECT_EQ(Blacked(*turret), c.Blacked);
        EXPECT_EQ(turret->IsTargeting, !c.Blacked) << "a blacked-out turret stops targeting";
        // Ending a blackout must not depend on the range: the "no agent" case gets here with no
        // agent on the map and still has to end up watching.
        cam->OnBlackOutControl(false);
        turret->OnBlackOutControl(false);
        EXPECT_TRUE(Watching(*cam));
        EXPECT_TRUE(Watching(*turret));
        map->CurrPlayer = agent;
        cam->OnRelease();
        turret->OnRelease();
    }
}

TEST_F(WatchersTest, TurretFiresAtOnceThenEveryTickAndPausesOutOfSight) {
    TurretUnit* turret = Turret(Vector3::Zero());
    const Vector3 circle = MarkerOf(*turret);
    EXPECT_NEAR(circle.y, 0, 1e-3f);
    MoveAgent(circle);
    Step();
    EXPECT_TRUE(turret->IsTargeting);
    EXPECT_FLOAT_EQ(Lost(), 2) << "the first frame in sight fires";
    EXPECT_TRUE(Playing(SoundType::ShotTurret));
    engine::LineRenderer* line = turret->LineRender.Get();
    ExpectNear(line->GetPosition(1), circle);
    // The line starts at the trail colour and has only begun to fade.
    EXPECT_GT(line->StartColor().a, 0.85f);
    EXPECT_GT(line->EndColor().r, 0.85f);
    // This makes 58 frames in sight, just short of the 60 of one tick. The four frames further
    // down bring it to 62, past the second shot.
    Step(57);
    EXPECT_FLOAT_EQ(Lost(), 2);
    // The line fades towards the trail colour's components read as 0..255, with no alpha.
    const engine::Color faded = CommonUtil::ColorFrom255(turret->BulletTrailColor.r, turret->BulletTrailColor.g,
                                                         turret->BulletTrailColor.b, 0.0f);
    EXPECT_NEAR(line->EndColor().a, 0, 1e-4f);
    EXPECT_NEAR(line->EndColor().r, faded.r, 1e-4f);
    Step(4);
    EXPECT_FLOAT_EQ(Lost(), 4) << "one tick later";
    EXPECT_GT(line->StartColor().a, 0.85f) << "a new shot snaps the line back";

    // Leave 0.4 s after the last shot, come back later: the rest of the tick, 0.6 s, passes first.
    Step(22);
    MoveAgent(Away);
    Step(2);
    EXPECT_FALSE(turret->IsTargeting);
    StepSeconds(3);
    EXPECT_FLOAT_EQ(Lost(), 4);
    MoveAgent(circle);
    // About 36 frames of the interrupted tick are left: 33 are too few and 39 are enough. A shot
    // right on return would mean that the tick had run on, or started over, while the agent was
    // away.
    Step(33);
    EXPECT_FLOAT_EQ(Lost(), 4);
    Step(6);
    EXPECT_FLOAT_EQ(Lost(), 6);
}

TEST_F(WatchersTest, TurretHoldsFireForADeadAgentOutsidePlayAndInBlackout) {
    TurretUnit* turret = Turret(Vector3::Zero());
    const Vector3 circle = MarkerOf(*turret);
    main->IsGamePlaying = false;
    MoveAgent(circle);
    StepSeconds(2.5f);
    EXPECT_FLOAT_EQ(Lost(), 0) << "no shot while no game is played";
    main->IsGamePlaying = true;
    // Only one shot may follow. The ticks that passed while no game was played must not be saved
    // up and fired together.
    StepSeconds(1);
    EXPECT_FLOAT_EQ(Lost(), 2);

    // Blackout within range: firing stops at once, and after it only a new sighting restarts it.
    turret->OnBlackOutControl(true);
    StepSeconds(3);
    EXPECT_FLOAT_EQ(Lost(), 2);
    turret->OnBlackOutControl(false);
    StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(Lost(), 4) << "the circle reports the agent again once the marker is back";

    // A dead agent: ticks pass with no sound, damage, effect or line.
    agent->CurrHp = 0.5f;
    StepSeconds(1);
    ASSERT_TRUE(agent->IsDied());
    // The line is wiped after the killing shot. A further shot would colour it again, which the
    // check for a fully clear colour would catch.
    turret->ClearShotLine();
    StepSeconds(3);
    EXPECT_EQ(turret->LineRender.Get()->StartColor(), engine::Color(0, 0, 0, 0));
    EXPECT_FALSE(Playing(SoundType::ShotTurret));

    // No agent on the floor: nothing, never a crash.
    map->CurrPlayer = nullptr;
    turret->FireShot(Vector3::Zero(), circle);
    turret->OnRelease();
    EXPECT_FALSE(turret->GetGameObject().ActiveSelf());
}

} // namespace
} // namespace watch_test
