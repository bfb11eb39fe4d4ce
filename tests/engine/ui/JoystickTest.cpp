/*
 * Drives a joystick with injected touches and checks its direction and its knob's position. Every
 * injected touch is followed by an engine step, so the stick has handled it before the
 * expectations read the result. The fixture's ring is 200 wide, so an offset of 100 pixels from
 * its centre gives a full value of 1.
 */
#include "UiFixture.h"

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"

namespace engine {
namespace {

struct JoystickTest : UiFixture {
    Joystick* stick = nullptr;
    RectTransform* ring = nullptr;
    RectTransform* knob = nullptr;

    void SetUp() override {
        UiFixture::SetUp();
        RectTransform* area = RectTransform::Create("area", root);
        area->SetAnchors({0, 0}, {1, 1});
        area->SetSizeDelta({0, 0});
        area->GetGameObject().AddComponent<Image>();
        ring = Box("ring", {0, -300}, {200, 200}, area);
        knob = Box("knob", {0, 0}, {80, 80}, ring);
        stick = area->GetGameObject().AddComponent<Joystick>();
        stick->Background = ring;
        stick->Knob = knob;
        engine.Step();
    }
    void Press(Vector2 screen) {
        Input::InjectTouch(1, TouchPhase::Began, screen);
        engine.Step();
    }
    void Move(Vector2 screen) {
        Input::InjectTouch(1, TouchPhase::Moved, screen);
        engine.Step();
    }
};

TEST_F(JoystickTest, ValuesFollowTheHandleOffsetWithinTheRing) {
    // The canvas centre (360, 640) plus the ring's offset (0, -300).
    const Vector2 centre(360, 340);
    Press(centre + Vector2(50, 0));
    EXPECT_FLOAT_EQ(stick->Horizontal(), 0.5f);
    EXPECT_FLOAT_EQ(stick->Vertical(), 0.0f);
    EXPECT_EQ(knob->AnchoredPosition(), Vector2(50, 0));
    // 300 pixels is three times the ring's radius, so the value stops at -1 and the knob at 100
    // pixels.
    Move(centre + Vector2(0, -300));
    EXPECT_FLOAT_EQ(stick->Vertical(), -1.0f) << "clamped to the ring";
    EXPECT_EQ(knob->AnchoredPosition(), Vector2(0, -100));
    Input::InjectTouch(1, TouchPhase::Ended, centre);
    engine.Step();
    EXPECT_EQ(stick->Direction(), Vector2(0, 0));
    EXPECT_EQ(knob->AnchoredPosition(), Vector2(0, 0));
}

TEST_F(JoystickTest, DeadZoneAndAxisOptions) {
    const Vector2 centre(360, 340);
    stick->SetDeadZone(0.2f);
    // Over the radius of 100 this is (0.1, 0.1), about 0.14 long and so inside the dead zone of
    // 0.2.
    Press(centre + Vector2(10, 10));
    EXPECT_EQ(stick->Direction(), Vector2(0, 0));
    stick->AxisMode = Joystick::AxisOptions::Horizontal;
    Move(centre + Vector2(60, 80));
    EXPECT_EQ(stick->Direction(), Vector2(0.6f, 0));
}

TEST_F(JoystickTest, ScreenPointBecomesTheRingsAnchoredPosition) {
    struct Floating : Joystick {
        void OnPointerDown(PointerEventData& e) override {
            // The ring must move before the base handler runs, which then finds the finger at the
            // ring's centre and reads zero.
            Background->SetAnchoredPosition(ScreenPointToAnchoredPosition(e.Position));
            Joystick::OnPointerDown(e);
        }
    };
    RectTransform* area = RectTransform::Create("area2", root);
    area->SetSizeDelta({720, 1280});
    area->GetGameObject().AddComponent<Image>();
    RectTransform* ring2 = Box("ring2", {0, 0}, {200, 200}, area);
    // Measured from the area's lower left corner, the anchored position equals the screen point,
    // as one canvas unit is one pixel here.
    ring2->SetAnchors({0, 0}, {0, 0});
    auto* floating = area->GetGameObject().AddComponent<Floating>();
    floating->Background = ring2;
    engine.Step();
    Press({100, 150});
    EXPECT_EQ(ring2->AnchoredPosition(), Vector2(100, 150));
    EXPECT_EQ(floating->Direction(), Vector2(0, 0)) << "the ring came to the finger";
}

} // namespace
} // namespace engine
