/*
 * Builds clips whose samples are either given at once or supplied later by another thread. The
 * ready flag is the hand-over point: samples are written before it is set, and readers block until
 * then.
 */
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
    // Seven samples in two channels have been cut to six, giving 3 frames.
    clip->frames_ = static_cast<int>(clip->data_.size() / static_cast<size_t>(clip->channels_));
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::CreatePending(std::string name, int frames, int frequency,
                                                    int channels) {
    auto clip = Create(std::move(name), {}, frequency, channels);
    clip->frames_ = std::max(0, frames);
    // The clip has not been returned yet, so nobody can see it briefly marked ready.
    clip->ready_.store(false, std::memory_order_release);
    return clip;
}

void AudioClip::Supply(std::vector<float> samples) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // A second supply is ignored, so references handed out by Data stay valid.
        if (ready_.load(std::memory_order_relaxed)) return;
        // Missing samples become zeros, which is silence.
        samples.resize(static_cast<size_t>(frames_) * static_cast<size_t>(channels_));
        data_ = std::move(samples);
        // Set under the mutex, so a waiter cannot miss the wake-up between its check and its
        // sleep.
        ready_.store(true, std::memory_order_release);
    }
    supplied_.notify_all();
}

const std::vector<float>& AudioClip::Data() const {
    if (!Ready()) {
        std::unique_lock<std::mutex> lock(mutex_);
        supplied_.wait(lock, [this] { return ready_.load(std::memory_order_acquire); });
    }
    return data_;
}

std::vector<int16_t> AudioClip::ToPcm16() const {
    const std::vector<float>& data = Data();
    std::vector<int16_t> out(data.size());
    for (size_t i = 0; i < data.size(); ++i) {
        const float v = std::clamp(data[i], -1.0f, 1.0f);
        // Full scale is 32767 both ways, so -1 gives -32767.
        out[i] = static_cast<int16_t>(std::lround(v * 32767.0f));
    }
    return out;
}

} // namespace engine
