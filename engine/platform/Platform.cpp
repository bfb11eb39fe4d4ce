/*
 * Connects an Engine to SDL: it opens the window, draw target, input and audio, then runs frames.
 * Start must succeed before Attach, which hands the target and audio device to the engine.
 * RunFrame then pumps events, steps the engine, presents the frame and waits out the rest of the
 * interval. The logical size in the options stays fixed while the window may be resized; FitRect
 * links the two for both presenting and pointer positions. Quit requests from the window and from
 * the engine both end the loop.
 */
#include "engine/platform/Platform.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/FrameDrawer.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

// Share of the usable display a new window may take.
constexpr float WindowShareOfDisplay = 0.9f;
// Used when the window's display mode cannot be read or reports no refresh rate.
constexpr int FallbackRefreshRate = 60;

} // namespace

Platform::Platform(PlatformOptions options) : options_(std::move(options)) {
    // Both sizes are divisors in the scaling below, so zero must not get through.
    options_.Width = std::max(1, options_.Width);
    options_.Height = std::max(1, options_.Height);
}

Platform::~Platform() {
    // The static hooks go first, since the backend factory holds its own reference to the audio
    // device. The target's renderer must go before its window, and SDL itself comes last.
    Text::SetMeasurer({});
    AudioSystem::SetBackendFactory({});
    input_.reset();
    target_.reset();
    audio_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_Quit();
}

bool Platform::Start() {
    if (Started()) return true;
    if (options_.Headless) {
        // SDL reads these while it initialises, so they must be set before SDL_Init. The 1
        // overrides values already in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    // Touches come as touches and the mouse as the mouse; neither is copied into the other.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error("The window cannot open: SDL did not start: {}", SDL_GetError());
        return false;
    }
    sdlStarted_ = true;

    int w = options_.Width, h = options_.Height;
    SDL_Rect usable;
    if (!options_.Headless && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
        // Shrinks the window to fit the display but never enlarges it, keeping its proportions. A
        // logical 1080x1920 on a usable 1920x1080 gives min(1, 0.506, 1.6), so the window opens at
        // 547x972 while frames keep the logical size.
        const float s =
            std::min({1.0f, WindowShareOfDisplay * static_cast<float>(usable.h) / static_cast<float>(h),
                      WindowShareOfDisplay * static_cast<float>(usable.w) / static_cast<float>(w)});
        w = std::max(1, static_cast<int>(std::lround(static_cast<float>(w) * s)));
        h = std::max(1, static_cast<int>(std::lround(static_cast<float>(h) * s)));
    }
    window_ = SDL_CreateWindow(options_.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE);
    if (!window_) {
        Log::Error("The window cannot open: {}", SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 90, 160);
    // Headless frames stay on the software renderer offscreen, so tests and their screenshots get the
    // same pixels on every machine; a window draws on its own renderer, accelerated where it can.
    target_ = options_.Headless ? DrawTarget::Create(options_.Width, options_.Height)
                                : DrawTarget::CreateForWindow(window_, options_.Width, options_.Height);
    if (!target_) return false;

    // The measurer is static and may be called after the target is gone. A weak reference avoids
    // keeping the renderer alive, and text then measures as zero.
    std::weak_ptr<DrawTarget> weak = target_;
    Text::SetMeasurer([weak](const TextStyle& style, std::string_view text) {
        std::shared_ptr<DrawTarget> t = weak.lock();
        if (!t) return Vector2::Zero();
        return t->GetText().Measure(text, style.FontSize, style.Bold, style.LineSpacing);
    });

    // The first converter takes window coordinates. The second takes fractions of the window, so
    // 0.5 in a window 800 wide becomes 400 before the same conversion.
    input_ = std::make_unique<SdlInput>([this](float x, float y) { return WindowToScreen(x, y); },
                                        [this](float x, float y) {
                                            int ww = 0, wh = 0;
                                            SDL_GetWindowSize(window_, &ww, &wh);
                                            return WindowToScreen(x * static_cast<float>(ww),
                                                                  y * static_cast<float>(wh));
                                        });

    if (options_.Audio) {
        audio_ = SdlMixerDevice::Open();
        // Audio is optional: if no device opens, Start still succeeds and the log line says
        // "none".
        if (audio_) {
            std::shared_ptr<SdlMixerDevice> device = audio_;
            AudioSystem::SetBackendFactory([device] { return std::make_unique<SdlMixerBackend>(device); });
        }
    }
    const char* drawing = "offscreen";
    if (target_->OnWindow()) drawing = target_->Accelerated() ? "accelerated" : "software";
    Log::Info("Window {}x{} (logical {}x{}), video driver {}, renderer {} ({}), audio driver {}", w, h,
              options_.Width, options_.Height, SDL_GetCurrentVideoDriver(), target_->RendererName(), drawing,
              audio_ ? audio_->Driver() : "none");
    return true;
}

void Platform::Attach(Engine& engine) {
    engine.GetApplication().ScreenWidth = options_.Width;
    engine.GetApplication().ScreenHeight = options_.Height;
    engine.GetOrAddSystem<FrameDrawer>().SetTarget(target_);
    if (audio_) {
        AudioSystem& audio = engine.GetOrAddSystem<AudioSystem>();
        // A backend of this kind may already have come from the factory set in Start, and
        // replacing it would be needless.
        if (!dynamic_cast<SdlMixerBackend*>(&audio.Backend()))
            audio.SetBackend(std::make_unique<SdlMixerBackend>(audio_));
    }
    // Zero marks that no frame has been timed, so the first step uses the nominal interval and not
    // the time since some earlier run.
    lastCounter_ = 0;
}

// Largest centred rectangle with the logical proportions. A logical 800x600 in 1000x600 has scale
// min(1.25, 1) = 1 and yields 800x600 at x 100, leaving a bar of 100 on each side.
SDL_Rect Platform::FitRect(int w, int h) const {
    const float s = std::min(static_cast<float>(w) / static_cast<float>(options_.Width),
                             static_cast<float>(h) / static_cast<float>(options_.Height));
    const int fw = std::max(1, static_cast<int>(std::lround(static_cast<float>(options_.Width) * s)));
    const int fh = std::max(1, static_cast<int>(std::lround(static_cast<float>(options_.Height) * s)));
    return SDL_Rect{(w - fw) / 2, (h - fh) / 2, fw, fh};
}

// Undoes the fit and turns y up. In that same 1000x600 window, (500, 300) becomes (400, 300) and
// (100, 0) becomes (0, 600). Points in the bars are not clamped: x 50 gives -50.
Vector2 Platform::WindowToScreen(float x, float y) const {
    int w = options_.Width, h = options_.Height;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    const SDL_Rect r = FitRect(w, h);
    const float lx =
        (x - static_cast<float>(r.x)) * static_cast<float>(options_.Width) / static_cast<float>(r.w);
    const float ly =
        (y - static_cast<float>(r.y)) * static_cast<float>(options_.Height) / static_cast<float>(r.h);
    return {lx, static_cast<float>(options_.Height) - ly};
}

// The inverse of WindowToScreen, using the same FitRect; the two must change together.
Vector2 Platform::ScreenToWindow(Vector2 screen) const {
    int w = options_.Width, h = options_.Height;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    const SDL_Rect r = FitRect(w, h);
    return {static_cast<float>(r.x) + screen.x * static_cast<float>(r.w) / static_cast<float>(options_.Width),
            static_cast<float>(r.y) + (static_cast<float>(options_.Height) - screen.y) *
                                          static_cast<float>(r.h) / static_cast<float>(options_.Height)};
}

void Platform::HandleWindowEvent(const SDL_WindowEvent& e, Engine& engine) {
    switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        engine.SendApplicationFocus(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // Keys and fingers held when focus went will never report their release.
        engine.GetOrAddSystem<InputSystem>().ReleaseAll();
        engine.SendApplicationFocus(false);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        minimised_ = true;
        SetPaused(engine, true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
        // SDL also sends "shown" for a window that was never minimised. The flag keeps that from
        // lifting a pause set by the application going to the background.
        if (minimised_) SetPaused(engine, false);
        minimised_ = false;
        break;
    case SDL_WINDOWEVENT_CLOSE:
        quitReceived_ = true;
        break;
    default:
        break;
    }
}

void Platform::SetPaused(Engine& engine, bool paused) {
    // A phone reports going to the background both for the application and for its window.
    if (paused == paused_) return;
    paused_ = paused;
    engine.SendApplicationPause(paused);
}

void Platform::PumpEvents(Engine& engine) {
    SDL_Event e;
    InputSystem& input = engine.GetOrAddSystem<InputSystem>();
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            quitReceived_ = true;
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(e.window, engine);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(engine, true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(engine, false);
            break;
        default:
            if (input_) input_->Translate(e, input);
            break;
        }
    }
    // The whole queue is handled before the engine hears of the quit, so events behind it are
    // still delivered.
    if (quitReceived_) engine.RequestQuit();
}

void Platform::Present() {
    // A minimised window shows nothing, so the copy is skipped although the engine may still be
    // stepping.
    if (!window_ || !target_ || minimised_) return;
    int w = 0, h = 0;
    target_->OutputSize(w, h);
    target_->Present(FitRect(w, h));
}

// The slower of display and engine target wins: 144 Hz with a target of 60 gives 1/60 s, while 60
// Hz with a target of 120 stays at 1/60 s. A target of zero or less leaves the display's rate.
double Platform::FrameInterval(Engine& engine) const {
    int rate = FallbackRefreshRate;
    SDL_DisplayMode mode;
    if (window_ && SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0)
        rate = mode.refresh_rate;
    const int target = engine.GetApplication().TargetFrameRate;
    if (target > 0) rate = std::min(rate, target);
    return 1.0 / static_cast<double>(rate);
}

bool Platform::RunFrame(Engine& engine) {
    PumpEvents(engine);
    // A quit seen during the pump ends the run without another step.
    if (quitReceived_ || engine.QuitRequested()) return false;
    const uint64_t now = SDL_GetPerformanceCounter();
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    if (options_.Headless) {
        // Headless runs pass no measured time and never wait, so their steps do not depend on the
        // machine's speed.
        engine.Step();
    } else {
        const double interval = FrameInterval(engine);
        const double delta = lastCounter_ ? static_cast<double>(now - lastCounter_) / freq : interval;
        engine.Step(static_cast<float>(delta));
    }
    // Taken at the start of the frame, so the next delta also covers this frame's step, presenting
    // and delay.
    lastCounter_ = now;
    Present();
    if (!options_.Headless) {
        // Asked again after the step, which may have changed the target rate or seen the window
        // move to another display.
        const double deadline = FrameInterval(engine);
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / freq;
        // The cast drops the fraction: 16.67 ms with 5 ms spent waits 11 ms, so rounding never
        // adds to the delay. A frame that is already late does not wait.
        if (spent < deadline) SDL_Delay(static_cast<Uint32>((deadline - spent) * 1000.0));
    }
    return !quitReceived_ && !engine.QuitRequested();
}

// A negative maxFrames runs until something asks to quit; zero runs nothing. Returns the number of
// frames the engine completed.
int Platform::Run(Engine& engine, int maxFrames) {
    int frames = 0;
    while (maxFrames < 0 || frames < maxFrames) {
        const int before = engine.FrameCount();
        const bool goOn = RunFrame(engine);
        // Counts by the engine's own counter, so a call that quits before stepping adds nothing.
        frames += engine.FrameCount() - before;
        if (!goOn) break;
    }
    return frames;
}

FrameImage Platform::Capture() const {
    return target_ ? target_->Capture() : FrameImage{};
}

bool Platform::SaveScreenshot(const std::string& path) const {
    // Checked here to log the reason; Capture just returns an empty image in the same state.
    if (!target_) {
        Log::Error("Screenshot {}: the platform has not started", path);
        return false;
    }
    return target_->SavePng(path);
}

} // namespace engine
