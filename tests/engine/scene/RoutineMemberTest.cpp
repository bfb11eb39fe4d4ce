/*
 * Covers routines that are member functions of one component but are started on another. Such a
 * routine depends on both objects: it ends when its host is destroyed and also when the object
 * whose member it runs is destroyed, since its body keeps using that object. The counters live in
 * the tests, so they can still be read after either object has gone.
 */
#include "engine/scene/Engine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Host : public Component {};

// Runs its member routines on another component, as a unit hands its patrol to a shared driver.
class Worker : public Component {
public:
    Routine Count(int* steps) {
        for (;;) {
            ++*steps;
            co_await WaitFrame{};
        }
    }
    Routine WaitForFlag(int* tests, bool* resumed) {
        // The condition reads Flag through the worker, so testing it after the worker's death
        // would touch a dead object.
        co_await WaitUntil{[this, tests] {
            ++*tests;
            return Flag;
        }};
        *resumed = true;
    }
    bool Flag = false;
};

struct RoutineMemberTest : ::testing::Test {
    Engine engine;
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    Worker* worker = GameObject::Create("worker")->AddComponent<Worker>();
};

} // namespace

TEST(RoutineMember, StopsWhenTheObjectWhoseMemberItRunsIsDestroyed) {
    enum class Kill { Deferred, Immediate, Component };
    for (Kill kill : {Kill::Deferred, Kill::Immediate, Kill::Component}) {
        SCOPED_TRACE(static_cast<int>(kill));
        Engine engine;
        Host* host = GameObject::Create("host")->AddComponent<Host>();
        Worker* w = GameObject::Create("w")->AddComponent<Worker>();
        int steps = 0;
        RoutineHandle h = host->StartRoutine(w->Count(&steps));
        engine.Step();
        // One step inside StartRoutine, up to the first wait, and one in the frame.
        EXPECT_EQ(steps, 2);
        if (kill == Kill::Deferred) Destroy(&w->GetGameObject());
        if (kill == Kill::Immediate) DestroyImmediate(&w->GetGameObject());
        if (kill == Kill::Component) Destroy(w);
        engine.RunFrames(3);
        // Of the three kills, two are deferred and give 2 + 1 = 3 steps; the immediate one stops
        // the count at 2.
        EXPECT_FALSE(h.IsRunning());
        // A deferred destroy lets the worker live to the end of its frame.
        EXPECT_EQ(steps, kill == Kill::Immediate ? 2 : 3);
    }
}

TEST_F(RoutineMemberTest, AWaitConditionIsNotTestedOnceItsObjectIsGone) {
    int tests = 0;
    bool resumed = false;
    RoutineHandle h = host->StartRoutine(worker->WaitForFlag(&tests, &resumed));
    engine.Step();
    const int before = tests;
    EXPECT_GT(before, 0);
    // Setting the flag first gives the check its force: a single further test of the condition
    // would resume the routine and set the result.
    worker->Flag = true;
    DestroyImmediate(&worker->GetGameObject());
    engine.RunFrames(2);
    EXPECT_EQ(tests, before);
    EXPECT_FALSE(resumed);
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineMemberTest, KeepsRunningWhileBothAreAliveAndStopsWithItsHost) {
    int steps = 0;
    RoutineHandle h = host->StartRoutine(worker->Count(&steps));
    engine.RunFrames(3);
    // One step at the start plus one in each of three frames.
    EXPECT_EQ(steps, 4);
    // Deactivating the worker is not its death: the host owns the routine.
    worker->GetGameObject().SetActive(false);
    engine.Step();
    EXPECT_EQ(steps, 5);
    DestroyImmediate(&host->GetGameObject());
    engine.RunFrames(2);
    EXPECT_EQ(steps, 5);
    EXPECT_FALSE(h.IsRunning());
}
