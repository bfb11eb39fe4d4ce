/*
 * Exercises delayed and repeating calls that a component schedules under a name. The fixture gives
 * each test a fresh engine and one owner, and the callbacks write to fixture fields. A default
 * frame lasts 1/60 s, so frame counts stand for times.
 */
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
struct InvokeTest : ::testing::Test {
    Engine engine;
    Component* owner = GameObject::Create("o")->AddComponent<Component>();
    int runs = 0;
    float ranAt = -1;
};
} // namespace

TEST_F(InvokeTest, RunsAtTheFirstFrameWhoseTimeReachesIt) {
    owner->Invoke("Tick", 0.1f, [&] {
        ++runs;
        ranAt = Time::GetTime();
    });
    EXPECT_TRUE(owner->IsInvoking("Tick"));
    engine.RunFrames(5); // 0.0833 s
    EXPECT_EQ(runs, 0);
    engine.Step(); // 0.1 s
    EXPECT_EQ(runs, 1);
    EXPECT_NEAR(ranAt, 0.1f, 1e-5f);
    EXPECT_FALSE(owner->IsInvoking("Tick"));
}

TEST_F(InvokeTest, ReschedulingTheSameNameDoesNotCancel) {
    owner->Invoke("Tick", 0.1f, [&] { ++runs; });
    owner->Invoke("Tick", 0.2f, [&] { ++runs; });
    // 13 frames make about 0.217 s, past both delays, so a name may have two calls pending.
    engine.RunFrames(13);
    EXPECT_EQ(runs, 2);
}

TEST_F(InvokeTest, KeepsRunningWhileTheObjectIsInactive) {
    owner->Invoke("Tick", 0.05f, [&] { ++runs; });
    owner->GetGameObject().SetActive(false);
    engine.RunFrames(5);
    EXPECT_EQ(runs, 1);
}

TEST_F(InvokeTest, CancelByNameAndDestroy) {
    owner->Invoke("A", 0.05f, [&] { ++runs; });
    owner->Invoke("B", 0.05f, [&] { runs += 10; });
    owner->CancelInvoke("A");
    engine.RunFrames(5);
    EXPECT_EQ(runs, 10);
    owner->InvokeRepeating("C", 0, 0.05f, [&] { ++runs; });
    Destroy(&owner->GetGameObject());
    engine.RunFrames(10);
    // 10 from B plus 1 from C; the next C was due 0.05 s later, after its owner had gone.
    EXPECT_EQ(runs, 11); // ran once in the frame of the destroy call
}

TEST_F(InvokeTest, RepeatingRunsAtItsInterval) {
    owner->InvokeRepeating("R", 1.0f, 1.0f, [&] { ++runs; });
    engine.RunFrames(60 * 3);
    EXPECT_EQ(runs, 3);
    owner->CancelInvoke();
    engine.RunFrames(120);
    EXPECT_EQ(runs, 3);
}

TEST_F(InvokeTest, SchedulingFromInsideACallIsSafe) {
    // The function captures itself by reference, so it must outlive the frames below. Ten calls
    // start it and the 49 runs that leave the count under 50 each add one, giving 59 at most.
    std::function<void()> again = [&] {
        ++runs;
        if (runs < 50) owner->Invoke("Again", 0, again);
    };
    for (int i = 0; i < 10; ++i)
        owner->Invoke("Again", 0, again);
    engine.RunFrames(60);
    EXPECT_GE(runs, 50);
}
