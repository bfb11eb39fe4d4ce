/*
 * Checks the components that tween scale, position, rotation and colour, and the two punch
 * variants, against a live engine. What the first four have in common is tested once: a Driver
 * wraps one component behind plain functions, Kinds lists a factory per component, and EveryKind
 * runs each shared test on all of them. The tests that follow cover what is particular to single
 * components. The usual path is to set the fields, call RunTween, which puts the object at its
 * start value at once, and then step the engine and read the transform or colour.
 */
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/VelmoraTweenColor.h"
#include "game/ui/widgets/VelmoraTweenPosition.h"
#include "game/ui/widgets/VelmoraTweenPunchPosition.h"
#include "game/ui/widgets/VelmoraTweenPunchScale.h"
#include "game/ui/widgets/VelmoraTweenRotation.h"
#include "game/ui/widgets/VelmoraTweenScale.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

using engine::GameObject;
using engine::Vector3;

// Exact in binary, so eight ticks make exactly 1 s and checks at the very end of a tween do not
// depend on rounding.
constexpr float Tick = 0.125f;

struct TweenComponentTest : ::testing::Test {
    engine::Engine engine;
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += Tick)
            engine.Step(Tick);
    }
};

// One component kind set to tween a single number from 0 to 1 (scaled where needed) once over 1 s.
struct Driver {
    // Takes the end callback, which may be empty.
    std::function<void(std::function<void()>)> Run;
    std::function<void()> Kill;
    std::function<float()> Read; // 0 at the start value, 1 at the end value
    std::function<void(float duration, float delay)> SetTimes;
};

// Writes the fields directly, so it is called before Run. It keeps the raw component pointer, so
// the driver must not be used after its object is destroyed.
template <class C> std::function<void(float, float)> TimesOf(C* c) {
    return [c](float duration, float delay) {
        c->Duration = duration;
        c->Delay = delay;
    };
}

// The factory adds the component to an object the test has made and returns the driver for it, so
// one entry can serve several objects.
struct Kind {
    const char* Name;
    std::function<Driver(GameObject&)> Make;
};

void PrintTo(const Kind& k, std::ostream* os) {
    *os << k.Name;
}

const Kind Kinds[] = {
    {"scale",
     [](GameObject& go) {
         auto* c = go.AddComponent<VelmoraTweenScale>();
         c->StartScale = Vector3::One();
         c->EndScale = Vector3(3, 3, 3);
         // Scale goes from 1 to 3, so taking off 1 and halving maps it to 0 to 1.
         return Driver{[c](auto cb) { c->RunTween(cb); }, [c] { c->KillTween(); },
                       [&go] { return (go.GetTransform().LocalScale().x - 1) / 2; }, TimesOf(c)};
     }},
    {"position",
     [](GameObject& go) {
         auto* c = go.AddComponent<VelmoraTweenPosition>();
         c->EndPosition = Vector3(10, 0, 0);
         // By default this tween loops without end and adds each loop to the last, so the end
         // callback would never come and Read would pass 1. One loop makes it comparable with the
         // others.
         c->Loop = 1;
         return Driver{[c](auto cb) { c->RunTween(cb); }, [c] { c->KillTween(); },
                       [&go] { return go.GetTransform().LocalPosition().x / 10; }, TimesOf(c)};
     }},
    {"anchored position",
     [](GameObject& go) {
         // The RectTransform has to be there first: with one present the component moves the
         // anchored position, which is what Read looks at.
         go.AddComponent<engine::RectTransform>();
         auto* c = go.AddComponent<VelmoraTweenPosition>();
         c->EndPosition = Vector3(10, 0, 0);
         c->Loop = 1;
         return Driver{[c](auto cb) { c->RunTween(cb); }, [c] { c->KillTween(); },
                       [c] { return c->RectTrans()->AnchoredPosition().x / 10; }, TimesOf(c)};
     }},
    {"rotation",
     [](GameObject& go) {
         auto* c = go.AddComponent<VelmoraTweenRotation>();
         c->EndAngle = Vector3(0, 90, 0);
         c->Loop = 1;
         return Driver{[c](auto cb) { c->RunTween(cb); }, [c] { c->KillTween(); },
                       [&go] { return go.GetTransform().LocalEulerAngles().y / 90; }, TimesOf(c)};
     }},
    {"colour",
     [](GameObject& go) {
         // The image goes on before the tween component, which needs a graphic to colour. The end
         // colour stays at its default, white, so the red channel alone runs from 0 to 1.
         auto* img = go.AddComponent<engine::Image>();
         auto* c = go.AddComponent<VelmoraTweenColor>();
         c->StartColor = engine::Color::Black();
         c->Loop = 1;
         return Driver{[c](auto cb) { c->RunTween(cb); }, [c] { c->KillTween(); },
                       [img] { return img->GetColor().r; }, TimesOf(c)};
     }},
};

class EveryKind : public TweenComponentTest, public ::testing::WithParamInterface<Kind> {};

TEST_P(EveryKind, RerunRestartsFromTheStartAndOnlyTheLastCallbackRuns) {
    GameObject* go = GameObject::Create("Tweened");
    Driver d = GetParam().Make(*go);
    int first = 0, second = 0;
    d.Run([&] { ++first; });
    EXPECT_FLOAT_EQ(d.Read(), 0.0f) << "snapped to the start";
    // Halfway through the 1 s run. The wide bounds allow for different easing curves.
    Run(0.5f);
    EXPECT_GT(d.Read(), 0.2f);
    EXPECT_LT(d.Read(), 0.8f);
    // Starting again drops the first run together with its callback; that callback is not called
    // as if the run had finished.
    d.Run([&] { ++second; });
    EXPECT_NEAR(d.Read(), 0.0f, 1e-5f) << "from the start value again";
    Run(1.25f);
    EXPECT_NEAR(d.Read(), 1.0f, 1e-4f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_P(EveryKind, KillOrHideStopsWhereItStandsWithoutCallback) {
    for (const bool hide : {false, true}) {
        SCOPED_TRACE(hide ? "hide" : "kill");
        GameObject* go = GameObject::Create("Tweened");
        Driver d = GetParam().Make(*go);
        int calls = 0;
        d.Run([&] { ++calls; });
        Run(0.5f);
        const float reached = d.Read();
        if (hide)
            go->SetActive(false);
        else
            d.Kill();
        // In the hide case this second stop comes after hiding has already ended the run.
        d.Kill(); // safe with nothing running
        // Two seconds after the start, a run that was only paused or still registered would have
        // moved on or called back.
        Run(1.5f);
        EXPECT_FLOAT_EQ(d.Read(), reached);
        EXPECT_EQ(calls, 0);
        // Needed for the hidden object before it can run again; the killed one is active already.
        go->SetActive(true);
        d.Run({});
        EXPECT_NEAR(d.Read(), 0.0f, 1e-5f);
    }
}

TEST_P(EveryKind, TimesThatAreNotFiniteCompleteAtOnce) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* Name;
        float Duration;
        float Delay;
    };
    const Case cases[] = {
        {"infinite duration", inf, 0}, {"minus infinite duration", -inf, 0},
        {"NaN duration", nan, 0},      {"infinite delay", 0, inf},
        {"NaN delay", 0, nan},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        GameObject* go = GameObject::Create("Tweened");
        Driver d = GetParam().Make(*go);
        // The other time is 0 in each case, so the value that is not finite is the only thing that
        // could hold up the end.
        d.SetTimes(c.Duration, c.Delay);
        int calls = 0;
        d.Run([&] { ++calls; });
        // Two ticks are enough, because such a run must not wait for its time at all. A NaN that
        // reached the progress would spread into the transform and fail the comparison.
        Run(0.25f);
        EXPECT_NEAR(d.Read(), 1.0f, 1e-4f) << "at the end value, never NaN";
        EXPECT_EQ(calls, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Components, EveryKind, ::testing::ValuesIn(Kinds));

TEST_F(TweenComponentTest, IdsAreTheComponentsOwnAndNeverCollide) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    auto* scaleA = a->AddComponent<VelmoraTweenScale>();
    auto* rotA = a->AddComponent<VelmoraTweenRotation>();
    auto* scaleB = b->AddComponent<VelmoraTweenScale>();
    for (auto* s : {scaleA, scaleB})
        s->EndScale = Vector3(2, 2, 2);
    rotA->EndAngle = Vector3(0, 90, 0);
    scaleA->RunTween();
    rotA->RunTween();
    scaleB->RunTween();
    // The id joins the instance id and the type name. The pairs chosen cover both ways to collide:
    // two components on one object, and two of one type on different objects.
    EXPECT_TRUE(engine::Tween::IsTweening(fmt::format("{}_VelmoraTweenScale", scaleA->GetInstanceID())));
    EXPECT_TRUE(engine::Tween::IsTweening(fmt::format("{}_VelmoraTweenRotation", rotA->GetInstanceID())));
    // Stopping by id must reach this run alone, not the others on the object or of the same type.
    scaleA->KillTween();
    EXPECT_FALSE(scaleA->IsTweening());
    EXPECT_TRUE(rotA->IsTweening());
    EXPECT_TRUE(scaleB->IsTweening());
}

TEST_F(TweenComponentTest, IgnoreTimeScaleKeepsMovingWhilePaused) {
    for (const bool unscaled : {true, false}) {
        auto* c = GameObject::Create("Paused")->AddComponent<VelmoraTweenScale>();
        c->EndScale = Vector3(2, 2, 2);
        c->IgnoreTimeScale = unscaled;
        engine::Time::SetTimeScale(0);
        c->RunTween();
        Run(0.5f);
        // One check serves both passes: after 0.5 s at time scale 0 the unscaled tween has passed
        // 1.2 on its way to 2, and the scaled one is still at 1.
        EXPECT_EQ(c->GetTransform().LocalScale().x > 1.2f, unscaled) << unscaled;
        engine::Time::SetTimeScale(1);
    }
}

TEST_F(TweenComponentTest, DelayHoldsTheStartThenTheEndCallsBackOnce) {
    auto* c = GameObject::Create("Delayed")->AddComponent<VelmoraTweenScale>();
    c->EndScale = Vector3(2, 2, 2);
    c->Delay = 0.5f;
    int calls = 0;
    // A scale that is neither start nor end shows that RunTween writes the start value even though
    // the delay has only begun.
    c->GetTransform().SetLocalScale(Vector3(5, 5, 5));
    c->RunTween([&] { ++calls; });
    EXPECT_FLOAT_EQ(c->GetTransform().LocalScale().x, 1.0f) << "the start at once";
    Run(0.5f);
    EXPECT_FLOAT_EQ(c->GetTransform().LocalScale().x, 1.0f);
    EXPECT_TRUE(c->IsTweening()) << "a tween in its delay counts";
    // Now at 1.375 s, one tick before the end at 0.5 s delay plus 1 s duration.
    Run(0.875f);
    EXPECT_EQ(calls, 0);
    EXPECT_LT(c->GetTransform().LocalScale().x, 2.0f);
    Run(0.125f);
    EXPECT_FLOAT_EQ(c->GetTransform().LocalScale().x, 2.0f) << "at 1.5 s";
    EXPECT_EQ(calls, 1);
    Run(1.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenComponentTest, EndlessLoopsNeverCallBack) {
    auto* c = GameObject::Create("Patrol")->AddComponent<VelmoraTweenPosition>();
    c->EndPosition = Vector3(4, 0, 0);
    int calls = 0;
    c->RunTween([&] { ++calls; });
    Run(3.5f);
    EXPECT_EQ(calls, 0);
    // After 3.5 loops of 4 units, three whole loops alone account for 12. A loop that restarted
    // from the beginning would never pass 4.
    EXPECT_GT(c->GetTransform().LocalPosition().x, 12.0f) << "incremental: each loop goes on from the last";
}

TEST_F(TweenComponentTest, ColourOfAnImageAndATextMovesUnderOneRunAndCallsBackOnce) {
    GameObject* go = &engine::RectTransform::Create("Label")->GetGameObject();
    auto* img = go->AddComponent<engine::Image>();
    auto* txt = go->AddComponent<engine::Text>();
    auto* c = go->AddComponent<VelmoraTweenColor>();
    ASSERT_EQ(c->Img(), img);
    ASSERT_EQ(c->Txt(), txt);
    c->StartColor = engine::Color::Black();
    c->Loop = 1;
    int calls = 0;
    c->RunTween([&] { ++calls; });
    Run(0.5f);
    EXPECT_GT(img->GetColor().r, 0.2f);
    // Both graphics are compared exactly, so they must move in step during the run and not just
    // agree at its end.
    EXPECT_EQ(img->GetColor(), txt->GetColor());
    Run(1.0f);
    EXPECT_EQ(img->GetColor(), engine::Color::White());
    EXPECT_EQ(txt->GetColor(), engine::Color::White());
    // Two graphics are coloured, but the caller started one run and hears of its end once.
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenComponentTest, ColourWithoutGraphicsDoesNothing) {
    auto* c = GameObject::Create("Bare")->AddComponent<VelmoraTweenColor>();
    int calls = 0;
    c->Loop = 1;
    // With neither image nor text there is nothing to tween: no run is registered, and the
    // callback is dropped, not called at once. Init has to cope with the same lack.
    c->RunTween([&] { ++calls; });
    c->Init(true);
    Run(1.5f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(engine::Tween::ActiveCount(), 0);
}

TEST_F(TweenComponentTest, AnchoredPositionIgnoresZ) {
    engine::RectTransform* rt = engine::RectTransform::Create("Panel");
    auto* c = rt->GetGameObject().AddComponent<VelmoraTweenPosition>();
    c->StartPosition = Vector3(0, 0, 5);
    c->EndPosition = Vector3(10, 20, 7);
    c->Loop = 1;
    c->RunTween();
    Run(1.25f);
    EXPECT_EQ(rt->AnchoredPosition(), engine::Vector2(10, 20));
    // The z values 5 and 7 are given on purpose; neither may reach the transform.
    EXPECT_EQ(rt->GetTransform().LocalPosition().z, 0.0f);
}

TEST_F(TweenComponentTest, AlwaysPlayRestartsWithTheFieldsOfTheMomentItIsShown) {
    GameObject* go = GameObject::Create("Sweep");
    // The object is hidden before the component is added, so the run that showing it starts finds
    // the fields already set.
    go->SetActive(false);
    auto* c = go->AddComponent<VelmoraTweenRotation>();
    c->IsAlwaysPlay = true;
    c->EndAngle = Vector3(0, 40, 0);
    c->Loop = 1;
    go->SetActive(true);
    Run(0.5f);
    EXPECT_GT(go->GetTransform().LocalEulerAngles().y, 10.0f);
    go->SetActive(false);
    // The fields change while nothing runs. Showing the object must read them afresh, so it starts
    // at 80 and not at 0 or where the first sweep stopped.
    c->StartAngle = Vector3(0, 80, 0);
    c->EndAngle = Vector3(0, 120, 0);
    go->SetActive(true);
    EXPECT_NEAR(go->GetTransform().LocalEulerAngles().y, 80.0f, 1e-3f);
    Run(1.25f);
    EXPECT_NEAR(go->GetTransform().LocalEulerAngles().y, 120.0f, 1e-3f);
}

TEST_F(TweenComponentTest, InitWithoutKillSnapsButTheRunGoesOn) {
    auto* c = GameObject::Create("Grow")->AddComponent<VelmoraTweenScale>();
    c->EndScale = Vector3(3, 3, 3);
    c->RunTween();
    Run(0.5f);
    c->Init(false);
    EXPECT_FLOAT_EQ(c->GetTransform().LocalScale().x, 1.0f);
    EXPECT_TRUE(c->IsTweening());
    // This is the fifth tick. The run works from elapsed time, so the snap to 1 is overwritten at
    // once; had it started over, a single tick would not get past 2.
    engine.Step(Tick);
    EXPECT_GT(c->GetTransform().LocalScale().x, 2.0f) << "from its own progress";
}

TEST_F(TweenComponentTest, PunchScaleReturnsToItsStartWhenKilledOrHidden) {
    GameObject* go = GameObject::Create("Pop");
    auto* c = go->AddComponent<VelmoraTweenPunchScale>();
    c->StartScale = Vector3(2, 2, 2);
    c->Punch = Vector3(1, 1, 1);
    c->Vibrato = 2;
    int calls = 0;
    c->RunTween([&] { ++calls; });
    Run(0.25f);
    EXPECT_NE(go->GetTransform().LocalScale().x, 2.0f);
    c->KillTween();
    // A punch swings around its start, so stopping midway puts the start back. The tweens above
    // stay where they stand instead.
    EXPECT_EQ(go->GetTransform().LocalScale(), Vector3(2, 2, 2));
    c->RunTween([&] { ++calls; });
    Run(0.25f);
    go->SetActive(false);
    EXPECT_EQ(go->GetTransform().LocalScale(), Vector3(2, 2, 2));
    Run(1.0f);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenComponentTest, PunchPositionSwingsAndSettlesAtItsStart) {
    auto* c = GameObject::Create("Shake")->AddComponent<VelmoraTweenPunchPosition>();
    c->StartPosition = Vector3(1, 0, 0);
    c->Punch = Vector3(0, 2, 0);
    int calls = 0;
    c->RunTween([&] { ++calls; });
    Run(0.25f);
    EXPECT_NE(c->GetTransform().LocalPosition().y, 0.0f);
    Run(1.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(c->GetTransform().LocalPosition().y, 0.0f, 1e-4f);
    // The punch has no x part, so x must stay exactly at its start throughout.
    EXPECT_EQ(c->GetTransform().LocalPosition().x, 1.0f);
}

TEST_F(TweenComponentTest, NegativeDurationCompletesInsteadOfRunningBackwards) {
    auto* c = GameObject::Create("Faulty")->AddComponent<VelmoraTweenScale>();
    c->EndScale = Vector3(2, 2, 2);
    // A negative duration is finite, so it is not covered by the shared test above, but it ends
    // the same way: at the end value, with one callback.
    c->Duration = -1;
    int calls = 0;
    c->RunTween([&] { ++calls; });
    Run(0.25f);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(c->GetTransform().LocalScale().x, 2.0f);
}

} // namespace
