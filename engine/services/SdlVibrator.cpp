/*
 * Plays vibration requests on a game controller through SDL: a single buzz goes straight to the
 * motors, while a pattern is kept and stepped frame by frame. BeginFrame feeds Tick, which counts
 * down the current step and has StartStep set the next one's time and rumble if it is an on step.
 * A non-empty pattern_ is what marks a pattern as playing, so clearing it ends the stepping. With
 * no controller the requests are still logged and a pattern still runs through its time.
 */
#include "engine/services/SdlVibrator.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

#include <SDL.h>

#include <algorithm>
#include <limits>

namespace engine {

SdlVibrator::SdlVibrator() {
    sdlReady_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!sdlReady_)
        Log::Warning("Vibration: no controller support ({}); requests are only logged", SDL_GetError());
    FindDevice();
}

SdlVibrator::~SdlVibrator() {
    // The controller is closed while its subsystem is still up, and the quit balances only an init
    // that succeeded, since SDL counts them.
    if (controller_) SDL_GameControllerClose(controller_);
    if (sdlReady_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlVibrator::FindDevice() {
    // Returning when a controller is already held keeps a repeated call from losing the first
    // handle.
    if (!sdlReady_ || controller_) return;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* c = SDL_GameControllerOpen(i);
        if (c && SDL_GameControllerHasRumble(c)) {
            controller_ = c;
            Log::Info("Vibration: rumbling {}",
                      SDL_GameControllerName(c) ? SDL_GameControllerName(c) : "a controller");
            return;
        }
        if (c) SDL_GameControllerClose(c);
    }
}

void SdlVibrator::Vibrate(int64_t milliseconds) {
    pattern_.clear();
    Log::Debug("Vibrate {} ms", milliseconds);
    Rumble(milliseconds);
}

void SdlVibrator::Vibrate(std::span<const int64_t> pattern, int repeat) {
    // The size is cast to int because against an unsigned size -1 would compare as a huge index
    // and be refused.
    if (repeat < -1 || repeat >= static_cast<int>(pattern.size())) {
        // The phone would refuse this; playing the pattern once is the harmless reading.
        Log::Warning("Vibration pattern repeat index {} is outside the pattern; playing it once", repeat);
        repeat = -1;
    }
    Log::Debug("Vibrate a pattern of {} steps, repeat {}", pattern.size(), repeat);
    pattern_.assign(pattern.begin(), pattern.end());
    // Negative durations become zero first, so that the all-zero checks below count them too.
    for (auto& ms : pattern_)
        ms = std::max<int64_t>(ms, 0);
    repeat_ = repeat;
    // A loop of nothing but zeros would spin forever in Tick.
    const auto allZero = [](auto from, auto to) {
        return std::all_of(from, to, [](int64_t ms) { return ms == 0; });
    };
    if (repeat_ >= 0 && allZero(pattern_.begin() + repeat_, pattern_.end())) repeat_ = -1;
    if (allZero(pattern_.begin(), pattern_.end())) pattern_.clear();
    step_ = 0;
    if (!pattern_.empty()) StartStep();
}

void SdlVibrator::Cancel() {
    Log::Debug("Vibration cancelled");
    pattern_.clear();
    if (controller_) SDL_GameControllerRumble(controller_, 0, 0, 0);
}

void SdlVibrator::BeginFrame() {
    Tick(Engine::Instance().UnscaledDeltaTime());
}

void SdlVibrator::Tick(float unscaledDeltaSeconds) {
    if (pattern_.empty()) return;
    stepMsLeft_ -= std::max(0.0f, unscaledDeltaSeconds) * 1000.0;
    while (!pattern_.empty() && stepMsLeft_ <= 0.0) {
        ++step_;
        if (step_ >= pattern_.size()) {
            if (repeat_ < 0) {
                pattern_.clear();
                return;
            }
            step_ = static_cast<size_t>(repeat_);
        }
        // The overshoot is charged to the next step, so frame length adds no drift: 10 ms left and
        // a 16 ms frame give -6, and a following 100 ms step starts with 94.
        const double carry = stepMsLeft_;
        StartStep();
        stepMsLeft_ += carry;
    }
}

void SdlVibrator::StartStep() {
    stepMsLeft_ = static_cast<double>(pattern_[step_]);
    if (step_ % 2 == 1) Rumble(pattern_[step_]); // odd steps are the "on" durations
}

void SdlVibrator::Rumble(int64_t milliseconds) {
    if (!controller_ || milliseconds <= 0) return;
    // Without the clamp the cast would wrap: 5,000,000,000 ms would become 705,032,704.
    const auto ms = static_cast<Uint32>(std::min<int64_t>(milliseconds, std::numeric_limits<Uint32>::max()));
    if (SDL_GameControllerRumble(controller_, 0xFFFF, 0xFFFF, ms) != 0) {
        Log::Warning("Vibration: rumble failed ({})", SDL_GetError());
    }
}

} // namespace engine
