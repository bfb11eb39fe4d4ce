/*
 * Flies pooled bullets through small hand-built scenes and checks what they hit, pass, or give up
 * on. A bullet is taken from the pool and started by Init either towards a transform, which it
 * homes on, or along a fixed direction. Frames then run until it is given back, which shows as
 * IsFlying turning false. Hits are read from the recording enemies, from hit points and from the
 * state of barrels and panes. Tests that loop over cases destroy their bodies, clear the map's
 * lists and step once, so that no case meets the leftovers of the one before.
 */
#include "HitPointsFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/GameConst.h"
#include "game/level_objects/BombBarrelUnit.h"
#include "game/level_objects/GlassUnit.h"
#include "game/player/BulletUnit.h"
#include "game/stage/GroundUnit.h"

#include <cmath>

namespace player_test {
namespace {

class BulletTest : public HitPointsTest {
public:
    // The missile of the template without its blast, so each contact is one hit.
    BulletUnit* Missile(Vector3 from, engine::Transform& target, bool retarget, bool blast = false) {
        BulletUnit* b = pools->GetPooledBulletUnit(BulletType::GuideMissile);
        // Written on each take, whether true or false, because a pooled missile may come back with
        // the setting of its last use.
        b->IsExplosion = blast;
        // The leading true marks the bullet as the agent's, and the closing 0 is its damage: these
        // tests count contacts with the enemies, not lost hit points.
        b->Init(true, GameConst::MissileSpeed, &target, from, retarget, 0);
        return b;
    }
    // The boss's straight shot.
    BulletUnit* Shot(Vector3 from, Vector3 forward, float damage = 10) {
        BulletUnit* b = pools->GetPooledBulletUnit(BulletType::Bullet);
        // At a speed of 10 a shot covers one unit in a tenth of a second, which the waiting times
        // and distances of the tests are built on.
        b->Init(false, 10, forward, from, false, damage);
        return b;
    }
    BossUnit* MakeBoss(Vector3 at) {
        GameObject* go = GameObject::Create("Boss");
        go->SetTag("BossUnit");
        go->SetLayer(GameLayers::BossUnit);
        go->GetTransform().SetPosition(at);
        auto* capsule = go->AddComponent<engine::CapsuleCollider>();
        capsule->SetRadius(0.6f);
        capsule->SetHeight(2.4f);
        // Half the height as the centre puts the capsule's foot on the ground. It spans 0 to 2.4,
        // so a shot flying at height 1 crosses it.
        capsule->SetCenter({0, 1.2f, 0});
        auto* boss = go->AddComponent<BossUnit>();
        boss->MaxHp = boss->CurrHp = 3;
        boss->TransChestPoint = GameObject::Create("Chest", &go->GetTransform());
        // The chest is at height 1, the same as the launch points, so a missile aimed at it flies
        // level.
        boss->TransChestPoint->GetTransform().SetLocalPosition({0, 1.0f, 0});
        map->CurrBoss = boss;
        return boss;
    }
    BombBarrelUnit* MakeBarrel(Vector3 at) {
        GameObject* go = GameObject::Create("Barrel");
        go->SetTag("BombBarrel");
        go->SetLayer(GameLayers::BombBarrel);
        go->GetTransform().SetPosition(at);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize({0.8f, 1.2f, 0.8f});
        box->SetCenter({0, 0.6f, 0});
        auto* barrel = go->AddComponent<BombBarrelUnit>();
        map->CurrBombBarrelUnitList.emplace_back(barrel);
        return barrel;
    }
    GlassUnit* MakeGlass(Vector3 at) {
        GameObject* go = GameObject::Create("Glass");
        go->GetTransform().SetPosition(at);
        // The quarter turn sets the pane across the x axis: its width of 2 blocks the flight and
        // its thickness of 0.2 lies along it.
        go->GetTransform().SetEulerAngles({0, 90, 0});
        auto* glass = go->AddComponent<GlassUnit>();
        // The collider, tag and layer sit on the child, while GlassUnit is on the parent. What a
        // bullet touches is therefore not the object that carries the unit.
        GameObject* pane = GameObject::Create("Pane", &go->GetTransform());
        pane->SetTag("Glass");
        pane->SetLayer(GameLayers::Glass);
        auto* box = pane->AddComponent<engine::BoxCollider>();
        box->SetSize({2, 2, 0.2f});
        box->SetCenter({0, 1, 0});
        glass->GoGlass = pane;
        glass->GoBrokenGlass = GameObject::Create("Broken", &go->GetTransform());
        glass->GoBrokenGlass->SetActive(false);
        map->CurrGlassUnitList.emplace_back(glass);
        return glass;
    }
    // A trigger of a level object (a coin, a button, a vision circle).
    GameObject* MakeLevelTrigger(Vector3 at) {
        GameObject* go = GameObject::Create("Coin");
        go->SetLayer(GameLayers::LevelObject);
        go->GetTransform().SetPosition(at);
        auto* sphere = go->AddComponent<engine::SphereCollider>();
        sphere->SetRadius(1.0f);
        sphere->SetCenter({0, 1, 0});
        sphere->SetIsTrigger(true);
        return go;
    }
    static engine::Transform& Chest(BaseEnemyUnit& unit) { return unit.TransChestPoint->GetTransform(); }
};

TEST_F(BulletTest, TheAgentsMissileHitsWhatItTouchesFirstButTheAgent) {
    struct Case {
        const char* Name;
        const char* Obstacle; // what stands between the launcher and the enemy, if anything
    };
    const Case cases[] = {{"the enemy itself", ""},
                          {"through the agent", "agent"},
                          {"a barrel in the way goes off", "barrel"},
                          {"a pane in the way breaks", "glass"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string obstacle = c.Obstacle;
        Agent a = MakeAlly(9, {-3, 0, 0});
        RecordingEnemy* enemy = MakeEnemy({6, 0, 0});
        BombBarrelUnit* barrel = obstacle == "barrel" ? MakeBarrel({1.5f, 0, 0}) : nullptr;
        GlassUnit* glass = obstacle == "glass" ? MakeGlass({1.5f, 0, 0}) : nullptr;
        // Only the agent's case starts at x -5, behind the agent at -3, so that the missile has to
        // pass through its own side. The other cases start at 0 with the agent behind them.
        const Vector3 from = obstacle == "agent" ? Vector3(-5, 1, 0) : Vector3(0, 1, 0);
        BulletUnit* missile = Missile(from, Chest(*enemy), false);
        Seconds(0.5f);
        EXPECT_FALSE(missile->IsFlying()) << "given back at its first contact";
        EXPECT_FALSE(missile->GetGameObject().ActiveSelf());
        EXPECT_FLOAT_EQ(a.Unit->CurrHp, 100);
        if (barrel) {
            EXPECT_FALSE(barrel->GetGameObject().ActiveSelf()) << "the barrel went off";
        } else if (glass) {
            EXPECT_TRUE(glass->IsBroken());
            EXPECT_FALSE(glass->GoGlass->ActiveSelf());
        }
        if (barrel || glass) {
            EXPECT_TRUE(enemy->Hits.empty()) << "the missile ended on the obstacle, 4.5 away from the enemy";
        } else {
            ASSERT_EQ(enemy->Hits.size(), 1u);
            EXPECT_FLOAT_EQ(enemy->Hits[0].y, 0) << "the contact point on the ground plane";
            // The contact lies on the near side of the enemy, which stands at x 6. The wide
            // tolerance leaves room for the body's size and for the distance flown in one step.
            EXPECT_NEAR(enemy->Hits[0].x, 5.6f, 0.9f);
        }
        for (GameObject* go : {&a.Unit->GetGameObject(), &enemy->GetGameObject()})
            engine::Destroy(go);
        if (barrel) engine::Destroy(&barrel->GetGameObject());
        if (glass) engine::Destroy(&glass->GetGameObject());
        // The lists still hold the units just marked for destruction. They are emptied before the
        // step that carries it out, so the next case starts without dead entries.
        map->CurrEnemyUnitList.clear();
        map->CurrBombBarrelUnitList.clear();
        map->CurrGlassUnitList.clear();
        Step();
    }
}

TEST_F(BulletTest, TheBossShotPassesEnemiesAndTheBossAndHitsTheAgent) {
    Agent a = MakeAlly(3, {6, 0, 0});
    RecordingEnemy* first = MakeEnemy({-2, 0, 0});
    RecordingEnemy* second = MakeEnemy({2, 0, 0});
    // Moved 0.3 off the flight line but with a radius of 0.6, so the shot really does go through
    // the boss's capsule.
    BossUnit* boss = MakeBoss({0, 0, 0.3f});
    GameObject* coin = MakeLevelTrigger({4, 0, 0});
    BulletUnit* shot = Shot({-5, 1, 0}, {1, 0, 0});
    // The agent is 11 units from the start, which takes 1.1 s at speed 10. On the way the shot
    // crosses the enemy at -2, the boss at 0, the enemy at 2 and the coin at 4.
    Seconds(1.5f);
    EXPECT_TRUE(first->Hits.empty());
    EXPECT_TRUE(second->Hits.empty());
    EXPECT_EQ(boss->CurrHp, 3);
    EXPECT_FLOAT_EQ(a.Unit->CurrHp, 90) << "the shot's damage, through the coin's trigger";
    EXPECT_TRUE(a.Unit->IsHpRecoveryAble()) << "a taken bullet hit opens the heal window";
    EXPECT_FALSE(shot->IsFlying());
    EXPECT_TRUE(coin->ActiveSelf());

    main->IsGamePlaying = false;
    // The slope brings the shot to the agent: over 6 units along x it loses about 2 along z, from
    // 2 to 0. So it does make contact and is used up, but takes no hit points.
    BulletUnit* late = Shot({0, 1, 2}, {1, 0, -0.333f});
    Seconds(1.5f);
    EXPECT_FLOAT_EQ(a.Unit->CurrHp, 90) << "no damage while no sub-stage is played";
    EXPECT_FALSE(late->IsFlying());
}

TEST_F(BulletTest, TheGuidedRocketRetargetsOnceWithNoDamage) {
    struct Case {
        const char* Name;
        bool Retarget;
        bool Second;
        bool SecondHit;
    };
    const Case cases[] = {
        {"the second rocket flies on to the next enemy", true, true, true},
        {"the first rocket ends at its first contact", false, true, false},
        {"nothing left to fly to: given back after the contact", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        RecordingEnemy* first = MakeEnemy({4, 0, 0});
        // The first enemy is dead after the contact, so a missile that may retarget has to find
        // another one or be given back.
        first->DiesOnHit = true;
        RecordingEnemy* second = c.Second ? MakeEnemy({4, 0, 15}) : nullptr;
        BulletUnit* missile = Missile({0, 1, 0}, Chest(*first), c.Retarget);
        // Long enough to reach the first enemy 4 units away, too short for the 15 units on to the
        // second. This lets the state between the two contacts be read.
        Seconds(0.15f);
        EXPECT_EQ(first->Hits.size(), 1u);
        EXPECT_EQ(missile->IsFlying(), c.SecondHit);
        if (c.SecondHit) {
            EXPECT_EQ(missile->TransTarget(), &Chest(*second));
            EXPECT_FLOAT_EQ(missile->Damage, 0);
            EXPECT_FALSE(missile->CanRetarget) << "once only";
        }
        Seconds(0.5f);
        if (second) {
            EXPECT_EQ(second->Hits.size(), c.SecondHit ? 1u : 0u);
        }
        EXPECT_FALSE(missile->IsFlying());
        EXPECT_EQ(first->Hits.size(), 1u);
        engine::Destroy(&first->GetGameObject());
        if (second) engine::Destroy(&second->GetGameObject());
        map->CurrEnemyUnitList.clear();
        Step();
    }
}

TEST_F(BulletTest, AHomingTargetThatGoesRetargetsOrReleasesInTheSameFrame) {
    for (const bool retarget : {true, false}) {
        SCOPED_TRACE(retarget ? "retargets" : "given back");
        // Both enemies are 20 units away, so the missile is still in the air when its target
        // disappears and no contact can be what ends its flight.
        RecordingEnemy* gone = MakeEnemy({20, 0, 0});
        RecordingEnemy* other = MakeEnemy({0, 0, 20});
        BulletUnit* missile = Missile({0, 1, 0}, Chest(*gone), retarget);
        Step();
        engine::Destroy(&gone->GetGameObject());
        Step(); // destroyed at the end of this frame
        Step();
        EXPECT_EQ(missile->IsFlying(), retarget);
        if (retarget) {
            EXPECT_EQ(missile->TransTarget(), &Chest(*other));
        }

        // A unit put back in its pool is hidden, not destroyed: it counts as gone too.
        RecordingEnemy* hidden = MakeEnemy({-20, 0, 0});
        BulletUnit* next = Missile({0, 1, 0}, Chest(*hidden), false);
        Step();
        hidden->OnRelease();
        Step();
        EXPECT_FALSE(next->IsFlying());

        map->CurrEnemyUnitList.clear();
        engine::Destroy(&other->GetGameObject());
        engine::Destroy(&hidden->GetGameObject());
        // A missile that retargeted is still on its way to the other enemy. It is handed back here
        // so that it does not fly on into the next pass.
        if (missile->IsFlying()) pools->ReleaseBulletUnit(missile);
        Step();
    }
}

TEST_F(BulletTest, TheMissilesBlastHitsWhatStandsNearItsContact) {
    // The neighbours at z 2 and z 4 stand on either side of the blast's reach. The barrel is about
    // 2.7 from the target's centre (2 along x, 1.8 along z), but the contact is on the side facing
    // it and therefore nearer.
    RecordingEnemy* target = MakeEnemy({5, 0, 0});
    RecordingEnemy* near = MakeEnemy({5, 0, 2});
    RecordingEnemy* far = MakeEnemy({5, 0, 4});
    BombBarrelUnit* barrel = MakeBarrel({3, 0, -1.8f}); // within reach of the contact, not of the target
    Missile({0, 1, 0}, Chest(*target), false, true);
    Seconds(0.5f);
    EXPECT_EQ(target->Hits.size(), 2u) << "the contact and the blast";
    EXPECT_EQ(near->Hits.size(), 1u);
    EXPECT_TRUE(far->Hits.empty());
    EXPECT_FALSE(barrel->GetGameObject().ActiveSelf());
}

TEST_F(BulletTest, ABulletHitsOnce) {
    RecordingEnemy* a = MakeEnemy({3, 0, 0});
    // Only 0.1 apart, the two bodies overlap. Either may be met first, so the check adds up their
    // hits instead of naming one.
    RecordingEnemy* b = MakeEnemy({3, 0, 0.1f});
    Missile({0, 1, 0}, Chest(*a), false);
    Seconds(0.5f);
    EXPECT_EQ(a->Hits.size() + b->Hits.size(), 1u) << "both bodies met in one step, one hit";
}

TEST_F(BulletTest, AStraightBulletLeavingTheFloorOrFlyingTooLongIsGivenBack) {
    GameObject* ground = GameObject::Create("Ground");
    ground->SetLayer(GameLayers::Ground);
    // The slab is 20 wide and centred on the origin, so its edge is at z 10. After 1 s the bullet
    // is right there and still flying, and after 1.6 s it is about 6 units past it.
    ground->AddComponent<engine::BoxCollider>()->SetSize({20, 0.1f, 20});
    auto* groundUnit = ground->AddComponent<GroundUnit>();
    map->CurrGroundUnitList.emplace_back(groundUnit);
    BulletUnit* out = Shot({0, 1, 0}, {0, 0, 1});
    Seconds(1.0f);
    EXPECT_TRUE(out->IsFlying()) << "10 units out, still over the floor and its margin";
    Seconds(0.6f);
    EXPECT_FALSE(out->IsFlying()) << "past the floor";

    // Without a registered floor there is no edge to leave, so only the lifetime can end the next
    // bullet. It is checked half a second before and half a second after MaxFlightTime.
    map->CurrGroundUnitList.clear();
    BulletUnit* endless = Shot({0, 1, 0}, {0, 0, 1});
    Seconds(BulletUnit::MaxFlightTime - 0.5f);
    EXPECT_TRUE(endless->IsFlying());
    Seconds(1.0f);
    EXPECT_FALSE(endless->IsFlying()) << "flown longer than its lifetime";
}

TEST_F(BulletTest, AHomingBulletAtItsTargetsPositionStaysFinite) {
    GameObject* marker = GameObject::Create("Marker");
    marker->GetTransform().SetPosition({2, 1, 2});
    // Start and target are the same point, so the direction has no length. Normalising it
    // carelessly would divide by zero and spread NaN into position and rotation. The marker has no
    // collider, so no contact ends the flight during the three frames.
    BulletUnit* missile = Missile({2, 1, 2}, marker->GetTransform(), false);
    Step(3);
    const Vector3 p = missile->GetTransform().Position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_EQ(p, Vector3(2, 1, 2));
    EXPECT_TRUE(std::isfinite(missile->GetTransform().Rotation().w));
}

TEST_F(BulletTest, TheRocketWeaponsFireAGuidedMissileAtTheTarget) {
    struct Case {
        const char* Name;
        WeaponType Weapon;
        bool Retarget;
    };
    const Case cases[] = {{"the rocket", WeaponType::Rpg, false}, {"the guided rocket", WeaponType::SRpg, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        data->SetCurrWeapon(c.Weapon);
        Agent a = MakeAlly(9);
        RecordingEnemy* enemy = MakeEnemy({6, 0, 0});
        Step(2);
        ASSERT_EQ(a.Unit->CurrTarget.Get(), enemy);
        const auto& used = pools->Pool<BulletUnit>().Used();
        // Exactly one missile may be out, which makes the front of the used list the one this
        // agent has just fired.
        ASSERT_EQ(used.size(), 1u);
        BulletUnit* missile = used.front().Get();
        EXPECT_EQ(missile->BulletType, BulletType::GuideMissile);
        EXPECT_EQ(missile->TransTarget(), &Chest(*enemy));
        EXPECT_EQ(missile->CanRetarget, c.Retarget);
        EXPECT_TRUE(missile->IsPlayerBullet);
        Seconds(0.3f);
        // At least one, because this missile keeps the template's blast, which can add a hit to
        // the contact.
        EXPECT_GE(enemy->Hits.size(), 1u);
        // With the agent gone nothing more is fired, so the next case can again expect a single
        // used bullet.
        engine::Destroy(&a.Unit->GetGameObject());
        engine::Destroy(&enemy->GetGameObject());
        map->CurrEnemyUnitList.clear();
        Step();
    }
}

TEST_F(BulletTest, BulletsMeetBodiesOnly) {
    // Ignoring the level object layer is what lets the boss's shot cross the coin, and ignoring
    // their own layer keeps bullets from stopping each other.
    for (int layer : {GameLayers::LevelObject, GameLayers::Bullet, 0})
        EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(GameLayers::Bullet, layer)) << layer;
    // The boss's layer does collide with bullets, so a boss shot that passes the boss owes this to
    // the bullet's own choice of targets and not to the layer table.
    for (int layer : {GameLayers::Wall, GameLayers::Glass, GameLayers::BombBarrel, GameLayers::CrashProp,
                      GameLayers::PlayerUnit, GameLayers::EnemyUnit, GameLayers::BossUnit, GameLayers::ButtonDoor})
        EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(GameLayers::Bullet, layer)) << layer;
}

} // namespace
} // namespace player_test
