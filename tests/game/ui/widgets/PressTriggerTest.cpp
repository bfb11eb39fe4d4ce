#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"
#include "game/ui/widgets/LongPressEventTrigger.h"
#include "game/ui/widgets/PressedEventTrigger.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

using engine::TouchPhase;
using engine::Vector2;

// A 200 x 200 image in the middle of a 720 x 1280 overlay canvas, carrying the trigger, and a finger
// scripted one frame per letter:
//   D  touches down on the image      O  touches down off it
//   H  holds still                    M  slides onto the image (from off it) or off it (from on it)
//   U  lifts where it is
struct PressTriggerTest : ::testing::Test {
    engine::Engine engine;
    engine::GameObject* target = nullptr;
    float frame = 1.0f / 60.0f;

    void SetUp() override {
        engine.GetApplication().ScreenWidth = 720;
        engine.GetApplication().ScreenHeight = 1280;
        engine::RectTransform* root = engine::RectTransform::Create("Canvas");
        root->GetGameObject().AddComponent<engine::Canvas>();
        engine::RectTransform* box = engine::RectTransform::Create("Pad", root);
        box->SetSizeDelta({200, 200});
        box->GetGameObject().AddComponent<engine::Image>();
        target = &box->GetGameObject();
        engine::Canvas::ForceUpdateCanvases();
    }

    void Play(const std::string& script) {
        const Vector2 on(360, 640), off(360 + 300, 640);
        Vector2 at = on;
        for (const char step : script) {
            switch (step) {
            case 'D':
                at = on;
                engine::Input::InjectTouch(1, TouchPhase::Began, at);
                break;
            case 'O':
                at = off;
                engine::Input::InjectTouch(1, TouchPhase::Began, at);
                break;
            case 'M':
                at = at == on ? off : on;
                engine::Input::InjectTouch(1, TouchPhase::Moved, at);
                break;
            case 'U':
                engine::Input::InjectTouch(1, TouchPhase::Ended, at);
                break;
            default:
                break;
            }
            engine.Step(frame);
        }
    }
};

std::string TestName(std::string name) {
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

void Count(engine::UIEvent<>& event, int& calls) {
    event.AddListener(engine::Unowned, [&calls] { ++calls; });
}

struct PressedCase {
    const char* Name;
    const char* Script;
    int Pressed;   // onPressed calls
    int PressedUp; // onPressedUp calls
};

void PrintTo(const PressedCase& c, std::ostream* os) {
    *os << c.Name;
}

class PressedEventTriggerTest : public PressTriggerTest, public ::testing::WithParamInterface<PressedCase> {};

// onPressed runs in every frame from the touch's first one while it stays down on the image.
TEST_P(PressedEventTriggerTest, FiresEachHeldFrameAndOnceOnRelease) {
    auto* trigger = target->AddComponent<PressedEventTrigger>();
    int pressed = 0, up = 0;
    Count(trigger->onPressed, pressed);
    Count(trigger->onPressedUp, up);
    Play(GetParam().Script);
    EXPECT_EQ(pressed, GetParam().Pressed);
    EXPECT_EQ(up, GetParam().PressedUp);
    EXPECT_FALSE(trigger->isPressed);
}

INSTANTIATE_TEST_SUITE_P(
    Touches, PressedEventTriggerTest,
    ::testing::Values(PressedCase{"tap", "DU", 1, 1}, PressedCase{"held then lifted", "DHHHU", 4, 1},
                      // Leaving is silent; the finger's later lift still reaches the press it began.
                      PressedCase{"slid off and held", "DHMHHH", 2, 0},
                      PressedCase{"slid off then lifted", "DHMHU", 2, 1},
                      PressedCase{"began elsewhere and slid on", "OMHHU", 0, 0}),
    [](const auto& info) { return TestName(info.param.Name); });

TEST_F(PressTriggerTest, PressedEventTriggerInitReleasesAHeldPress) {
    auto* trigger = target->AddComponent<PressedEventTrigger>();
    int pressed = 0;
    Count(trigger->onPressed, pressed);
    Play("DH");
    trigger->Init();
    Play("HH");
    EXPECT_EQ(pressed, 2);
}

struct LongPressCase {
    const char* Name;
    const char* Script;
    int Fired;
};

void PrintTo(const LongPressCase& c, std::ostream* os) {
    *os << c.Name;
}

class LongPressEventTriggerTest : public PressTriggerTest,
                                  public ::testing::WithParamInterface<LongPressCase> {};

// Frames of 0.25 s against the default threshold of 1 s: the press frame plus four held frames is a
// hold of exactly 1 s.
TEST_P(LongPressEventTriggerTest, FiresOnceAfterTheThresholdIsExceeded) {
    auto* trigger = target->AddComponent<LongPressEventTrigger>();
    int fired = 0;
    Count(trigger->onLongPress, fired);
    frame = 0.25f;
    Play(GetParam().Script);
    EXPECT_EQ(fired, GetParam().Fired);
}

INSTANTIATE_TEST_SUITE_P(Touches, LongPressEventTriggerTest,
                         ::testing::Values(LongPressCase{"held exactly the threshold", "DHHHH", 0},
                                           LongPressCase{"held past the threshold", "DHHHHH", 1},
                                           LongPressCase{"held long after", "DHHHHHHHHHHH", 1},
                                           LongPressCase{"lifted before", "DHHUHHHHHH", 0},
                                           LongPressCase{"slid off before", "DHHMHHHHHH", 0},
                                           LongPressCase{"slid off after firing", "DHHHHHMHHH", 1},
                                           LongPressCase{"pressed again re-arms", "DHHHHHUDHHHHHU", 2},
                                           LongPressCase{"began elsewhere and slid on", "OMHHHHHHH", 0}),
                         [](const auto& info) { return TestName(info.param.Name); });

} // namespace
