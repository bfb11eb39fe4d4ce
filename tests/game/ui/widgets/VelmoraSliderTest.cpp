/*
 * Drives a slider with an instant bar, a tweened bar and two captions through a real engine and
 * checks what each shows. The fixture wires the widget while its root is inactive, then wakes it,
 * so each test begins just after startup. Tests set values through Init or SetValue, advance the
 * clock with Run or a single step, and read the bars, captions and shown value back. Refused or
 * odd input is checked both by the log and by what stays on screen.
 */
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/widgets/SlicedFilledImage.h"
#include "game/ui/widgets/VelmoraSlider.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// An eighth of a second is exact in binary, so the sums in Run carry no rounding error and step
// counts are predictable.
constexpr float Tick = 0.125f;

struct SliderTest : ::testing::Test {
    engine::Engine engine;
    SlicedFilledImage* instant = nullptr;
    SlicedFilledImage* tweened = nullptr;
    engine::Text* caption = nullptr;
    engine::Text* meshCaption = nullptr;
    VelmoraSlider* slider = nullptr;

    void SetUp() override {
        engine::RectTransform* root = engine::RectTransform::Create("Slider");
        root->GetGameObject().SetActive(false); // the references are wired before it wakes, as a scene's are
        instant = engine::RectTransform::Create("Instant", root)->GetGameObject().AddComponent<SlicedFilledImage>();
        tweened = engine::RectTransform::Create("Tween", root)->GetGameObject().AddComponent<SlicedFilledImage>();
        caption = engine::RectTransform::Create("Caption", root)->GetGameObject().AddComponent<engine::Text>();
        meshCaption = engine::RectTransform::Create("Caption3D", root)->GetGameObject().AddComponent<engine::Text>();
        // This text and the 0.2 fill below differ from the expected startup state, so the first
        // test fails if waking the slider leaves them alone.
        caption->SetText("stale");
        instant->SetFillAmount(0.2f);
        slider = root->GetGameObject().AddComponent<VelmoraSlider>();
        slider->ImgFillInstant = engine::Handle<SlicedFilledImage>(instant);
        slider->ImgFillTween = engine::Handle<SlicedFilledImage>(tweened);
        slider->TxtProgress = engine::Handle<engine::Text>(caption);
        slider->TxtTmProgress = engine::Handle<engine::Text>(meshCaption);
        root->GetGameObject().SetActive(true);
    }
    void Run(float seconds) {
        // Rounds up to whole ticks: 0.25 gives two steps, 0.3 would give three.
        for (float t = 0; t < seconds; t += Tick)
            engine.Step(Tick);
    }
};

TEST_F(SliderTest, StartsFullWithEmptyCaptions) {
    EXPECT_EQ(instant->fillAmount(), 1.0f);
    EXPECT_EQ(caption->GetText(), "");
    EXPECT_EQ(slider->Max(), 1.0f);
    EXPECT_EQ(slider->Duration(), 0.4f);
    EXPECT_EQ(slider->TxtFormat(), "{0}/{1}");
}

TEST_F(SliderTest, ZeroMaximumIsRefusedAndChangesNothing) {
    slider->Init(30, 120, 0.4f, "{0}/{1}");
    engine::LogCapture log;
    slider->Init(5, 0, 1.0f, "{0} of {1}");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "max value can't be zero!!"));
    // The refused call must leave no part behind: 30 of 120 still gives the caption and a fill of
    // 0.25.
    EXPECT_EQ(slider->Max(), 120.0f);
    EXPECT_EQ(slider->Curr(), 30.0f);
    EXPECT_EQ(caption->GetText(), "30/120");
    EXPECT_FLOAT_EQ(instant->fillAmount(), 0.25f);
}

TEST_F(SliderTest, InstantBarJumpsAndTheTweenedBarAndCaptionFollow) {
    slider->Init(30, 120, 0.4f, "{0}/{1}");
    EXPECT_EQ(caption->GetText(), "30/120");
    EXPECT_EQ(meshCaption->GetText(), "30/120");
    EXPECT_FLOAT_EQ(instant->fillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(tweened->fillAmount(), 0.25f);

    slider->SetValue(60, 0.5f);
    EXPECT_FLOAT_EQ(instant->fillAmount(), 0.5f);
    // Two ticks cover at most half of the 0.5 second tween, so the shown value must lie strictly
    // between 30 and 60.
    Run(0.25f);
    const float shown = slider->shownValue();
    EXPECT_GT(shown, 30);
    EXPECT_LT(shown, 60);
    engine.Step(Tick);
    EXPECT_GT(tweened->fillAmount(), 0.25f);
    EXPECT_LT(tweened->fillAmount(), 0.5f);

    // A second value restarts from what is shown now.
    const float now = slider->shownValue();
    slider->SetValue(0, 0.5f);
    EXPECT_EQ(slider->shownValue(), now);
    // Longer than the 0.5 second tween, so the exact comparisons below check that it ends on its
    // target and not merely near it.
    Run(0.75f);
    EXPECT_EQ(slider->shownValue(), 0.0f);
    EXPECT_EQ(tweened->fillAmount(), 0.0f);
    EXPECT_EQ(caption->GetText(), "0/120");
}

TEST_F(SliderTest, CaptionGroupsThousandsAndShowsRawValuesAboveTheMaximum) {
    slider->Init(1500, 2000, 0.4f, "{0}/{1}");
    EXPECT_EQ(caption->GetText(), "1,500/2,000");
    // 2500 / 2000 is a fill of 1.25, which the bar cuts to 1 while the caption keeps the raw
    // number.
    slider->SetValue(2500, 0);
    Run(0.25f);
    EXPECT_EQ(instant->fillAmount(), 1.0f) << "clamped by the bar";
    EXPECT_EQ(caption->GetText(), "2,500/2,000");
}

TEST_F(SliderTest, ValuesThatAreNotFiniteAreRefused) {
    slider->Init(30, 120, 0.4f, "{0}/{1}");
    // Capturing starts after the valid Init, so the three errors counted below are one for each
    // refused call.
    engine::LogCapture log;
    slider->Init(std::nanf(""), 120, 0.4f, "{0}/{1}");
    slider->Init(30, INFINITY, 0.4f, "{0}/{1}");
    slider->SetValue(std::nanf(""), 0.5f);
    // Runs past both durations used above, so a tween wrongly started by a refused call would have
    // reached the bar and caption.
    Run(1.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << "no faulty fill reaches the bars";
    EXPECT_EQ(caption->GetText(), "30/120");
    EXPECT_FLOAT_EQ(tweened->fillAmount(), 0.25f);
}

TEST_F(SliderTest, DurationsThatAreNotFiniteShowTheValueAtOnce) {
    for (const float duration : {INFINITY, -INFINITY, std::nanf("")}) {
        SCOPED_TRACE(duration);
        // Puts the slider back to 30 on each pass; otherwise the second duration would start at 60
        // already and prove nothing.
        slider->Init(30, 120, 0.4f, "{0}/{1}");
        slider->SetValue(60, duration);
        Run(0.25f);
        EXPECT_EQ(slider->shownValue(), 60.0f);
        EXPECT_FLOAT_EQ(tweened->fillAmount(), 0.5f);
        EXPECT_EQ(caption->GetText(), "60/120");
    }
}

TEST_F(SliderTest, NegativeDurationAndBrokenFormatDoNotBreakIt) {
    engine::LogCapture log;
    // The second placeholder lacks its closing brace, yet both numbers must still appear.
    slider->Init(1, 4, 0.4f, "{0}/{1");
    EXPECT_EQ(caption->GetText(), "1/4");
    slider->SetValue(3, -2);
    Run(0.25f);
    EXPECT_EQ(slider->shownValue(), 3.0f);
    EXPECT_GE(log.Count(engine::LogLevel::Warning), 1);
}

} // namespace
