// Glass panes and crash props from their templates, their fragments on the physics engine, and what the
// agent's attacks and shots do to glass, barrels and props.
#include "LevelObjectScene.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/content/LevelObjectTemplates.h"
#include "game/enemies/EnemyUnit.h"
#include "game/level_objects/BombBarrelUnit.h"
#include "game/level_objects/BrokenParts.h"
#include "game/level_objects/CrashPropUnit.h"
#include "game/level_objects/GlassTrigger.h"
#include "game/level_objects/GlassUnit.h"
#include "game/stage/BombBarrelData.h"
#include "game/stage/CrashPropData.h"
#include "game/stage/GlassData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace level_object_test {
namespace {

using engine::Vector3;

class HitEnemy : public EnemyUnit {
public:
    void SetState(EnemyState state) { CurrState = state; }
    // Only counts, so an enemy that is shot keeps its patrol state.
    void OnDamage(Vector3) override { ++Hits; }
    int Hits = 0;
};

class BreakablesTest : public ::testing::Test, public LevelObjectScene {
protected:
    // The floor is laid in the constructor, after the scene base is built and before a test body
    // runs, so fragments have something to land on.
    BreakablesTest() { Floor(); }

    // Places a pooled pane and adds it to the floor's list, through which the map's attack and
    // blast calls reach it. The record lives only as long as this call.
    GlassUnit* Glass(Vector3 at) {
        GlassUnit* glass = resources->GetPooledGlassUnit();
        const GlassData record(at, Vector3::Zero(), Vector3::One());
        glass->Init(&record);
        map->CurrGlassUnitList.emplace_back(glass);
        return glass;
    }
    // The index picks the pool and is also written into the record, so the two agree.
    CrashPropUnit* Prop(Vector3 at, int index = 1) {
        CrashPropUnit* prop = resources->GetPooledCrashPropUnit(index);
        const CrashPropData record(index, at, Vector3::Zero(), Vector3::One());
        prop->Init(&record);
        map->CurrCrashPropUnitList.emplace_back(prop);
        return prop;
    }
    HitEnemy* Enemy(Vector3 at) {
        engine::GameObject* go = Body("EnemyUnit", at, GameLayers::EnemyUnit);
        auto* enemy = go->AddComponent<HitEnemy>();
        enemy->SetState(EnemyState::Patrol);
        // The chest point is a child of the body, 0.3 above its origin, and so moves with it.
        enemy->TransChestPoint = engine::GameObject::Create("Chest", &go->GetTransform());
        enemy->TransChestPoint->GetTransform().SetLocalPosition({0, 0.3f, 0});
        map->CurrEnemyUnitList.emplace_back(enemy);
        return enemy;
    }
    // Checks that a fragment is back in its unbroken state: not falling, kinematic, collider on,
    // shown and at its original local place. The list must not be empty, or the loop would pass
    // without checking a thing.
    static void ExpectAtRest(const std::vector<engine::Handle<BrokenParts>>& parts) {
        ASSERT_FALSE(parts.empty());
        for (const auto& handle : parts) {
            const BrokenParts* part = handle.Get();
            EXPECT_FALSE(part->IsFalling());
            EXPECT_TRUE(part->PartRigidbody->IsKinematic());
            EXPECT_TRUE(part->PartCollider->Enabled());
            EXPECT_NEAR((part->GetTransform().LocalPosition() - part->GetOriginLocalPos()).Magnitude(), 0, 1e-4f);
            EXPECT_TRUE(part->GetGameObject().ActiveSelf());
        }
    }
};

TEST_F(BreakablesTest, AgentsSwingBreaksThePaneItStandsAtOnce) {
    GlassUnit* near = Glass({0, 0, 0});
    GlassUnit* far = Glass({6, 0, 0});
    PlayerUnit* agent = Agent({0, 0, 0.6f}); // in the first pane's volume, a step short of the second's
    // The overlap flag is set by the physics engine, so some frames must run before it can be
    // read. The swing below depends on it, hence the ASSERT.
    engine->RunFrames(3);
    ASSERT_TRUE(near->GlassTrig->IsOverlapPlayer);
    EXPECT_FALSE(far->GlassTrig->IsOverlapPlayer);

    map->OnPlayerAttack();
    EXPECT_TRUE(near->IsBroken());
    EXPECT_FALSE(near->GoGlass->ActiveSelf());
    EXPECT_FALSE(far->IsBroken());
    EXPECT_TRUE(Playing(SoundType::BrokeGlass));
    engine->RunFrames(5);
    // The playback time tells whether a sound was started again. After five frames it has some
    // value; a restart would put it back to zero, and the single frame after the second swing
    // could not bring it past that value.
    const float soundTime = SoundTime(SoundType::BrokeGlass);
    map->OnPlayerAttack();
    engine->RunFrames(1);
    EXPECT_GT(SoundTime(SoundType::BrokeGlass), soundTime) << "a broken pane does not break again";

    // Off the volume the overlap ends; a pane with no agent on the floor never breaks from a swing.
    agent->GetTransform().SetPosition({6, 0, 2.0f});
    engine->RunFrames(3);
    EXPECT_FALSE(far->GlassTrig->IsOverlapPlayer);
    map->OnPlayerAttack();
    EXPECT_FALSE(far->IsBroken());
    map->CurrPlayer.Reset();
    // The flag is forced on and the pane is called directly, so the missing agent is the one thing
    // left that can keep it whole.
    far->GlassTrig->IsOverlapPlayer = true;
    far->OnPlayerAttack();
    EXPECT_FALSE(far->IsBroken());
}

TEST_F(BreakablesTest, BlastBreaksPanesAndPropsInReachOnly) {
    struct Case {
        const char* Name;
        float Distance;
        bool Breaks;
    };
    // The middle row sits on the edge of the reach, which counts as inside. 2.5 and -17.5 are
    // exact as floats, so rounding does not tip the result.
    for (const Case c : {Case{"2 away", 2.0f, true}, Case{"2.5 away", 2.5f, true}, Case{"3 away", 3.0f, false}}) {
        SCOPED_TRACE(c.Name);
        map->CurrGlassUnitList.clear();
        map->CurrCrashPropUnitList.clear();
        // Pane and prop stand 40 apart, so each of the two blasts can reach just one of them.
        GlassUnit* glass = Glass({20, 0, 0});
        CrashPropUnit* prop = Prop({-20, 0, 0});
        // The blast point's height does not count.
        map->OnExplosion({20, 4, c.Distance});
        // The blast is 4 up. If height counted, the row with 2 would be about 4.47 away and would
        // break nothing. The pane is approached along z and the prop along x, so both axes are
        // covered.
        map->OnExplosion({-20 + c.Distance, 4, 0});
        EXPECT_EQ(glass->IsBroken(), c.Breaks);
        EXPECT_EQ(prop->IsCrashed(), c.Breaks);
        resources->DisposeAllPooling();
        sound->StopSound(SoundType::CrashProp_Box);
    }
    // A crashed prop is not broken again by a blast: its sound is not restarted.
    CrashPropUnit* prop = Prop({0, 0, 5});
    map->OnExplosion({0, 0, 5});
    engine->RunFrames(5);
    // Same check as for the pane: the playback time must run on through the second blast, as a
    // restart would set it back.
    const float soundTime = SoundTime(SoundType::CrashProp_Box);
    map->OnExplosion({0, 0, 5});
    engine->RunFrames(1);
    EXPECT_TRUE(prop->IsCrashed());
    EXPECT_GT(SoundTime(SoundType::CrashProp_Box), soundTime);
}

TEST_F(BreakablesTest, WalkingIntoAPropBreaksItOnceWithItsSound) {
    struct Case {
        const char* Tag;
        bool Breaks;
    };
    for (const Case c : {Case{"PlayerUnit", true}, Case{"EnemyUnit", true}, Case{"BossUnit", true},
                         Case{"Untagged", false}}) {
        SCOPED_TRACE(c.Tag);
        CrashPropUnit* prop = Prop({0, 0, 0});
        ASSERT_NE(prop->PropCollider.Get(), nullptr);
        EXPECT_FALSE(prop->IsCrashed());
        engine::GameObject* walker = Body(c.Tag, {0, 0.5f, -3});
        // Two frames at a distance first, so the contact begins with the move and not with the
        // placement.
        engine->RunFrames(2);
        walker->GetTransform().SetPosition({0, 0.5f, -0.7f}); // touching the crate's face
        engine->RunFrames(2);
        EXPECT_EQ(prop->IsCrashed(), c.Breaks);
        EXPECT_EQ(Playing(SoundType::CrashProp_Box), c.Breaks);
        if (c.Breaks) {
            engine->RunFrames(5);
            const float soundTime = SoundTime(SoundType::CrashProp_Box);
            // Passes through the place of the broken crate. A second break would restart the sound
            // and drop its playback time below the stored one.
            walker->GetTransform().SetPosition({0, 0.5f, 0}); // through where it stood
            engine->RunFrames(3);
            EXPECT_GT(SoundTime(SoundType::CrashProp_Box), soundTime) << "played once";
        }
        engine::Destroy(walker);
        resources->DisposeAllPooling();
        // The sound must be off before the next row. The untagged walker comes last and expects
        // silence, which a sound left over from the boss's row would break.
        sound->StopSound(SoundType::CrashProp_Box);
        engine->RunFrames(1);
    }
}

TEST_F(BreakablesTest, FragmentIsThrownAwayFromTheImpactAndOneAtItOnlyFalls) {
    // Builds a fragment as it is before a break: kinematic and without gravity. OnAddForce has to
    // undo both, or the velocities below would stay zero. BrokenParts is added last, when the body
    // and collider are already there, since the test does not hand them over itself.
    auto fragment = [](Vector3 at) {
        engine::GameObject* go = engine::GameObject::Create("Fragment");
        go->GetTransform().SetPosition(at);
        auto* body = go->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        go->AddComponent<engine::BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
        return go->AddComponent<BrokenParts>();
    };
    // One unit east of its impact point, so the push should be purely along +x. At a height of 5
    // neither fragment touches the floor during the one frame that is run.
    BrokenParts* east = fragment({11, 5, 0});
    BrokenParts* at = fragment({20, 5, 0});
    east->OnAddForce({10, 5, 0});
    // Impact and fragment are at the same point, so there is no direction to push in. Normalising
    // that zero vector carelessly would give NaN; the fragment must get no sideways speed and
    // simply drop.
    at->OnAddForce({20, 5, 0});
    EXPECT_TRUE(east->IsFalling());
    EXPECT_TRUE(at->IsFalling());
    engine->RunFrames(1);
    const Vector3 v = east->PartRigidbody->Velocity();
    // 200 for one fixed step of 0.02 s on a mass of 1.
    EXPECT_NEAR(v.x, 200 * 0.02f, 0.05f);
    EXPECT_NEAR(v.z, 0, 1e-3f);
    const Vector3 w = at->PartRigidbody->Velocity();
    EXPECT_NEAR(w.x, 0, 1e-4f);
    EXPECT_NEAR(w.z, 0, 1e-4f);
    EXPECT_LT(w.y, 0) << "it still falls";
    EXPECT_FALSE(std::isnan(w.y));

    // Without a rigid body nothing moves.
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    BrokenParts* loose = bare->AddComponent<BrokenParts>();
    loose->OnAddForce({0, 0, 0});
    EXPECT_FALSE(loose->IsFalling());
}

TEST_F(BreakablesTest, BrokenFragmentsSettleSinkAndHideAndTheReleasedUnitIsWholeAgain) {
    GlassUnit* glass = Glass({0, 0, 0});
    CrashPropUnit* prop = Prop({5, 0, 0});
    // Both impact points lie at z -1, in front of the objects, so the fragments should fly towards
    // +z.
    glass->BrokeGlass({0, 1, -1});
    prop->BrokeProp({5, 0.5f, -1});
    ASSERT_TRUE(glass->IsBroken());
    for (const auto* parts : {&glass->PartsList, &prop->PartsList})
        for (const auto& part : *parts)
            EXPECT_TRUE(part->IsFalling());
    engine->RunFrames(10);
    // Thrown away from the impact, in front of the pane: towards +z.
    for (const auto& part : glass->PartsList)
        EXPECT_GT(part->GetTransform().Position().z, 0.01f);

    bool sawRestingOff = false;
    // Runs at most 1200 frames and stops early once all fragments are hidden. If some never hide,
    // the loop still ends and the checks after it report them.
    for (int frame = 0; frame < 60 * 20; ++frame) {
        engine->RunFrames(1);
        // Looks for a fragment that is still shown and near floor level while its collider is
        // already off. This is the moment between resting and sinking; a fragment that lost its
        // collider in the depth would not count.
        for (const auto& part : prop->PartsList)
            if (part->GetGameObject().ActiveSelf() && !part->PartCollider->Enabled() &&
                part->GetTransform().Position().y > -0.5f)
                sawRestingOff = true;
        // Starts as true, and a single fragment that is still shown turns it false.
        bool allHidden = true;
        for (const auto* parts : {&glass->PartsList, &prop->PartsList})
            for (const auto& part : *parts)
                allHidden = allHidden && !part->GetGameObject().ActiveSelf();
        if (allHidden) break;
    }
    EXPECT_TRUE(sawRestingOff) << "a fragment lands and rests before its collider goes off";
    for (const auto* parts : {&glass->PartsList, &prop->PartsList})
        for (const auto& part : *parts) {
            EXPECT_FALSE(part->GetGameObject().ActiveSelf());
            EXPECT_LT(part->GetTransform().Position().y, BrokenParts::HideBelowHeight);
        }

    // Sends both units back with their fragments sunk and hidden, so the next placement has to
    // repair them.
    resources->DisposeAllPooling();
    GlassUnit* glassAgain = resources->GetPooledGlassUnit();
    CrashPropUnit* propAgain = resources->GetPooledCrashPropUnit(1);
    // The checks below use the old pointers, so they prove a repair only if the pool returned
    // these same units.
    ASSERT_EQ(glassAgain, glass);
    ASSERT_EQ(propAgain, prop);
    // The new place differs from the first one, so the fragments must be back at their places
    // within the unit, not at their old world positions.
    const GlassData glassRecord({0, 0, 3}, Vector3::Zero(), Vector3::One());
    const CrashPropData propRecord(1, {5, 0, 3}, Vector3::Zero(), Vector3::One());
    glass->Init(&glassRecord);
    prop->Init(&propRecord);
    EXPECT_FALSE(glass->IsBroken());
    EXPECT_TRUE(glass->GoGlass->ActiveSelf());
    EXPECT_FALSE(prop->IsCrashed());
    ExpectAtRest(glass->PartsList);
    ExpectAtRest(prop->PartsList);
}

TEST_F(BreakablesTest, ShotsBreakGlassOnTheWaySetOffBarrelsAndBreakProps) {
    struct Case {
        const char* Name;
        int Obstacle; // 0 glass, 1 barrel, 2 crash prop, 3 wall
        bool EnemyHit;
    };
    // Only glass lets the shot go on to the enemy; the barrel, the prop and the wall each take it.
    const Case cases[] = {
        {"through glass", 0, true}, {"at a barrel", 1, false}, {"at a crash prop", 2, false}, {"at a wall", 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        map->CurrGlassUnitList.clear();
        map->CurrCrashPropUnitList.clear();
        map->CurrBombBarrelUnitList.clear();
        map->CurrEnemyUnitList.clear();
        // Agent at z -4 and enemy at z 4, with the obstacle at or near z 0, so the line of fire
        // along z has to cross it.
        PlayerUnit* agent = Agent({0, 0, -4});
        HitEnemy* enemy = Enemy({0, 0.5f, 4});
        GlassUnit* glass = c.Obstacle == 0 ? Glass({0, 0, 0}) : nullptr;
        CrashPropUnit* prop = c.Obstacle == 2 ? Prop({0, 0, -0.5f}) : nullptr;
        BombBarrelUnit* barrel = nullptr;
        if (c.Obstacle == 1) {
            barrel = resources->GetPooledBombBarrelUnit(1);
            const BombBarrelData record(1, {0, 0, 0}, Vector3::Zero());
            barrel->Init(&record);
            map->CurrBombBarrelUnitList.emplace_back(barrel);
        }
        engine::GameObject* wall = nullptr;
        if (c.Obstacle == 3) {
            wall = engine::GameObject::Create("Wall");
            wall->SetLayer(GameLayers::Wall);
            // Centred at y 1 and 2 high, the wall reaches from the floor to y 2; it is 4 wide, so
            // the shot cannot pass beside it.
            wall->GetTransform().SetPosition({0, 1, 0});
            wall->AddComponent<engine::BoxCollider>()->SetSize({4, 2, 0.5f});
        }
        // One frame passes between placing the objects and the shot, so the engine has stepped the
        // new colliders once.
        engine->RunFrames(1);
        agent->CurrTarget = enemy;
        agent->ShootTarget();
        // Only whether the enemy was hit matters, not how many hits one call deals.
        EXPECT_EQ(enemy->Hits > 0, c.EnemyHit);
        // Each row creates one kind of obstacle and leaves the other pointers null, so these
        // checks run only for the one in place.
        if (glass) {
            EXPECT_TRUE(glass->IsBroken());
        }
        if (barrel) {
            EXPECT_FALSE(barrel->GetGameObject().ActiveSelf());
        }
        if (prop) {
            EXPECT_TRUE(prop->IsCrashed());
        }
        // Wall, agent and enemy do not come from the pools used here and are destroyed by hand,
        // while glass, barrel and prop go back with DisposeAllPooling. The frame after that runs
        // before the next row is built.
        if (wall) engine::Destroy(wall);
        engine::Destroy(&agent->GetGameObject());
        engine::Destroy(&enemy->GetGameObject());
        resources->DisposeAllPooling();
        engine->RunFrames(1);
    }
}

} // namespace
} // namespace level_object_test
