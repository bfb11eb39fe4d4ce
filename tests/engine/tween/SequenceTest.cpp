/*
 * Builds tween sequences, steps an Engine by fixed amounts of time and checks what ran, in which
 * order and in which step. Callbacks made by Journal::Note write "step:event" lines, so one list
 * comparison covers both timing and order. The tests cover placing items on the timeline, killing
 * by id or target, looping, odd times, and the moment from which a sequence takes no more items.
 * Each test creates its Engine before any object or tween.
 */
#include "engine/scene/Engine.h"
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A quarter is exact in binary, so adding steps gives times such as 0.75 and 2.5 without rounding,
// and events on a step boundary fall in a predictable step.
constexpr float kStep = 0.25f;

// Records "step:event" lines.
struct Journal {
    int step = 0;
    std::vector<std::string> lines;
    // The returned callback keeps a pointer to this Journal and reads the step number when it
    // fires, not when it is made. The Journal must therefore stay in place while the callback can
    // still run.
    std::function<void()> Note(const std::string& what) {
        return [this, what] { lines.push_back(std::to_string(step) + ":" + what); };
    }
    void Run(Engine& engine, int steps) {
        for (int i = 0; i < steps; ++i) {
            // Counted before the engine moves, so events of the first step are labelled 1, and
            // step n ends at n * 0.25 s.
            ++step;
            engine.Step(kStep);
        }
    }
};

} // namespace

TEST(Sequence, AppendJoinInsertIntervalsAndCallbacksKeepTheirTimes) {
    Engine engine;
    Journal j;
    GameObject* a = GameObject::Create("A");
    GameObject* c = GameObject::Create("C");
    float b = 0;
    TweenHandle seq = Tween::Sequence(Unowned).OnStart(j.Note("seq start")).OnComplete(j.Note("seq end"));
    seq.Append(Tween::Move(a->GetTransform(), {4, 0, 0}, 1)
                   .SetEase(Ease::Linear)
                   .OnStart(j.Note("A start"))
                   .OnComplete(j.Note("A end")))
        .Join(Tween::To(
                  Unowned, [&] { return b; }, [&](float v) { b = v; }, 1, 0.5f)
                  .OnStart(j.Note("B start"))
                  .OnComplete(j.Note("B end")))
        .Append(Tween::Move(c->GetTransform(), {1, 0, 0}, 0.5f)
                    .OnStart(j.Note("C start"))
                    .OnComplete(j.Note("C end")))
        .AppendInterval(0.5f)
        .AppendCallback(j.Note("callback at end"))
        .InsertCallback(0.75f, j.Note("callback at 0.75"))
        .Insert(1.25f, Tween::Wait(Unowned, 0.25f).OnStart(j.Note("D start")).OnComplete(j.Note("D end")))
        .PrependInterval(0.5f);
    // A and C run one after the other (1 + 0.5), then come the interval of 0.5 and the prepended
    // 0.5, 2.5 s in all. Joined B and inserted D fit inside that span and add nothing. The
    // prepended interval shifts everything placed before it: the callback inserted at 0.75 fires
    // at 1.25 s, which is step 5, and D runs from 1.75 to 2 s, steps 7 to 8.
    EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);
    j.Run(engine, 3);
    EXPECT_FLOAT_EQ(a->GetTransform().Position().x, 1.0f); // a quarter of the way at 0.75 s
    j.Run(engine, 7);
    const std::vector<std::string> expected = {
        "1:seq start", "2:A start", "2:B start", "4:B end", "5:callback at 0.75", "6:A end",
        "6:C start",   "7:D start", "8:C end",   "8:D end", "10:callback at end", "10:seq end",
    };
    EXPECT_EQ(j.lines, expected);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(c->GetTransform().Position(), Vector3(1, 0, 0));
}

TEST(Sequence, EachTweenReadsItsStartWhenReached) {
    Engine engine;
    GameObject* go = GameObject::Create();
    go->GetTransform().SetEulerAngles({0, 350, 0});
    TweenHandle seq =
        Tween::Sequence(Unowned)
            .Append(Tween::Move(go->GetTransform(), {2, 0, 0}, 0.5f))
            .Append(Tween::Rotate(go->GetTransform(), Vector3(0, 10, 0), 0.5f, RotateMode::FastBeyond360)
                        .SetEase(Ease::Linear));
    // The yaw was 350 when the rotation was appended. Had the start been read then, halfway to 10
    // would be 180 instead of 50.
    go->GetTransform().SetEulerAngles({0, 90, 0}); // before the rotation is reached
    for (int i = 0; i < 3; ++i)
        engine.Step(kStep);
    // From 90 numerically down to 10: halfway is 50.
    EXPECT_NEAR(go->GetTransform().EulerAngles().y, 50.0f, 1e-3f);
    EXPECT_TRUE(seq.IsActive());
}

TEST(Sequence, KilledByIdFromAChildCallbackStopsAtOnce) {
    Engine engine;
    Journal j;
    // The name and number given to SetId join into the single id "Patrol7". The kill comes from
    // inside the sequence's own update, and the callback due at the same 0.25 s must no longer
    // run.
    Tween::Sequence(Unowned)
        .SetId("Patrol", 7)
        .Append(Tween::Wait(Unowned, 0.25f).OnComplete([] { Tween::Kill("Patrol7"); }))
        .AppendCallback(j.Note("after"))
        .OnKill(j.Note("killed"));
    j.Run(engine, 4);
    EXPECT_EQ(j.lines, std::vector<std::string>{"1:killed"});
    EXPECT_FALSE(Tween::IsTweening("Patrol7"));
}

TEST(Sequence, ADestroyedChildTargetKillsTheWholeSequence) {
    Engine engine;
    GameObject* go = GameObject::Create();
    bool after = false;
    TweenHandle seq =
        Tween::Sequence(Unowned).Append(Tween::Move(go->GetTransform(), {1, 0, 0}, 1)).AppendCallback([&] {
            after = true;
        });
    engine.Step(kStep);
    Destroy(go);
    // Destroy takes effect at the end of a frame, so this step still has the object and the next
    // one finds the target gone.
    engine.Step(kStep);
    engine.Step(kStep);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_FALSE(after);
}

TEST(Sequence, KillAllOfATargetTakesTheSequencesThatAnimateIt) {
    Engine engine;
    GameObject* go = GameObject::Create();
    TweenHandle seq = Tween::Sequence(Unowned).Append(Tween::Move(go->GetTransform(), {1, 0, 0}, 1));
    // The count is 1 because the sequence goes as a whole; the child inside it is not counted
    // separately.
    EXPECT_EQ(Tween::KillAll(go->GetTransform()), 1);
    EXPECT_FALSE(seq.IsActive());
}

TEST(Sequence, RestartLoopsReplayChildrenAndCallbacks) {
    Engine engine;
    Journal j;
    float v = 0;
    Tween::Sequence(Unowned)
        .Append(Tween::To(
                    Unowned, [&] { return v; }, [&](float x) { v = x; }, 1, 0.5f)
                    .SetEase(Ease::Linear)
                    .OnStart(j.Note("start"))
                    .OnComplete(j.Note("end")))
        .AppendCallback(j.Note("cb"))
        .SetLoops(2, LoopType::Restart)
        .OnComplete(j.Note("done"));
    // Three steps make 0.75 s: one full pass of 0.5 s and half of the second. The second pass
    // fires the child's start and end and the callback again, while OnComplete of the sequence
    // waits for the last pass.
    j.Run(engine, 3);
    EXPECT_FLOAT_EQ(v, 0.5f); // second pass, halfway
    j.Run(engine, 1);
    // The second pass begins at 0.5 s, in the frame that ends the first.
    const std::vector<std::string> expected = {"1:start", "2:end", "2:cb",  "2:start",
                                               "4:end",   "4:cb",  "4:done"};
    EXPECT_EQ(j.lines, expected);
}

TEST(Sequence, YoyoPlaysBackwardWithoutCallbacks) {
    Engine engine;
    Journal j;
    float v = 0;
    Tween::Sequence(Unowned)
        .Append(Tween::To(
                    Unowned, [&] { return v; }, [&](float x) { v = x; }, 1, 1)
                    .SetEase(Ease::Linear))
        .InsertCallback(0.5f, j.Note("half"))
        .SetLoops(2, LoopType::Yoyo);
    // At 1.25 s the sequence is 0.25 s into its way back, so the value is 1 - 0.25. It passes the
    // callback's time again at 1.5 s, in step 6, and nothing is logged there.
    j.Run(engine, 5);
    EXPECT_FLOAT_EQ(v, 0.75f);
    j.Run(engine, 3);
    EXPECT_FLOAT_EQ(v, 0.0f);
    EXPECT_EQ(j.lines, std::vector<std::string>{"2:half"});
}

TEST(Sequence, AnEmptyEndlessSequenceDoesNotHang) {
    Engine engine;
    int calls = 0;
    // The sequence has no length, so a loop that tried to use up the frame's time would never
    // finish. One pass per frame is expected, hence three calls for three steps.
    TweenHandle seq = Tween::Sequence(Unowned).AppendCallback([&] { ++calls; }).SetLoops(-1);
    for (int i = 0; i < 3; ++i)
        engine.Step();
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(seq.IsActive());
}

TEST(Sequence, TimesThatAreNotFiniteReadAsZero) {
    for (const float time : {INFINITY, -INFINITY, std::nanf("")}) {
        SCOPED_TRACE(time);
        Engine engine;
        Journal j;
        GameObject* a = GameObject::Create("A");
        TweenHandle seq = Tween::Sequence(Unowned).OnComplete(j.Note("seq end"));
        seq.PrependInterval(time)
            .Insert(time, Tween::LocalMove(a->GetTransform(), {4, 0, 0}, 0.5f).SetEase(Ease::Linear))
            .InsertCallback(time, j.Note("callback"))
            .AppendInterval(time);
        // With each bad time taken as 0, the move starts at once and its own 0.5 s is the whole
        // length. Infinity or NaN kept in the sum would leave a sequence that never ends.
        EXPECT_FLOAT_EQ(seq.Duration(), 0.5f);
        j.Run(engine, 2);
        EXPECT_EQ(a->GetTransform().LocalPosition(), Vector3(4, 0, 0));
        EXPECT_EQ(j.lines, (std::vector<std::string>{"1:callback", "2:seq end"}));
    }
}

TEST(Sequence, AStartedSequenceAcceptsNoMoreItems) {
    Engine engine;
    int calls = 0;
    TweenHandle seq = Tween::Sequence(Unowned).AppendInterval(1);
    // This step starts the sequence, and from here on its list of items is closed.
    engine.Step(kStep);
    seq.AppendCallback([&] { ++calls; });
    TweenHandle loose = Tween::Wait(Unowned, 0.5f);
    // The refused tween is not lost or killed: it stays independent and finishes its 0.5 s within
    // the four steps below.
    seq.Append(loose);
    for (int i = 0; i < 4; ++i)
        engine.Step(kStep);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_FALSE(loose.IsActive()); // it played on its own
}

TEST(Sequence, ANestedSequenceAcceptsNoMoreItems) {
    Engine engine;
    int calls = 0;
    float value = 0;
    TweenHandle outer = Tween::Sequence(Unowned), inner = Tween::Sequence(Unowned);
    // Nesting closes the inner sequence even though nothing has been stepped yet. It is still
    // empty here, so the outer one has no length and ends early.
    outer.Append(inner);
    inner.AppendInterval(1).AppendCallback([&] { ++calls; });
    TweenHandle loose = Tween::To(
                            Unowned, [&] { return value; }, [&](float v) { value = v; }, 10, 1)
                            .SetEase(Ease::Linear);
    // If this were accepted, the tween would share the fate of the short outer sequence. Left on
    // its own, it needs all four steps to reach 10.
    inner.Append(loose);
    for (int i = 0; i < 4; ++i)
        engine.Step(kStep);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FLOAT_EQ(value, 10); // it played on its own, not cut short with the outer sequence
}
