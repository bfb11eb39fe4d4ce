#include "HudFixture.h"

#include "game/ui/hud/GainGoldFrame.h"
#include "game/ui/widgets/VelmoraTweenColor.h"

namespace {

using engine::Color;
using engine::GameObject;

// The label fades out over 1 s, the coin over 0.5 s, each from white to transparent.
struct GainGoldFrameTest : hud_test::HudTest {
    GameObject* root = GameObject::Create("GainGold");
    GainGoldFrame* frame = root->AddComponent<GainGoldFrame>();
    engine::Text* text = Add<engine::Text>(root, "TxtGain");
    engine::Image* coin = Add<engine::Image>(root, "ImgIcon");

    void SetUp() override {
        frame->TxtGain = text;
        frame->DctFadeTxt = Fade(&text->GetGameObject(), 1.0f);
        frame->DctFadeIcon = Fade(&coin->GetGameObject(), 0.5f);
    }
    static VelmoraTweenColor* Fade(GameObject* on, float duration) {
        auto* fade = on->AddComponent<VelmoraTweenColor>();
        fade->StartColor = Color::White();
        fade->EndColor = Color::Clear();
        fade->Duration = duration;
        fade->Loop = 1;
        return fade;
    }
};

TEST_F(GainGoldFrameTest, PickupsWithinTheFadeAddUpAndTheSumClearsWhenTheTextHasFaded) {
    struct Step {
        float WaitBefore;
        int Gold;        // 0: only wait
        bool Multiplied; // under the ally's gold skill
        const char* Text;
    };
    const Step steps[] = {
        {0.0f, 3, false, "+3"}, {0.5f, 3, false, "+6"},   // restarts the fade
        {0.9f, 0, false, "+6"},                           // the restarted fade still runs
        {0.2f, 0, false, ""},                             // and has ended
        {0.0f, 2, false, "+2"}, {1.1f, 5, true, "+5 x2"}, // the amount before the skill's multiplier
        {0.3f, 1, false, "+6"},
    };
    for (const Step& s : steps) {
        RunFor(s.WaitBefore);
        SCOPED_TRACE(testing::Message() << "expecting " << s.Text);
        if (s.Gold > 0 && s.Multiplied) frame->OnMultiplyGainDropGold(s.Gold);
        if (s.Gold > 0 && !s.Multiplied) frame->OnGainDropGold(s.Gold);
        EXPECT_EQ(text->GetText(), s.Text);
    }
    // Both fades run from the start colour on every pickup.
    EXPECT_FLOAT_EQ(text->GetColor().a, 1.0f);
    EXPECT_FLOAT_EQ(coin->GetColor().a, 1.0f);
}

TEST_F(GainGoldFrameTest, ShowingOrHidingTheLabelLeavesNothingVisibleAndNoSumBehind) {
    frame->OnGainDropGold(4);
    RunFor(0.25f);
    root->SetActive(false);
    EXPECT_EQ(text->GetColor(), Color::Clear());
    EXPECT_EQ(coin->GetColor(), Color::Clear());

    root->SetActive(true);
    EXPECT_EQ(text->GetColor(), Color::Clear());
    EXPECT_EQ(coin->GetColor(), Color::Clear());
    // The hidden label's fade never ended, yet the next pickup starts from its own amount.
    frame->OnGainDropGold(2);
    EXPECT_EQ(text->GetText(), "+2");
}

} // namespace
