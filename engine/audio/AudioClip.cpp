#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int frequency,
                                             int channels) {
    auto clip = std::make_shared<AudioClip>();
    clip->name_ = std::move(name);
    clip->frequency_ = std::max(1, frequency);
    clip->channels_ = std::max(1, channels);
    clip->data_ = std::move(samples);
    // A partial last frame would be read past its end by a device.
    clip->data_.resize(clip->data_.size() / static_cast<size_t>(clip->channels_) *
                       static_cast<size_t>(clip->channels_));
    return clip;
}

std::vector<int16_t> AudioClip::ToPcm16() const {
    std::vector<int16_t> out(data_.size());
    for (size_t i = 0; i < data_.size(); ++i) {
        const float v = std::clamp(data_[i], -1.0f, 1.0f);
        out[i] = static_cast<int16_t>(std::lround(v * 32767.0f));
    }
    return out;
}

} // namespace engine
