/*
 * Plays touches into a FloatingJoystick and checks when its ring shows, where it is placed and
 * what direction it reports. SetUp builds the canvas, area, ring and handle and steps one frame;
 * Touch then injects one phase and steps again, so the checks after a touch read the state that
 * frame left. A gesture runs Began, Moved, Ended, and the drag table repeats it for each case. The
 * last test does without the fixture and builds a stick with no ring.
 */
#include "game/player/FloatingJoystick.h"

#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

using engine::Input;
using engine::RectTransform;
using engine::TouchPhase;
using engine::Vector2;

namespace {

// The stick as the in-game screen holds it: a touch area over the whole 720 x 1280 screen, a ring of
// radius 100 anchored at the area's lower left corner, and a handle in the ring.
struct FloatingJoystickTest : ::testing::Test {
    engine::Engine engine;
    RectTransform* ring = nullptr;
    RectTransform* knob = nullptr;
    FloatingJoystick* stick = nullptr;

    void SetUp() override {
        engine.GetApplication().ScreenWidth = 720;
        engine.GetApplication().ScreenHeight = 1280;
        RectTransform* root = RectTransform::Create("Canvas");
        root->GetGameObject().AddComponent<engine::Canvas>();
        engine::Canvas::ForceUpdateCanvases();
        RectTransform* area = RectTransform::Create("JoyStick", root);
        area->SetAnchors({0, 0}, {1, 1});
        area->SetSizeDelta({0, 0});
        area->GetGameObject().AddComponent<engine::Image>();
        ring = RectTransform::Create("Background", area);
        // Both anchors sit on the corner, so the anchored position counts in the same pixels as a
        // touch and the two can be compared directly.
        ring->SetAnchors({0, 0}, {0, 0});
        ring->SetSizeDelta({200, 200});
        // This start differs from both points the placement test touches, so a ring that never
        // moved would fail it.
        ring->SetAnchoredPosition({360, 300});
        knob = RectTransform::Create("Handle", ring);
        knob->SetSizeDelta({80, 80});
        stick = area->GetGameObject().AddComponent<FloatingJoystick>();
        stick->Background = ring;
        stick->Knob = knob;
        engine.Step();
    }
    void Touch(TouchPhase phase, Vector2 screen) {
        Input::InjectTouch(1, phase, screen);
        engine.Step();
    }
};

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST_F(FloatingJoystickTest, HiddenUntilTouchedThenPlacedUnderTheFinger) {
    EXPECT_FALSE(stick->IsActiveJoyStick());
    EXPECT_FALSE(ring->GetGameObject().ActiveSelf());
    EXPECT_EQ(stick->Direction(), Vector2(0, 0));

    const Vector2 touch(150, 900);
    Touch(TouchPhase::Began, touch);
    EXPECT_TRUE(stick->IsActiveJoyStick());
    ExpectNear(ring->AnchoredPosition(), touch);
    EXPECT_NEAR(stick->GetJoyStickWorldPosition().x, ring->GetTransform().Position().x, 1e-4f);
    EXPECT_EQ(stick->Direction(), Vector2(0, 0)) << "the ring comes to the finger";

    Touch(TouchPhase::Moved, touch + Vector2(40, 0));
    ExpectNear(stick->Direction(), {0.4f, 0});

    Touch(TouchPhase::Ended, touch + Vector2(40, 0));
    EXPECT_FALSE(stick->IsActiveJoyStick()) << "hidden the frame the finger lifts";
    EXPECT_EQ(stick->Direction(), Vector2(0, 0)) << "and the values stop that frame";

    // A second touch elsewhere shows that the ring is placed anew on Began and not left at the
    // first spot.
    const Vector2 second(600, 200);
    Touch(TouchPhase::Began, second);
    ExpectNear(ring->AnchoredPosition(), second);
    EXPECT_TRUE(stick->IsActiveJoyStick());
}

TEST_F(FloatingJoystickTest, DragGivesValuesInsideTheUnitCircle) {
    struct Case {
        const char* Name;
        Vector2 Drag;
        // A fraction of the radius: 0.2 is 20 px. A drag of 15 px gives nothing, while 25 px gives
        // the full 0.25, not just the part beyond the zone.
        float DeadZone;
        // With snapping, (10, 60) loses its small sideways part and becomes (0, 1), and (60, 60),
        // of length 0.85, becomes the unit diagonal.
        bool Snap;
        Vector2 Expected;
    };
    const float d = 0.70710678f;
    const Case cases[] = {
        {"inside the dead zone", {15, 0}, 0.2f, false, {0, 0}},
        {"just past the dead zone", {0, -25}, 0.2f, false, {0, -0.25f}},
        {"part way", {30, 40}, 0.0f, false, {0.3f, 0.4f}},
        {"full deflection", {-300, 0}, 0.0f, false, {-1, 0}},
        {"far diagonal", {400, 400}, 0.0f, false, {d, d}},
        {"snapped diagonal", {60, 60}, 0.0f, true, {d, d}},
        {"snapped straight", {10, 60}, 0.0f, true, {0, 1}},
    };
    // The longest drag ends at x = 760, beyond the 720 px screen, and must still steer.
    const Vector2 touch(360, 640);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        stick->SetDeadZone(c.DeadZone);
        stick->SnapX = stick->SnapY = c.Snap;
        Touch(TouchPhase::Began, touch);
        Touch(TouchPhase::Moved, touch + c.Drag);
        ExpectNear(stick->Direction(), c.Expected);
        EXPECT_LE(stick->Direction().Magnitude(), 1.0f + 1e-6f);
        Touch(TouchPhase::Ended, touch + c.Drag);
    }
}

TEST(FloatingJoystick, WithoutARingItStaysInactive) {
    engine::Engine engine;
    auto* stick = RectTransform::Create("JoyStick")->GetGameObject().AddComponent<FloatingJoystick>();
    // Asking for the stick is not enough: with no Background set it must go on reporting inactive
    // and a zero position.
    stick->SetActiveJoyStick(true);
    EXPECT_FALSE(stick->IsActiveJoyStick());
    EXPECT_EQ(stick->GetJoyStickWorldPosition(), engine::Vector3::Zero());
}

} // namespace
