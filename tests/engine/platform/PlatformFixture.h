// A headless platform with a fresh engine attached, and SDL events pushed as a player's would come.
#pragma once

#include "engine/platform/Platform.h"
#include "engine/scene/Engine.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {

// Both objects are built afresh for each test. Tests push events first and then run frames, since
// the queue is read only when the platform runs.
struct PlatformFixture : ::testing::Test {
    std::unique_ptr<Platform> platform;
    std::unique_ptr<Engine> engine;

    // The fatal assertion leaves SetUp at once when Start fails, so engine stays null. Googletest
    // then skips the test body but still calls TearDown, where resetting a null pointer does
    // nothing.
    void SetUp() override {
        PlatformOptions options;
        options.Headless = true;
        platform = std::make_unique<Platform>(options);
        ASSERT_TRUE(platform->Start());
        engine = std::make_unique<Engine>();
        platform->Attach(*engine);
    }
    void TearDown() override {
        engine.reset(); // before the platform, whose device the engine's audio uses
        platform.reset();
    }

    void Frames(int n) { platform->Run(*engine, n); }

    // Takes a screen point with y up and converts it, because SDL mouse events carry window
    // coordinates. The casts drop the fraction, so a position read back needs a tolerance of about
    // one unit.
    void PushMouseButton(Vector2 screen, bool down) {
        const Vector2 w = platform->ScreenToWindow(screen);
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = SDL_GetWindowID(platform->Window());
        e.button.which = 0;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<int>(w.x);
        e.button.y = static_cast<int>(w.y);
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // A frame runs after each half, so the press and the release are seen in separate frames.
    void Click(Vector2 screen) {
        PushMouseButton(screen, true);
        Frames(1);
        PushMouseButton(screen, false);
        Frames(1);
    }
    void PushWindowEvent(Uint8 which) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(platform->Window());
        e.window.event = which;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
};

} // namespace engine
