// The audio clock and the voices of one engine. The clock runs on unscaled time, so pausing the game
// with a time scale of 0 does not stop sounds or their delays.
#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/scene/EngineSystem.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class AudioSource;
class AudioListener;

class AudioSystem : public EngineSystem {
public:
    using BackendFactory = std::function<std::unique_ptr<AudioBackend>()>;

    AudioSystem();
    static AudioSystem& Instance();

    // Every engine made after this call gets its backend from the factory (the platform's device
    // mixer); an empty factory restores the headless backend.
    static void SetBackendFactory(BackendFactory factory);
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& Backend() { return *backend_; }

    int Priority() const override { return -900; }
    void BeginFrame() override;
    void EndFrame() override;
    void OnShutdown() override;

    // Seconds of unscaled time since the engine's first frame.
    double GetClock() const { return clock_; }

    float MasterVolume() const { return masterVolume_; }
    void SetMasterVolume(float v);

    // The listener positional sources are heard from; nullptr when none is enabled.
    AudioListener* GetListener() const;

    // Used by sources and listeners.
    uint64_t NewVoiceId() { return nextVoice_++; }
    void Track(AudioSource& source);
    // A source came or went: the backend and the tracked list keep room for a voice and a one-shot of
    // every source there is.
    void AddSourceRoom();
    void RemoveSourceRoom();
    void AddListener(AudioListener& l);
    void RemoveListener(AudioListener& l);
    // Logs once per engine that positional sound is silent without a listener.
    void WarnNoListener();

private:
    double clock_ = 0;
    float masterVolume_ = 1.0f;
    uint64_t nextVoice_ = 1;
    bool warnedNoListener_ = false;
    size_t sourceCount_ = 0;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<Handle<AudioSource>> sources_;
    std::vector<Handle<AudioListener>> listeners_;
};

} // namespace engine
