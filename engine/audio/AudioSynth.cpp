/*
 * Turns a recipe of notes into mono samples for a clip. Immediate and deferred generation share
 * the same mixing function; the deferred path runs it on a single worker thread started by the
 * first request. A deferred clip is created with its frame count already known and is filled when
 * its turn in the queue comes. Mixing depends on nothing but the recipe and the frequency, so both
 * paths give the same samples.
 */
#include "engine/audio/AudioSynth.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {
namespace {

constexpr double TwoPi = 6.283185307179586;

// Small deterministic generator for noise; the engine's Random stays untouched by sound making.
struct NoiseSource {
    uint32_t state;
    float Next() {
        // Unsigned arithmetic wraps modulo 2^32, which this sequence relies on.
        state = state * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly and map to [-1, 1): 0 gives -1, 8388608 gives 0.
        return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    }
};

// Phase counts cycles, not radians, and just its fraction matters. The triangle, for example, goes
// from -1 at 0 through 0 at 0.25 to 1 at 0.5 and back.
float Oscillate(Waveform w, double phase, float duty) {
    const double p = phase - std::floor(phase);
    switch (w) {
    case Waveform::Sine:
        return static_cast<float>(std::sin(TwoPi * p));
    case Waveform::Square:
        return p < duty ? 1.0f : -1.0f;
    case Waveform::Triangle:
        return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
    case Waveform::Saw:
        return static_cast<float>(2.0 * p - 1.0);
    case Waveform::Noise:
        // Noise has no shape over a cycle; Mix draws its values itself.
        return 0.0f;
    }
    return 0.0f;
}

// Mix and GenerateLater both size clips through this, so the announced length and the mixed
// samples agree. Without a positive Length the latest note end decides: a note at 0.1 s lasting
// 0.2 s gives 300 frames at 1000 Hz.
size_t FrameCount(const SoundRecipe& sound, int frequency) {
    float length = sound.Length;
    if (length <= 0)
        for (const Note& n : sound.Notes)
            length = std::max(length, n.Start + n.Duration);
    return static_cast<size_t>(std::max(0.0, std::round(double(length) * frequency)));
}

std::vector<float> Mix(const SoundRecipe& sound, int frequency) {
    const size_t count = FrameCount(sound, frequency);
    std::vector<float> samples(count, 0.0f);
    // Seed 0 acts as seed 1. All notes share this generator, so their order in the recipe affects
    // the noise.
    NoiseSource noise{sound.Seed ? sound.Seed : 1u};
    const double dt = 1.0 / frequency;
    for (const Note& n : sound.Notes) {
        // Skipping here also protects the division by n.Duration in the sweep below.
        if (n.Duration <= 0) continue;
        // A negative start is moved to 0, so the note is shifted rather than losing its beginning.
        const size_t first = static_cast<size_t>(std::max(0.0, std::round(double(n.Start) * frequency)));
        const size_t last =
            std::min(count, first + static_cast<size_t>(std::round(double(n.Duration) * frequency)));
        const float endFreq = n.EndFrequency > 0 ? n.EndFrequency : n.Frequency;
        double phase = 0.0;
        // Tones draw a value here too, so adding a tone before a noise note changes that noise.
        float held = noise.Next();
        for (size_t i = first; i < last; ++i) {
            const float t = static_cast<float>((i - first) * dt);
            // A sweep from 400 to 800 Hz over 0.2 s is at 600 Hz after 0.1 s.
            float f = n.Frequency + (endFreq - n.Frequency) * (t / n.Duration);
            // Twelve semitones are one octave: at depth 12 the frequency swings between half and
            // double.
            if (n.VibratoDepth != 0 && n.VibratoRate > 0)
                f *= std::pow(2.0f, n.VibratoDepth * std::sin(float(TwoPi) * n.VibratoRate * t) / 12.0f);
            const double before = phase;
            // Phase is summed step by step, so a changing frequency bends the wave without jumps;
            // f * t would not.
            phase += std::max(0.0f, f) * dt;
            float v;
            if (n.Waveform == Waveform::Noise) {
                // A new value comes when the phase enters another whole cycle: 100 Hz noise at a
                // 1000 Hz sample rate holds each value for about 10 frames.
                if (std::floor(phase) != std::floor(before)) held = noise.Next();
                v = held;
            } else {
                v = Oscillate(n.Waveform, phase, n.Duty);
            }
            samples[i] += v * n.Volume * n.Envelope.GainAt(t, n.Duration);
        }
    }
    // Clamping waits until all notes are summed, so overlapping notes that cancel each other are
    // not cut early.
    for (float& s : samples)
        s = std::clamp(s, -1.0f, 1.0f);
    return samples;
}

// One thread that mixes pending clips in the order they were asked for. At exit it stops after the
// clip in hand and gives the rest silence, so that nothing waits on them.
class SynthWorker {
public:
    static SynthWorker& Instance() {
        static SynthWorker worker;
        return worker;
    }
    void Add(std::shared_ptr<AudioClip> clip, SoundRecipe sound, int frequency) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            jobs_.push_back({std::move(clip), std::move(sound), frequency});
            // The thread starts with the first job. It blocks on mutex_ until this scope ends, so
            // it finds the job already queued.
            if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        }
        wake_.notify_one();
    }
    ~SynthWorker() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            // Set under the lock, so the worker cannot check the condition, miss this change and
            // then sleep through the wake-up.
            stopping_ = true;
        }
        wake_.notify_one();
        if (thread_.joinable()) thread_.join();
        // The worker has been joined, so the queue can be read without the lock.
        for (Job& job : jobs_)
            job.Clip->Supply({});
    }

private:
    struct Job {
        std::shared_ptr<AudioClip> Clip;
        SoundRecipe Sound;
        int Frequency;
    };
    void Run() {
        std::unique_lock<std::mutex> lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            Job job = std::move(jobs_.front());
            jobs_.pop_front();
            // Mixing runs unlocked so that callers can queue more clips meanwhile; the lock is
            // taken again before the next wait.
            lock.unlock();
            job.Clip->Supply(Mix(job.Sound, job.Frequency));
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace

float Envelope::GainAt(float t, float duration) const {
    if (t < 0 || t >= duration) return 0.0f;
    const auto shape = [this](float u) {
        if (u < Attack) return Attack > 0 ? u / Attack : 1.0f;
        u -= Attack;
        // With a Decay of 0 this test fails and the division is never reached. With attack 0.1,
        // decay 0.1 and sustain 0.5, the gain at 0.15 s is 0.75.
        if (u < Decay) return 1.0f - (1.0f - Sustain) * (u / Decay);
        return Sustain;
    };
    const float releaseStart = std::max(0.0f, duration - Release);
    if (t < releaseStart || Release <= 0) return shape(t);
    // The release fades from the level reached at its start, so there is no jump even if it cuts
    // into the decay. From level 0.5, halfway through the release gives 0.25.
    const float level = shape(releaseStart);
    return level * (duration - t) / (duration - releaseStart);
}

std::shared_ptr<AudioClip> AudioSynth::Generate(std::string name, const SoundRecipe& sound, int frequency) {
    frequency = std::max(1, frequency);
    return AudioClip::Create(std::move(name), Mix(sound, frequency), frequency, 1);
}

std::shared_ptr<AudioClip> AudioSynth::GenerateLater(std::string name, SoundRecipe sound, int frequency) {
    frequency = std::max(1, frequency);
    // Counted before the next statement moves the recipe away.
    auto clip = AudioClip::CreatePending(std::move(name), static_cast<int>(FrameCount(sound, frequency)),
                                         frequency, 1);
    SynthWorker::Instance().Add(clip, std::move(sound), frequency);
    return clip;
}

std::shared_ptr<AudioClip> AudioSynth::Tone(std::string name, Waveform waveform, float frequency,
                                            float duration, Envelope envelope, float volume) {
    SoundRecipe sound;
    Note n;
    n.Waveform = waveform;
    n.Frequency = frequency;
    n.Duration = duration;
    n.Envelope = envelope;
    n.Volume = volume;
    sound.Notes.push_back(n);
    return Generate(std::move(name), sound);
}

// With no notes the zero-filled buffer is the result; zero or negative seconds give a clip with no
// frames.
std::shared_ptr<AudioClip> AudioSynth::Silence(std::string name, float seconds, int frequency) {
    SoundRecipe sound;
    sound.Length = seconds;
    return Generate(std::move(name), sound, frequency);
}

} // namespace engine
