// PCM sound kept in memory: mono or interleaved samples as floats in [-1, 1]. A clip may be made before
// its samples (made on another thread): its length is known at once, its samples wait until supplied.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int DefaultFrequency = 44100;

    // A clip of the given samples; frequency and channels below 1 are raised to 1.
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples,
                                             int frequency = DefaultFrequency, int channels = 1);
    // A clip of `frames` sample frames whose samples come later through Supply.
    static std::shared_ptr<AudioClip> CreatePending(std::string name, int frames,
                                                    int frequency = DefaultFrequency, int channels = 1);
    // Gives a pending clip its samples (from any thread, once), padded or cut to its length.
    void Supply(std::vector<float> samples);
    bool Ready() const { return ready_.load(std::memory_order_acquire); }

    const std::string& Name() const { return name_; }
    int Frequency() const { return frequency_; }
    int Channels() const { return channels_; }
    // Sample frames (one sample per channel each).
    int Samples() const { return frames_; }
    // Seconds at pitch 1.
    float Length() const { return static_cast<float>(Samples()) / static_cast<float>(frequency_); }
    // Waits for a pending clip's samples.
    const std::vector<float>& Data() const;
    // The samples as signed 16-bit values, clamped.
    std::vector<int16_t> ToPcm16() const;

private:
    std::string name_;
    int frames_ = 0;
    std::atomic<bool> ready_{true};
    mutable std::mutex mutex_;
    mutable std::condition_variable supplied_;
    std::vector<float> data_;
    int frequency_ = DefaultFrequency;
    int channels_ = 1;
};

} // namespace engine
