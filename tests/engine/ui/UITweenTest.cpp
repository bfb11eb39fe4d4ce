/*
 * Checks that UI tweens move a position, colour or alpha to its end value, and that they stop when
 * the component they drive is destroyed. Time advances only through engine steps of a quarter
 * second, so the halfway values are predictable.
 */
#include "UiFixture.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITween.h"

namespace engine {
namespace {

struct UITweenTest : UiFixture {
    Image* image = nullptr;
    void SetUp() override {
        UiFixture::SetUp();
        image = Box("image", {0, 0}, {100, 100})->GetGameObject().AddComponent<Image>();
        image->SetColor(Color(1, 0, 0, 1));
    }
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest step count: 0.5 seconds gives 2 steps and 1 second
        // gives 4.
        for (int i = 0; i < static_cast<int>(seconds / 0.25f + 0.5f); ++i)
            engine.Step(0.25f);
    }
};

TEST_F(UITweenTest, AnchoredPositionColourAndAlphaReachTheirEnds) {
    RectTransform* rt = image->GetRectTransform();
    UITween::AnchorPos(*rt, {40, -20}, 1).SetEase(Ease::Linear);
    UITween::Color(*image, Color(0, 0, 1, 0.5f), 1).SetEase(Ease::Linear);
    Run(0.5f);
    EXPECT_NEAR(rt->AnchoredPosition().x, 20, 1e-4f);
    EXPECT_NEAR(rt->AnchoredPosition().y, -10, 1e-4f);
    EXPECT_NEAR(image->GetColor().r, 0.5f, 1e-4f);
    EXPECT_NEAR(image->GetColor().a, 0.75f, 1e-4f);
    Run(0.5f);
    EXPECT_EQ(rt->AnchoredPosition(), Vector2(40, -20));
    EXPECT_EQ(image->GetColor(), Color(0, 0, 1, 0.5f));

    // A fade moves the alpha alone; the colour may change under it.
    UITween::Fade(*image, 0, 1).SetEase(Ease::Linear);
    Run(0.5f);
    // Keeps the alpha the fade has reached and swaps only the colour, which the fade must leave
    // green.
    image->SetColor(Color(0, 1, 0, image->GetColor().a));
    Run(0.5f);
    EXPECT_EQ(image->GetColor(), Color(0, 1, 0, 0));
}

TEST_F(UITweenTest, TweensDieWithTheirComponent) {
    RectTransform* rt = image->GetRectTransform();
    TweenHandle move = UITween::AnchorPos(*rt, {40, 0}, 1);
    TweenHandle tint = UITween::Color(*image, Color::White(), 1);
    TweenHandle fade = UITween::Fade(*image, 0, 1);
    Run(0.25f);
    DestroyImmediate(image);
    // The position tween belongs to the RectTransform, which outlives the image until its object
    // is destroyed. With 0.25 of 1 second run, no tween could have ended by itself.
    EXPECT_TRUE(move.IsActive());
    EXPECT_FALSE(tint.IsActive());
    EXPECT_FALSE(fade.IsActive());
    DestroyImmediate(&rt->GetGameObject());
    EXPECT_FALSE(move.IsActive());
    Run(1);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

} // namespace
} // namespace engine
