/*
 * Pushes SDL events, runs frames and checks what comes out at the engine's end: application
 * callbacks, touches, keys and quit requests. A pushed event has no effect until the next Run
 * pumps the queue, so the checks follow at least one frame or a Run call. The remaining tests
 * cover frame counting, key mapping and the conversion between window and screen points.
 */
#include "PlatformFixture.h"

#include "engine/input/Input.h"

#include <cmath>

namespace engine {
namespace {

// Keeps the callbacks as words in order of arrival, so one comparison checks their number and
// their order together.
struct AppEvents : Component {
    std::vector<std::string> seen;
    void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
};

using PlatformTest = PlatformFixture;

TEST_F(PlatformTest, RunsTheAskedFramesWithTheFixedHeadlessDelta) {
    EXPECT_EQ(platform->Run(*engine, 12), 12);
    EXPECT_EQ(engine->FrameCount(), 12);
    // Twelve frames of 1/60 s make 0.2 s; the tolerance allows for rounding in the float sum.
    EXPECT_NEAR(engine->GetTime(), 12.0f / 60.0f, 1e-4f);
    EXPECT_EQ(engine->GetApplication().ScreenWidth, 720);
    EXPECT_EQ(engine->GetApplication().ScreenHeight, 1280);
}

TEST_F(PlatformTest, QuitEventStopsThePumpAndAsksTheEngineToQuit) {
    Frames(2);
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    // The quit is already queued when Run starts and is pumped before any frame is counted, hence
    // 0 and not 1 of the 100.
    EXPECT_EQ(platform->Run(*engine, 100), 0);
    EXPECT_TRUE(engine->QuitRequested());
    EXPECT_TRUE(platform->QuitReceived());
}

TEST_F(PlatformTest, EngineQuitRequestEndsTheRun) {
    Frames(1);
    engine->RequestQuit();
    // The request stands before Run is entered, so it returns without running a frame.
    EXPECT_EQ(platform->Run(*engine, -1), 0);
}

TEST_F(PlatformTest, WindowEventsReachTheApplicationHandlers) {
    auto* app = GameObject::Create("App")->AddComponent<AppEvents>();
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED); // a repeat is not a second pause
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    Frames(1);
    EXPECT_EQ(app->seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
}

// A phone going to the background reports it twice (the application and its window): one pause.
TEST_F(PlatformTest, BackgroundAndMinimiseTogetherPauseOnce) {
    auto* app = GameObject::Create("App")->AddComponent<AppEvents>();
    const auto push = [](Uint32 type) {
        SDL_Event e{};
        e.type = type;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    };
    // Both reports of the pause fall in one frame, and both reports of the return in the next;
    // each pair must give a single callback.
    push(SDL_APP_WILLENTERBACKGROUND);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    Frames(1);
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    push(SDL_APP_DIDENTERFOREGROUND);
    Frames(1);
    // Here the application events come without window events and within one frame. The pause must
    // still be delivered before the resume; the two do not cancel out.
    push(SDL_APP_WILLENTERBACKGROUND);
    push(SDL_APP_DIDENTERFOREGROUND);
    Frames(1);
    EXPECT_EQ(app->seen, (std::vector<std::string>{"pause", "resume", "pause", "resume"}));
}

TEST_F(PlatformTest, LosingFocusReleasesHeldFingers) {
    PushMouseButton({100, 100}, true);
    Frames(1);
    // Without a touch held at this point, the zero at the end would prove nothing.
    ASSERT_EQ(Input::TouchCount(), 1);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    Frames(1);
    // The touch is gone after the frame that loses focus, unlike a lifted finger, which is still
    // listed for one frame as Ended.
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(PlatformTest, MouseIsOneTouchAtTheScreenPointWithYUp) {
    PushMouseButton({200, 1000}, true);
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    const Touch t = Input::GetTouch(0);
    EXPECT_EQ(t.FingerId, InputSystem::MouseFingerId);
    EXPECT_EQ(t.Phase, TouchPhase::Began);
    EXPECT_NEAR(t.Position.x, 200, 1.0f);
    EXPECT_NEAR(t.Position.y, 1000, 1.0f);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
}

TEST_F(PlatformTest, FingersBecomeTouchesAndMouseCopiesOfThemAreIgnored) {
    // SDL gives finger positions as fractions of the window with y down. On the 720 by 1280 screen
    // 0.25 becomes x = 180, and 0.75 from the top becomes y = 0.25 * 1280 = 320.
    SDL_Event down{};
    down.type = SDL_FINGERDOWN;
    down.tfinger.touchId = 7;
    down.tfinger.fingerId = 123456789;
    down.tfinger.x = 0.25f;
    down.tfinger.y = 0.75f;
    SDL_PushEvent(&down);
    // SDL marks mouse events it makes from touches with SDL_TOUCH_MOUSEID. If this one were
    // counted too, the finger would show up as two touches.
    SDL_Event copy{};
    copy.type = SDL_MOUSEBUTTONDOWN;
    copy.button.which = SDL_TOUCH_MOUSEID;
    copy.button.button = SDL_BUTTON_LEFT;
    SDL_PushEvent(&copy);
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    const Touch t = Input::GetTouch(0);
    // The engine numbers fingers itself; SDL's large id does not come through.
    EXPECT_EQ(t.FingerId, 1);
    EXPECT_NEAR(t.Position.x, 180, 1.0f);
    EXPECT_NEAR(t.Position.y, 320, 1.0f);

    SDL_Event up = down;
    up.type = SDL_FINGERUP;
    SDL_PushEvent(&up);
    Frames(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Ended);
}

TEST_F(PlatformTest, EscapeIsTheBackKey) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&e);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    // No key-up was pushed, so the key stays held while its down edge lasts for one frame only.
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
}

// The Android back button, SDLK_AC_BACK, shares Escape with the keyboard, and a key without a
// mapping gives None.
TEST(SdlInput, MapsTheKeysTheGameNames) {
    const std::pair<SDL_Keycode, KeyCode> cases[] = {
        {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_AC_BACK, KeyCode::Escape}, {SDLK_a, KeyCode::A},
        {SDLK_z, KeyCode::Z},           {SDLK_0, KeyCode::Alpha0},       {SDLK_SPACE, KeyCode::Space},
        {SDLK_UP, KeyCode::UpArrow},    {SDLK_F12, KeyCode::F12},        {SDLK_CAPSLOCK, KeyCode::None},
    };
    for (auto [sdl, key] : cases)
        EXPECT_EQ(SdlInput::MapKey(sdl), key) << SDL_GetKeyName(sdl);
}

TEST_F(PlatformTest, ResizedWindowLetterboxesTheScreenAndMapsPointsBack) {
    SDL_SetWindowSize(platform->Window(), 1000, 1000);
    int w = 0, h = 0;
    // The size is read back because a window system may refuse the one asked for, and the expected
    // points hold for 1000 by 1000 only.
    SDL_GetWindowSize(platform->Window(), &w, &h);
    ASSERT_EQ(w, 1000);
    ASSERT_EQ(h, 1000);
    // 720 x 1280 scaled to 1000 high is 563 wide, centred.
    struct Case {
        Vector2 Window, Screen;
    };
    // The scale is 1000 / 1280 = 0.78125, which leaves a bar of (1000 - 562.5) / 2 = 218.75 on the
    // left. Window x 500 is then (500 - 218.75) / 0.78125 = 360, and window y 0, the top, is
    // screen y 1280.
    const Case cases[] = {{{500, 500}, {360, 640}}, {{500, 0}, {360, 1280}}, {{500, 1000}, {360, 0}}};
    for (const Case& c : cases) {
        const Vector2 s = platform->WindowToScreen(c.Window.x, c.Window.y);
        EXPECT_NEAR(s.x, c.Screen.x, 1.0f);
        EXPECT_NEAR(s.y, c.Screen.y, 1.0f);
        // Starts from the computed point, not the rounded table value, so the way back can be held
        // to a much tighter tolerance.
        const Vector2 back = platform->ScreenToWindow(s);
        EXPECT_NEAR(back.x, c.Window.x, 0.01f);
        EXPECT_NEAR(back.y, c.Window.y, 0.01f);
    }
    Frames(1); // drawing goes on at the logical size
    EXPECT_EQ(platform->Capture().Width, 720);
}

} // namespace
} // namespace engine
