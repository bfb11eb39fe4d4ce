// The desktop vibrator: logs every request and rumbles the first game controller that can. Patterns are
// stepped by Tick(), which the frame drives on unscaled time once the vibrator is added as an engine
// system (Engine::AddSystem).
#pragma once

#include "engine/scene/EngineSystem.h"
#include "engine/services/Vibrator.h"

#include <vector>

struct _SDL_GameController;

namespace engine {

class SdlVibrator final : public Vibrator, public EngineSystem {
public:
    SdlVibrator();
    ~SdlVibrator() override;
    SdlVibrator(const SdlVibrator&) = delete;
    SdlVibrator& operator=(const SdlVibrator&) = delete;

    void Vibrate(int64_t milliseconds) override;
    void Vibrate(std::span<const int64_t> pattern, int repeat) override;
    void Cancel() override;

    void Tick(float unscaledDeltaSeconds);
    void BeginFrame() override;
    bool HasDevice() const { return controller_ != nullptr; }
    bool PatternPlaying() const { return !pattern_.empty(); }
    // Looks for a controller again (after one was plugged in).
    void FindDevice();

private:
    void Rumble(int64_t milliseconds);
    void StartStep();

    bool sdlReady_ = false;
    _SDL_GameController* controller_ = nullptr;
    std::vector<int64_t> pattern_;
    int repeat_ = -1;
    size_t step_ = 0;
    double stepMsLeft_ = 0.0;
};

} // namespace engine
