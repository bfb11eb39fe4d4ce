/*
 * Runs tweens under an engine stepped by hand and checks values, callback counts and liveness
 * after known amounts of time. Many tests build on one helper struct whose setter and callbacks
 * write into its own fields. Several expected numbers rest on two rules: tweens update in the
 * order they were made, and a tween made during an update waits for the next one. Callbacks may
 * kill, complete, restart or replace the tween that is running them, and those tests pin down what
 * has to stay valid meanwhile.
 */
#include "engine/tween/Tween.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A float tween 0 -> 10 over 1 s with linear ease, stepped in quarter seconds.
struct FloatTween {
    float value = 0;
    int completed = 0;
    int killed = 0;

    // The lambdas capture this, so the struct must stay at one address for as long as the tween
    // may run. A later OnComplete replaces the one set here, so a test that passes its own has to
    // do its own counting.
    TweenHandle Make(float end = 10, float duration = 1) {
        return Tween::To(
                   Unowned, [this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear)
            .OnComplete([this] { ++completed; })
            .OnKill([this] { ++killed; });
    }
};

constexpr float kStep = 0.25f;

} // namespace

TEST(Tween, LoopTypesOverSeveralCycles) {
    struct Sample {
        int steps; // quarter seconds since the start
        float value;
    };
    struct Case {
        LoopType type;
        int loops;
        std::vector<Sample> samples;
        float finalValue;
        int stepsToFinish;
    };
    // A pass takes four steps, so stepsToFinish is loops times 4. Step 5 lies a quarter into the
    // second pass: Restart is at 2.5 again, Yoyo has come back from 10 to 7.5, and Incremental
    // adds 2.5 to the 10 already gained. An even number of Yoyo passes ends at the start value,
    // hence the final 0.
    const Case cases[] = {
        {LoopType::Restart, 3, {{1, 2.5f}, {3, 7.5f}, {5, 2.5f}, {10, 5}, {11, 7.5f}}, 10, 12},
        {LoopType::Yoyo, 4, {{1, 2.5f}, {4, 10}, {5, 7.5f}, {8, 0}, {10, 5}, {15, 2.5f}}, 0, 16},
        {LoopType::Incremental, 3, {{2, 5}, {5, 12.5f}, {10, 25}}, 30, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Engine engine;
        FloatTween f;
        f.Make().SetLoops(c.loops, c.type);
        int step = 0;
        for (const Sample& s : c.samples) {
            while (step < s.steps) {
                engine.Step(kStep);
                ++step;
            }
            EXPECT_FLOAT_EQ(f.value, s.value) << "after " << step << " steps";
            EXPECT_EQ(f.completed, 0);
        }
        while (step < c.stepsToFinish) {
            engine.Step(kStep);
            ++step;
        }
        EXPECT_FLOAT_EQ(f.value, c.finalValue);
        EXPECT_EQ(f.completed, 1);
        EXPECT_EQ(Tween::ActiveCount(), 0);
    }
}

TEST(Tween, EndlessYoyoNeverCompletes) {
    Engine engine;
    FloatTween f;
    TweenHandle h = f.Make().SetLoops(-1, LoopType::Yoyo);
    for (int i = 0; i < 41; ++i)
        engine.Step(kStep); // 10.25 s: the eleventh pass goes forward
    EXPECT_FLOAT_EQ(f.value, 2.5f);
    EXPECT_TRUE(h.IsActive());
    EXPECT_EQ(f.completed, 0);
    // A kill without the complete flag runs OnKill but not OnComplete.
    h.Kill();
    EXPECT_EQ(f.completed, 0);
    EXPECT_EQ(f.killed, 1);
}

TEST(Tween, IntVectorAndColourValues) {
    Engine engine;
    int count = 300;
    Vector2 anchored{0, 0};
    Color colour = Color::White();
    Tween::To(
        Unowned, [&] { return count; }, [&](int v) { count = v; }, 25, 1)
        .SetEase(Ease::Linear);
    Tween::To(
        Unowned, [&] { return anchored; }, [&](Vector2 v) { anchored = v; }, Vector2(4, -8), 1)
        .SetEase(Ease::Linear);
    Tween::ToAlpha(
        Unowned, [&] { return colour; }, [&](Color c) { colour = c; }, 0.0f, 1)
        .SetEase(Ease::Linear);
    engine.Step(kStep);
    colour.r = 0.5f; // the alpha tween keeps whatever the other channels are
    engine.Step(kStep);
    // Half way is 162.5. Cutting off the fraction would give 162, so the int tween has to round.
    EXPECT_EQ(count, 163); // 300 - 137.5, rounded
    EXPECT_EQ(anchored, Vector2(2, -4));
    EXPECT_FLOAT_EQ(colour.a, 0.5f);
    EXPECT_FLOAT_EQ(colour.r, 0.5f);
    for (int i = 0; i < 2; ++i)
        engine.Step(kStep);
    EXPECT_EQ(count, 25);
}

TEST(Tween, AFloatGetterWithWholeNumberEndsStillTweensAFloat) {
    Engine engine;
    float value = 0;
    // The end value and the duration are ints here, and the getter decides the type. If the end
    // value did, a quarter of the way from 0 to 1 could only come out as 0 or 1.
    Tween::To(
        Unowned, [&] { return value; }, [&](float v) { value = v; }, 1, 1)
        .SetEase(Ease::Linear);
    engine.Step(kStep);
    EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST(Tween, StringAndIntegerIdsNeverMatchEachOther) {
    Engine engine;
    FloatTween a, b;
    a.Make().SetId(5);
    b.Make().SetId("5");
    EXPECT_TRUE(Tween::IsTweening(5));
    EXPECT_TRUE(Tween::IsTweening("5"));
    // Kill returns how many tweens it ended, so 1 shows that the integer id was left alone.
    EXPECT_EQ(Tween::Kill("5"), 1);
    EXPECT_TRUE(Tween::IsTweening(5));
    EXPECT_FALSE(Tween::IsTweening("5"));
    EXPECT_EQ(Tween::Kill(5), 1);
    EXPECT_FALSE(Tween::IsTweening(5));
    EXPECT_EQ(a.completed + b.completed, 0);
    EXPECT_EQ(a.killed + b.killed, 2);
}

TEST(Tween, PrefixedIdsAppendTheNumber) {
    Engine engine;
    FloatTween f;
    f.Make().SetId("Patrol", 42);
    EXPECT_TRUE(Tween::IsTweening("Patrol42"));
}

TEST(Tween, IsTweeningDuringTheDelayAndTheValueWaits) {
    Engine engine;
    FloatTween f;
    bool started = false;
    f.Make().SetId("Slot").SetDelay(0.5f).OnStart([&] { started = true; });
    engine.Step(kStep);
    EXPECT_TRUE(Tween::IsTweening("Slot"));
    EXPECT_FALSE(started);
    EXPECT_FLOAT_EQ(f.value, 0);
    // These two steps end at 0.75 s. The first 0.5 s went into the delay, so the tween is 0.25 s
    // in, at 2.5.
    engine.Step(kStep);
    engine.Step(kStep);
    EXPECT_TRUE(started);
    EXPECT_FLOAT_EQ(f.value, 2.5f);
    for (int i = 0; i < 3; ++i)
        engine.Step(kStep);
    EXPECT_EQ(f.completed, 1); // delay 0.5 + 1 s
    EXPECT_FALSE(Tween::IsTweening("Slot"));
}

TEST(Tween, UnscaledTweensRunAtTimeScaleZeroAndScaledOnesWait) {
    Engine engine;
    FloatTween scaled, unscaled;
    scaled.Make();
    unscaled.Make().SetUpdate(true);
    Time::SetTimeScale(0);
    engine.Step(kStep);
    engine.Step(kStep);
    EXPECT_FLOAT_EQ(scaled.value, 0);
    EXPECT_FLOAT_EQ(unscaled.value, 5);
    // At half scale a step is worth 0.125 s to the scaled tween, which gives 1.25. The unscaled
    // one gets the full 0.25 s and goes from 5 to 7.5.
    Time::SetTimeScale(0.5f);
    engine.Step(kStep);
    EXPECT_FLOAT_EQ(scaled.value, 1.25f);
    EXPECT_FLOAT_EQ(unscaled.value, 7.5f);
}

TEST(Tween, SlowMotionTweenOfTheTimeScaleRunsOnScaledTime) {
    Engine engine;
    Time::SetTimeScale(0.35f);
    bool done = false;
    // Start and end are both 0.35, so this tween acts as a timer that holds the time scale. Its
    // last write has to come before OnComplete, or it would put 0.35 back over the 1 set there.
    Tween::To(
        Unowned, [] { return Time::TimeScale(); }, [](float s) { Time::SetTimeScale(s); }, 0.35f, 0.2f)
        .SetId("SlowDown")
        .OnComplete([&] {
            Time::SetTimeScale(1);
            done = true;
        });
    int frames = 0;
    // About 35 frames are expected. The cap keeps the loop from hanging if the tween never
    // completes.
    while (!done && frames < 100) {
        engine.Step(1.0f / 60.0f);
        ++frames;
    }
    // 0.2 s of scaled time at 0.35 is about 0.57 s of real time.
    EXPECT_NEAR(frames / 60.0f, 0.2f / 0.35f, 2.0f / 60.0f);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
}

TEST(Tween, KillByIdFromAnotherTweensCompletion) {
    Engine engine;
    FloatTween first, second;
    first.Make(10, 0.5f).OnComplete([&] {
        ++first.completed;
        Tween::Kill("Second");
    });
    second.Make().SetId("Second");
    engine.Step(kStep);
    engine.Step(kStep); // the first completes before the second is updated in this frame
    EXPECT_EQ(first.completed, 1);
    EXPECT_FLOAT_EQ(second.value, 2.5f);
    EXPECT_EQ(second.killed, 1);
    // Four more steps would take the second tween past its 1 s if it were still running.
    for (int i = 0; i < 4; ++i)
        engine.Step(kStep);
    EXPECT_EQ(second.completed, 0);
    EXPECT_FLOAT_EQ(second.value, 2.5f);
}

TEST(Tween, ACompletionMayKillAndRemakeItsOwnId) {
    Engine engine;
    float value = 0;
    int runs = 0;
    // The function refers to itself by reference and outlives the steps below, so each remade
    // tween can carry it as its own completion. Kill aims at the id of the tween that is just
    // completing. The new tween takes the same id only afterwards and must not be swept away with
    // the old one.
    std::function<void()> run = [&] {
        ++runs;
        Tween::Kill("Loop");
        if (runs < 3)
            Tween::To(
                Unowned, [&] { return value; }, [&](float v) { value = v; }, 1, 0)
                .SetId("Loop")
                .OnComplete(run);
    };
    Tween::To(
        Unowned, [&] { return value; }, [&](float v) { value = v; }, 1, 0.25f)
        .SetId("Loop")
        .OnComplete(run);
    engine.Step(kStep);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(Tween::IsTweening("Loop")); // the remade zero-length tween waits for the next update
    engine.Step(kStep);
    EXPECT_EQ(runs, 2);
    engine.Step(kStep);
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(Tween::IsTweening("Loop"));
}

TEST(Tween, AnUpdateCallbackMayCompleteItsOwnTween) {
    enum class How { CompleteHandle, KillById, CompleteSequence };
    for (How how : {How::CompleteHandle, How::KillById, How::CompleteSequence}) {
        SCOPED_TRACE(static_cast<int>(how));
        Engine engine;
        FloatTween f;
        TweenHandle h = f.Make().SetId("Self");
        TweenHandle updated = h;
        if (how == How::CompleteSequence) {
            // The sequence takes the tween in, and h now names the sequence, so completing h
            // finishes both. Each adds one to f.completed, hence the 2 expected below.
            h = Tween::Sequence(Unowned).Append(h).SetId("Self").OnComplete([&] { ++f.completed; });
            updated = h;
        }
        int updates = 0;
        updated.OnUpdate([&] {
            ++updates;
            if (how == How::KillById)
                Tween::Kill("Self", true);
            else
                h.Complete();
        });
        engine.Step(kStep);
        // One step alone would bring the value to 2.5; the 10 comes from completing inside the
        // callback. That must not run the update callback a second time.
        EXPECT_EQ(updates, 1);
        EXPECT_FLOAT_EQ(f.value, 10);
        EXPECT_EQ(f.completed, how == How::CompleteSequence ? 2 : 1);
        EXPECT_FALSE(h.IsActive());
    }
}

TEST(Tween, ACallbackMayReplaceOrClearItsOwnSlot) {
    Engine engine;
    FloatTween f;
    const std::string tag(64, 'x'); // too long to sit inside the callback object
    std::vector<std::string> seen;
    TweenHandle h = f.Make();
    // The callback owns its copy of tag, and it replaces itself half way through. Reading tag
    // after that works only if the old callback is kept until it has returned.
    h.OnUpdate([&, tag] {
        seen.push_back(tag);
        h.OnUpdate([&] { seen.emplace_back("second"); });
        seen.push_back(tag);
    });
    // Declared before the tween because the lambda captures the handle itself. It is assigned by
    // the time the first step runs the callback.
    TweenHandle once;
    once = f.Make(10, 2).OnStepComplete([] {}).OnUpdate([&, tag] {
        once.OnUpdate(nullptr);
        seen.push_back(tag + "!");
    });
    engine.Step(kStep);
    engine.Step(kStep);
    // Frame one gives tag twice from h, then the marked tag from once. In frame two h runs its new
    // callback, and once has none left.
    EXPECT_EQ(seen, (std::vector<std::string>{tag, tag, tag + "!", "second"}));
}

TEST(Tween, ZeroDurationCompletesOnALaterUpdateNeverInTheCall) {
    Engine engine;
    FloatTween f;
    // If To applied the end value at once, the callbacks chained on after it would be set too late
    // to hear of the completion.
    f.Make(10, 0);
    EXPECT_FLOAT_EQ(f.value, 0);
    EXPECT_EQ(f.completed, 0);
    engine.Step();
    EXPECT_FLOAT_EQ(f.value, 10);
    EXPECT_EQ(f.completed, 1);
}

TEST(Tween, TimesThatAreNotFiniteReadAsZero) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* Name;
        float Duration;
        float Delay;
    };
    // Each case leaves the other time at 0, so a single step finishes the tween only if the odd
    // time reads as zero. NaN needs a case of its own because it fails every ordered comparison: a
    // check such as duration <= 0 would not catch it.
    const Case cases[] = {
        {"infinite duration", inf, 0}, {"minus infinite duration", -inf, 0},
        {"NaN duration", nan, 0},      {"negative duration", -1, 0},
        {"infinite delay", 0, inf},    {"minus infinite delay", 0, -inf},
        {"NaN delay", 0, nan},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine engine;
        FloatTween f;
        f.Make(10, c.Duration).SetDelay(c.Delay);
        GameObject* go = GameObject::Create("Moved");
        int moved = 0;
        // The same times go through the transform shortcut too, so both ways of making a tween
        // have to clean them up.
        Tween::LocalMove(go->GetTransform(), {4, 0, 0}, c.Duration).SetDelay(c.Delay).OnComplete([&] {
            ++moved;
        });
        engine.Step(kStep);
        EXPECT_FLOAT_EQ(f.value, 10);
        EXPECT_EQ(f.completed, 1);
        EXPECT_EQ(go->GetTransform().LocalPosition(), Vector3(4, 0, 0));
        EXPECT_EQ(moved, 1);
    }
}

TEST(Tween, ZeroDurationEndlessLoopAdvancesOncePerUpdate) {
    Engine engine;
    FloatTween f;
    int steps = 0;
    // A pass without length uses up no time, so an update has to stop after one pass or it would
    // never return. Incremental adds 1 per pass, which lets the value count them: 1, 2, 3.
    TweenHandle h = f.Make(1, 0).SetLoops(-1, LoopType::Incremental).OnStepComplete([&] { ++steps; });
    for (int i = 0; i < 3; ++i)
        engine.Step();
    EXPECT_EQ(steps, 3);
    EXPECT_FLOAT_EQ(f.value, 3);
    EXPECT_TRUE(h.IsActive());
    EXPECT_EQ(f.completed, 0);
}

TEST(Tween, ZeroLengthWaitStillRunsThroughTheLibrary) {
    Engine engine;
    int waited = 0;
    Tween::DelayedCall(Unowned, 0, [&] { ++waited; });
    EXPECT_EQ(waited, 0);
    engine.Step();
    EXPECT_EQ(waited, 1);
    // A further step shows that the call is not repeated.
    engine.Step();
    EXPECT_EQ(waited, 1);
}

TEST(Tween, KillWithCompleteJumpsToTheEndOnce) {
    Engine engine;
    FloatTween f, endless;
    f.Make().SetId("A");
    endless.Make().SetId("A").SetLoops(-1, LoopType::Yoyo);
    engine.Step(kStep);
    // An endless tween has no final value to jump to, so the pass in progress decides. At 0.25 s
    // that is the first, forward one. Both tweens count in the result, and each gets its
    // completion and its kill callback once.
    EXPECT_EQ(Tween::Kill("A", true), 2);
    EXPECT_FLOAT_EQ(f.value, 10);
    EXPECT_FLOAT_EQ(endless.value, 10); // the end of the loop it was in
    EXPECT_EQ(f.completed + endless.completed, 2);
    EXPECT_EQ(f.killed + endless.killed, 2);
    engine.Step(kStep);
    EXPECT_EQ(f.completed, 1);
}

TEST(Tween, FromAppliesTheGivenValueAtOnceAndRelativeAddsToTheStart) {
    Engine engine;
    FloatTween from, relative;
    from.value = 5;
    // From turns the tween round: the 0 given to Make becomes the start and is written at once,
    // and the tween then runs back to the 5 the field held.
    from.Make(0, 1).From();
    EXPECT_FLOAT_EQ(from.value, 0);
    relative.value = 2;
    // The 3 is taken as a distance here, so the end is 2 + 3 = 5.
    relative.Make(3, 1).SetRelative();
    for (int i = 0; i < 4; ++i)
        engine.Step(kStep);
    EXPECT_FLOAT_EQ(from.value, 5);
    EXPECT_FLOAT_EQ(relative.value, 5);
}

TEST(Tween, APausedTweenHoldsAndRestartPlaysFromTheStart) {
    Engine engine;
    FloatTween f;
    TweenHandle h = f.Make();
    engine.Step(kStep);
    h.Pause();
    engine.Step(kStep);
    EXPECT_FLOAT_EQ(f.value, 2.5f);
    EXPECT_TRUE(h.IsActive());
    EXPECT_FALSE(h.IsPlaying());
    // The step spent paused is not made up for: the next one goes from 2.5 to 5, not to 7.5.
    h.Play();
    engine.Step(kStep);
    EXPECT_FLOAT_EQ(f.value, 5);
    // Restart writes the start value itself; no step lies between it and the check.
    h.Restart();
    EXPECT_FLOAT_EQ(f.value, 0);
    engine.Step(kStep);
    EXPECT_FLOAT_EQ(f.value, 2.5f);
}

TEST(Tween, ARestartFromTheCompletionKeepsTheTweenAlive) {
    Engine engine;
    FloatTween f;
    int ends = 0;
    TweenHandle h;
    h = f.Make(10, 0.5f).OnComplete([&] {
        // The restart comes while the tween is finishing, so whether it is over can only be
        // decided after this callback has returned.
        if (++ends < 2) h.Restart();
    });
    for (int i = 0; i < 2; ++i)
        engine.Step(kStep);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(h.IsActive());
    for (int i = 0; i < 2; ++i)
        engine.Step(kStep);
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(h.IsActive());
}

TEST(Tween, AHandleOfADeadTweenNeverReachesItsSlotsNextOccupant) {
    Engine engine;
    FloatTween a, b;
    TweenHandle old = a.Make();
    old.Kill();
    TweenHandle fresh = b.Make();
    EXPECT_EQ(old.Index(), fresh.Index()); // the slot is reused
    EXPECT_FALSE(old.IsActive());
    // Both handles have the same index, so the index alone can't tell the two tweens apart.
    // Through the dead handle SetId and Kill change nothing, yet the calls can still be chained.
    old.SetId("Stale").Kill();
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_FALSE(Tween::IsTweening("Stale"));
    TweenHandle empty;
    empty.SetEase(Ease::InBack).Kill(); // no engine state touched
    EXPECT_FALSE(empty.IsActive());
}

TEST(Tween, KillingEverythingFromACallbackIsSafe) {
    Engine engine;
    // The vector gets its full size first, since growing it would move the structs whose address
    // Make captured. The first tween also updates first: in the second step it kills the others at
    // 2.5, before they get to 5.
    std::vector<FloatTween> values(6);
    values[0].Make(10, 0.5f).OnComplete([] { Tween::KillAll(); });
    for (size_t i = 1; i < values.size(); ++i)
        values[i].Make();
    engine.Step(kStep);
    engine.Step(kStep);
    EXPECT_EQ(Tween::ActiveCount(), 0);
    for (size_t i = 1; i < values.size(); ++i) {
        EXPECT_FLOAT_EQ(values[i].value, 2.5f);
        EXPECT_EQ(values[i].killed, 1);
    }
}

TEST(Tween, CallbacksThatThrowAreLoggedAndTheFrameGoesOn) {
    Engine engine;
    FloatTween f, other;
    // The callback throws in the same update that ends the tween. OnComplete still has to run, and
    // so does the tween made after it.
    f.Make(10, 0.25f).OnUpdate([] { throw std::runtime_error("bad"); });
    other.Make();
    engine.Step(kStep);
    EXPECT_FLOAT_EQ(other.value, 2.5f);
    EXPECT_EQ(f.completed, 1);
}

TEST(Tween, ThePoolIsReusedOnceTweensDie) {
    Engine engine;
    float value = 0;
    for (int round = 0; round < 3; ++round) {
        // At 0.1 s these tweens are shorter than a step, so one round is over before the next
        // begins. Without reuse the pool would grow to 150.
        for (int i = 0; i < 50; ++i)
            Tween::To(
                Unowned, [&] { return value; }, [&](float v) { value = v; }, 1, 0.1f);
        engine.Step(kStep);
    }
    EXPECT_EQ(TweenManager::Instance().PoolSize(), 50u);
}

TEST(Tween, ReservedRecordsServeNewTweensWithoutGrowingThePool) {
    Engine engine;
    float value = 0;
    const auto make = [&](int count) {
        for (int i = 0; i < count; ++i)
            Tween::To(
                Unowned, [&] { return value; }, [&](float v) { value = v; }, 1, 0.1f);
    };
    make(10);
    engine.Step(kStep); // the ten records are free again
    // Ten free records and twenty new ones make 30. Adding thirty on top of the free ones would
    // give 40.
    TweenManager::Instance().Reserve(30);
    EXPECT_EQ(TweenManager::Instance().PoolSize(), 30u) << "the free records count towards the room";
    make(30);
    EXPECT_EQ(TweenManager::Instance().PoolSize(), 30u);
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 30);
    engine.Step(kStep);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
}

TEST(Tween, EaseByAnimationCurve) {
    Engine engine;
    FloatTween f;
    // The curve rises from 0 to 1 at half time and falls back to 0. The target of 10 is therefore
    // reached in the middle, and the tween ends where it began, because the last value also comes
    // from the curve.
    f.Make().SetEase(AnimationCurve{{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    engine.Step(kStep);
    engine.Step(kStep);
    EXPECT_FLOAT_EQ(f.value, 10);
    engine.Step(kStep);
    engine.Step(kStep);
    EXPECT_FLOAT_EQ(f.value, 0);
}
