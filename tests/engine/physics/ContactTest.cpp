/*
 * Runs scenes of overlapping or colliding objects and checks which contact events components hear,
 * how often and in what order. Listener components append short strings to a log held by the test,
 * and the tests count entries or look at the first and last one. A Slider moves objects each
 * frame, which matters because a collider that never moved is static and static ones do not meet
 * each other. Some tests also read Bullet's pair cache to see which pairs exist at all. Components
 * are set up before the frames that should produce events, except where a late change is the
 * point.
 */
#include "PhysicsFixture.h"

#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine;
using namespace physics_test;

// Writes every contact event it hears as "<kind>:<other object>".
struct Recorder : Component {
    // Not owned. It has no null check before use, so it must be set before the first event
    // arrives; the tests do so in the statement that adds the component.
    std::vector<std::string>* log = nullptr;
    void Note(const char* kind, const Collider& other) {
        log->push_back(std::string(kind) + ":" + other.GetGameObject().Name());
    }
    void OnTriggerEnter(Collider& c) override { Note("enter", c); }
    void OnTriggerStay(Collider& c) override { Note("stay", c); }
    void OnTriggerExit(Collider& c) override { Note("exit", c); }
    // Solid contacts log their start and end but no stay, so a long resting contact adds nothing
    // between "hit" and "part".
    void OnCollisionEnter(const Collision& c) override { Note("hit", *c.Collider); }
    void OnCollisionExit(const Collision& c) override { Note("part", *c.Collider); }
};

// Listeners for one kind of contact only.
struct TriggerEar : Component {
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter(Collider& c) override { log->push_back("enter:" + c.GetGameObject().Name()); }
};
struct CollisionEar : Component {
    std::vector<std::string>* log = nullptr;
    void OnCollisionEnter(const Collision& c) override {
        log->push_back("hit:" + c.Collider->GetGameObject().Name());
    }
};

// Moves its object along x by a fixed amount each frame, as game code or a tween would.
struct Slider : Component {
    // Units per frame, not per second: 0.05 at 60 frames a second gives 3 units per second. A tiny
    // value such as 0.0001 keeps a collider moving, and so kinematic, while it practically stays
    // in place.
    float step = 0.1f;
    void Update() override {
        Vector3 p = GetTransform().Position();
        p.x += step;
        GetTransform().SetPosition(p);
    }
};

// Compares whole strings, so "enter:mover" does not count entries for another kind or another
// object.
int Count(const std::vector<std::string>& log, const std::string& what) {
    int n = 0;
    for (const auto& s : log)
        n += s == what;
    return n;
}

// A trigger zone at the origin and a smaller solid mover, each with a recorder. The recorders
// point at the vectors inside this struct, so it has to stay where it was built while frames run.
struct TriggerScene {
    std::vector<std::string> zoneLog, moverLog;
    BoxCollider* zone = nullptr;
    BoxCollider* mover = nullptr;

    // The zone reaches 1 from its centre and the mover 0.25, so they overlap while the mover's x
    // is between -1.25 and 1.25. Tests pass -2 to start outside and 0.5 to start inside.
    TriggerScene(float moverX) {
        zone = MakeBox("zone", {0, 0, 0}, {2, 2, 2}, 0, true);
        zone->GetGameObject().AddComponent<Recorder>()->log = &zoneLog;
        mover = MakeBox("mover", {moverX, 0, 0}, {0.5f, 0.5f, 0.5f});
        mover->GetGameObject().AddComponent<Recorder>()->log = &moverLog;
    }
};

// Stays follow physics steps, not frames: 2.5 units at 3 units per second last about 0.83 seconds,
// which is some 41 steps at 50 per second. The tolerance covers the step spent on the enter and
// the way frames and steps fall.
TEST(PhysicsTrigger, KinematicMoverGivesEnterStayEveryStepThenExit) {
    Engine engine;
    TriggerScene s(-2.0f);
    s.mover->GetGameObject().AddComponent<Slider>()->step = 0.05f; // 3 units per second
    engine.RunFrames(90); // from x -2 to x 2.5: crosses the zone (x -1.25 .. 1.25 overlap)
    ASSERT_FALSE(s.zoneLog.empty());
    EXPECT_EQ(s.zoneLog.front(), "enter:mover");
    EXPECT_EQ(s.zoneLog.back(), "exit:mover");
    EXPECT_EQ(Count(s.zoneLog, "enter:mover"), 1);
    EXPECT_EQ(Count(s.zoneLog, "exit:mover"), 1);
    // About 2.5 units of overlap at 3 units/s with 50 steps/s.
    EXPECT_NEAR(Count(s.zoneLog, "stay:mover"), 41, 3);
    EXPECT_EQ(s.moverLog.front(), "enter:zone");
    EXPECT_EQ(s.moverLog.back(), "exit:zone");
}

TEST(PhysicsTrigger, DisablingHidingOrDestroyingEitherSideGivesExitAndReenablingEnters) {
    enum class Off { DisableZone, DisableMover, HideMover, DestroyMover, DestroyMoverComponent };
    for (Off off : {Off::DisableZone, Off::DisableMover, Off::HideMover, Off::DestroyMover,
                    Off::DestroyMoverComponent}) {
        Engine engine;
        TriggerScene s(0.5f);
        // Keeps the mover kinematic without carrying it out of the zone, so an exit can come only
        // from the way it is switched off.
        s.mover->GetGameObject().AddComponent<Slider>()->step = 0.0001f;
        engine.RunFrames(3);
        ASSERT_EQ(Count(s.zoneLog, "enter:mover"), 1) << int(off);
        switch (off) {
        case Off::DisableZone:
            s.zone->SetEnabled(false);
            break;
        case Off::DisableMover:
            s.mover->SetEnabled(false);
            break;
        case Off::HideMover:
            s.mover->GetGameObject().SetActive(false);
            break;
        case Off::DestroyMover:
            Destroy(&s.mover->GetGameObject());
            break;
        case Off::DestroyMoverComponent:
            DestroyImmediate(s.mover);
            break;
        }
        engine.RunFrames(3);
        EXPECT_EQ(Count(s.zoneLog, "exit:mover"), 1) << int(off);
        // The exit must also be the last entry: a stay logged after it would mean the pair lived
        // on in the frames since.
        EXPECT_EQ(s.zoneLog.back(), "exit:mover") << int(off);
        // The three cases that can be undone must give a second enter. In the two destroy cases
        // the mover or its collider is gone, so there is nothing to bring back.
        if (off == Off::DisableZone) {
            s.zone->SetEnabled(true);
            engine.RunFrames(2);
            EXPECT_EQ(Count(s.zoneLog, "enter:mover"), 2);
        } else if (off == Off::DisableMover || off == Off::HideMover) {
            if (off == Off::DisableMover) {
                EXPECT_EQ(Count(s.moverLog, "exit:zone"), 1); // still shown: it hears its own exit
                s.mover->SetEnabled(true);
            } else {
                EXPECT_EQ(Count(s.moverLog, "exit:zone"), 0); // hidden objects hear nothing
                s.mover->GetGameObject().SetActive(true);
            }
            engine.RunFrames(2);
            EXPECT_EQ(Count(s.zoneLog, "enter:mover"), 2) << int(off);
        }
    }
}

TEST(PhysicsTrigger, ReservedPairRoomKeepsTheRealPairsAndLetsNewOnesInWithoutGrowing) {
    Engine engine;
    TriggerScene s(0.5f);
    s.mover->GetGameObject().AddComponent<Slider>()->step = 0.0001f;
    engine.RunFrames(3);
    ASSERT_EQ(Count(s.zoneLog, "enter:mover"), 1);
    btOverlappingPairCache& cache = *PhysicsWorld::Instance().BulletWorld().getPairCache();
    // Lists the proxy ids in array order, so comparing two lists checks both which pairs exist and
    // their sequence.
    const auto pairsOf = [&] {
        std::vector<std::pair<int, int>> ids;
        const btBroadphasePairArray& pairs = cache.getOverlappingPairArray();
        for (int i = 0; i < pairs.size(); ++i)
            ids.emplace_back(pairs[i].m_pProxy0->getUid(), pairs[i].m_pProxy1->getUid());
        return ids;
    };
    const auto before = pairsOf();
    ASSERT_FALSE(before.empty());
    // Taken before the reservation, so a higher count at the end proves the old pair went on
    // reporting afterwards.
    const int stays = Count(s.zoneLog, "stay:mover");
    PhysicsWorld::Instance().ReservePairs(300);
    EXPECT_EQ(pairsOf(), before) << "the real pairs stay, in their order";
    // Read after reserving; finding the same value at the end shows the array did not have to grow
    // for the new pairs.
    const int capacity = cache.getOverlappingPairArray().capacity();
    EXPECT_GE(capacity, 300);

    // Many more movers into the zone: their pairs fit, and every contact is still reported.
    std::vector<std::string> moreLog;
    // The centres run from x -0.8 to 0.76, all within the zone. The boxes are 0.1 wide and 0.04
    // apart, so they overlap their neighbours too and ask for more pairs than the 40 with the
    // zone.
    for (int i = 0; i < 40; ++i) {
        BoxCollider* extra =
            MakeBox("extra", {-0.8f + 0.04f * static_cast<float>(i), 0, 0}, {0.1f, 0.1f, 0.1f});
        extra->GetGameObject().AddComponent<Recorder>()->log = &moreLog;
        extra->GetGameObject().AddComponent<Slider>()->step = 0.0001f;
    }
    engine.RunFrames(3);
    EXPECT_EQ(Count(moreLog, "enter:zone"), 40);
    // One enter and no exit for the first mover show that its contact was not dropped and found
    // again while room was reserved.
    EXPECT_EQ(Count(s.zoneLog, "enter:mover"), 1);
    EXPECT_GT(Count(s.zoneLog, "stay:mover"), stays);
    EXPECT_EQ(Count(s.zoneLog, "exit:mover"), 0);
    EXPECT_EQ(cache.getOverlappingPairArray().capacity(), capacity);
}

TEST(PhysicsTrigger, StaticCollidersDoNotMeetEachOther) {
    Engine engine;
    TriggerScene s(0.5f);
    // The boxes overlap from the start, but neither has moved, so five frames pass without an
    // event.
    engine.RunFrames(5);
    EXPECT_TRUE(s.zoneLog.empty());
    s.mover->GetTransform().SetPosition({0.4f, 0, 0}); // moved once: kinematic from now on
    engine.RunFrames(2);
    EXPECT_EQ(Count(s.zoneLog, "enter:mover"), 1);
}

TEST(PhysicsTrigger, ColliderPlacedInTheFrameItWasCreatedStaysStatic) {
    // Pooled walls are created at their template's place and put in place at once.
    Engine engine;
    std::vector<std::string> log;
    BoxCollider* a = MakeBox("a", {0, 0, 0}, {2, 2, 2});
    BoxCollider* b = MakeBox("b", {0, 0, 0}, {2, 2, 2});
    a->GetGameObject().AddComponent<Recorder>()->log = &log;
    // Both boxes move before the first frame runs, which still counts as placing them. They
    // overlap at their new places, so an event here would show that one had been taken for
    // kinematic.
    a->GetTransform().SetPosition({10, 0, 0});
    b->GetTransform().SetPosition({11, 0, 0});
    b->GetTransform().SetEulerAngles({0, 30, 0});
    engine.RunFrames(5);
    EXPECT_TRUE(log.empty());
    RaycastHit hit;
    // The ray checks that the static box is found at its new place: its near face is at z -1, 4
    // units from the origin of the ray at z -5.
    ASSERT_TRUE(Physics::Raycast({10, 0, -5}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.Distance, 4.0f, 1e-4f);
    b->GetTransform().SetPosition({10.5f, 0, 0}); // a later move makes it kinematic
    engine.RunFrames(2);
    EXPECT_EQ(Count(log, "hit:b"), 1);
}

TEST(PhysicsTrigger, IgnoredLayerPairGivesNoEvents) {
    Engine engine;
    TriggerScene s(-2.0f);
    s.zone->GetGameObject().SetLayer(3);
    s.mover->GetGameObject().SetLayer(4);
    // The mover follows the same path as in the enter, stay and exit test, so the ignored layer
    // pair is what keeps the log empty.
    Physics::IgnoreLayerCollision(3, 4);
    s.mover->GetGameObject().AddComponent<Slider>()->step = 0.05f;
    engine.RunFrames(90);
    EXPECT_TRUE(s.zoneLog.empty());
}

TEST(PhysicsTrigger, HandlerThatHidesTheOtherSideEndsThePairOnce) {
    struct Eater : Component {
        // Hides the mover while its enter event is still being delivered, so the pair ends in the
        // middle of the event round. The zone must then hear one exit and no stay.
        void OnTriggerEnter(Collider& c) override { c.GetGameObject().SetActive(false); }
    };
    Engine engine;
    TriggerScene s(0.5f);
    s.zone->GetGameObject().AddComponent<Eater>();
    s.mover->GetGameObject().AddComponent<Slider>()->step = 0.0001f;
    engine.RunFrames(4);
    EXPECT_EQ(Count(s.zoneLog, "enter:mover"), 1);
    EXPECT_EQ(Count(s.zoneLog, "exit:mover"), 1);
    EXPECT_EQ(Count(s.zoneLog, "stay:mover"), 0);
}

TEST(PhysicsCollision, FallingBodyReportsEnterWithContactsOnBothSides) {
    Engine engine;
    std::vector<std::string> floorLog, bodyLog;
    BoxCollider* floor = MakeBox("floor", {0, -0.5f, 0}, {10, 1, 10});
    floor->GetGameObject().AddComponent<Recorder>()->log = &floorLog;
    BoxCollider* crate = MakeBox("crate", {0, 1, 0}, {1, 1, 1});
    crate->GetGameObject().AddComponent<Recorder>()->log = &bodyLog;
    // Keeps the number of contact points and the first normal. The normal is read only when there
    // is a point, since indexing an empty list would be invalid.
    struct Probe : Component {
        Vector3 normal;
        size_t contacts = 0;
        void OnCollisionEnter(const Collision& c) override {
            contacts = c.Contacts.size();
            if (!c.Contacts.empty()) normal = c.Contacts[0].Normal;
        }
    };
    Probe* probe = crate->GetGameObject().AddComponent<Probe>();
    // From here on the solver moves the crate. Its underside starts 0.5 above the floor, so it
    // lands well within the 60 frames.
    crate->GetGameObject().AddComponent<Rigidbody>();
    engine.RunFrames(60);
    EXPECT_EQ(Count(floorLog, "hit:crate"), 1);
    EXPECT_EQ(Count(bodyLog, "hit:floor"), 1);
    EXPECT_GT(probe->contacts, 0u);
    EXPECT_GT(probe->normal.y, 0.9f); // from the floor towards the crate
    // No frame runs between this call and the check: switching off a touching collider has to
    // report the end of the contact at once.
    crate->SetEnabled(false);
    EXPECT_EQ(Count(floorLog, "part:crate"), 1);
}

} // namespace

namespace {

// Pairs between objects the solver does not move are made only where a component listens: a kinematic
// mover overlapping a static block, each case with the listener on a different side or added late, of the
// pair's kind of contact or not, or with the block excluding the mover's layer.
TEST(PhysicsPairFilter, RestingObjectsArePairedOnlyWhereAComponentHandlesContacts) {
    enum class Listener { None, OnMover, OnBlock, AddedLater, TriggersOnMover, CollisionsOnBlock };
    const struct {
        const char* name;
        Listener listener;
        bool trigger;
        // Pairs expected in Bullet's whole cache. The scene holds just these two colliders, so it
        // is 0 or 1.
        int pairs;
        // The first entry expected in the log, or null when nothing may be logged at all.
        const char* heard;
        bool excluded = false;
    } cases[] = {
        {"no one listens", Listener::None, false, 0, nullptr},
        {"no one listens to a trigger", Listener::None, true, 0, nullptr},
        {"the mover listens", Listener::OnMover, false, 1, "hit:block"},
        {"the block's trigger listens", Listener::OnBlock, true, 1, "enter:mover"},
        {"a listener added while they overlap", Listener::AddedLater, false, 1, "hit:block"},
        {"only triggers are heard, by a solid pair", Listener::TriggersOnMover, false, 0, nullptr},
        {"only triggers are heard, by a trigger pair", Listener::TriggersOnMover, true, 1, "enter:block"},
        {"only collisions are heard, by a trigger pair", Listener::CollisionsOnBlock, true, 0, nullptr},
        {"only collisions are heard, by a solid pair", Listener::CollisionsOnBlock, false, 1, "hit:mover"},
        {"the block excludes the mover's layer", Listener::OnBlock, true, 0, nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        std::vector<std::string> log;
        BoxCollider* block = MakeBox("block", {0, 0, 0}, {2, 2, 2}, 0, c.trigger);
        BoxCollider* mover = MakeBox("mover", {0.5f, 0, 0}, {1, 1, 1});
        mover->GetGameObject().AddComponent<Slider>()->step = 0.001f; // moved: kinematic
        if (c.listener == Listener::OnMover) mover->GetGameObject().AddComponent<Recorder>()->log = &log;
        if (c.listener == Listener::OnBlock) block->GetGameObject().AddComponent<Recorder>()->log = &log;
        if (c.listener == Listener::TriggersOnMover)
            mover->GetGameObject().AddComponent<TriggerEar>()->log = &log;
        if (c.listener == Listener::CollisionsOnBlock)
            block->GetGameObject().AddComponent<CollisionEar>()->log = &log;
        // The listener is the same as in the case where the block's trigger listens, which makes
        // one pair. Here bit 5 of the mask matches the mover's layer, and the exclusion must win
        // over the listener.
        if (c.excluded) {
            mover->GetGameObject().SetLayer(5);
            block->SetExcludeLayers(1u << 5);
        }
        engine.RunFrames(5);
        if (c.listener == Listener::AddedLater) {
            mover->GetGameObject().GetComponent<Slider>()->step = 0; // resting: no new overlap test
            engine.RunFrames(2);
            // The mover rests by now and no pair was made for it, so the expected hit can come
            // only from adding the listener and not from movement.
            mover->GetGameObject().AddComponent<Recorder>()->log = &log;
        }
        engine.RunFrames(5);
        EXPECT_EQ(PhysicsWorld::Instance().BulletWorld().getPairCache()->getNumOverlappingPairs(), c.pairs);
        if (c.heard) {
            ASSERT_FALSE(log.empty());
            // Only the first entry is compared, because a recorder on a trigger pair goes on to
            // log stays.
            EXPECT_EQ(log.front(), c.heard);
        } else {
            EXPECT_TRUE(log.empty());
        }
    }
}

// A falling body is paired with the ground whoever listens: the solver needs the pair to stop it.
TEST(PhysicsPairFilter, ABodyTheSolverMovesIsAlwaysPaired) {
    Engine engine;
    MakeBox("ground", {0, -0.5f, 0}, {10, 1, 10});
    BoxCollider* box = MakeBox("box", {0, 1, 0}, {1, 1, 1});
    box->GetGameObject().AddComponent<Rigidbody>();
    // Two seconds are ample for the fall. Resting on the ground, whose top is at y 0, puts the
    // centre at half the box's height, 0.5; without the pair the box would drop through.
    engine.RunFrames(120);
    EXPECT_NEAR(box->GetTransform().Position().y, 0.5f, 0.05f);
}

} // namespace
