// PCM sound kept in memory: mono or interleaved samples as floats in [-1, 1].
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int DefaultFrequency = 44100;

    // A clip of the given samples; frequency and channels below 1 are raised to 1.
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples,
                                             int frequency = DefaultFrequency, int channels = 1);

    const std::string& Name() const { return name_; }
    int Frequency() const { return frequency_; }
    int Channels() const { return channels_; }
    // Sample frames (one sample per channel each).
    int Samples() const { return static_cast<int>(data_.size() / static_cast<size_t>(channels_)); }
    // Seconds at pitch 1.
    float Length() const { return static_cast<float>(Samples()) / static_cast<float>(frequency_); }
    const std::vector<float>& Data() const { return data_; }
    // The samples as signed 16-bit values, clamped.
    std::vector<int16_t> ToPcm16() const;

private:
    std::string name_;
    std::vector<float> data_;
    int frequency_ = DefaultFrequency;
    int channels_ = 1;
};

} // namespace engine
