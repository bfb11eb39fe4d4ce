// Where voices are heard. The headless backend only keeps books; the platform layer plugs in the
// device mixer through AudioSystem::SetBackendFactory.
#pragma once

#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

struct VoiceParams {
    float Gain = 1.0f; // volume after mute, listener volume and distance
    float Pan = 0.0f;  // -1 left to 1 right
    float Pitch = 1.0f;
    bool Loop = false;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // The voice starts sounding now, offsetSeconds into the clip (a delayed start found late).
    virtual void Start(uint64_t voice, std::shared_ptr<const AudioClip> clip, double offsetSeconds,
                       const VoiceParams& params) = 0;
    virtual void Update(uint64_t voice, const VoiceParams& params) = 0;
    // Idempotent: stopping a voice that ended or was never started does nothing.
    virtual void Stop(uint64_t voice) = 0;
    // Room for this many voices sounding at once.
    virtual void Reserve(size_t /*voices*/) {}
};

// Silent backend for headless runs and tests: it records what a device would have been asked to do.
class HeadlessAudioBackend : public AudioBackend {
public:
    struct Voice {
        std::shared_ptr<const AudioClip> Clip;
        double Offset = 0;
        VoiceParams Params;
    };

    void Start(uint64_t voice, std::shared_ptr<const AudioClip> clip, double offsetSeconds,
               const VoiceParams& params) override {
        Voice v{std::move(clip), offsetSeconds, params};
        if (auto it = Find(voice); it != voices_.end())
            it->second = std::move(v);
        else
            voices_.emplace_back(voice, std::move(v));
        ++startCount_;
    }
    void Update(uint64_t voice, const VoiceParams& params) override {
        if (auto it = Find(voice); it != voices_.end()) it->second.Params = params;
    }
    void Stop(uint64_t voice) override {
        if (auto it = Find(voice); it != voices_.end()) {
            *it = std::move(voices_.back());
            voices_.pop_back();
        }
    }
    void Reserve(size_t voices) override { voices_.reserve(voices); }

    // Sounding voices in no particular order. A flat list: starting a voice reuses the storage of
    // ended ones, so a busy frame allocates nothing.
    const std::vector<std::pair<uint64_t, Voice>>& Voices() const { return voices_; }
    int StartCount() const { return startCount_; }

private:
    std::vector<std::pair<uint64_t, Voice>>::iterator Find(uint64_t voice) {
        return std::find_if(voices_.begin(), voices_.end(), [voice](const auto& v) { return v.first == voice; });
    }

    std::vector<std::pair<uint64_t, Voice>> voices_;
    int startCount_ = 0;
};

} // namespace engine
