/*
 * Checks how the stage's ResourceManager hands out units and effects and takes them back. A typed
 * suite runs the same four tests on ten keyed unit kinds through small adapter structs; plain
 * tests on the same fixture cover ground, single-template kinds, the finish door, the map editor
 * scene and the effects. A test puts templates into ResPrefabBundle, takes and releases through
 * the manager, then reads the pools' used units and queues. Pointer comparison and Made() tell a
 * reused object from a new one. Effects come back by themselves after a delay, so their tests step
 * the engine's clock.
 */
#include "PoolFixture.h"

#include "game/enemies/BossUnit.h"
#include "game/enemies/EnemyUnit.h"
#include "game/level_objects/BombBarrelUnit.h"
#include "game/level_objects/ButtonDoorUnit.h"
#include "game/level_objects/CrashPropUnit.h"
#include "game/level_objects/DoorButtonUnit.h"
#include "game/level_objects/DropGoldUnit.h"
#include "game/level_objects/FinishDoorUnit.h"
#include "game/level_objects/GlassUnit.h"
#include "game/level_objects/LightUnit.h"
#include "game/level_objects/PropUnit.h"
#include "game/level_objects/TurretUnit.h"
#include "game/player/BulletUnit.h"
#include "game/stage/GroundUnit.h"
#include "game/stage/WallUnit.h"

#include <set>
#include <vector>

namespace stage_test {
namespace {

// How a test reaches one keyed kind: its template list, its take and give-back, its key field.
#define KEYED_KIND(Unit, ListField, Take, Release, KeyField, KeyType)                                        \
    struct Unit##Kind {                                                                                      \
        using Type = Unit;                                                                                   \
        static std::vector<ObjectTemplate>& List(ResourcePrefabBundle& b) { return b.ListField; }            \
        static Unit* Get(ResourceManager& r, int key) { return r.Take(static_cast<KeyType>(key)); }          \
        static void Give(ResourceManager& r, Unit* u) { r.Release(u); }                                      \
        static void SetKey(Unit& u, int key) { u.KeyField = static_cast<KeyType>(key); }                     \
        static const UnitPool<Unit>& Pool(ResourceManager& r) { return r.Pool<Unit>(); }                     \
    };

// The last argument is the type the int key is cast to, which lets the same int loops drive kinds
// keyed by an enum, such as doors and bullets. A new keyed kind needs a line here and its Kind
// struct in KeyedKinds, or no typed test runs on it.
KEYED_KIND(WallUnit, GoResWallList, GetPooledWallUnit, ReleaseWallUnit, WallIndex, int)
KEYED_KIND(CrashPropUnit, GoResCrashPropList, GetPooledCrashPropUnit, ReleaseCrashPropUnit, CrashPropIndex,
           int)
KEYED_KIND(BombBarrelUnit, GoResBombBarrelList, GetPooledBombBarrelUnit, ReleaseBombBarrelUnit,
           BombBarrelIndex, int)
KEYED_KIND(EnemyUnit, GoResEnemyList, GetPooledEnemyUnit, ReleaseEnemyUnit, EnemyIndex, int)
KEYED_KIND(BossUnit, GoResBossList, GetPooledBossUnit, ReleaseBossUnit, BossIndex, int)
KEYED_KIND(LightUnit, GoResLightList, GetPooledLightUnit, ReleaseLightUnit, LightIndex, int)
KEYED_KIND(PropUnit, GoResPropList, GetPooledPropUnit, ReleasePropUnit, PropIndex, int)
KEYED_KIND(DoorButtonUnit, GoResDoorButtonList, GetPooledDoorButtonUnit, ReleaseDoorButtonUnit, DoorType,
           DoorType)
KEYED_KIND(ButtonDoorUnit, GoResDoorList, GetPooledButtonDoorUnit, ReleaseButtonDoorUnit, DoorType, DoorType)
KEYED_KIND(BulletUnit, GoResBulletList, GetPooledBulletUnit, ReleaseBulletUnit, BulletType, BulletType)
#undef KEYED_KIND

template <class Kind> class KeyedPool : public PoolTest {
protected:
    using U = typename Kind::Type;
    // Templates for keys 1 to 3, each carrying its key.
    void SetUp() override {
        // This override hides the fixture's own SetUp, so that has to be called by hand, before
        // resources is used.
        PoolTest::SetUp();
        // The key is captured by value, so each template keeps its own number even if its set-up
        // runs after the loop has moved on.
        for (int key = 1; key <= 3; ++key)
            Kind::List(resources->ResPrefabBundle).push_back(this->template Template<U>([key](U& u) {
                Kind::SetKey(u, key);
            }));
    }
    U* Get(int key) { return Kind::Get(*resources, key); }
    void Give(U* u) { Kind::Give(*resources, u); }
    // A key may have no queue at all; that counts as zero, so a test can ask about any key.
    size_t Queued(int key) const {
        const auto* queue = Kind::Pool(*resources).QueueOf(key);
        return queue ? queue->Count() : 0;
    }
    const auto& Used() const { return Kind::Pool(*resources).Used(); }
};

using KeyedKinds =
    ::testing::Types<WallUnitKind, CrashPropUnitKind, BombBarrelUnitKind, EnemyUnitKind, BossUnitKind,
                     LightUnitKind, PropUnitKind, DoorButtonUnitKind, ButtonDoorUnitKind, BulletUnitKind>;
// Each typed test runs once per kind. Inside it TypeParam is the Kind struct, not the unit, which
// is why SetKey and List are reached through it.
TYPED_TEST_SUITE(KeyedPool, KeyedKinds);

// Two units of key 2 are out at once, so they must differ. They go back as a, then b, and have to
// come out in that same order.
TYPED_TEST(KeyedPool, ReusesFreeUnitsFirstInFirstOutUnderTheirKey) {
    auto* a = this->Get(2);
    auto* b = this->Get(2);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(&a->GetTransform().Parent()->GetGameObject(), &this->map->GetGameObject())
        << "made a child of the floor";
    EXPECT_EQ(this->Used().size(), 2u);
    this->Give(a);
    this->Give(b);
    EXPECT_FALSE(a->GetGameObject().ActiveSelf()) << "its OnRelease hid it";
    EXPECT_TRUE(this->Used().empty());
    // Taken while a and b both wait under key 2, so a pool that ignored the key would hand out one
    // of them here.
    auto* other = this->Get(3);
    EXPECT_TRUE(other && other != a && other != b) << "another key makes its own";
    EXPECT_EQ(this->Get(2), a);
    EXPECT_EQ(this->Get(2), b);
    // The queue of key 2 is empty again, so this take makes a unit. With a, b and the one of key 3
    // that gives the four counted below.
    EXPECT_NE(this->Get(2), nullptr);
    EXPECT_EQ(this->Made(), 4);
}

// The templates carry keys 1 to 3: 0 and -1 lie below that range and 4 is the first past it.
TYPED_TEST(KeyedPool, KeysWithoutTemplateOrFreeUnitGiveNothing) {
    for (int key : {0, -1, 4})
        EXPECT_EQ(this->Get(key), nullptr) << key;
    // A failed take returns null, and a caller may pass that straight back. The release has to
    // ignore it.
    this->Give(nullptr);
    EXPECT_EQ(this->Made(), 0);
}

// The queue is chosen by the key the unit carries at its release, not by the key it was taken
// with. Relabelled from 1 to 7, it waits under 7, and as no template has key 7 only that queue can
// serve the take.
TYPED_TEST(KeyedPool, AQueuedUnitIsTakenEvenWithoutTemplateForItsKey) {
    auto* unit = this->Get(1);
    TypeParam::SetKey(*unit, 7);
    this->Give(unit);
    EXPECT_EQ(this->Queued(7), 1u);
    EXPECT_EQ(this->Get(7), unit);
    this->Give(unit);
    // The unit is free under key 7 again, yet an empty template list refuses the take before the
    // queue can serve it.
    TypeParam::List(this->resources->ResPrefabBundle).clear();
    EXPECT_EQ(this->Get(7), nullptr) << "a kind without templates gives nothing at all";
}

TYPED_TEST(KeyedPool, AUnitGivenBackTwiceIsQueuedOnce) {
    auto* unit = this->Get(1);
    this->Give(unit);
    // Switched on by hand while it already waits in the queue, so that the second release has
    // something to hide and a repeated OnRelease can be seen.
    unit->GetGameObject().SetActive(true);
    this->Give(unit);
    EXPECT_FALSE(unit->GetGameObject().ActiveSelf()) << "OnRelease runs each time";
    EXPECT_EQ(this->Queued(1), 1u);
    EXPECT_EQ(this->Get(1), unit);
    // Had the second release queued the unit again, this take would hand the same unit to a second
    // user.
    EXPECT_NE(this->Get(1), unit);
}

// Ground differs from the other keyed kinds in accepting key 0, which stands for key 1 both when
// making a unit and when looking for a free one.
TEST_F(PoolTest, GroundKeysZeroAndOneShareTheFirstTemplateAndItsQueue) {
    auto& grounds = resources->ResPrefabBundle.GoResGroundList;
    grounds.push_back(Template<GroundUnit>([](GroundUnit& g) { g.GroundIndex = 1; }));
    grounds.push_back(Template<GroundUnit>([](GroundUnit& g) { g.GroundIndex = 2; }));
    GroundUnit* zero = resources->GetPooledGroundUnit(0);
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->GroundIndex, 1);
    resources->ReleaseGroundUnit(zero);
    // The unit carries GroundIndex 1 and was therefore queued under 1; key 0 has to be mapped
    // before the queue is looked up, or a second unit would be made.
    EXPECT_EQ(resources->GetPooledGroundUnit(0), zero) << "key 0 takes from the queue of key 1";
    resources->ReleaseGroundUnit(zero);
    EXPECT_EQ(resources->GetPooledGroundUnit(1), zero);
    EXPECT_EQ(resources->GetPooledGroundUnit(2)->GroundIndex, 2);
    // Only 0 is mapped to the first template; a negative key still gives nothing. The two units
    // made are the one shared by keys 0 and 1 and the one of key 2.
    EXPECT_EQ(resources->GetPooledGroundUnit(-1), nullptr);
    EXPECT_EQ(Made(), 2);
}

// These kinds have one template field instead of a list, and their take has no key.
TEST_F(PoolTest, SingleTemplateKindsShareOneQueue) {
    resources->ResPrefabBundle.GoResGlassWall = Template<GlassUnit>({});
    EXPECT_EQ(resources->GetPooledDropGoldUnit(), nullptr) << "no template";
    GlassUnit* a = resources->GetPooledGlassUnit();
    GlassUnit* b = resources->GetPooledGlassUnit();
    // Given back in the reverse of the order they were made, so the takes below show that the
    // queue follows the releases.
    resources->ReleaseGlassUnit(b);
    resources->ReleaseGlassUnit(a);
    EXPECT_EQ(resources->GetPooledGlassUnit(), b);
    EXPECT_EQ(resources->GetPooledGlassUnit(), a);
    resources->ReleaseGlassUnit(a);
    // Clears the template while a waits in the queue. As with an emptied list, the missing
    // template decides, not the free unit.
    resources->ResPrefabBundle.GoResGlassWall = ObjectTemplate();
    EXPECT_EQ(resources->GetPooledGlassUnit(), nullptr) << "no template, even with a free unit";
}

// The template makes an object without a WallUnit, so the take has nothing to return and must also
// get rid of that object.
TEST_F(PoolTest, ATemplateOfAnotherKindMakesNothingAndLeavesNothing) {
    resources->ResPrefabBundle.GoResWallList.push_back(Template<PropUnit>({}, "NotAWall"));
    EXPECT_EQ(resources->GetPooledWallUnit(1), nullptr);
    // One frame passes so that a destruction put off to the end of the frame is done before the
    // lookup by name.
    engine->RunFrames(1);
    EXPECT_EQ(engine::GameObject::Find("NotAWall"), nullptr);
}

// Finish doors do not use a queue: one handle holds the door in use and another the free one.
TEST_F(PoolTest, FinishDoorSlotGivesBackAReplacedDoorAndReleasesTheDoorGiven) {
    auto& doors = resources->ResPrefabBundle.GoResDoorList;
    // The finish door comes from the fifth entry of the door list, so four ordinary doors are not
    // enough for a take.
    for (int type = 1; type <= 4; ++type)
        doors.push_back(Template<ButtonDoorUnit>({}));
    EXPECT_EQ(resources->GetPooledFinishDoorUnit(), nullptr) << "no fifth template";
    doors.push_back(Template<FinishDoorUnit>([](FinishDoorUnit& d) { d.DoorType = DoorType::Finish; }));

    FinishDoorUnit* first = resources->GetPooledFinishDoorUnit();
    ASSERT_NE(first, nullptr);
    // The first door is still in use here. The new one is taken before the old one goes back to
    // the slot; in the other order the take would return the first door again.
    FinishDoorUnit* second = resources->GetPooledFinishDoorUnit();
    EXPECT_NE(second, first);
    EXPECT_TRUE(resources->UsedFinishDoorUnit.Is(second));
    EXPECT_TRUE(resources->PooledFinishDoorUnit.Is(first)) << "the replaced door goes back to the slot";
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());

    resources->ReleaseFinishDoorUnit(first); // not the door in use
    EXPECT_TRUE(resources->UsedFinishDoorUnit.Is(second));
    // The slot already holds the first door, and this release does not push it out, so the next
    // take returns the first and not the second.
    resources->ReleaseFinishDoorUnit(second);
    EXPECT_FALSE(resources->UsedFinishDoorUnit.Get());
    EXPECT_EQ(resources->GetPooledFinishDoorUnit(), first);
    resources->ReleaseFinishDoorUnit(nullptr);
}

// Mixes keyed, single-template and finish door kinds, with one unit released beforehand, to show
// that the walk over all used units misses none and queues none twice.
TEST_F(PoolTest, DisposeAllPoolingGivesBackEveryUnitOnce) {
    auto& b = resources->ResPrefabBundle;
    b.GoResWallList.push_back(Template<WallUnit>([](WallUnit& w) { w.WallIndex = 1; }));
    b.GoResEnemyList.push_back(Template<EnemyUnit>([](EnemyUnit& e) { e.EnemyIndex = 1; }));
    b.GoResBulletList.push_back(
        Template<BulletUnit>([](BulletUnit& u) { u.BulletType = BulletType::Bullet; }));
    b.GoResTurret = Template<TurretUnit>({});
    b.GoResDropGold = Template<DropGoldUnit>({});
    for (int type = 1; type <= 4; ++type)
        b.GoResDoorList.push_back(Template<ButtonDoorUnit>({}));
    b.GoResDoorList.push_back(Template<FinishDoorUnit>({}));

    std::vector<engine::Component*> taken;
    // Three rounds of five kinds fill 15 places, and a kind's place is round * 5 plus its position
    // in the round. Walls are therefore at 0, 5 and 10, and gold at 4, 9 and 14.
    for (int i = 0; i < 3; ++i) {
        taken.push_back(resources->GetPooledWallUnit(1));
        taken.push_back(resources->GetPooledEnemyUnit(1));
        taken.push_back(resources->GetPooledBulletUnit(BulletType::Bullet));
        taken.push_back(resources->GetPooledTurretUnit());
        taken.push_back(resources->GetPooledDropGoldUnit());
    }
    resources->ReleaseDropGoldUnit(static_cast<DropGoldUnit*>(taken[4])); // one already back
    // Kept out of the list because the door goes back to its own slot, which is checked
    // separately.
    FinishDoorUnit* door = resources->GetPooledFinishDoorUnit();

    resources->DisposeAllPooling();
    EXPECT_TRUE(resources->Pool<WallUnit>().Used().empty());
    EXPECT_TRUE(resources->Pool<EnemyUnit>().Used().empty());
    EXPECT_TRUE(resources->Pool<BulletUnit>().Used().empty());
    EXPECT_TRUE(resources->Pool<TurretUnit>().Used().empty());
    EXPECT_TRUE(resources->Pool<DropGoldUnit>().Used().empty());
    EXPECT_EQ(resources->Pool<WallUnit>().QueueOf(1)->Count(), 3u);
    EXPECT_EQ(resources->Pool<EnemyUnit>().QueueOf(1)->Count(), 3u);
    EXPECT_EQ(resources->Pool<BulletUnit>().QueueOf(1)->Count(), 3u);
    // Kinds without a key keep their free units in the queue of key 0.
    EXPECT_EQ(resources->Pool<TurretUnit>().QueueOf(0)->Count(), 3u);
    // One gold unit was released by hand and two come back through the walk. A count of four would
    // mean the first was queued again.
    EXPECT_EQ(resources->Pool<DropGoldUnit>().QueueOf(0)->Count(), 3u);
    for (engine::Component* unit : taken)
        EXPECT_FALSE(unit->GetGameObject().ActiveSelf());
    EXPECT_FALSE(resources->UsedFinishDoorUnit.Get());
    EXPECT_TRUE(resources->PooledFinishDoorUnit.Is(door));
    // The walk runs from the last taken to the first, so the last taken is queued first.
    EXPECT_EQ(resources->GetPooledWallUnit(1), taken[10]);
    // Fifteen units and one finish door. The wall take just above reused a queued unit and adds
    // nothing.
    EXPECT_EQ(Made(), 16);
}

// In the editor scene a wall take neither looks in the queue nor records the unit as used, while
// bullets go through their pool as in the game.
TEST_F(PoolTest, TheMapEditorMakesFreshUntrackedUnitsButPoolsBullets) {
    engine->RegisterScene(1, "MapEditor", [] {});
    engine->LoadSceneNow(1);
    // Runs after the load, so that the manager and the map used below belong to the editor scene.
    MakeScene();
    ASSERT_TRUE(ResourceManager::IsMapEditorScene());
    auto& b = resources->ResPrefabBundle;
    b.GoResWallList.push_back(Template<WallUnit>([](WallUnit& w) { w.WallIndex = 1; }));
    b.GoResBulletList.push_back(
        Template<BulletUnit>([](BulletUnit& u) { u.BulletType = BulletType::Bullet; }));
    WallUnit* wall = resources->GetPooledWallUnit(1);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(&wall->GetTransform().Parent()->GetGameObject(), &map->GetGameObject());
    EXPECT_TRUE(resources->Pool<WallUnit>().Used().empty());
    resources->ReleaseWallUnit(wall); // a unit never taken from the pool is queued
    // The wall released above waits in the queue, yet the editor makes another.
    EXPECT_NE(resources->GetPooledWallUnit(1), wall);
    BulletUnit* bullet = resources->GetPooledBulletUnit(BulletType::Bullet);
    EXPECT_EQ(resources->Pool<BulletUnit>().Used().size(), 1u);
    // Only a tracked unit can be found by this call, so getting the same bullet back shows that it
    // was both recorded as used and queued.
    resources->DisposeAllPooling();
    EXPECT_EQ(resources->GetPooledBulletUnit(BulletType::Bullet), bullet);
}

// Effects ---------------------------------------------------------------------------------------------

TEST_F(PoolTest, EffectsAreReusedOnceTheirReleaseHasRun) {
    // An effect returns to its pool 1.2 s after its take. The first is taken at 0 s and the second
    // at 0.6 s; at 1.3 s the first is free, while the second is due at 1.8 s, which leaves one in
    // use.
    resources->ResPrefabBundle.GoResFxHit = EffectTemplate();
    engine::ParticleSystem* first = resources->GetPooledHitFx();
    Seconds(0.6f);
    engine::ParticleSystem* second = resources->GetPooledHitFx();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    Seconds(0.7f);
    EXPECT_EQ(resources->HitFxPool.Used().size(), 1u) << "the first is free 1.2 s after its take";
    EXPECT_EQ(resources->GetPooledHitFx(), first);
    EXPECT_EQ(Made(), 2);
    EXPECT_EQ(resources->GetPooledExplosionFx(), nullptr) << "no template";
}

// A delayed release belongs to one take, not to the effect. The first take at 0 s is due at 1.2 s;
// the second, at 0.5 s, is due at 1.7 s. The checks at 1.4 s and 1.8 s fall on either side of that
// later time.
TEST_F(PoolTest, AnEarlierTakesReleaseDoesNotStopAReTakenEffect) {
    resources->ResPrefabBundle.GoResFxExplosion = EffectTemplate();
    engine::ParticleSystem* fx = resources->GetPooledExplosionFx();
    fx->Play();
    Seconds(0.5f);
    // Gives the effect back early, while the release of its first take is still pending.
    resources->DisposeAllPooling();
    EXPECT_FALSE(fx->IsPlaying());
    EXPECT_EQ(resources->GetPooledExplosionFx(), fx);
    fx->Play();
    Seconds(0.9f); // past the first take's release
    EXPECT_TRUE(fx->IsPlaying());
    EXPECT_EQ(resources->ExplosionFxPool.Used().size(), 1u);
    Seconds(0.4f); // past the second take's own release
    EXPECT_FALSE(fx->IsPlaying());
    EXPECT_TRUE(resources->ExplosionFxPool.Used().empty());
}

TEST_F(PoolTest, WarmedEffectsWaitStoppedAndServeTakesWithoutMakingMore) {
    resources->ResPrefabBundle.GoResFxHit = EffectTemplate();
    resources->WarmEffects({.Hits = 3});
    // The number is a total to reach, not an amount to add: three exist already, so asking for two
    // changes nothing.
    resources->WarmEffects({.Hits = 2}); // never fewer than made
    ASSERT_EQ(resources->HitFxPool.Created().size(), 3u);
    EXPECT_TRUE(resources->HitFxPool.Used().empty());
    // A few frames run first, so that an effect which started by itself after being made would be
    // caught playing.
    Seconds(0.1f);
    for (const auto& fx : resources->HitFxPool.Created())
        EXPECT_FALSE(fx.Get()->IsPlaying());
    std::vector<engine::ParticleSystem*> taken;
    for (int i = 0; i < 3; ++i)
        taken.push_back(resources->GetPooledHitFx());
    EXPECT_EQ(Made(), 3);
    EXPECT_EQ(resources->HitFxPool.Created().size(), 3u);
    // A set drops duplicates, so a size of three proves that no effect was handed out twice.
    EXPECT_EQ(std::set<engine::ParticleSystem*>(taken.begin(), taken.end()).size(), 3u);
    resources->WarmEffects({.Explosions = 2}); // no template: nothing
    EXPECT_TRUE(resources->ExplosionFxPool.Created().empty());
}

TEST_F(PoolTest, AnEffectTemplateWithoutParticlesGivesNothingAndLeavesNothing) {
    resources->ResPrefabBundle.GoResFxTurret = Template<WallUnit>({}, "NotAnEffect");
    EXPECT_EQ(resources->GetPooledTurretFx(), nullptr);
    // No frame runs before this lookup, unlike in the wall test, so the rejected object must be
    // out of reach as soon as the take returns.
    EXPECT_EQ(engine::GameObject::Find("NotAnEffect"), nullptr);
}

// This effect has a single handle instead of a pool, and a replay does not put off the pending
// release. Played at 0 s and again at 0.5 s, it is already hidden at 1.3 s, where a release
// counted from the replay would come at 1.7 s.
TEST_F(PoolTest, PlayerEndingEffectReplaysWhereAskedAndHidesAfterItsFirstRelease) {
    resources->OnPlayPlayerEndingFx(engine::Vector3(1, 0, 1)); // no template: nothing
    EXPECT_FALSE(resources->PlayerEndingFx.Get());
    resources->ResPrefabBundle.GoResFxPlayerEnding = EffectTemplate();
    resources->OnPlayPlayerEndingFx(engine::Vector3(1, 0, 1));
    engine::ParticleSystem* fx = resources->PlayerEndingFx.Get();
    ASSERT_NE(fx, nullptr);
    // It hangs under the manager itself, not under the floor as the pooled units do.
    EXPECT_EQ(&fx->GetTransform().Parent()->GetGameObject(), &resources->GetGameObject());
    EXPECT_TRUE(fx->IsPlaying());
    Seconds(0.5f);
    resources->OnPlayPlayerEndingFx(engine::Vector3(4, 0, 2));
    EXPECT_EQ(resources->PlayerEndingFx.Get(), fx);
    EXPECT_EQ(fx->GetTransform().Position(), engine::Vector3(4, 0, 2));
    Seconds(0.8f);
    EXPECT_FALSE(fx->GetGameObject().ActiveSelf());
    EXPECT_EQ(Made(), 1);
}

} // namespace
} // namespace stage_test
