/*
 * Checks how the agent picks a target, when it attacks and what a shot or a swing reaches, using
 * enemies and bosses that record their hits. Enemies join the floor through the map's list and a
 * boss through CurrBoss, which is where the target search is expected to find them. Some tests
 * turn IsGamePlaying off and call the search or the shot by hand, so that the agent's own loop
 * does not interfere; others leave it on and step frames. ClearFloor separates cases that put
 * units and slabs on the same floor.
 */
#include "PlayerFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/content/GameLayers.h"
#include "game/enemies/BossUnit.h"
#include "game/enemies/EnemyUnit.h"
#include "game/stage/MapUnit.h"

#include <cmath>
#include <vector>

namespace player_test {
namespace {

using engine::TouchPhase;

// A hostile unit that records the hits it takes.
template <class Base> class Recording : public Base {
public:
    std::vector<Vector3> Hits;
    std::vector<int> HitFrames;
    // Base's own reaction is not run, so a hit leaves the state as it was and the unit can be shot
    // again and again.
    void OnDamage(Vector3 hitOrigin) override {
        Hits.push_back(hitOrigin);
        HitFrames.push_back(engine::Engine::Instance().FrameCount());
    }
    void SetTestState(EnemyState state) { this->CurrState = state; }
};
using TestEnemy = Recording<EnemyUnit>;

// An enemy that dies at the first hit.
class FragileEnemy : public TestEnemy {
public:
    // The state changes inside the hit, so the agent already finds the unit dead when the call
    // returns.
    void OnDamage(Vector3 hitOrigin) override {
        TestEnemy::OnDamage(hitOrigin);
        CurrState = EnemyState::Die;
    }
};
using TestBoss = Recording<BossUnit>;

class PlayerAttackTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        GameLayers::Register();
        map = scene.AddMap();
    }

    // A body of radius 0.5 (times its scale) standing at the point, tagged and layered as the
    // templates make enemies and bosses.
    template <class T> T* MakeUnit(Vector3 at, bool boss = false, float scale = 1) {
        GameObject* go = GameObject::Create(boss ? "Boss" : "Enemy");
        go->SetTag(boss ? "BossUnit" : "EnemyUnit");
        go->SetLayer(boss ? GameLayers::BossUnit : GameLayers::EnemyUnit);
        go->GetTransform().SetPosition(at);
        go->GetTransform().SetLocalScale({scale, scale, scale});
        auto* capsule = go->AddComponent<engine::CapsuleCollider>();
        capsule->SetRadius(0.5f);
        capsule->SetHeight(1.8f);
        capsule->SetCenter({0, 0.9f, 0});
        T* unit = go->AddComponent<T>();
        unit->TransChestPoint = GameObject::Create("ChestPoint", &go->GetTransform());
        unit->TransChestPoint->GetTransform().SetLocalPosition({0, 0.9f, 0});
        // The unit is not on the map yet: the caller lists it or sets CurrBoss if the agent is to
        // find it.
        return unit;
    }
    TestEnemy* AddEnemy(Vector3 at) {
        TestEnemy* enemy = MakeUnit<TestEnemy>(at);
        map->CurrEnemyUnitList.push_back(enemy);
        return enemy;
    }
    // A slab across the x axis at x, on the layer given.
    GameObject* AddSlab(float x, int layer) {
        GameObject* go = GameObject::Create("Slab");
        go->SetLayer(layer);
        go->GetTransform().SetPosition({x, 1, 0});
        // The slab is 0.2 thick and stands from y 0 to 2, so its near face is 0.1 before x; it
        // reaches 10 m to each side along z.
        go->AddComponent<engine::BoxCollider>()->SetSize({0.2f, 2, 20});
        return go;
    }
    // Destroys the listed enemies and the slabs, then steps a frame so that they are gone before
    // the next case. Entries whose enemy is already destroyed are skipped. CurrBoss is not
    // touched.
    void ClearFloor() {
        for (auto& enemy : map->CurrEnemyUnitList)
            if (enemy) engine::Destroy(&enemy->GetGameObject());
        map->CurrEnemyUnitList.clear();
        for (GameObject* slab : slabs)
            engine::Destroy(slab);
        slabs.clear();
        Step();
    }

    MapUnit* map = nullptr;
    std::vector<GameObject*> slabs;
};

TEST_F(PlayerAttackTest, ReachIsMeasuredToTheBodysEdge) {
    data->SetCurrWeapon(WeaponType::Pistol); // reach 6
    Agent a = MakeReadyAgent();
    struct Case {
        const char* Name;
        float X;
        float Scale;
        EnemyState State;
        bool Expected;
    };
    // The distance to the centre less the scaled radius is held against reach 6: 6.5 - 0.5 = 6
    // counts, 6.52 - 0.5 = 6.02 does not, and at scale 2 the radius is 1, so 7 - 1 = 6 counts
    // again.
    const Case cases[] = {
        {"edge exactly at reach", 6.5f, 1, EnemyState::Patrol, true},
        {"edge just beyond", 6.52f, 1, EnemyState::Patrol, false},
        {"a scaled body reaches further", 7.0f, 2, EnemyState::LookAround, true},
        {"in its hit reaction", 3, 1, EnemyState::Hit, false},
        {"dead", 3, 1, EnemyState::Die, false},
        {"not yet looking around", 3, 1, EnemyState::None, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TestEnemy* enemy = MakeUnit<TestEnemy>({c.X, 0, 0}, false, c.Scale);
        enemy->SetTestState(c.State);
        EXPECT_EQ(a.Unit->IsAttackable(enemy), c.Expected);
        engine::Destroy(&enemy->GetGameObject());
    }
    TestBoss* boss = MakeUnit<TestBoss>({3, 0, 0}, true);
    boss->SetTestState(EnemyState::RunAway);
    EXPECT_FALSE(a.Unit->IsAttackable(boss)) << "a boss running away";
    EXPECT_FALSE(a.Unit->IsAttackable(nullptr));
}

TEST_F(PlayerAttackTest, TakesTheNearestItCanSee) {
    data->SetCurrWeapon(WeaponType::Rifle); // reach 8
    Agent a = MakeReadyAgent();
    main->IsGamePlaying = false; // the search is called directly
    enum class Pick { Near, Far, None };
    struct Case {
        const char* Name;
        Vector3 Far;
        int SlabLayer; // in front of the near enemy, -1 for none
        bool NearInHitReaction;
        Pick Expected;
    };
    // The near enemy stands at (3, 0, 0) and the slab crosses the x axis at 1.5. A far enemy on
    // the z axis is clear of the slab, while one at (6, 0, 0) is behind both the slab and the near
    // enemy. At (0, 0, 9) the edge is 8.5 m away, past reach 8.
    const Case cases[] = {
        {"nearest first", {0, 0, 5}, -1, false, Pick::Near},
        {"a wall hides the nearer", {0, 0, 5}, GameLayers::Wall, false, Pick::Far},
        {"a barrel hides it too", {0, 0, 5}, GameLayers::BombBarrel, false, Pick::Far},
        {"glass does not", {0, 0, 5}, GameLayers::Glass, false, Pick::Near},
        {"seen through a unit that cannot be attacked", {6, 0, 0}, -1, true, Pick::Far},
        {"nothing in sight", {6, 0, 0}, GameLayers::Wall, false, Pick::None},
        {"the far one beyond reach", {0, 0, 9}, GameLayers::Wall, false, Pick::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The far enemy goes in first, so simply taking the first of the list would fail the
        // nearest case.
        TestEnemy* far = AddEnemy(c.Far);
        TestEnemy* near = AddEnemy({3, 0, 0});
        if (c.NearInHitReaction) near->SetTestState(EnemyState::Hit);
        if (c.SlabLayer >= 0) slabs.push_back(AddSlab(1.5f, c.SlabLayer));
        const BaseEnemyUnit* picked = a.Unit->FindAttackTarget();
        const BaseEnemyUnit* expected = c.Expected == Pick::Near  ? near
                                        : c.Expected == Pick::Far ? far
                                                                  : nullptr;
        EXPECT_EQ(picked, expected);
        ClearFloor();
    }
}

TEST_F(PlayerAttackTest, TheBossIsACandidateToo) {
    data->SetCurrWeapon(WeaponType::Pistol);
    Agent a = MakeReadyAgent();
    // Its edge is 5 m away, within the pistol's 6, so the boss must win by being nearer and not
    // for want of a choice.
    AddEnemy({0, 0, 5.5f});
    TestBoss* boss = MakeUnit<TestBoss>({0, 0, -3}, true);
    map->CurrBoss = boss;
    EXPECT_EQ(a.Unit->FindAttackTarget(), boss);
}

TEST_F(PlayerAttackTest, AShotStopsAtWhatStandsInItsWay) {
    data->SetCurrWeapon(WeaponType::Pistol);
    Agent a = MakeReadyAgent();
    main->IsGamePlaying = false; // shots are fired by hand
    struct Case {
        const char* Name;
        int SlabLayer; // -1 for none
        bool EnemyHit;
    };
    const Case cases[] = {
        {"open line", -1, true},
        {"through glass", GameLayers::Glass, true},
        {"a wall", GameLayers::Wall, false},
        {"a door", GameLayers::ButtonDoor, false},
        {"a barrel", GameLayers::BombBarrel, false},
        {"a prop", GameLayers::CrashProp, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TestEnemy* enemy = AddEnemy({4, 0, 0});
        if (c.SlabLayer >= 0) slabs.push_back(AddSlab(2, c.SlabLayer));
        a.Unit->CurrTarget = enemy;
        a.Unit->ShootTarget();
        ASSERT_EQ(enemy->Hits.size(), c.EnemyHit ? 1u : 0u);
        if (c.EnemyHit) {
            EXPECT_EQ(enemy->Hits[0], a.Unit->GetTransform().Position()) << "hit from the agent's position";
            EXPECT_EQ(a.Unit->LinePoints.EndTrans.Get(), &enemy->TransChestPoint->GetTransform());
        } else {
            // A blocked shot has no transform to follow; the trail keeps a fixed point on the
            // slab's near face, 2 - 0.1 = 1.9.
            EXPECT_FALSE(a.Unit->LinePoints.EndTrans);
            EXPECT_NEAR(a.Unit->LinePoints.EndPoint.x, 1.9f, 1e-3f) << "the trail ends on the slab";
        }
        EXPECT_EQ(a.Unit->LinePoints.StartTrans.Get(), a.Weapons->TransFxParentPistol.Get());
        ClearFloor();
    }
}

TEST_F(PlayerAttackTest, TheTrailFollowsTheChestAndFadesOutInHalfASecond) {
    data->SetCurrWeapon(WeaponType::Rifle);
    Agent a = MakeReadyAgent();
    main->IsGamePlaying = false;
    TestEnemy* enemy = AddEnemy({5, 0, 0});
    a.Unit->CurrTarget = enemy;
    a.Unit->ShootTarget();
    EXPECT_EQ(a.Trail->StartColor(), a.Unit->BulletTrailColor);
    // 15 frames are 0.25 s, half of the fade: out-cubic leaves (1 - 0.5)^3, about 0.125 of the
    // starting alpha, where a linear fade would leave half.
    Step(15);
    EXPECT_GT(a.Trail->EndColor().a, 0.0f);
    EXPECT_LT(a.Trail->EndColor().a, 0.5f) << "out-cubic: most of the fade is early";
    enemy->GetTransform().SetPosition({5, 0, 2});
    Step();
    EXPECT_NEAR(a.Trail->GetPosition(1).z, 2, 1e-4f) << "the end rides on the chest";
    EXPECT_NEAR(a.Trail->GetPosition(0).x, a.Weapons->TransFxParentRifle->Position().x, 1e-4f);
    Step(15);
    EXPECT_EQ(a.Trail->StartColor().a, 0.0f);
    EXPECT_EQ(a.Trail->EndColor().a, 0.0f);
    engine::Destroy(&enemy->GetGameObject());
    Step(2);
    // The shot met the capsule at 5 - 0.5 = 4.5 with the enemy still at z 0; its later move to z 2
    // must not show.
    EXPECT_NEAR(a.Trail->GetPosition(1).x, 4.5f, 0.02f)
        << "a destroyed chest gives back the shot's hit point";
    EXPECT_NEAR(a.Trail->GetPosition(1).z, 0, 1e-4f);
}

TEST_F(PlayerAttackTest, GunsFireOnceEveryHoldPlusDelay) {
    struct Case {
        WeaponType Weapon;
        // The weapon table's delay plus a hold of 0.5 s: 0.4 + 0.5 for the pistol, 0.3 + 0.5 for
        // the rifle.
        float Interval;
    };
    for (const Case& c : {Case{WeaponType::Pistol, 0.9f}, Case{WeaponType::Rifle, 0.8f}}) {
        SCOPED_TRACE(static_cast<int>(c.Weapon));
        data->SetCurrWeapon(c.Weapon);
        TestEnemy* enemy = AddEnemy({4, 0, 0});
        Agent a = MakeReadyAgent();
        Step(150);
        ASSERT_GE(enemy->HitFrames.size(), 3u);
        for (size_t i = 1; i < enemy->HitFrames.size(); ++i) {
            const float seconds = (enemy->HitFrames[i] - enemy->HitFrames[i - 1]) * Dt;
            EXPECT_GE(seconds, c.Interval - 1e-4f);
            EXPECT_LE(seconds, c.Interval + 3 * Dt + 1e-4f) << "each part rounded up to whole frames";
        }
        engine::Destroy(&a.Unit->GetGameObject());
        ClearFloor();
    }
}

TEST_F(PlayerAttackTest, TheKatanaStrikesAtTheHitFrameAndFacesItsTarget) {
    Agent a = MakeReadyAgent(); // katana, reach 1.5
    // The edge is 1.8 - 0.5 = 1.3 m away, inside the katana's reach.
    TestEnemy* enemy = AddEnemy({0, 0, -1.8f});
    Step();
    EXPECT_EQ(a.Unit->CurrTarget.Get(), enemy);
    EXPECT_EQ(a.Unit->AttackTimer, 0);
    Step();
    EXPECT_EQ(a.Unit->CurrState(), PlayerState::Attack);
    EXPECT_EQ(a.Anim->GetCurrentAnimatorStateInfo(0).Name, "attack_katana");
    EXPECT_TRUE(enemy->Hits.empty()) << "nothing lands before the hit frame";
    Drag({100, 0});
    EXPECT_EQ(a.Unit->GetTransform().Position(), Vector3::Zero()) << "no running during the swing";
    // The fixture's clips are made without events, so the test calls the hit and end events
    // itself.
    a.Unit->OnAttackAnimEvent();
    ASSERT_EQ(enemy->Hits.size(), 1u);
    EXPECT_EQ(enemy->Hits[0], Vector3::Zero());
    a.Unit->OnAttackEndAnimEvent();
    EXPECT_FALSE(a.Unit->CurrTarget);
    EXPECT_EQ(a.Unit->CurrState(), PlayerState::Idle);
    Lift();

    enemy->SetTestState(EnemyState::Patrol);
    enemy->GetTransform().SetPosition({1.2f, 0, 0});
    // 40 frames are 0.67 s, longer than the katana's 0.5 s delay, so a new swing has its target by
    // then. The finger was lifted first, as a running agent would face the way it runs.
    Step(40);
    ASSERT_TRUE(a.Unit->CurrTarget);
    EXPECT_NEAR(Yaw(*a.Unit), 90, 1e-3f) << "turned to the target";
}

TEST_F(PlayerAttackTest, ATargetThatDiedOrWentAwayTakesNoHit) {
    Agent a = MakeReadyAgent();
    main->IsGamePlaying = false;
    TestEnemy* enemy = AddEnemy({0, 0, 1});
    a.Unit->CurrTarget = enemy;
    // The target stays assigned but is dead, so the swing's hit and the shot must each look at its
    // state at the moment they land.
    enemy->SetTestState(EnemyState::Die);
    a.Unit->OnAttackAnimEvent();
    a.Unit->ShootTarget();
    EXPECT_TRUE(enemy->Hits.empty());

    engine::Destroy(&enemy->GetGameObject());
    Step();
    EXPECT_TRUE(a.Unit->CurrTarget.IsDestroyed());
    // With the unit destroyed and the handle still assigned, both calls must simply do nothing.
    a.Unit->OnAttackAnimEvent();
    a.Unit->ShootTarget();
    main->IsGamePlaying = true;
    // Zeroed here so that a positive value below can only come from the three frames that follow.
    a.Unit->AttackTimer = 0;
    Step(3);
    EXPECT_GT(a.Unit->AttackTimer, 0) << "a target gone from the world counts as none";
}

TEST_F(PlayerAttackTest, DrivenByTheStickItStopsWhereLetGoAndShootsTheEnemyInReach) {
    data->SetCurrWeapon(WeaponType::Pistol); // reach 6, base speed 5
    // At z 10 its near edge is at 9.5, so it comes within 6 m when the agent passes z 3.5, before
    // the run ends at 4. It is listed by hand because AddEnemy makes only TestEnemy units.
    auto* enemy = MakeUnit<FragileEnemy>({0, 0, 10});
    map->CurrEnemyUnitList.push_back(enemy);
    Agent a = MakeReadyAgent();
    Drag({0, 100});
    Step(47); // with the drag's own frame, 48 frames at full speed: 4 m up the floor
    Lift();
    Step(60);
    const Vector3 p = a.Unit->GetTransform().Position();
    EXPECT_NEAR(p.z, 4, 0.05f);
    EXPECT_NEAR(p.x, 0, 1e-4f);
    ASSERT_EQ(enemy->Hits.size(), 1u) << "shot once, while running, as soon as it came in reach";
    EXPECT_TRUE(enemy->IsDied());
    EXPECT_LE(enemy->Hits[0].z, 3.5f + 5 * 2 * Dt) << "taken at the edge of reach, shot a frame later";
    EXPECT_FALSE(a.Unit->CurrTarget) << "let go after the hold";
}

TEST_F(PlayerAttackTest, AWeaponChangeSwapsModelRingAndAnimationAtOnce) {
    Agent a = MakeReadyAgent();
    data->SetCurrWeapon(WeaponType::Rifle);
    // No frame is stepped after this call, so the checks see what it changed by itself.
    a.Unit->OnChangeWeapon();
    EXPECT_TRUE(a.Weapons->GoRifle->ActiveSelf());
    EXPECT_FALSE(a.Weapons->GoKatana->ActiveSelf());
    // The ring's scale is a diameter, twice the rifle's reach of 8.
    EXPECT_FLOAT_EQ(a.Ring->GetTransform().LocalScale().z, 16);
    EXPECT_EQ(a.Anim->GetCurrentAnimatorStateInfo(0).Name, "idle_rifle");
}

} // namespace
} // namespace player_test
