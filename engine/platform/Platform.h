// The game's window and frame pump over SDL2. A portrait window (the logical screen, scaled to fit
// and letterboxed when resized) shows the frame the engine's drawer made on the window's renderer;
// SDL's events become input, pause, focus and quit; the audio device backs the engine's sources.
// Headless runs use the same code on SDL's dummy video and audio drivers with a fixed frame delta,
// drawing offscreen on the software renderer.
#pragma once

#include "engine/core/Vector2.h"
#include "engine/platform/DrawTarget.h"
#include "engine/platform/FrameImage.h"
#include "engine/platform/SdlInput.h"
#include "engine/platform/SdlMixerBackend.h"

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

namespace engine {

class Engine;

struct PlatformOptions {
    // Dummy video and audio drivers, the engine's fixed frame delta, no pacing.
    bool Headless = false;
    // The logical screen the game draws (phone proportions, portrait).
    int Width = 720;
    int Height = 1280;
    std::string Title = "Shadow Run";
    bool Audio = true;
};

class Platform {
public:
    explicit Platform(PlatformOptions options = {});
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // Starts SDL, opens the window, the draw target and the audio device; false (logged) when the
    // video side cannot start. Call before making the engine, so its audio uses the device.
    bool Start();
    bool Started() const { return target_ != nullptr; }
    // Hooks an engine up: its drawer draws into this platform's frame, its screen size is the
    // logical screen, its sounds play on the device.
    void Attach(Engine& engine);

    // One frame: SDL's events, one engine step (the real time since the last frame, or the fixed
    // delta when headless), then the frame shown in the window. False once the game should stop
    // (window closed, quit event or the engine's quit request).
    bool RunFrame(Engine& engine);
    // Frames until quit, or until maxFrames frames (negative: no limit) have run; the frame count.
    int Run(Engine& engine, int maxFrames = -1);

    // Window points (pixels from the top left) to screen points (y up, logical pixels).
    Vector2 WindowToScreen(float x, float y) const;
    // A screen point to window coordinates (for tests that push SDL events).
    Vector2 ScreenToWindow(Vector2 screen) const;

    FrameImage Capture() const;
    bool SaveScreenshot(const std::string& path) const;

    SDL_Window* Window() const { return window_; }
    const std::shared_ptr<DrawTarget>& Target() const { return target_; }
    const PlatformOptions& Options() const { return options_; }
    // The audio driver in use ("" when sound is off).
    std::string AudioDriver() const { return audio_ ? audio_->Driver() : std::string(); }
    bool QuitReceived() const { return quitReceived_; }

private:
    void PumpEvents(Engine& engine);
    void HandleWindowEvent(const SDL_WindowEvent& e, Engine& engine);
    // Sends the pause or resume once, whichever event reports it first.
    void SetPaused(Engine& engine, bool paused);
    void Present();
    // Where the logical screen sits in a w x h area, scaled to fit, centred.
    SDL_Rect FitRect(int w, int h) const;
    double FrameInterval(Engine& engine) const;

    PlatformOptions options_;
    bool sdlStarted_ = false;
    SDL_Window* window_ = nullptr;
    std::shared_ptr<DrawTarget> target_;
    std::shared_ptr<SdlMixerDevice> audio_;
    std::unique_ptr<SdlInput> input_;
    bool quitReceived_ = false;
    bool minimised_ = false;
    bool paused_ = false;
    uint64_t lastCounter_ = 0;
};

} // namespace engine
