/*
 * Checks how a PlayerUnit is set up and driven: Init reads the ally, weapon, buffs and saved hit
 * points, then touches on the stick set state, speed, facing and animation frame by frame.
 * MakeReadyAgent gives an agent to use at once, while MakeAgent leaves Init to the test for cases
 * where it should fail or needs preparation. Ally, weapon, buffs and tables are therefore set in
 * the shared data before the agent is made. Drag, Touch and Lift feed input, and Step advances
 * frames.
 */
#include "PlayerFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/TableDataFile.h"
#include "game/ui/hud/GameUIManager.h"

#include <cmath>
#include <optional>

namespace player_test {
namespace {

using engine::TouchPhase;

std::string CurrentAnim(const engine::Animator& anim) {
    return anim.GetCurrentAnimatorStateInfo(0).Name;
}

// The first sub-stage ignores the saved value; later ones take the smaller of the saved value and
// the maximum, so 50 becomes 20. Init writes the result back, which is how it reaches the next
// floor.
TEST_F(PlayerTest, HitPointsCarryOverBetweenTheSubStagesOfAStage) {
    struct Case {
        const char* Name;
        int SubStage;
        std::optional<float> SavedHp;
        float Expected;
    };
    const Case cases[] = {
        {"the first sub-stage starts full", 1, 5.0f, 20},
        {"a later one keeps the saved hit points", 2, 7.0f, 7},
        {"capped at the new maximum", 3, 50.0f, 20},
        {"nothing saved starts full", 2, std::nullopt, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        data->SetCurrSubStage(c.SubStage);
        // The agent of the previous case has saved its own hit points, so "nothing saved" needs
        // the key deleted; otherwise this row would read that value.
        if (c.SavedHp)
            data->SetLastHp(*c.SavedHp);
        else
            saveStore->DeleteKey("qv58currhp");
        Agent a = MakeReadyAgent();
        EXPECT_FLOAT_EQ(a.Unit->MaxHp, 20);
        EXPECT_FLOAT_EQ(a.Unit->CurrHp, c.Expected);
        EXPECT_FLOAT_EQ(data->LastHp(), c.Expected) << "saved for the next floor";
        engine::Destroy(&a.Unit->GetGameObject());
        Step();
    }
}

// Covers what Init derives from the tables, and that a second Init on the same unit doesn't repeat
// its changes to the hierarchy.
TEST_F(PlayerTest, InitTakesTheAllyAndWeaponRows) {
    struct Case {
        const char* Name;
        int Ally;
        WeaponType Weapon;
        float Reach;
        float Delay;
        const char* IdleAnim;
        const char* ShownModel;
    };
    const Case cases[] = {
        {"rifle", 1, WeaponType::Rifle, 8, 0.3f, "idle_rifle", "Rifle"},
        {"the Weapon skill grows the reach", 2, WeaponType::Pistol, 9, 0.4f, "idle_pistol", "Pistol"},
        {"the guided rocket shares the launcher", 1, WeaponType::SRpg, 10, 1, "idle_rpg", "Rpg"},
    };
    // Set before the agents are made, since the buffs go into the defence and speed checked below.
    data->SetCurrBuffStr("1/2/");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        data->SetCurrAllyCharacter(c.Ally);
        data->SetCurrWeapon(c.Weapon);
        Agent a = MakeReadyAgent();
        PlayerUnit& unit = *a.Unit;
        EXPECT_EQ(unit.CurrState(), PlayerState::Idle);
        EXPECT_EQ(CurrentAnim(*a.Anim), c.IdleAnim);
        EXPECT_FLOAT_EQ(unit.AttackDist(), c.Reach);
        EXPECT_FLOAT_EQ(unit.AttackDelay(), c.Delay);
        EXPECT_FLOAT_EQ(unit.AttackTimer, c.Delay) << "the first target can be taken at once";
        // The ring is scaled by its diameter: a reach of 8 gives 16.
        EXPECT_FLOAT_EQ(a.Ring->GetTransform().LocalScale().x, 2 * c.Reach);
        // Exactly one of the four models may be active. SRpg has none of its own and must show the
        // Rpg one.
        for (const auto* model :
             {&a.Weapons->GoKatana, &a.Weapons->GoPistol, &a.Weapons->GoRifle, &a.Weapons->GoRpg})
            EXPECT_EQ((*model)->ActiveSelf(), (*model)->Name() == c.ShownModel) << (*model)->Name();
        // Ally 1 brings a defence of 0.5, so with the buff it ends at 0.5 * 0.8 = 0.4; ally 2 ends
        // at 0.8.
        const float def = c.Ally == 1 ? 0.5f : 1.0f;
        EXPECT_FLOAT_EQ(unit.CurrDef, def * 0.8f) << "the ally's defence times the DefUp buff";
        EXPECT_FLOAT_EQ(unit.CurrSpeed, 1.2f) << "the SpeedUp buff";
        // Init inserts a SpineRotator object between Body and the spine, so the spine can be
        // turned from a parent of its own.
        ASSERT_TRUE(unit.TransSpineRotator);
        EXPECT_EQ(unit.TransSpineRotator->GetGameObject().Name(), "SpineRotator");
        EXPECT_EQ(a.Spine->Parent(), unit.TransSpineRotator.Get());
        EXPECT_EQ(unit.TransSpineRotator->Parent()->GetGameObject().Name(), "Body");
        EXPECT_EQ(unit.TrailLine.Get(), a.Trail);
        EXPECT_EQ(a.Trail->PositionCount(), 2);

        // Kept to compare after the second Init: a new rotator on each floor would nest the spine
        // one level deeper every time.
        engine::Transform* rotator = unit.TransSpineRotator.Get();
        ASSERT_TRUE(unit.Init(stick)) << "the next floor";
        EXPECT_EQ(unit.TransSpineRotator.Get(), rotator) << "made once";
        engine::Destroy(&unit.GetGameObject());
        Step();
    }
}

// A missing ally row makes Init return false with the state left at None, and in that state
// neither the stick nor the passing frames move the unit.
TEST_F(PlayerTest, AMissingAllyRowLeavesTheAgentOut) {
    LogCapture log;
    data->SetCurrAllyCharacter(9);
    Agent a = MakeAgent();
    EXPECT_FALSE(a.Unit->Init(stick));
    EXPECT_TRUE(log.Has("current ally 9"));
    EXPECT_EQ(a.Unit->CurrState(), PlayerState::None);
    Drag({100, 0});
    Step(10);
    EXPECT_EQ(a.Unit->GetTransform().Position(), Vector3::Zero()) << "an agent never set up stays put";
}

// Unlike a missing ally, a missing weapon is no failure: Init logs it and goes on with the Katana,
// including its reach, model and animation.
TEST_F(PlayerTest, AMissingWeaponRowCarriesTheFirstWeapon) {
    LogCapture log;
    std::string tables = game_test::TablesJson(PlayerTables);
    // The short text finds the row and the full one gives the length to cut. The trailing comma
    // belongs to it, so that the JSON stays valid; both texts must follow the table if the row
    // changes.
    tables.erase(tables.find(R"("3": {"WEAPON_INDEX": 3)"),
                 std::string(R"("3": {"WEAPON_INDEX": 3, "ATK_DIST": 8, "ATK_DELAY": 0.3},)").size());
    data->LoadTables(engine::TableDataFile::FromText(tables));
    data->SetCurrWeapon(WeaponType::Rifle);
    Agent a = MakeReadyAgent();
    EXPECT_TRUE(log.Has("weapon 3"));
    EXPECT_EQ(a.Unit->CurrWeapon(), WeaponType::Katana);
    EXPECT_FLOAT_EQ(a.Unit->AttackDist(), 1.5f);
    EXPECT_TRUE(a.Weapons->GoKatana->ActiveSelf());
    EXPECT_FALSE(a.Weapons->GoRifle->ActiveSelf());
    EXPECT_EQ(CurrentAnim(*a.Anim), "idle_katana");
}

// The tilt is the drag divided by the radius of 100. Speed is 5 times the tilt and the animation
// runs at the tilt itself but not below 0.1, so a drag of 6 gives 0.3 and 0.1. (-60, -80) has
// length 100 and is a full tilt, and Frozen halves both values.
TEST_F(PlayerTest, TheStickSetsSpeedAnimationSpeedAndFacing) {
    struct Case {
        const char* Name;
        Vector2 Drag; // pixels; the ring's radius is 100
        bool Frozen;
        float Speed;
        float AnimSpeed;
        float Yaw;
    };
    const Case cases[] = {
        {"full right", {100, 0}, false, 5, 1, 90},
        {"half way up", {0, 50}, false, 2.5f, 0.5f, 0},
        {"barely tilted left", {-6, 0}, false, 0.3f, 0.1f, 270},
        {"full down and left", {-60, -80}, false, 5, 1, 216.8699f},
        {"frozen at full up", {0, 100}, true, 2.5f, 0.5f, 0},
    };
    Agent a = MakeReadyAgent();
    PlayerUnit& unit = *a.Unit;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        unit.SetDebuff(c.Frozen ? DebuffType::Frozen : DebuffType::None);
        // A drag starts past the event system's threshold; then the finger settles at the offset.
        Drag({0, 30});
        Touch(TouchPhase::Moved, StickCentre + c.Drag);
        // The opening drag has already moved the agent, so the distance is measured from here.
        unit.GetTransform().SetPosition(Vector3::Zero());
        constexpr int Frames = 30;
        Step(Frames);
        EXPECT_EQ(unit.CurrState(), PlayerState::Run);
        EXPECT_EQ(CurrentAnim(*a.Anim), "run_katana");
        EXPECT_NEAR(unit.CurrMoveSpeed, c.Speed, 1e-4f);
        EXPECT_NEAR(unit.PlayerMoveSpeed(), c.Speed, 1e-4f);
        EXPECT_NEAR(a.Anim->Speed(), c.AnimSpeed, 1e-4f);
        EXPECT_NEAR(Yaw(unit), c.Yaw, 1e-3f);
        const Vector3 p = unit.GetTransform().Position();
        EXPECT_NEAR(Vector3(p.x, 0, p.z).Magnitude(), c.Speed * Frames * Dt, 2e-3f);
        // atan2 of x and z gives the yaw in degrees from -180 to 180 after the conversion from
        // radians, so an expected 270 is compared as -90.
        EXPECT_NEAR(std::atan2(p.x, p.z) * 57.29578f, c.Yaw > 180 ? c.Yaw - 360 : c.Yaw, 0.05f)
            << "moved the way it faces";
        Lift();
    }
}

// A finger held at the centre and a lifted finger both stop the agent, but neither may turn it: a
// zero tilt has no direction, so the last yaw stays.
TEST_F(PlayerTest, ACentredStickKeepsTheFacingAndReleaseStopsAtOnce) {
    Agent a = MakeReadyAgent();
    PlayerUnit& unit = *a.Unit;
    EXPECT_FALSE(stick->IsActiveJoyStick()) << "hidden before a touch";
    Drag({100, 0});
    Step(10);
    ASSERT_EQ(unit.CurrState(), PlayerState::Run);

    Touch(TouchPhase::Moved, StickCentre);
    // Read after the stick is centred; the five frames below must not let the agent drift from
    // here.
    const Vector3 held = unit.GetTransform().Position();
    EXPECT_EQ(unit.CurrState(), PlayerState::Idle);
    EXPECT_EQ(unit.CurrMoveSpeed, 0);
    EXPECT_NEAR(Yaw(unit), 90, 1e-3f) << "faces where it last ran";
    EXPECT_EQ(CurrentAnim(*a.Anim), "idle_katana");
    EXPECT_EQ(a.Anim->Speed(), 1);
    Step(5);
    EXPECT_EQ(unit.GetTransform().Position(), held);

    Touch(TouchPhase::Moved, StickCentre + Vector2(0, 100));
    ASSERT_EQ(unit.CurrState(), PlayerState::Run);
    // Taken before the lift, so that one more frame of running would show up as a difference.
    const Vector3 beforeLift = unit.GetTransform().Position();
    Lift();
    EXPECT_EQ(unit.CurrState(), PlayerState::Idle) << "stops the frame the finger lifts";
    EXPECT_EQ(unit.GetTransform().Position(), beforeLift);
    EXPECT_NEAR(Yaw(unit), 0, 1e-3f);
}

// The wall is 0.2 thick around x = 2, so its near face is at 1.9, and the agent's centre stops
// 0.35 short of it at about 1.55. The state stays Run, because it follows the stick and not the
// distance covered.
TEST_F(PlayerTest, RunsOnTheMoverSoWallsStopIt) {
    GameObject* wall = GameObject::Create("Wall");
    wall->GetTransform().SetPosition({2, 1, 0});
    wall->AddComponent<engine::BoxCollider>()->SetSize({0.2f, 2, 10});
    Agent a = MakeReadyAgent();
    Drag({100, 0});
    Step(60);
    EXPECT_EQ(a.Unit->CurrState(), PlayerState::Run);
    EXPECT_NEAR(a.Unit->GetTransform().Position().x, 1.9f - 0.35f, 0.03f) << "against the wall's face";
}

// Either condition alone stops movement, targeting and state changes, while the debuff's time goes
// on.
TEST_F(PlayerTest, NoMoveAndNoTargetingOutsidePlayOrUnderAPopup) {
    struct Case {
        const char* Name;
        bool Playing;
        bool Popup;
    };
    const Case cases[] = {{"not playing", false, false}, {"a popup open", true, true}};
    auto* ui = scene.AddHud();
    GameObject* settings = GameObject::Create("Settings");
    // Starts closed, because an active settings object counts as an open popup and would block the
    // first drag.
    settings->SetActive(false);
    ui->GoSettingUI = settings;
    Agent a = MakeReadyAgent();
    PlayerUnit& unit = *a.Unit;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Drag({100, 0});
        ASSERT_EQ(unit.CurrState(), PlayerState::Run);
        main->IsGamePlaying = c.Playing;
        settings->SetActive(c.Popup);
        // Starts from 0 so that any progress of the timer during the ten frames would show.
        unit.AttackTimer = 0;
        unit.SetDebuff(DebuffType::Frozen);
        const Vector3 before = unit.GetTransform().Position();
        Step(10);
        EXPECT_EQ(unit.GetTransform().Position(), before);
        EXPECT_EQ(unit.AttackTimer, 0) << "the weapon does not get ready";
        // The finger leaves while input is ignored, so the unit doesn't notice until play resumes.
        Lift();
        EXPECT_EQ(unit.CurrState(), PlayerState::Run) << "keeps its last state";
        EXPECT_EQ(CurrentAnim(*a.Anim), "run_katana");
        Step(120);
        EXPECT_EQ(unit.CurrDebuff(), DebuffType::None) << "the debuff still runs out";
        main->IsGamePlaying = true;
        settings->SetActive(false);
        // One frame with both conditions cleared is enough to read the released stick and go to
        // Idle.
        Step();
        EXPECT_EQ(unit.CurrState(), PlayerState::Idle) << "responds again";
    }
}

// The name joins a word for the state and one for the weapon. Death uses "die", SRpg shares "rpg",
// and None falls back to "idle" and "katana", so a unit not yet set up still gets a valid name.
TEST(PlayerUnitAnimNames, StateAndWeaponWords) {
    struct Case {
        PlayerState State;
        WeaponType Weapon;
        const char* Expected;
    };
    const Case cases[] = {
        {PlayerState::Idle, WeaponType::Katana, "idle_katana"},
        {PlayerState::Run, WeaponType::Pistol, "run_pistol"},
        {PlayerState::Attack, WeaponType::Rifle, "attack_rifle"},
        {PlayerState::Hit, WeaponType::Rpg, "hit_rpg"},
        {PlayerState::Death, WeaponType::SRpg, "die_rpg"},
        {PlayerState::None, WeaponType::None, "idle_katana"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlayerUnit::StateAnimName(c.State, c.Weapon), c.Expected);
}

// Setting the current state again must not restart its animation, and Death can't be left through
// SetState at all.
TEST_F(PlayerTest, SetStateLeavesTheSameStateAndDeathAlone) {
    Agent a = MakeReadyAgent();
    PlayerUnit& unit = *a.Unit;
    Drag({100, 0});
    Step(20);
    // Has to be well past the start, or a restarted animation would look the same as an untouched
    // one.
    const float time = a.Anim->GetCurrentAnimatorStateInfo(0).NormalizedTime;
    EXPECT_GT(time, 0.2f);
    unit.SetState(PlayerState::Run);
    EXPECT_FLOAT_EQ(a.Anim->GetCurrentAnimatorStateInfo(0).NormalizedTime, time) << "not restarted";
    Lift();

    unit.SetState(PlayerState::Hit);
    EXPECT_EQ(CurrentAnim(*a.Anim), "hit_katana");
    unit.OnHitEndAnimEvent();
    EXPECT_EQ(unit.CurrState(), PlayerState::Idle);
    unit.SetState(PlayerState::Death);
    EXPECT_TRUE(unit.IsDied());
    EXPECT_EQ(CurrentAnim(*a.Anim), "die_katana");
    unit.SetState(PlayerState::Idle);
    EXPECT_EQ(unit.CurrState(), PlayerState::Death);
    Drag({100, 0});
    Step(5);
    EXPECT_EQ(unit.CurrState(), PlayerState::Death) << "no input while dead";
}

// The correction changes only y and runs on the first frame, then once a second: at 30 frames the
// height of 2 is still there, at 61 it is gone.
TEST_F(PlayerTest, HeightIsForcedToZeroOnceASecond) {
    Agent a = MakeAgent({1, 1.5f, 2});
    Step();
    EXPECT_EQ(a.Unit->GetTransform().Position(), Vector3(1, 0, 2)) << "first at once";
    a.Unit->GetTransform().SetPosition({1, 2, 2});
    Step(30);
    EXPECT_EQ(a.Unit->GetTransform().Position().y, 2);
    Step(31);
    EXPECT_EQ(a.Unit->GetTransform().Position(), Vector3(1, 0, 2));
}

// Uses MakeAgent so that the body renderer is in the list before Init runs.
TEST_F(PlayerTest, ACloakingAllyCloaksStandingAndUncloaksRunning) {
    data->SetCurrAllyCharacter(3);
    Agent a = MakeAgent();
    GameObject* body = GameObject::Create("BodyMesh", &a.Unit->GetTransform());
    a.Unit->RenderBodyMeshList.push_back(body->AddComponent<engine::MeshRenderer>());
    ASSERT_TRUE(a.Unit->Init(stick));
    Step(2);
    EXPECT_TRUE(a.Unit->IsCloakingState);
    EXPECT_FALSE(a.Ring->GetGameObject().ActiveSelf()) << "no range ring while cloaked";
    Drag({0, 100});
    EXPECT_FALSE(a.Unit->IsCloakingState);
    Step();
    EXPECT_TRUE(a.Ring->GetGameObject().ActiveSelf());
    // Cleared before the lift, so the agent comes to rest with the flag already off; standing
    // still alone isn't enough to cloak.
    main->IsReadyPlaying = false;
    Lift();
    Step();
    EXPECT_FALSE(a.Unit->IsCloakingState) << "standing before the start door opens does not cloak";
}

} // namespace
} // namespace player_test
