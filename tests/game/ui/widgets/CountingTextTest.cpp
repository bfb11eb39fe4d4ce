/*
 * Runs counting labels frame by frame in a live engine and checks the shown text, the stored
 * value, the callbacks and the looping coin sound together. SetUp puts label and counter on one
 * object and registers a silent looping source under SoundType::CoinLoop, so coin->IsPlaying()
 * tells whether a count has its sound running. A count passes through a wait, a delay callback,
 * the counting and an end callback. The tests start one, advance it with Run or engine.Step,
 * interrupt, hide or destroy it, and check that this order and the sound come out right.
 */
#include "../../TestScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/sound/GameSoundManager.h"
#include "game/ui/widgets/VelmoraTweenFloatText.h"
#include "game/ui/widgets/VelmoraTweenNumberText.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// An eighth of a second is exact in binary floating point, so sums such as four ticks for 0.5 s
// carry no rounding error.
constexpr float Tick = 0.125f;

// Members are built in this order and destroyed in reverse, so the engine exists before the scene
// and outlives it.
struct CountingTextTest : ::testing::Test {
    engine::Engine engine;
    game_test::TestScene scene;
    engine::Text* label = nullptr;
    VelmoraTweenNumberText* counter = nullptr;
    engine::AudioSource* coin = nullptr;

    void SetUp() override {
        engine::RectTransform* rt = engine::RectTransform::Create("Gold");
        label = rt->GetGameObject().AddComponent<engine::Text>();
        counter = rt->GetGameObject().AddComponent<VelmoraTweenNumberText>();
        counter->TxtValue = engine::Handle<engine::Text>(label);

        GameSoundManager* sound = scene.AddSilentSounds(0);
        coin = engine::GameObject::Create("CoinLoop")->AddComponent<engine::AudioSource>();
        coin->SetClip(engine::AudioSynth::Silence("coins", 0.5f, 8000));
        coin->SetLoop(true);
        // The list must be longer than the CoinLoop index before the slot is written, because
        // operator[] does not grow a vector.
        sound->SoundList.resize(12);
        sound->SoundList[static_cast<size_t>(SoundType::CoinLoop)] = engine::Handle<engine::AudioSource>(coin);
    }
    // Steps whole ticks and rounds up: 0.375 gives three steps, and 0.3 would give three as well.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += Tick)
            engine.Step(Tick);
    }
};

TEST_F(CountingTextTest, CountsAfterItsDelayWithTheCoinLoopAndEndsOnTheTarget) {
    int delayEnds = 0, ends = 0;
    // The wait ends at 0.5 s and the count at 1.5 s. The checks below fall at 0.375 s (waiting),
    // 0.625 s (just counting), 1.125 s (under way) and 1.75 s (done).
    counter->TweenValueChange(100, 1100, 1.0f, 0.5f, [&] { ++delayEnds; }, [&] { ++ends; }, true);
    EXPECT_EQ(label->GetText(), "100");
    Run(0.375f);
    EXPECT_EQ(counter->GetValue(), 100);
    EXPECT_EQ(delayEnds, 0);
    EXPECT_FALSE(coin->IsPlaying()) << "silent while it waits";
    Run(0.25f);
    EXPECT_EQ(delayEnds, 1);
    EXPECT_TRUE(coin->IsPlaying());
    Run(0.5f);
    // Only the range is checked, which leaves the easing curve free to change.
    EXPECT_GT(counter->GetValue(), 100);
    EXPECT_LT(counter->GetValue(), 1100);
    EXPECT_EQ(label->GetText(), std::to_string(counter->GetValue())) << "the label follows every frame";
    Run(0.625f);
    EXPECT_EQ(counter->GetValue(), 1100);
    EXPECT_EQ(label->GetText(), "1100");
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(coin->IsPlaying());
    EXPECT_EQ(delayEnds, 1);
}

TEST_F(CountingTextTest, EqualValuesOnlyCallBackAndLeaveARunningCount) {
    counter->TweenValueChange(0, 50, 1.0f, 0, {}, {}, false);
    Run(0.5f);
    const std::string shown = label->GetText();
    int ends = 0, delayEnds = 0;
    // This call asks for coins while the running count has none, so a playing coin source below
    // could only come from here.
    counter->TweenValueChange(5, 5, 1.0f, 0, [&] { ++delayEnds; }, [&] { ++ends; }, true);
    EXPECT_EQ(delayEnds, 0) << "nothing to count: no wait, so no delay step";
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(label->GetText(), shown);
    // Brings the earlier count to 1.5 s, past its 1 s end, to show that the equal call neither
    // stopped nor restarted it.
    Run(1.0f);
    EXPECT_EQ(delayEnds, 0);
    EXPECT_FALSE(coin->IsPlaying());
    EXPECT_EQ(counter->GetValue(), 50) << "the earlier count went on to its end";
}

TEST_F(CountingTextTest, AReplacedOrStoppedCountStopsItsCoinsAndStillEnds) {
    struct Case {
        const char* Name;
        std::function<void(VelmoraTweenNumberText&)> Replace;
        // A negative number marks the case that ends on a text, where there is no value to
        // compare.
        int ShownAfter;
    };
    // The second count asks for no coins, so the coin source can go quiet only if replacing the
    // first count stops it.
    const Case cases[] = {
        {"a second count", [](VelmoraTweenNumberText& c) { c.TweenValueChange(1000, 1500, 1.0f, 0.5f, {}, {}, false); },
         1500},
        {"a value", [](VelmoraTweenNumberText& c) { c.SetValueText(1000); }, 1000},
        {"a text", [](VelmoraTweenNumberText& c) { c.SetValueText(std::string("--")); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        int ends = 0;
        counter->TweenValueChange(0, 1000, 1.0f, 0, {}, [&] { ++ends; }, true);
        Run(0.5f);
        ASSERT_TRUE(coin->IsPlaying());
        c.Replace(*counter);
        // No frame is stepped between Replace and these checks: the sound must stop and the end
        // callback must run inside the replacing call itself.
        EXPECT_FALSE(coin->IsPlaying()) << "no loop plays on forever";
        EXPECT_EQ(ends, 1) << "the first count's caller goes on";
        // Long enough for the second count's 0.5 s wait and 1 s count, and for the 0.5 s the first
        // one had left, so a late second end callback would show up.
        Run(2.0f);
        EXPECT_EQ(ends, 1);
        if (c.ShownAfter >= 0) {
            EXPECT_EQ(counter->GetValue(), c.ShownAfter);
            EXPECT_EQ(label->GetText(), std::to_string(c.ShownAfter));
        } else {
            EXPECT_EQ(label->GetText(), "--");
        }
    }
}

TEST_F(CountingTextTest, EveryCallbackOfACountRunsOnceWhateverInterruptsIt) {
    // The currency counters are interrupted as a second gain does it: the balance shown, then a count.
    const auto secondGain = [](VelmoraTweenNumberText& c) {
        // The plain value comes first, so it is this call that interrupts the running count; the
        // new count then starts after the old callbacks are settled.
        c.SetValueText(100);
        c.TweenValueChange(100, 150, 0.5f, 0, {}, {}, false);
    };
    struct Case {
        const char* Name;
        float InterruptAfter; // the first count waits 0.25 s, then counts for 0.5 s
        std::function<void(VelmoraTweenNumberText&)> Interrupt;
    };
    const Case cases[] = {
        {"a second gain in the wait", 0.125f, secondGain},
        {"a second gain in the count", 0.5f, secondGain},
        {"a value in the wait", 0.125f, [](VelmoraTweenNumberText& c) { c.SetValueText(7); }},
        {"a text in the wait", 0.125f, [](VelmoraTweenNumberText& c) { c.SetValueText(std::string("--")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<std::string> calls;
        counter->TweenValueChange(
            0, 100, 0.5f, 0.25f, [&] { calls.push_back("delay"); }, [&] { calls.push_back("end"); }, true);
        Run(c.InterruptAfter);
        c.Interrupt(*counter);
        // Interrupted at 0.125 s, the delay callback is still due, so the interruption has to run
        // both. At 0.5 s "delay" was already recorded when the wait ended, and only "end" is
        // added. Both ways give the same list.
        EXPECT_EQ(calls, (std::vector<std::string>{"delay", "end"})) << "at the interruption, in order";
        Run(1.5f);
        EXPECT_EQ(calls, (std::vector<std::string>{"delay", "end"})) << "and never again";
        EXPECT_FALSE(coin->IsPlaying());
        counter->SetValueText(0);
    }
}

TEST_F(CountingTextTest, ADelayCallbackThatStartsACountRunsOnce) {
    int delayEnds = 0, ends = 0;
    // The inner count starts while the outer one's delay callback is still running, and it
    // interrupts the outer count. If that callback still counted as pending at this moment, the
    // interruption would run it again. The outer end callback runs once, and the value ends on the
    // inner target, 400, not on 10.
    counter->TweenValueChange(
        0, 10, 0.5f, 0.25f,
        [&] {
            ++delayEnds;
            counter->TweenValueChange(300, 400, 0.5f, 0, {}, {}, false);
        },
        [&] { ++ends; }, false);
    Run(1.5f);
    EXPECT_EQ(delayEnds, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(counter->GetValue(), 400);
}

TEST_F(CountingTextTest, ZeroDelayStillWaitsForTheLibrary) {
    int delayEnds = 0;
    // With no wait asked for, the delay callback and the coins still hold off until the next
    // engine step, so a caller can finish its own work after the call before either happens.
    counter->TweenValueChange(0, 10, 0.5f, 0, [&] { ++delayEnds; }, {}, true);
    EXPECT_EQ(delayEnds, 0) << "not within the call";
    EXPECT_FALSE(coin->IsPlaying());
    engine.Step(Tick);
    EXPECT_EQ(delayEnds, 1);
    EXPECT_TRUE(coin->IsPlaying());
}

TEST_F(CountingTextTest, HiddenDuringACountShowsItsTargetWhenShownAgain) {
    counter->TweenValueChange(0, 800, 1.0f, 0, {}, {}, false);
    Run(0.5f);
    counter->GetGameObject().SetActive(false);
    // By now 1.5 s have passed since the start of a 1 s count. The label is not read while hidden,
    // so the test leaves open whether the target is written on hiding or on showing.
    Run(1.0f);
    counter->GetGameObject().SetActive(true);
    EXPECT_EQ(label->GetText(), "800");
    EXPECT_EQ(counter->GetValue(), 800);
}

TEST_F(CountingTextTest, RankCountsDownInWholeNumbers) {
    counter->TweenValueChange(300, 25, 1.0f, 0, {}, {}, false);
    int last = 300;
    // Twelve frames are 1.5 s, so the last ones fall after the end of the count. They repeat 25,
    // which is why equal neighbours are allowed.
    for (int frame = 0; frame < 12; ++frame) {
        engine.Step(Tick);
        const int now = std::stoi(label->GetText());
        EXPECT_LE(now, last);
        EXPECT_GE(now, 25);
        last = now;
    }
    EXPECT_EQ(last, 25);
}

TEST_F(CountingTextTest, ADestroyedCounterLeavesNoCoinLoopBehind) {
    int ends = 0;
    counter->TweenValueChange(0, 10, 1.0f, 0, {}, [&] { ++ends; }, true);
    Run(0.25f);
    ASSERT_TRUE(coin->IsPlaying());
    engine::Destroy(&counter->GetGameObject());
    // Destroying differs from replacing: the sound must stop, but the end callback must not run,
    // since whatever it refers to may be going away too.
    Run(2.0f);
    EXPECT_FALSE(coin->IsPlaying());
    EXPECT_EQ(ends, 0);
}

TEST_F(CountingTextTest, WithoutALabelTheCountAndCallbacksStillRun) {
    // The text component stays on the same object. Its text remaining untouched shows that the
    // counter writes through the handle and does not look for a label by itself.
    counter->TxtValue = {};
    int ends = 0;
    counter->TweenValueChange(0, 10, 0.5f, 0.25f, {}, [&] { ++ends; }, true);
    Run(1.0f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(counter->GetValue(), 10);
    EXPECT_EQ(label->GetText(), "");
}

TEST_F(CountingTextTest, NumberTextAbbreviatesThousandsAndMillions) {
    // Shortening starts between 9999 and 12050, and millions are used somewhere above 9999999.
    // That is why 1500000 reads 1500K, not 1.5M. One decimal is rounded: 9999999 is 9999.999
    // thousand and becomes 10000.0K, while 12050 shows no decimal at all.
    const std::pair<int, const char*> cases[] = {{9999, "9999"},        {12345, "12.3K"},  {12050, "12K"},
                                                 {1500000, "1500K"},    {9999999, "10000.0K"},
                                                 {12345678, "12.3M"}};
    for (const auto& [value, text] : cases) {
        counter->SetValueText(value);
        EXPECT_EQ(label->GetText(), text) << value;
    }
}

TEST_F(CountingTextTest, FloatTextCutsToWholeUnitsInsideItsFormat) {
    auto* floatText = label->GetGameObject().AddComponent<VelmoraTweenFloatText>();
    // Both components now point at the same label. The counter stays idle in this test, so the two
    // do not overwrite each other.
    floatText->TxtValue = engine::Handle<engine::Text>(label);
    // Unlike the integer text, this one drops the fraction without rounding: 9999.9 stays 9999,
    // and 12345.6 gives 12K where the integer form of 12345 gives 12.3K.
    const std::pair<float, const char*> cases[] = {{9999.9f, "9999"}, {12345.6f, "12K"}, {25000000.0f, "25M"}};
    for (const auto& [value, text] : cases) {
        floatText->SetValueText(value);
        EXPECT_EQ(label->GetText(), text) << value;
    }
    floatText->InitStrFormat("x{0}!");
    floatText->SetValueText(12.5f);
    EXPECT_EQ(label->GetText(), "x12!");
    floatText->InitStrFormat("{0"); // a broken format from a scene shows the number alone
    floatText->SetValueText(3.0f);
    EXPECT_EQ(label->GetText(), "3");

    int ends = 0;
    floatText->InitStrFormat("{0}");
    floatText->TweenValueChange(0.5f, 10.5f, 0.5f, 0, {}, [&] { ++ends; }, false);
    EXPECT_NE(fmt::format("{}_VelmoraTweenFloatText", floatText->GetInstanceID()),
              fmt::format("{}_VelmoraTweenNumberText", counter->GetInstanceID()));
    Run(1.0f);
    EXPECT_EQ(ends, 1);
    // The stored value keeps its fraction; the cut to whole units is applied to the label alone.
    EXPECT_FLOAT_EQ(floatText->GetValue(), 10.5f);
    EXPECT_EQ(label->GetText(), "10");
}

} // namespace
