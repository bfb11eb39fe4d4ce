/*
 * Feeds keys, touches and mouse events in through the Inject calls, steps the engine and reads
 * back the polled state. Injected events wait until the next Step applies them, so the order is
 * inject, step, then read. Each test creates its Engine before it injects anything. Touch and
 * mouse mirror each other: a pressed mouse appears as a touch, and the first finger appears as
 * mouse button 0.
 */
#include "engine/input/Input.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Input, KeyDownIsTrueOnlyInTheFrameTheKeyWentDown) {
    Engine engine;
    Input::InjectKey(KeyCode::Escape, true);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape)) << "applied at the next frame's start";
    engine.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    engine.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Input::InjectKey(KeyCode::Escape, false);
    engine.Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    engine.Step();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

TEST(Input, KeyPressedAndReleasedBetweenFramesStillReportsDown) {
    Engine engine;
    Input::InjectKey(KeyCode::Space, true);
    Input::InjectKey(KeyCode::Space, false);
    // Both edges fall into one frame, so down and up are reported together, while GetKey gives the
    // final state, which is released.
    engine.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
}

TEST(Input, KeyDownSeenByUpdateOfThatFrame) {
    struct Reader : Component {
        int downs = 0;
        void Update() override { downs += Input::GetKeyDown(KeyCode::Escape); }
    };
    Engine engine;
    auto* reader = GameObject::Create()->AddComponent<Reader>();
    Input::InjectKey(KeyCode::Escape, true);
    // The key stays held for all three frames, yet only the first one counts; reading GetKey in
    // Update would have given 3.
    engine.RunFrames(3);
    EXPECT_EQ(reader->downs, 1);
}

TEST(Input, TouchPhasesFollowTheFinger) {
    Engine engine;
    Input::InjectTouch(3, TouchPhase::Began, {10, 20});
    engine.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).FingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Began);
    engine.Step();
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Stationary);
    Input::InjectTouch(3, TouchPhase::Moved, {15, 20});
    Input::InjectTouch(3, TouchPhase::Moved, {18, 24});
    engine.Step();
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Moved);
    // The delta spans the whole frame, not the last event: (18, 24) - (10, 20) = (8, 4), where the
    // second move alone would be (3, 4).
    EXPECT_EQ(Input::GetTouch(0).DeltaPosition, Vector2(8, 4));
    EXPECT_EQ(Input::GetTouch(0).Position, Vector2(18, 24));
    Input::InjectTouch(3, TouchPhase::Ended, {18, 24});
    engine.Step();
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Ended);
    // An ended touch stays readable for one frame and is gone after the next step.
    engine.Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

// A touch holds a single phase per frame, so the end is held back by one frame. Keys differ: they
// report down and up in the same frame.
TEST(Input, TapWithinOneFrameBeginsThenEndsOnTheNext) {
    Engine engine;
    Input::InjectTouch(1, TouchPhase::Began, {5, 5});
    Input::InjectTouch(1, TouchPhase::Ended, {5, 5});
    engine.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Began);
    engine.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Ended);
}

TEST(Input, MultiTouchSwitchedOffReportsOnlyTheFirstFinger) {
    Engine engine;
    Input::SetMultiTouchEnabled(false);
    Input::InjectTouch(1, TouchPhase::Began, {5, 5});
    Input::InjectTouch(2, TouchPhase::Began, {50, 50});
    engine.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).FingerId, 1);
    // Finger 2 was never reported, so lifting it must not remove finger 1, which is still down.
    Input::InjectTouch(2, TouchPhase::Ended, {50, 50});
    engine.Step();
    EXPECT_EQ(Input::TouchCount(), 1);

    Input::SetMultiTouchEnabled(true);
    // Finger 2 was lifted above, so it needs a new Began to show up as the second touch.
    Input::InjectTouch(2, TouchPhase::Began, {50, 50});
    engine.Step();
    EXPECT_EQ(Input::TouchCount(), 2);
}

TEST(Input, MouseStandsInForOneTouch) {
    Engine engine;
    Input::InjectMouse({100, 200}, true);
    engine.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).FingerId, InputSystem::MouseFingerId);
    EXPECT_EQ(Input::GetTouch(0).Position, Vector2(100, 200));
    Input::InjectMousePosition({110, 190});
    engine.Step();
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Moved);
    // (110, 190) - (100, 200) = (10, -10).
    EXPECT_EQ(Input::GetTouch(0).DeltaPosition, Vector2(10, -10));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Input::InjectMouseButton(0, false);
    engine.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Ended);
    engine.Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    // Moving without a press makes no touch.
    Input::InjectMousePosition({1, 1});
    engine.Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::MousePosition(), Vector3(1, 1, 0));
}

TEST(Input, PrimaryTouchHoldsMouseButtonZero) {
    Engine engine;
    // Finger 4 lands first and becomes the primary, so the mouse position and button follow it and
    // ignore finger 5.
    Input::InjectTouch(4, TouchPhase::Began, {30, 40});
    Input::InjectTouch(5, TouchPhase::Began, {70, 80});
    engine.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), Vector3(30, 40, 0));
    Input::InjectTouch(5, TouchPhase::Ended, {70, 80});
    engine.Step();
    EXPECT_TRUE(Input::GetMouseButton(0)) << "the second finger does not release the primary";
    // A canceled primary touch releases the button just as an ended one would; otherwise the
    // button would stay held.
    Input::InjectTouch(4, TouchPhase::Canceled, {30, 40});
    engine.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST(Input, OutOfRangeTouchIsCanceledAndLogged) {
    Engine engine;
    LogCapture log;
    // With no touches, index 0 is already out of range. The caller gets a placeholder with finger
    // -1 and phase Canceled, plus one logged error, so reading it is defined but still reported.
    const Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.FingerId, -1);
    EXPECT_EQ(t.Phase, TouchPhase::Canceled);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST(Input, FreshEngineStartsWithNothingHeld) {
    {
        // This engine is destroyed with W still held and no release injected. The inner scope also
        // ends its life before the second engine is created.
        Engine engine;
        Input::InjectKey(KeyCode::W, true);
        engine.Step();
        EXPECT_TRUE(Input::GetKey(KeyCode::W));
    }
    Engine engine;
    engine.Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
}

} // namespace
} // namespace engine
