/*
 * Plays voices by turning clips into WAV images in memory, loading those as mixer chunks and
 * playing them on channels. Start picks one of three routes: a cached chunk, a chunk cut for a
 * late start and owned by its voice, or a conversion on another thread that the voice waits for.
 * channelOwner_ records which voice last took each channel, and a voice acts on its channel only
 * while it is still the owner. Nothing reports the end of a sound, so finished voices stay listed
 * until they are released or swept.
 */
#include "engine/platform/SdlMixerBackend.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

constexpr int DeviceFrequency = 44100;
constexpr int InitialChannels = 32;
// Late starts closer than this to the clip's start play it whole (a frame's lateness is not heard).
constexpr double OffsetWorthCutting = 0.05;
// Clips at least this long are converted on another thread when they first play.
constexpr float LongClipSeconds = 3.0f;

bool OpenMixer() {
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(DeviceFrequency, AUDIO_S16SYS, 2, 1024) == 0) return true;
    // SDL reads the driver hint when its audio subsystem starts, so the subsystem is shut down to
    // let a second attempt come up on another driver.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

// Writes the fields of a WAV header in order; WAV is little-endian, as is every target we build for.
struct HeaderWriter {
    // The next byte to write. Both methods advance it without a bounds check, so the caller's
    // buffer must hold everything written.
    uint8_t* At;
    void Tag(const char (&name)[5]) {
        std::memcpy(At, name, 4);
        At += 4;
    }
    template <typename T> void Put(T v) {
        std::memcpy(At, &v, sizeof(T));
        At += sizeof(T);
    }
};

} // namespace

std::shared_ptr<SdlMixerDevice> SdlMixerDevice::Open() {
    if (!OpenMixer()) {
        Log::Warning("No audio device ({}); using the dummy audio driver", Mix_GetError());
        // Override priority makes the hint win over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!OpenMixer()) {
            Log::Error("The dummy audio driver did not open either ({}); sound stays silent", Mix_GetError());
            return nullptr;
        }
    }
    std::shared_ptr<SdlMixerDevice> d(new SdlMixerDevice());
    const char* name = SDL_GetCurrentAudioDriver();
    d->driver_ = name ? name : "";
    Uint16 format = 0;
    int channels = 0;
    // Reads back the rate really opened, which may differ from the one requested.
    Mix_QuerySpec(&d->frequency_, &format, &channels);
    Mix_AllocateChannels(InitialChannels);
    return d;
}

SdlMixerDevice::~SdlMixerDevice() {
    // The mixer closes before the audio subsystem it plays through.
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlMixerBackend::SdlMixerBackend(std::shared_ptr<SdlMixerDevice> device) : device_(std::move(device)) {
    // An argument of -1 only asks for the current channel count. Owner 0 marks a channel no voice
    // has taken.
    channelOwner_.assign(static_cast<size_t>(Mix_AllocateChannels(-1)), 0);
    voices_.reserve(2 * channelOwner_.size());
}

// Channels are halted before their chunks are freed. The device is a member and so is let go after
// this body, which keeps the mixer open for these calls.
SdlMixerBackend::~SdlMixerBackend() {
    for (auto& [id, v] : voices_) {
        if (Owns(id, v)) Mix_HaltChannel(v.Channel);
        if (v.OwnChunk) Mix_FreeChunk(v.OwnChunk);
    }
    for (auto& [key, c] : chunks_)
        Mix_FreeChunk(c.Chunk);
    // get() blocks until the conversion ends, so no thread outlives the backend and its chunk is
    // not leaked.
    for (auto& [key, c] : converting_)
        if (Mix_Chunk* chunk = c.Chunk.get()) Mix_FreeChunk(chunk);
}

std::vector<uint8_t> SdlMixerBackend::EncodeWav(const AudioClip& clip, double offsetSeconds, float pitch) {
    const int channels = clip.Channels();
    const std::vector<int16_t> pcm = clip.ToPcm16();
    // Skips whole frames so the channels stay in step: 0.5 s of 44100 Hz stereo is 22050 frames,
    // or 44100 samples. An offset past the end leaves no data.
    const size_t skip =
        std::min(pcm.size(), static_cast<size_t>(std::max(0.0, offsetSeconds) * clip.Frequency()) *
                                 static_cast<size_t>(channels));
    const uint32_t dataBytes = static_cast<uint32_t>((pcm.size() - skip) * sizeof(int16_t));
    // Pitch changes only the declared rate, not the samples: 22050 Hz at pitch 0.5 is labelled
    // 11025 Hz and so lasts twice as long.
    const uint32_t rate = static_cast<uint32_t>(std::clamp(
        std::lround(static_cast<double>(clip.Frequency()) * std::clamp(pitch, 0.1f, 4.0f)), 1000L, 384000L));
    constexpr uint32_t HeaderBytes = 44;
    std::vector<uint8_t> out(HeaderBytes + dataBytes);
    HeaderWriter w{out.data()};
    w.Tag("RIFF");
    // The RIFF size leaves out its own tag and size field: 400 bytes of samples give 436.
    w.Put<uint32_t>(HeaderBytes - 8 + dataBytes);
    w.Tag("WAVE");
    w.Tag("fmt ");
    w.Put<uint32_t>(16);
    w.Put<uint16_t>(1); // PCM
    w.Put<uint16_t>(static_cast<uint16_t>(channels));
    w.Put<uint32_t>(rate);
    w.Put<uint32_t>(rate * static_cast<uint32_t>(channels) * 2);
    w.Put<uint16_t>(static_cast<uint16_t>(channels * 2));
    w.Put<uint16_t>(16);
    w.Tag("data");
    w.Put<uint32_t>(dataBytes);
    if (dataBytes > 0) std::memcpy(w.At, pcm.data() + skip, dataBytes);
    return out;
}

// Touches no member of the backend, which lets Start run it on another thread. Returns null for an
// empty clip or a failed load.
Mix_Chunk* SdlMixerBackend::MakeChunk(const AudioClip& clip, double offsetSeconds, float pitch) {
    if (clip.Samples() == 0) return nullptr;
    const std::vector<uint8_t> wav = EncodeWav(clip, offsetSeconds, pitch);
    // The 1 makes the loader close the stream. The WAV bytes are needed only until the load
    // returns.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!chunk) Log::Error("Sound {} could not be prepared: {}", clip.Name(), Mix_GetError());
    return chunk;
}

SdlMixerBackend::ChunkKey SdlMixerBackend::KeyOf(const AudioClip* clip, float pitch) {
    // Pitch is keyed in thousandths, so 1.2341 and 1.2344 both give 1234 and share the chunk made
    // first.
    return {clip, static_cast<int>(std::lround(pitch * 1000.0f))};
}

Mix_Chunk* SdlMixerBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch) {
    const ChunkKey key = KeyOf(clip.get(), pitch);
    auto it = chunks_.find(key);
    // The key holds a bare address, which a new clip can reuse after the old one is gone. The weak
    // pointer tells them apart, and the stale chunk is dropped.
    if (it != chunks_.end() && it->second.Clip.lock() != clip) {
        Mix_FreeChunk(it->second.Chunk);
        chunks_.erase(it);
        it = chunks_.end();
    }
    if (it != chunks_.end()) return it->second.Chunk;
    Mix_Chunk* chunk = MakeChunk(*clip, 0.0, pitch);
    if (chunk) chunks_[key] = {clip, chunk};
    return chunk;
}

// Sets volume and pan only; pitch is fixed in the chunk's rate. A pan of 0.5 keeps the right side
// at 255 and lowers the left to 128.
void SdlMixerBackend::Apply(int channel, const VoiceParams& params) {
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(params.Gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    const float pan = std::clamp(params.Pan, -1.0f, 1.0f);
    const auto left = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f - pan)));
    const auto right = static_cast<Uint8>(std::lround(255.0f * std::min(1.0f, 1.0f + pan)));
    Mix_SetPanning(channel, left, right);
}

// A channel is reused once its sound ends. If voice 7 finished on channel 3 and voice 9 took it,
// the owner is 9, so stopping or updating 7 leaves 9 alone.
bool SdlMixerBackend::Owns(uint64_t voice, const Voice& v) const {
    return v.Channel >= 0 && static_cast<size_t>(v.Channel) < channelOwner_.size() &&
           channelOwner_[static_cast<size_t>(v.Channel)] == voice && Mix_Playing(v.Channel);
}

void SdlMixerBackend::Start(uint64_t voice, std::shared_ptr<const AudioClip> clip, double offsetSeconds,
                            const VoiceParams& params) {
    if (!clip) return;
    // Ends an earlier sound under this id, so that an id is listed once.
    Release(voice);
    // Sweeping comes before the cache lookup below because it can erase cache entries.
    if (++starts_ % 64 == 0) Sweep();
    Voice v;
    Mix_Chunk* chunk = nullptr;
    const ChunkKey key = KeyOf(clip.get(), params.Pitch);
    const auto cached = chunks_.find(key);
    if (offsetSeconds < OffsetWorthCutting && clip->Length() >= LongClipSeconds &&
        (cached == chunks_.end() || cached->second.Clip.lock() != clip)) {
        // Voices wanting the same clip and pitch share one conversion. The lambda's copy of the
        // pointer keeps the clip alive for the thread.
        if (!converting_.count(key)) {
            const float pitch = params.Pitch;
            converting_[key] = {clip, std::async(std::launch::async, [clip, pitch] {
                                    return MakeChunk(*clip, 0.0, pitch);
                                })};
        }
        v.Waiting = true;
        v.Key = key;
        v.Params = params;
        voices_.push_back({voice, v});
        StartWaitingVoices();
        return;
    }
    if (offsetSeconds >= OffsetWorthCutting) {
        // A one-shot that should already be over is not played. A loop wraps instead: 7.5 s into a
        // 3 s clip starts at 1.5 s.
        if (offsetSeconds >= clip->Length() && !params.Loop) return;
        v.OwnChunk = MakeChunk(*clip, params.Loop ? std::fmod(offsetSeconds, clip->Length()) : offsetSeconds,
                               params.Pitch);
        chunk = v.OwnChunk;
    } else {
        chunk = ChunkFor(clip, params.Pitch);
    }
    if (!chunk) return;
    if (Play(voice, v, chunk, params, clip->Name())) {
        voices_.push_back({voice, v});
    } else if (v.OwnChunk) {
        // The voice was not listed, so nothing else would free its own chunk; a cached one stays
        // with chunks_.
        Mix_FreeChunk(v.OwnChunk);
    }
}

bool SdlMixerBackend::Play(uint64_t voice, Voice& v, Mix_Chunk* chunk, const VoiceParams& params,
                           const std::string& name) {
    // A looping voice that started late plays its tail once, then the whole clip from then on; the
    // mixer cannot switch chunks, so it loops the tail: close enough for ambient loops.
    int channel = Mix_PlayChannel(-1, chunk, params.Loop ? -1 : 0);
    // No channel was free: the count doubles, for example from 32 to 64, and the owner list grows
    // to the count the mixer reports before the second try.
    if (channel < 0) {
        Mix_AllocateChannels(static_cast<int>(channelOwner_.size()) * 2);
        channelOwner_.resize(static_cast<size_t>(Mix_AllocateChannels(-1)), 0);
        channel = Mix_PlayChannel(-1, chunk, params.Loop ? -1 : 0);
    }
    if (channel < 0) {
        Log::Warning("Sound {} not played: {}", name, Mix_GetError());
        return false;
    }
    Apply(channel, params);
    v.Channel = channel;
    v.Waiting = false;
    channelOwner_[static_cast<size_t>(channel)] = voice;
    return true;
}

void SdlMixerBackend::StartWaitingVoices() {
    if (converting_.empty()) return;
    for (auto it = converting_.begin(); it != converting_.end();) {
        // A zero wait only polls, so the caller is not held up by a running conversion.
        if (it->second.Chunk.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++it;
            continue;
        }
        Mix_Chunk* chunk = it->second.Chunk.get();
        const std::shared_ptr<const AudioClip> clip = it->second.Clip.lock();
        if (chunk && clip) {
            if (auto old = chunks_.find(it->first); old != chunks_.end()) Mix_FreeChunk(old->second.Chunk);
            chunks_[it->first] = {clip, chunk};
        } else if (chunk) {
            Mix_FreeChunk(chunk);
        }
        // Copied because erasing the entry destroys the key that the voices are matched against.
        const ChunkKey key = it->first;
        it = converting_.erase(it);
        for (size_t i = 0; i < voices_.size();) {
            auto& [id, v] = voices_[i];
            if (!v.Waiting || v.Key != key) {
                ++i;
                continue;
            }
            const auto made = chunks_.find(key);
            if (made != chunks_.end() &&
                Play(id, v, made->second.Chunk, v.Params, clip ? clip->Name() : std::string()))
                ++i;
            else
                Erase(i);
        }
    }
}

void SdlMixerBackend::Update(uint64_t voice, const VoiceParams& params) {
    const size_t i = Find(voice);
    if (i == voices_.size()) return;
    Voice& v = voices_[i].V;
    if (v.Waiting) {
        // Stored so the voice starts with its latest gain and pan. The call after it may erase or
        // move the entry, so v is not used again.
        v.Params = params;
        StartWaitingVoices();
        return;
    }
    if (Owns(voice, v)) Apply(v.Channel, params);
}

void SdlMixerBackend::Stop(uint64_t voice) {
    Release(voice);
}

size_t SdlMixerBackend::Find(uint64_t voice) const {
    size_t i = 0;
    while (i < voices_.size() && voices_[i].Id != voice)
        ++i;
    return i;
}

void SdlMixerBackend::Erase(size_t index) {
    if (index + 1 < voices_.size()) voices_[index] = voices_.back();
    voices_.pop_back();
}

// A waiting voice has no channel, so only its entry goes; the conversion runs on and can still
// fill the cache.
void SdlMixerBackend::Release(uint64_t voice) {
    const size_t i = Find(voice);
    if (i == voices_.size()) return;
    const Voice& v = voices_[i].V;
    if (Owns(voice, v)) Mix_HaltChannel(v.Channel);
    if (v.Channel >= 0 && channelOwner_[static_cast<size_t>(v.Channel)] == voice)
        channelOwner_[static_cast<size_t>(v.Channel)] = 0;
    // Freed after the halt, so the mixer is no longer reading it, and before Erase, which
    // overwrites the entry v refers to.
    if (v.OwnChunk) Mix_FreeChunk(v.OwnChunk);
    Erase(i);
}

void SdlMixerBackend::Sweep() {
    for (size_t i = 0; i < voices_.size();) {
        const auto& [id, v] = voices_[i];
        // Waiting voices own no channel yet and would look finished, so they are kept explicitly.
        if (!v.Waiting && !Owns(id, v)) {
            if (v.OwnChunk) Mix_FreeChunk(v.OwnChunk);
            Erase(i);
        } else {
            ++i;
        }
    }
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        if (it->second.Clip.expired()) {
            Mix_FreeChunk(it->second.Chunk);
            it = chunks_.erase(it);
        } else {
            ++it;
        }
    }
}

int SdlMixerBackend::PlayingVoices() const {
    int n = 0;
    // The list's size would also count finished and waiting voices.
    for (const auto& [id, v] : voices_)
        n += Owns(id, v) ? 1 : 0;
    return n;
}

} // namespace engine
