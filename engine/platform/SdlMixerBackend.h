// The audio device through SDL_mixer, and the engine's audio backend on it: each voice plays its
// Clip (converted once into a mixer chunk) on a mixer channel with the voice's gain, pan and loop. A long
// clip (music) is converted on another thread the first time it plays, and its voice starts once it is
// (a frame or a few late), so that the frame asking for it does not wait.
// The device opens on the system's driver, else on SDL's dummy driver; when neither opens, the
// engine keeps its headless backend and clock.
#pragma once

#include "engine/audio/AudioBackend.h"

#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

class SdlMixerDevice {
public:
    // Nullptr when no driver opens (logged).
    static std::shared_ptr<SdlMixerDevice> Open();
    ~SdlMixerDevice();
    SdlMixerDevice(const SdlMixerDevice&) = delete;
    SdlMixerDevice& operator=(const SdlMixerDevice&) = delete;

    const std::string& Driver() const { return driver_; }
    int Frequency() const { return frequency_; }

private:
    SdlMixerDevice() = default;
    std::string driver_;
    int frequency_ = 0;
};

class SdlMixerBackend : public AudioBackend {
public:
    explicit SdlMixerBackend(std::shared_ptr<SdlMixerDevice> device);
    ~SdlMixerBackend() override;

    void Start(uint64_t voice, std::shared_ptr<const AudioClip> clip, double offsetSeconds,
               const VoiceParams& params) override;
    void Update(uint64_t voice, const VoiceParams& params) override;
    void Stop(uint64_t voice) override;

    // Voices whose channel still plays them.
    int PlayingVoices() const;
    size_t CachedChunks() const { return chunks_.size(); }

    // A WAV file in memory holding the clip from the offset, its rate scaled by the pitch (the mixer
    // resamples it to the device, which shifts the pitch).
    static std::vector<uint8_t> EncodeWav(const AudioClip& clip, double offsetSeconds, float pitch);

private:
    struct CachedChunk {
        std::weak_ptr<const AudioClip> Clip;
        Mix_Chunk* Chunk = nullptr;
    };
    using ChunkKey = std::pair<const AudioClip*, int>;
    struct Voice {
        int Channel = -1;
        Mix_Chunk* OwnChunk = nullptr; // made for a late start; freed with the voice
        // Waiting for its chunk to be converted, to start with these settings.
        bool Waiting = false;
        ChunkKey Key{nullptr, 0};
        VoiceParams Params;
    };
    struct Converting {
        std::weak_ptr<const AudioClip> Clip;
        std::future<Mix_Chunk*> Chunk;
    };
    static ChunkKey KeyOf(const AudioClip* clip, float pitch);
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch);
    // Plays the chunk on a free channel for the voice; false (logged) when no channel takes it.
    bool Play(uint64_t voice, Voice& v, Mix_Chunk* chunk, const VoiceParams& params, const std::string& name);
    // Keeps the conversions that are done and starts the voices that waited for them.
    void StartWaitingVoices();
    static Mix_Chunk* MakeChunk(const AudioClip& clip, double offsetSeconds, float pitch);
    static void Apply(int channel, const VoiceParams& params);
    bool Owns(uint64_t voice, const Voice& v) const;
    // The voice's place in voices_, or voices_.size().
    size_t Find(uint64_t voice) const;
    // Takes the voice out; the last one takes its place.
    void Erase(size_t index);
    void Release(uint64_t voice);
    void Sweep();

    std::shared_ptr<SdlMixerDevice> device_;
    std::map<ChunkKey, CachedChunk> chunks_;
    std::map<ChunkKey, Converting> converting_;
    // A handful play at once: a flat list with room kept, so that a sound started allocates nothing.
    struct VoiceEntry {
        uint64_t Id;
        Voice V;
    };
    std::vector<VoiceEntry> voices_;
    std::vector<uint64_t> channelOwner_;
    int starts_ = 0;
};

} // namespace engine
