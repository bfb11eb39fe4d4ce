/*
 * Tests routines, coroutines that a component starts and the engine resumes frame by frame. Runner
 * offers one body for each kind of wait and records its progress in Steps and Finished, which the
 * tests read between frames. They cover when a body first runs, how each wait ends against scaled
 * or unscaled time, and the ways to stop: by handle, from inside the body, by deactivation and by
 * destruction.
 */
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

class Runner : public Component {
public:
    int Steps = 0;
    bool Finished = false;

    // Calling this only creates the routine; the body waits for StartRoutine. With n = 3 the steps
    // fall at the start and in frames 1 and 2, and Finished is set in frame 3.
    Routine Frames(int n) {
        for (int i = 0; i < n; ++i) {
            ++Steps;
            co_await WaitFrame{};
        }
        Finished = true;
    }
    Routine Scaled(float s) {
        co_await WaitSeconds{s};
        Finished = true;
    }
    Routine Unscaled(float s) {
        co_await WaitSecondsRealtime{s};
        Finished = true;
    }
    Routine StopSelf() {
        ++Steps;
        co_await WaitFrame{};
        StopAllRoutines();
        ++Steps; // runs: stopping takes effect at the next wait
        co_await WaitFrame{};
        ++Steps;
    }
    Routine Until(const bool* flag) {
        co_await WaitUntil{[flag] { return *flag; }};
        Finished = true;
    }
};

struct RoutineTest : ::testing::Test {
    Engine engine;
    Runner* runner = GameObject::Create("r")->AddComponent<Runner>();
};

} // namespace

TEST_F(RoutineTest, BodyRunsToFirstWaitInsideStart) {
    auto h = runner->StartRoutine(runner->Frames(3));
    EXPECT_EQ(runner->Steps, 1);
    EXPECT_TRUE(h.IsRunning());
    engine.RunFrames(3);
    EXPECT_TRUE(runner->Finished);
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, ReservedRecordsServeStartsWithoutMakingMore) {
    // Records are made up front, so the 20 starts below must fit without the count growing.
    engine.ReserveRoutines(20);
    ASSERT_EQ(engine.RoutineRecordCount(), 20u);
    std::vector<RoutineHandle> handles;
    for (int i = 0; i < 20; ++i)
        handles.push_back(runner->StartRoutine(runner->Frames(2)));
    EXPECT_EQ(engine.RoutineRecordCount(), 20u);
    runner->StopRoutine(handles[5]);
    engine.RunFrames(2);
    // All 20 took their first step when started; 19 were left to take the second, so 20 + 19 = 39.
    EXPECT_EQ(runner->Steps, 39) << "every routine but the stopped one took both its steps";
    for (const RoutineHandle& h : handles)
        EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(engine.RoutineRecordCount(), 20u);
}

TEST_F(RoutineTest, StopFromOutside) {
    auto h = runner->StartRoutine(runner->Frames(10));
    engine.Step();
    runner->StopRoutine(h);
    engine.RunFrames(20);
    // One step at the start and one in the frame before the stop.
    EXPECT_EQ(runner->Steps, 2);
    EXPECT_FALSE(runner->Finished);
}

TEST_F(RoutineTest, StopFromInsideItself) {
    runner->StartRoutine(runner->StopSelf());
    engine.RunFrames(5);
    EXPECT_EQ(runner->Steps, 2);
}

TEST_F(RoutineTest, DeactivationStopsRoutines) {
    runner->StartRoutine(runner->Frames(10));
    runner->GetGameObject().SetActive(false);
    // Activating the object again does not bring its routines back; the count stays at the step
    // taken inside StartRoutine.
    runner->GetGameObject().SetActive(true);
    engine.RunFrames(20);
    EXPECT_EQ(runner->Steps, 1);
}

TEST_F(RoutineTest, DestroyStopsRoutines) {
    auto h = runner->StartRoutine(runner->Frames(10));
    DestroyImmediate(&runner->GetGameObject());
    // Destruction stops the routine at once, without waiting for a frame.
    EXPECT_FALSE(h.IsRunning());
    engine.RunFrames(3);
}

TEST_F(RoutineTest, TimeScaleZeroHoldsScaledWaitsButNotUnscaled) {
    auto* other = GameObject::Create("o")->AddComponent<Runner>();
    runner->StartRoutine(runner->Scaled(0.5f));
    other->StartRoutine(other->Unscaled(0.5f));
    Time::SetTimeScale(0);
    // 60 frames are 1 s of unscaled time, well past the 0.5 s wait, while the scaled clock stands
    // still.
    engine.RunFrames(60);
    EXPECT_FALSE(runner->Finished);
    EXPECT_TRUE(other->Finished);
    Time::SetTimeScale(1);
    // 31 frames are about 0.517 s, so the scaled wait has to run its full length after the pause.
    engine.RunFrames(31);
    EXPECT_TRUE(runner->Finished);
}

TEST_F(RoutineTest, ScaledWaitEndsAtItsTime) {
    runner->StartRoutine(runner->Scaled(0.5f));
    // 29 frames give 0.483 s; the thirtieth reaches 0.5 s.
    engine.RunFrames(29);
    EXPECT_FALSE(runner->Finished);
    engine.Step();
    EXPECT_TRUE(runner->Finished);
}

TEST_F(RoutineTest, WaitUntilTestsFromTheNextFrame) {
    // Already true, yet the routine still suspends and the condition is first tested in the next
    // frame.
    bool flag = true;
    runner->StartRoutine(runner->Until(&flag));
    EXPECT_FALSE(runner->Finished);
    engine.Step();
    EXPECT_TRUE(runner->Finished);
}

TEST_F(RoutineTest, InactiveObjectCannotStartRoutines) {
    LogCapture log;
    runner->GetGameObject().SetActive(false);
    auto h = runner->StartRoutine(runner->Frames(2));
    EXPECT_TRUE(h.IsEmpty());
    // The routine object was created, but its body was never entered.
    EXPECT_EQ(runner->Steps, 0);
}

TEST_F(RoutineTest, UnscaledWaitEndsInTheSameFrameAsTheScaledOne) {
    // At time scale 1 both clocks read the same; a float copy of the start time would drift a frame.
    auto* other = GameObject::Create("o")->AddComponent<Runner>();
    // Repeating the comparison at ever later start times brings out rounding that would not show
    // near zero. A wait of 0.25 s takes 15 frames, so each pass starts 112 frames after the last,
    // and the final one begins about 93 s in.
    for (int start = 0; start < 50; ++start) {
        SCOPED_TRACE(start);
        engine.RunFrames(97);
        runner->Finished = other->Finished = false;
        runner->StartRoutine(runner->Scaled(0.25f));
        other->StartRoutine(other->Unscaled(0.25f));
        for (int i = 0; i < 20 && !runner->Finished; ++i) {
            engine.Step();
            // Compared after every frame, so finishing even one frame apart fails.
            ASSERT_EQ(runner->Finished, other->Finished) << "at time " << Time::UnscaledTime();
        }
    }
}

namespace {
class SelfStopper : public Component {
public:
    RoutineHandle Handle;
    bool DestroyOwner = false;
    bool* Resumed = nullptr;
    Routine Waiting() {
        // The condition ends its own routine while it is being evaluated, then asks to resume by
        // returning true. The stop has to win, leaving Resumed unset.
        co_await WaitUntil{[this] {
            if (DestroyOwner)
                DestroyImmediate(&GetGameObject());
            else
                StopRoutine(Handle);
            return true;
        }};
        *Resumed = true;
    }
};
} // namespace

TEST_F(RoutineTest, StoppedFromItsOwnWaitConditionItEnds) {
    for (bool destroyOwner : {false, true}) {
        SCOPED_TRACE(destroyOwner);
        bool resumed = false;
        auto* s = GameObject::Create("s")->AddComponent<SelfStopper>();
        s->DestroyOwner = destroyOwner;
        s->Resumed = &resumed;
        // The handle is stored before any frame runs. That is early enough, because the condition
        // is not tested inside StartRoutine.
        s->Handle = s->StartRoutine(s->Waiting());
        // A copy, because in the second pass the component holding the original is destroyed
        // during the frames.
        RoutineHandle h = s->Handle;
        engine.RunFrames(3);
        EXPECT_FALSE(resumed);
        EXPECT_FALSE(h.IsRunning());
    }
}
